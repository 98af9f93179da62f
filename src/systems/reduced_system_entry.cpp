// The reduced-system builder's number entry, integral development and reduction by filters.
#include "app/app.h"
#include "documents/notepad_window.h"
#include "systems/reduced_system_window.h"
#include "windowkit/message_box.h"

namespace {

bool Empty(const ui::Memo* memo) { return memo->Lines.Count() == 0; }

}  // namespace

// The button's colour is the record of the choice: white means free, anything else means chosen.
// Lime is set before AddSlotNumber runs because that method turns the button white again when no
// slot is free.
void Tsistem::GridClick(int k) {
  ReducedClickedNumber = k;
  ui::SpeedButton* button = GridButton(k);
  if (button->Font.Color == ui::clWhite) {
    button->Font.Color = ui::clLime;
    AddSlotNumber();
  } else {
    RemoveSlotNumber();
    button->Font.Color = ui::clWhite;
  }
}

// Takes the first empty slot, so a gap left by a removal is filled before later slots and the
// numbers stay in entry order, not sorted.
void Tsistem::AddSlotNumber() {
  ReducedSystemState& shared = app_.state.reduced;
  const int n = ReducedClickedNumber;
  bool placed = false;
  for (ui::Edit* slot : slots_) {
    if (slot->Text().empty()) {
      slot->SetText(ui::IntToStr(n));
      ++shared.ReducedNumberCount;
      numeri->Caption = ui::IntToStr(shared.ReducedNumberCount);
      placed = true;
      break;
    }
  }
  // With all ten slots full the count stays as it was; only the colour set by GridClick has to be
  // undone.
  if (!placed) {
    ShowMessage(app_,
                "Attenzione: 10 Numeri gia' inseriti, se vuoi cambiarli clicca su un numero verde per eliminare il suo "
                "corrispettivo.");
    GridButton(n)->Font.Color = ui::clWhite;
  }
  if (shared.ReducedNumberCount <= 10) BitBtn1->Enabled = true;
}

void Tsistem::RemoveSlotNumber() {
  ReducedSystemState& shared = app_.state.reduced;
  const int n = ReducedClickedNumber;
  BitBtn1->Enabled = true;
  auto emptyFirst = [&](const std::string& text) {
    for (ui::Edit* slot : slots_) {
      if (slot->Text() == text) {
        slot->SetText("");
        return true;
      }
    }
    return false;
  };
  // Slots are compared as text. A number typed on the grid stands as "7", but after BitBtn1Click
  // it stands as "07", so 1 to 9 are looked up in both forms.
  if (!emptyFirst(ui::IntToStr(n)) && n >= 1 && n <= 9) emptyFirst(ui::IntToStrPad(n, 2));
  --shared.ReducedNumberCount;
  numeri->Caption = ui::IntToStr(shared.ReducedNumberCount);
}

// Resets the colours only; the slots and ReducedNumberCount are left to the caller.
void Tsistem::ResetNumberGrid() {
  for (int k = 1; k <= 90; ++k) GridButton(k)->Font.Color = ui::clWhite;
}

void Tsistem::UncheckReductionFilters() {
  for (int box = 1; box <= 7; ++box) CheckBox[static_cast<std::size_t>(box)]->SetChecked(false);
}

// Drops the unconfirmed result in Memo2 together with its log line and leaves the confirmed
// columns in Memo1 alone. The initial cost returns to 0 only when nothing is confirmed, since
// ShowCostsOfConfirmed still needs it otherwise.
void Tsistem::BitBtn4Click() {
  Memo2->Lines.Clear();
  pendingLog_.reset();
  BitBtn3->Enabled = false;
  BitBtn1->Enabled = true;
  BitBtn4->Enabled = false;
  Edit13->SetText("0");
  if (Empty(Memo1)) spesai->Caption = "0";
}

