// The seven cabalistic methods: ten numbers to play from the seven numbers of a draw.
#pragma once

#include <array>

#include "methods/method_numbers.h"

enum class CabalisticMethod { GrandeCroce, PiccolaCroce, GrandeFreccia, PiccolaFreccia, Incognito, Palma, Zeta };

inline constexpr std::array<CabalisticMethod, 7> kCabalisticMethods = {
    CabalisticMethod::GrandeCroce,   CabalisticMethod::PiccolaCroce,
    CabalisticMethod::GrandeFreccia, CabalisticMethod::PiccolaFreccia,
    CabalisticMethod::Incognito,     CabalisticMethod::Palma,
    CabalisticMethod::Zeta};

// The method's name as its button and the result title show it ("Metodo della Grande Croce").
const char* CabalisticMethodName(CabalisticMethod method);

// x div 2 when x is above 2, else x unchanged.
inline int HalveIfAbove2(int x) { return x > 2 ? x / 2 : x; }

// The ten numbers in label order, each 1..90 (repeats possible). The Grande Croce is the Piccola Croce over
// the draw's numbers moved about; the sixth number keeps its place and the fourth takes the Jolly's.
std::array<int, 10> CabalisticNumbers(CabalisticMethod method, const SevenNumbers& draw);
