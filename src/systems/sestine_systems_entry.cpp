// The sestine window's number entry: the checks after a choice and after every change, the
// automatic development, the random fill, clearing, and the development itself ("Elabora").
#include <string>
#include <utility>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_entry.h"
#include "systems/sestine_systems_window.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

constexpr const char* kManualNumbers = "Numeri Inseriti Manualmente";
constexpr const char* kNoSystem = "Sistema Selezionato: nessuno";

// Sets a flag for the life of the guard, whatever way the block ends.
class FlagGuard {
 public:
  explicit FlagGuard(int& flag) : flag_(flag) { flag_ = 1; }
  ~FlagGuard() { flag_ = 0; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  int& flag_;
};

}  // namespace

void TForm60::MarkEntries(bool complete) {
  SpeedButton49->Enabled = complete;
  for (int i = 1; i <= 32; ++i) {
    ui::Edit* e = NumberEdit(i);
    if (complete) {
      e->Color = ui::clBtnFace;
    } else if (e->Text().empty() && e->Enabled) {
      e->Color = ui::clRed;
    }
  }
}

void TForm60::ValidateSestineNumbers() {
  const std::vector<std::string> texts = NumberTexts();
  const bool complete = systems::SestineEntriesComplete(texts, systems::RequiredSestineCount(SystemSizeText));
  MarkEntries(complete);
  // An opened file shows its rows as saved: its choice develops nothing.
  if (complete && CheckBox1->Checked() && SestineLoading == 0) SpeedButton49->Click();
  SystemAboveTen = NumberEdit(11)->Enabled ? 1 : 0;
}

void TForm60::SestineEntryChanged() {
  if (SestineLoading == 1) return;
  const std::vector<std::string> texts = NumberTexts();
  const bool complete = systems::SestineEntriesComplete(texts, systems::RequiredSestineCount(SystemSizeText));
  MarkEntries(complete);
  if (!complete) return;
  AutoElaboraPending = 1;
  if (CheckBox1->Checked() && SestineClearing == 0) Timer1->Enabled = true;
}

void TForm60::Timer1Timer() {
  if (AutoElaboraPending != 1 || !SpeedButton49->Enabled) return;
  // The development's own rewrites arm the timer again: this run ends the wait, however it ends.
  struct EndWait {
    TForm60& form;
    ~EndWait() {
      form.AutoElaboraPending = 0;
      form.Timer1->Enabled = false;
    }
  } endWait{*this};
  SpeedButton49->Click();
}

void TForm60::SpeedButton55Click() {
  const int k = HighlightedSystem();
  if (k == 0) {
    ShowMessage(app_, "Clicca con il mouse su uno dei sistemi e i numeri verranno generati.");
    RandomFillPending = 1;
    return;
  }
  SystemNumberCount = systems::FindSestineSystem(k)->v;
  ui::Clock& clock = app_.ctx.services.clock;
  clock.Randomize();
  const auto cells =
      systems::DrawSestineNumbers(SystemNumberCount, [&clock](int range) { return clock.Random(range); });
  for (int i = 1; i <= 32; ++i) {
    const int n = cells[static_cast<std::size_t>(i - 1)];
    NumberEdit(i)->SetText(n == 0 ? std::string() : ui::IntToStr(n));
  }
  MarkEntries(true);
  SpeedButton49->Click();
}

void TForm60::PadSestineNumbers() {
  for (int i = 1; i <= 32; ++i) NumberEdit(i)->SetText(systems::PadSestineNumber(NumberEdit(i)->Text()));
}

void TForm60::CountSestineNumbers() {
  int count = 0;
  for (int i = 1; i <= 32; ++i) count += NumberEdit(i)->Text().empty() ? 0 : 1;
  SestineMoreThanTen = count > 10 ? 1 : 0;
}

void TForm60::ClearSestineForm() {
  // Assigned as a string object: GCC 12 at -O2 takes the literal's assignment here for an
  // overlapping copy (a false -Wrestrict warning).
  SystemSizeText = std::string("0");
  {
    const FlagGuard clearing(SestineClearing);
    for (int i = 1; i <= 32; ++i) NumberEdit(i)->SetText("");
    Memo1->Lines.Clear();
    SetShadowed(Label5, Label11, kManualNumbers);
    Label5->Cursor = ui::Cursor::Default;
    Label5->ShowHint = false;
    SestineSourceModule.clear();
    SetShadowed(quale, quale2, kNoSystem);
    SetComputedAtDraw(app_.Form1->tot->Caption);
    ResetSystemChoice();
    spesatot->Caption = "0";
    garcinquina->Visible = false;
    garterno->Visible = false;
    garquaterna->Visible = false;
  }
  SpeedButton49->Enabled = false;
  EsportaSchedeinControlloVincite1->Enabled = false;
  BitBtn9->Enabled = false;
  BitBtn4->Enabled = false;
  // A random fill asked for earlier must not fill the numbers of whatever is written here next.
  RandomFillPending = 0;
}

// The development takes the chosen number and the texts as they stand: a number that names no
// system leaves the list empty, and whatever is typed goes into the columns. Each line goes in
// on its own, so the export controls follow the list from its first line on.
void TForm60::SpeedButton49Click() {
  PadSestineNumbers();
  Memo1->Lines.Clear();
  for (std::string& line : systems::DevelopSestineSystem(SelectedSystem, NumberTexts())) {
    Memo1->Lines.Add(std::move(line));
  }
  SestineDeveloped() = true;
  Caption = "I Sistemi in Sestine di Zandoria: Nuovo Sistema";
  Salva1->Enabled = true;
}

// Showing the window cancels a development the timer was waiting for. The chosen system's count
// stays, so numbers typed after a new showing can complete it.
void TForm60::FormShow() {
  AutoElaboraPending = 0;
  SestineClearing = 0;
}

void TForm60::Memo1Change() {
  const bool rows = Memo1->Lines.Count() > 0;
  EsportaSchedeinControlloVincite1->Enabled = rows;
  EsportaSchedeinControlloVinciteSchede1->Enabled = rows;
  BitBtn9->Enabled = rows;
  BitBtn4->Enabled = rows;
  BitBtn3->Enabled = rows;
}

void TForm60::ShowSender(const std::string& key) {
  SestineSourceModule = key;
  SetShadowed(Label5, Label11, "Numeri Importati da: " + key);
  Label5->Cursor = ui::Cursor::HandPoint;
  Label5->ShowHint = true;
  Label5->Hint = "Clicca per tornare a " + key;
}

void TForm60::SetComputedAtDraw(const std::string& draw) { SetShadowed(Label12, Label13, draw); }