void Tsistem::SpeedButton1Click() {
  ResetNumberGrid();
  ui::Clock& clock = app_.ctx.services.clock;
  clock.Randomize();
  std::array<int, 10> r{};
  for (int& value : r) {
    value = clock.Random(90);
    // The grid has no number 0, so a drawn 0 becomes 1.
    if (value == 0) value = 1;
  }
  // Each repeat moves the earlier of the two numbers up by one, with 91 wrapping to 1, so two 90s
  // become 1 and 90. A moved number may meet another one, so passes repeat until one finds no
  // pair.
  bool repeated = true;
  while (repeated) {
    repeated = false;
    for (std::size_t i = 0; i < 9; ++i) {
      for (std::size_t j = i + 1; j < 10; ++j) {
        if (r[i] == r[j]) {
          repeated = true;
          ++r[i];
          if (r[i] > 90) r[i] -= 90;
        }
      }
    }
  }
  TMainForm& notepad = *app_.MainForm;
  for (int value : r) {
    // MarkSistemaNumber takes no argument, so the number has to be in MarkNumber before the call.
    notepad.MarkNumber = value;
    notepad.MarkSistemaNumber();
  }
  // All ten slots are overwritten, whatever they held, so the count is set to 10 and not added to.
  for (std::size_t i = 0; i < 10; ++i) slots_[i]->SetText(ui::IntToStr(r[i]));
  app_.state.reduced.ReducedNumberCount = 10;
  numeri->Caption = "10";
  BitBtn1->Enabled = true;
}

// Develops the filled slots into Memo2 as a provisional result; it reaches Memo1 only through
// BitBtn3Click. The checks and the development come first, so a refusal or a failed conversion
// leaves the system on view untouched.
void Tsistem::BitBtn1Click() {
  int k = 0;
  for (const ui::Edit* slot : slots_) k += slot->Text().empty() ? 0 : 1;
  if (k < 7) {
    ShowMessage(app_,
                "Attenzione prima di calcolare devi scegliere da 7 a 10 numeri cliccando nell'apposita pulsantiera.");
    return;
  }
  if (!Empty(Memo1) && app_.state.reduced.ReducedNoConfirm != 1 &&
      AskYesNo(app_, "Attenzione: se continui il sistema precedente verrà cancellato. Vuoi Continuare?") !=
          ui::Answer::Yes) {
    return;
  }
  // The slots hold only numbers the program wrote; the columns are made before anything changes.
  reduced::SlotTexts texts = SlotTexts();
  for (std::string& text : texts) text = reduced::TwoDigitSlot(text);
  const std::vector<std::string> columns = reduced::DevelopColumns(texts);

  Edit14->SetText("0");
  UncheckReductionFilters();
  memo3->Lines.Clear();
  quanterid->SetText("0");
  // With no pending log line, confirming a fresh development adds nothing to the reduction log.
  pendingLog_.reset();
  app_.state.documents.Developed(DocumentKind::ReducedSystem) = true;
  BitBtn3->Enabled = true;
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->SetText(texts[i]);
  Memo1->Lines.Clear();
  Memo2->Lines.Assign(columns);
  Edit13->SetText(ui::IntToStr(static_cast<long long>(columns.size())));
  // The initial cost covers the full development: 10 numbers give 210 columns and so 210. The
  // final cost and the saving stay 0 until the confirmation computes them.
  spesai->Caption = reduced::MoneyText(static_cast<double>(columns.size()) * reduced::kColumnPrice);
  riduzione->Caption = "0";
  spesa->Caption = "0";
  numeri->Caption = ui::IntToStr(k);
  // Calculation stays off until the numbers change or BitBtn4Click discards the result.
  BitBtn1->Enabled = false;
  BitBtn4->Enabled = true;
  Caption = "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema";
}

