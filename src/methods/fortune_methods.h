// The seven fortune methods: ten numbers to play from the complements to 90 of a draw.
#pragma once

#include <array>

#include "methods/method_numbers.h"

enum class FortuneMethod { Quadrato, Aquilone, Elle, Y, Cavalli, Rombo, Rettangolo };

inline constexpr std::array<FortuneMethod, 7> kFortuneMethods = {
    FortuneMethod::Quadrato, FortuneMethod::Aquilone, FortuneMethod::Elle,      FortuneMethod::Y,
    FortuneMethod::Cavalli,  FortuneMethod::Rombo,    FortuneMethod::Rettangolo};

// The method's name as its button and the result title show it ("Metodo del Quadrato").
const char* FortuneMethodName(FortuneMethod method);

// The ten numbers in label order. For the numbers of a draw each lies in 1..90 (repeats possible); a typed
// number above 90 gives a negative complement, which stays negative.
std::array<int, 10> FortuneNumbers(FortuneMethod method, const SevenNumbers& draw);
