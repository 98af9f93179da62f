// The printed report of the draw shown on the main window.
#pragma once

#include <array>
#include <string>
#include <vector>

class App;

// The viewer's texts as they stand (no leading zeros, whatever the user typed).
struct ShownDrawTexts {
  std::array<std::string, 7> numer;  // numer1..numer7, the Jolly last
  std::string tot;
  std::string concorso;
  std::string annoconcorso;
  std::string giornoo;
  std::string gg;
  std::string mm;
  std::string aa;
};

// The report's lines; the weekday and the contest year are not printed.
std::vector<std::string> ShownDrawReport(const ShownDrawTexts& draw, const std::string& siteUrl);

// Prints the shown draw through the print buffer.
void PrintShownDraw(App& app);