void Tsistem::CheckBoxClick(int box) {
  // Indexed by the filter's number, so row 0 is empty; unused places are null and are skipped
  // below.
  ui::ComboBox* valueBoxes[8][3] = {{},          {edit12},    {ComboBox1}, {ComboBox2, ComboBox3},
                                    {ComboBox4}, {ComboBox5}, {ComboBox6}, {ComboBox7, ComboBox8, ComboBox9}};
  const bool checked = CheckBox[static_cast<std::size_t>(box)]->Checked();
  if (checked) {
    // Only one filter may be checked, because CheckedFilter uses just the first one it finds.
    for (int other = 1; other <= 7; ++other) {
      if (other != box) CheckBox[static_cast<std::size_t>(other)]->SetChecked(false);
    }
  }
  for (ui::ComboBox* combo : valueBoxes[box]) {
    if (combo != nullptr) combo->Enabled = checked;
  }
  if (checked) {
    BitBtn2->Enabled = true;
    return;
  }
  bool anyChecked = false;
  for (int other = 1; other <= 7; ++other)
    anyChecked = anyChecked || CheckBox[static_cast<std::size_t>(other)]->Checked();
  if (!anyChecked) BitBtn2->Enabled = false;
}

// thirdsMarks_ carries the change marks from one call to the next; ChangeThirds updates them in
// place.
void Tsistem::ThirdsChange(int box) {
  ui::ComboBox* boxes[3] = {ComboBox7, ComboBox8, ComboBox9};
  const reduced::ThirdsOutcome outcome =
      reduced::ChangeThirds({ComboBox7->Text(), ComboBox8->Text(), ComboBox9->Text()}, thirdsMarks_, box);
  if (outcome.wrongSum) {
    ShowMessage(app_, "Attenzione: la somma delle tre finestre deve essere al massimo 6");
    return;
  }
  for (const auto& [target, text] : outcome.writes) boxes[target]->SetText(text);
}

// Builds the filter and its log line from the same boxes, so the log tells what was applied. A
// text that is no number throws here, before BitBtn2Click has changed the result.
std::optional<std::pair<reduced::ReductionFilter, std::string>> Tsistem::CheckedFilter() const {
  reduced::ReductionFilter f;
  for (int box = 1; box <= 7; ++box) {
    if (CheckBox[static_cast<std::size_t>(box)]->Checked()) {
      f.box = box;
      break;
    }
  }
  const std::string caption = f.box > 0 ? CheckBox[static_cast<std::size_t>(f.box)]->Caption : std::string();
  std::vector<std::string> parts;
  // Stores the number in the filter and returns the text for the log line in one step.
  auto value = [&](const ui::ComboBox* combo) {
    f.value = ui::StrToInt(combo->Text());
    return combo->Text();
  };
  switch (f.box) {
    case 1:
      parts = {caption, value(edit12), Label1->Caption};
      break;
    case 2:
      parts = {caption, value(ComboBox1), Label2->Caption};
      break;
    case 3:
      parts = {caption, value(ComboBox2), Label5->Caption, ComboBox3->Text(), Label6->Caption};
      f.initial = ComboBox3->Text();
      break;
    case 4:
      parts = {caption, value(ComboBox4)};
      break;
    case 5:
      parts = {caption, value(ComboBox5)};
      break;
    case 6:
      parts = {caption, value(ComboBox6), Label11->Caption};
      break;
    case 7:
      f.thirds = {ui::StrToInt(ComboBox7->Text()), ui::StrToInt(ComboBox8->Text()), ui::StrToInt(ComboBox9->Text())};
      parts = {ComboBox7->Text(), "1-30", ComboBox8->Text(), "31-60", ComboBox9->Text(), "61-90"};
      break;
    default:
      return std::nullopt;
  }
  return std::make_pair(f, reduced::LogLine(parts));
}

