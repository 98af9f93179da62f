// The fields of a typed draw.
#include "mainwindow/draw_entry_fields.h"

#include "windowkit/layout.h"
#include "windowkit/message_box.h"

namespace {

// A combo box listing first..last as two-digit texts.
ui::ComboBox* Combo(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int first,
                    int last, const std::string& initial) {
  std::vector<std::string> items;
  for (int v = first; v <= last; ++v) items.push_back(ui::IntToStrPad(v, 2));
  return kit::MakeCombo(form, parent, name, left, top, 56, std::move(items), initial);
}

}  // namespace

// The slot a control gets here is what the functions below go by: edits 0 to 5 are the numbers, 6
// the Jolly, 7 the contest and 8 the year. Swapping two slots would send a value into another
// column of the archive line.
DrawEntryFields MakeDrawEntryFields(ui::Form& form, int top, const std::array<std::string, 3>& headings) {
  DrawEntryFields f;
  auto* numbers = kit::MakeGroup(form, &form, "GroupNumbers", 8, top, 416, 66, headings[0]);
  for (int i = 0; i < 7; ++i) {
    // The Jolly stands a little apart.
    const int left = 12 + i * 54 + (i == 6 ? 18 : 0);
    // The first field starts at 12, the sixth at 282 and the Jolly at 12 + 324 + 18 = 354; being
    // 40 wide it ends at 394, inside the group's 416.
    const std::string n = std::to_string(i + 1);
    kit::MakeLabel(form, numbers, "LabelEntry" + n, left + 14, 18, i == 6 ? "J" : n);
    ui::Edit* edit = form.Make<ui::Edit>(numbers, "Edit" + n, left, 34, 40, 24);
    edit->Font.Size = 10;
    edit->Font.Style = ui::fsBold;
    edit->Alignment = ui::Alignment::Center;
    f.edits[static_cast<std::size_t>(i)] = edit;
  }

  auto* contest = kit::MakeGroup(form, &form, "GroupContest", 8, top + 66, 416, 66, headings[1]);
  kit::MakeLabel(form, contest, "LabelEntryContest", 12, 18, "N° Conc.");
  f.edits[7] = form.Make<ui::Edit>(contest, "Edit8", 12, 34, 60, 24);
  kit::MakeLabel(form, contest, "LabelEntryYear", 90, 18, "Anno Conc.");
  f.edits[8] = form.Make<ui::Edit>(contest, "Edit9", 90, 34, 60, 24);

  auto* date = kit::MakeGroup(form, &form, "GroupDate", 8, top + 132, 416, 66, headings[2]);
  kit::MakeLabel(form, date, "LabelEntryWeekday", 12, 18, "Giorno");
  f.weekday = kit::MakeCombo(form, date, "ComboBox1", 12, 34, 56, {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"}, "Lu");
  kit::MakeLabel(form, date, "LabelEntryDay", 90, 18, "N° Giorno");
  f.day = Combo(form, date, "ComboBox2", 90, 34, 1, 31, "01");
  // The day can be left blank, but FirstEmptyEdit does not look at combo boxes; FindUnfitField
  // refuses the blank by its two-digit rule.
  f.day->Items.Add("");
  kit::MakeLabel(form, date, "LabelEntryMonth", 168, 18, "Mese");
  f.month = Combo(form, date, "ComboBox3", 168, 34, 1, 12, "01");
  return f;
}

// Takes the texts as they stand, so an entry meant for BuildDrawLine has to be normalised in the
// controls first.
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
  // Padding twice changes nothing, "7" becoming "07" and "07" staying, so the user may press again
  // after a refusal.
  for (std::size_t i = 0; i < 7; ++i) fields.edits[i]->SetText(PadSingleDigit(fields.edits[i]->Text()));
  fields.day->SetText(PadSingleDigit(fields.day->Text()));
  fields.month->SetText(PadSingleDigit(fields.month->Text()));
  fields.edits[7]->SetText(ContestText(fields.edits[7]->Text()));
}

bool CheckDrawEntry(App& app, const DrawEntryFields& fields) {
  const DrawEntry entry = ReadDrawEntry(fields);
  auto problem = FindUnfitField(entry);
  // Values are judged only once the shape has passed, and with the weekday check on, its default.
  if (!problem) problem = FindImpossibleDraw(entry);
  if (!problem) return true;
  ShowMessage(app, problem->message);
  // The order must match DrawEntryField, whose value is the index: 7 is the contest, 9 the
  // weekday, 11 the month. A field added or moved in only one of the two would put the focus on
  // the wrong control.
  ui::Control* const controls[] = {fields.edits[0], fields.edits[1], fields.edits[2], fields.edits[3],
                                   fields.edits[4], fields.edits[5], fields.edits[6], fields.edits[7],
                                   fields.edits[8], fields.weekday,  fields.day,      fields.month};
  controls[problem->field]->SetFocus();
  return false;
}
