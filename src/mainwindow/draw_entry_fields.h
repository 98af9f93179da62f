// The fields of a typed draw as the add and correct windows lay them out and read them.
#pragma once

#include <array>
#include <string>

#include "mainwindow/draw_entry.h"
#include "ui/ui.h"

class App;

struct DrawEntryFields {
  std::array<ui::Edit*, 9> edits{};  // Edit1..Edit9: six numbers, Jolly, contest number, year
  ui::ComboBox* weekday = nullptr;   // ComboBox1
  ui::ComboBox* day = nullptr;       // ComboBox2
  ui::ComboBox* month = nullptr;     // ComboBox3
};

// Creates the fields in three group boxes under the given headings, from `top` down (198 pixels).
DrawEntryFields MakeDrawEntryFields(ui::Form& form, int top, const std::array<std::string, 3>& headings);

DrawEntry ReadDrawEntry(const DrawEntryFields& fields);

// Index of the first empty of Edit1..Edit9, or -1.
int FirstEmptyEdit(const DrawEntryFields& fields);

// Writes back the numbers, the Jolly, the day and the month with "1".."9" as "01".."09", then the
// contest number as three digits; a contest number that is not a whole number raises the
// conversion error after the first step.
void NormaliseNumbersAndContest(const DrawEntryFields& fields);

// Tells the user about the first field that would break the archive's fixed columns or that no
// draw can have (FindImpossibleDraw) and puts the focus on it; true when the draw may be written.
bool CheckDrawEntry(App& app, const DrawEntryFields& fields);
