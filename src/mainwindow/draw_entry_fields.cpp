// The fields of a typed draw.
#include "mainwindow/draw_entry_fields.h"

#include "mainwindow/message_box.h"

namespace {

ui::Label* Caption(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top,
                   const std::string& text) {
  auto* label = form.Make<ui::Label>(parent, name, left, top, static_cast<int>(text.size()) * 6 + 2, 13);
  label->Caption = text;
  return label;
}

ui::ComboBox* Combo(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int first,
                    int last, const std::string& initial) {
  auto* combo = form.Make<ui::ComboBox>(parent, name, left, top, 56, 21);
  for (int v = first; v <= last; ++v) combo->Items.Add(ui::IntToStrPad(v, 2));
  combo->SetText(initial);
  return combo;
}

}  // namespace

DrawEntryFields MakeDrawEntryFields(ui::Form& form, int top, const std::array<std::string, 3>& headings) {
  DrawEntryFields f;
  ui::Font bold;
  bold.Style = ui::fsBold;
  bold.Color = ui::clNavy;

  auto* numbers = form.Make<ui::GroupBox>(&form, "GroupNumbers", 8, top, 416, 66);
  numbers->Caption = headings[0];
  numbers->Font = bold;
  for (int i = 0; i < 7; ++i) {
    // The Jolly stands a little apart.
    const int left = 12 + i * 54 + (i == 6 ? 18 : 0);
    const std::string n = std::to_string(i + 1);
    Caption(form, numbers, "LabelEntry" + n, left + 14, 18, i == 6 ? "J" : n);
    ui::Edit* edit = form.Make<ui::Edit>(numbers, "Edit" + n, left, 34, 40, 24);
    edit->Font.Size = 10;
    edit->Font.Style = ui::fsBold;
    edit->Alignment = ui::Alignment::Center;
    f.edits[static_cast<std::size_t>(i)] = edit;
  }

  auto* contest = form.Make<ui::GroupBox>(&form, "GroupContest", 8, top + 66, 416, 66);
  contest->Caption = headings[1];
  contest->Font = bold;
  Caption(form, contest, "LabelEntryContest", 12, 18, "N° Conc.");
  f.edits[7] = form.Make<ui::Edit>(contest, "Edit8", 12, 34, 60, 24);
  Caption(form, contest, "LabelEntryYear", 90, 18, "Anno Conc.");
  f.edits[8] = form.Make<ui::Edit>(contest, "Edit9", 90, 34, 60, 24);

  auto* date = form.Make<ui::GroupBox>(&form, "GroupDate", 8, top + 132, 416, 66);
  date->Caption = headings[2];
  date->Font = bold;
  Caption(form, date, "LabelEntryWeekday", 12, 18, "Giorno");
  f.weekday = form.Make<ui::ComboBox>(date, "ComboBox1", 12, 34, 56, 21);
  for (const char* w : {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"}) f.weekday->Items.Add(w);
  f.weekday->SetText("Lu");
  Caption(form, date, "LabelEntryDay", 90, 18, "N° Giorno");
  f.day = Combo(form, date, "ComboBox2", 90, 34, 1, 31, "01");
  f.day->Items.Add("");
  Caption(form, date, "LabelEntryMonth", 168, 18, "Mese");
  f.month = Combo(form, date, "ComboBox3", 168, 34, 1, 12, "01");
  return f;
}

DrawEntry ReadDrawEntry(const DrawEntryFields& fields) {
  DrawEntry e;
  for (std::size_t i = 0; i < 7; ++i) e.numbers[i] = fields.edits[i]->Text();
  e.contest = fields.edits[7]->Text();
  e.year = fields.edits[8]->Text();
  e.weekday = fields.weekday->Text();
  e.day = fields.day->Text();
  e.month = fields.month->Text();
  return e;
}

int FirstEmptyEdit(const DrawEntryFields& fields) {
  for (std::size_t i = 0; i < fields.edits.size(); ++i) {
    if (fields.edits[i]->Text().empty()) return static_cast<int>(i);
  }
  return -1;
}

void NormaliseNumbersAndContest(const DrawEntryFields& fields) {
  for (std::size_t i = 0; i < 7; ++i) fields.edits[i]->SetText(PadSingleDigit(fields.edits[i]->Text()));
  fields.day->SetText(PadSingleDigit(fields.day->Text()));
  fields.month->SetText(PadSingleDigit(fields.month->Text()));
  fields.edits[7]->SetText(ContestText(fields.edits[7]->Text()));
}

bool CheckDrawEntry(App& app, const DrawEntryFields& fields) {
  const DrawEntry entry = ReadDrawEntry(fields);
  auto problem = FindUnfitField(entry);
  if (!problem) problem = FindImpossibleDraw(entry);
  if (!problem) return true;
  ShowMessage(app, problem->message);
  ui::Control* const controls[] = {fields.edits[0], fields.edits[1], fields.edits[2], fields.edits[3],
                                   fields.edits[4], fields.edits[5], fields.edits[6], fields.edits[7],
                                   fields.edits[8], fields.weekday,  fields.day,      fields.month};
  controls[problem->field]->SetFocus();
  return false;
}