// Filters the confirmed columns of Memo1, not the provisional ones in Memo2, so a second reduction
// without a confirmation replaces the first instead of adding to it.
void Tsistem::BitBtn2Click() {
  if (Empty(Memo1) && !Empty(Memo2)) {
    ShowMessage(app_,
                "Attenzione: per effettuare delle riduzioni devi prima confermare i numeri calcolati fin'ora cliccando "
                "il pulsante 'Conferma'.");
    UncheckReductionFilters();
    return;
  }
  if (Empty(Memo1) && Empty(Memo2)) {
    ShowMessage(app_,
                "Attenzione: per effettuare delle riduzioni devi prima calcolare dei numeri tramite il pulsante "
                "'Calcola'.");
    UncheckReductionFilters();
    return;
  }
  // Equal counts mean that the unconfirmed reduction removed nothing, so it is replaced without a
  // question.
  if (!Empty(Memo2) && Edit13->Text() != Edit14->Text() &&
      AskYesNo(app_,
               "Attenzione: non hai confermato l'ultima riduzione effettuata, se continui l'ultima riduzione verrà "
               "annullata. Vuoi Continuare?") != ui::Answer::Yes) {
    return;
  }
  // The value boxes and the columns are read whole before anything is cleared or enabled.
  const auto filter = CheckedFilter();
  if (!filter) return;
  const auto& [f, logLine] = *filter;
  if (f.box == 7 && !reduced::ThirdsMakeSix(f.thirds)) {
    ShowMessage(app_, "Attenzione la somma delle tre celle deve sempre essere uguale a 'sei'");
    return;
  }
  const int n = ui::StrToInt(Edit14->Text());
  std::vector<std::string> columns;
  for (int i = 0; i < n && i < Memo1->Lines.Count(); ++i) columns.push_back(Memo1->Lines[i]);
  const std::vector<std::string> kept = reduced::Reduce(columns, f);

  Memo2->Lines.Assign(kept);
  pendingLog_ = logLine;
  BitBtn4->Enabled = true;
  // An empty result can be discarded but not confirmed.
  BitBtn3->Enabled = !kept.empty();
  Edit13->SetText(ui::IntToStr(static_cast<long long>(kept.size())));
}

// Makes the provisional columns the confirmed ones. Both counts are read at the start because
// Edit14 is overwritten below: going from 210 to 150 columns logs 60 eliminated.
void Tsistem::BitBtn3Click() {
  const int n = ui::StrToInt(Edit13->Text());
  const int before = ui::StrToInt(Edit14->Text());
  BitBtn6->Enabled = true;
  Salva1->Enabled = true;
  BitBtn3->Enabled = false;
  if (pendingLog_) {
    memo3->Lines.Add(*pendingLog_);
    memo3->Lines.Add(reduced::EliminatedLine(before - n));
    // The count goes up by two for the two lines just added to memo3.
    quanterid->SetText(ui::IntToStr(ui::StrToInt(quanterid->Text()) + 2));
    pendingLog_.reset();
  }
  std::vector<std::string> confirmed;
  for (int i = 0; i < n; ++i) confirmed.push_back(i < Memo2->Lines.Count() ? Memo2->Lines[i] : std::string());
  Memo1->Lines.Assign(confirmed);
  Edit14->SetText(ui::IntToStr(n));
  // Must follow the update of Edit14, from which the final cost is computed.
  ShowCostsOfConfirmed();
  Memo2->Lines.Clear();
  Edit13->SetText("0");
  BitBtn4->Enabled = false;
  UncheckReductionFilters();
}

// The initial cost stays that of the full development, so the saving covers all confirmed
// reductions together: 210 less 150 shows 60. The final cost is written first because the
// subtraction reads it back from its label.
void Tsistem::ShowCostsOfConfirmed() {
  const double final = ui::StrToInt(Edit14->Text()) * reduced::kColumnPrice;
  spesa->Caption = reduced::MoneyText(final);
  riduzione->Caption = reduced::MoneyText(reduced::MoneyValue(spesai->Caption) - reduced::MoneyValue(spesa->Caption));
}
