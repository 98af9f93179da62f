// The spy numbers window's actions: panel sync and navigation by mode, the search, the jump to a
// last spy draw, the sestine check, the report and the exports.
#include <vector>

#include "app/app.h"
#include "app/web_addresses.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_reports.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "systems/reduced_system_export.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_range.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"
#include "windowkit/window_parts.h"

namespace {

// Runs the spy numbers window: it follows the draw viewer, searches, and shows, checks, prints and
// exports the result. Normally a change of draw goes through SyncSpyPanel, which copies the
// viewer's draw into the seven position labels, and then on to the search if the auto-search box
// is ticked. Two modes divert this: results mode checks the shown sestine against each draw
// reached, and a jump to a spy draw moves the viewer while the position labels stay. The controls
// hold part of the state: label colours give the chosen position and captions give the sestine to
// check.
constexpr const char* kTitle = "Numeri Spia";

}  // namespace

// The choice is stored only as the red label colour, which SelectSpyPosition sets. Without a red
// label the first position counts as chosen.
int TForm63::SelectedPosition() const {
  for (std::size_t p = 0; p < sp.size(); ++p) {
    if (sp[p]->Color == ui::clRed) return static_cast<int>(p) + 1;
  }
  return 1;
}

// The sync comes first because it writes the viewer's draw into ComboBox7, where the search reads
// the end of its range.
void TForm63::FormShow() {
  SyncSpyPanel();
  if (CheckBox2->Checked()) button1Click();
}

// Takes the draw from the viewer's `tot` caption. A number outside the archive shows 0 in all
// seven positions instead of reading the table.
void TForm63::SyncSpyPanel() {
  const int d = ui::StrToInt(tot->Caption);
  const DrawTable& table = app_.state.table;
  const bool inArchive = d >= 1 && d <= table.DrawCount();
  for (std::size_t p = 0; p < sp.size(); ++p) {
    int value = 0;
    if (inArchive) value = p < 6 ? table.At(d).N[p] : table.At(d).Jolly;
    sp[p]->Caption = ui::IntToStr(value);
    sp[p]->Hint = "Clicca per trovare i numeri spiati dal " + sp[p]->Caption;
  }
  // Kept apart from the viewer, which can move on without a sync; SelectPosition uses it to come
  // back to this draw.
  SpyDrawText = tot->Caption;
  WriteSpyTitles();
  ComboBox7->SetText(tot->Caption);
  // The reset must come before the marking, since it would wipe the lime colour again.
  ResetSpyDrawColours();
  MarkAllDrawNumbers();
  // Ends a jump: from here on Edit7Change syncs the panel again.
  SpyJumpFlag = false;
}

// The title names the draw of the last panel sync; the contest line the main window's contest and
// this window's date.
void TForm63::WriteSpyTitles() {
  SetShadowed(Label62, Label63, "Numeri Spia Estrazione " + SpyDrawText);
  SetShadowed(labconcorso, labconcorso2,
              "Concorso N° " + app_.Form1->concorso->Caption + " del " + panel_.gg->Caption + "/" + panel_.mm->Caption +
                  "/" + panel_.aa->Caption);
}

void TForm63::SyncAndSearch() {
  SyncSpyPanel();
  if (CheckBox2->Checked()) button1Click();
}

void TForm63::ResetSpyDrawColours() {
  for (ui::Edit* e : panel_.ViewerNumbers()) e->Color = ui::clWindow;
  // In step mode the green marker stays, so the clicked spied number can still be recognised.
  if (!StepMode()) HideSpiedMarkers();
  BitBtn2->Font.Color = ui::clWindowText;
}

void TForm63::MarkAllDrawNumbers() {
  for (ui::Edit* e : {numer1, numer2, numer3, numer4, numer5, numer6}) e->Color = ui::clLime;
  if (CheckBoxJolly->Checked()) numer7->Color = ui::clLime;
  CheckBox3->SetChecked(false);
}

// Compares text, not values, so callers pass the plain form that IntToStr gives. The Jolly is
// marked only when it takes part in the search.
void TForm63::MarkNumberInDraw(const std::string& text) {
  for (ui::Edit* e : {numer1, numer2, numer3, numer4, numer5, numer6}) {
    if (e->Text() == text) e->Color = ui::clLime;
  }
  if (CheckBoxJolly->Checked() && numer7->Text() == text) numer7->Color = ui::clLime;
}

void TForm63::MarkSpyInDraw() {
  CheckBox3->SetChecked(false);
  ResetSpyDrawColours();
  MarkNumberInDraw(ui::IntToStr(SpyNumber));
}

// Relies on SpiedNumberText, which SpiedClick stored from the clicked place.
void TForm63::MarkSpiedInDraw() {
  ResetSpyDrawColours();
  MarkNumberInDraw(SpiedNumberText);
}

void TForm63::HideSpiedMarkers() {
  for (ui::Image* v : verde) v->Visible = false;
}

void TForm63::WriteSpyCaptions() {
  const std::string spy = ui::IntToStr(SpyNumber);
  Label13->Caption = "Stampa i 10 Spiati dal Numero " + spy;
  Label15->Caption = "Esporta i 10 Spiati dal Numero " + spy;
  Label19->Caption = "Calcolati dall'Estrazione " + ComboBox6->Text();
  Label21->Caption = "all'Estrazione " + ComboBox7->Text();
}

// Repaints all seven labels so that one red label is left: p = 3 reddens sp[2] and turns the
// others maroon.
void TForm63::SelectSpyPosition(int p) {
  for (std::size_t k = 0; k < sp.size(); ++k) sp[k]->Color = static_cast<int>(k) + 1 == p ? ui::clRed : ui::clMaroon;
  if (CheckBox2->Checked()) button1Click();
}

void TForm63::button1Click() {
  // Lives until the end of the handler, so the busy animation covers the search and the filling of
  // the labels.
  const BusyAnimation busy(*Animate1);
  CheckBox3->SetChecked(false);
  const DrawRange range = ReadDrawRange(*ComboBox6, *ComboBox7, app_.state.DrawCount());
  LastSearch =
      groups::SearchSpyNumbers(app_.state.table, range.From, range.To, SelectedPosition(), CheckBoxJolly->Checked());
  Searched = true;
  // Is 0 when the chosen position holds no valid number; the captions then show 0 as the spy
  // number.
  SpyNumber = LastSearch.SpyNumber;
  const std::string spy = ui::IntToStr(SpyNumber);
  for (std::size_t i = 0; i < 10; ++i) {
    // Ranking places start at 1 and the label arrays at 0, so spiato[0] shows place 1.
    const std::string number = ui::IntToStr(LastSearch.SpiedOrder[i + 1]);
    spiato[i]->Caption = number;
    // More than decoration: SpiedClick ignores a label without this cursor.
    spiato[i]->Cursor = ui::Cursor::HandPoint;
    spiato[i]->Hint = "Clicca per visualizzare l'ultima estrazione in cui il " + number + " è stato spiato dal " + spy;
    spiato[i]->ShowHint = true;
    r[i]->Caption = ui::IntToStr(LastSearch.SpiedCount[i + 1]);
    n[i]->Caption = spy;
  }
  SetShadowed(Label2, Label34, "I Più spiati dal Numero " + spy);
  for (std::size_t s = 0; s < sestina.size(); ++s) {
    // These captions are the working copy that the check and the report read back later.
    for (std::size_t k = 0; k < 6; ++k) sestina[s][k]->Caption = ui::IntToStr(LastSearch.Sestine[s][k]);
  }
  WriteSpyCaptions();
}

// Returns the viewer to the synced draw before choosing, because a jump or a results check may
// have moved it. The old check marks go too, as they belong to the draw being left.
void TForm63::SelectPosition(int p) {
  if (!CheckBox3->Checked()) {
    ResetSpyDrawColours();
    MarkAllDrawNumbers();
    HideSpiedMarkers();
  }
  ResetSpyCheck();
  Edit7->SetText(SpyDrawText);
  SpeedButton1->Click();
  // The contest line reads the viewer's date labels, so it is written after the refresh click.
  WriteSpyTitles();
  SelectSpyPosition(p);
}

// A place that was never spied has no spy draw to show, so its click does nothing.
void TForm63::SpiedClick(int place) {
  const auto i = static_cast<std::size_t>(place);
  if (!Searched || spiato[i - 1]->Cursor != ui::Cursor::HandPoint || LastSearch.SpiedCount[i] == 0) return;
  // Must be set before the text changes: otherwise Edit7Change would sync the panel to the old spy
  // draw and replace the numbers being studied.
  SpyJumpFlag = true;
  Edit7->SetText(ui::IntToStr(LastSearch.SpiedLastDraw[i]));
  SpeedButton1->Click();
  MarkSpyInDraw();
  SpiedNumberText = spiato[i - 1]->Caption;
  // Comes after MarkSpyInDraw, whose colour reset would turn the button back to the normal text
  // colour.
  BitBtn2->Font.Color = ui::clRed;
  // Clears the marker of an earlier click so that only the place just clicked is marked.
  HideSpiedMarkers();
  verde[i - 1]->Visible = true;
}

void TForm63::BitBtn1Click() {
  // The mode is read before the panel moves, so changes made by handlers during the move cannot
  // alter which branch runs.
  const bool results = ResultsMode();
  panel_.BitBtn1Click();
  if (results) {
    CheckSpySestine();
  } else {
    SyncAndSearch();
  }
}

// Has a third case besides checking and syncing: after a click on a spied number, the step marks
// that number in the draw now shown and leaves the positions and the ranking alone.
void TForm63::BitBtn2Click() {
  const bool results = ResultsMode();
  const bool step = StepMode();
  panel_.BitBtn2Click();
  if (results) {
    CheckSpySestine();
  } else if (step) {
    MarkSpiedInDraw();
    BitBtn2->Font.Color = ui::clWindowText;
  } else {
    SyncAndSearch();
  }
}

// Passes the click on and, unlike the other three buttons, starts no sync, search or check of its
// own.
void TForm63::BitBtn3Click() { panel_.BitBtn3Click(); }

void TForm63::BitBtn4Click() {
  const bool results = ResultsMode();
  panel_.BitBtn4Click();
  if (results) {
    CheckSpySestine();
  } else {
    SyncAndSearch();
  }
}

// The panel handles the change first, since the sync reads the draw caption it maintains.
void TForm63::Edit7Change() {
  panel_.Edit7Change();
  if (!SpyJumpFlag) SyncSpyPanel();
}

void TForm63::ComboBox7Change() {
  // The "last draw" entry is turned into a number first, because the same text then goes into the
  // main window's draw box.
  if (ComboBox7->Text() == kLastDrawText) ComboBox7->SetText(ui::IntToStr(app_.state.DrawCount()));
  app_.Form1->Edit7->SetText(ComboBox7->Text());
  panel_.MirrorMainViewer();
  SyncSpyPanel();
}

void TForm63::CheckBox3Click() {
  if (CheckBox3->Checked()) {
    ResetSpyDrawColours();
    // Set after the colour reset, which would otherwise turn BitBtn2 back to the normal text
    // colour.
    for (ui::BitBtn* b : {BitBtn1, BitBtn2, BitBtn4}) b->Font.Color = ui::clBlue;
    return;
  }
  for (ui::BitBtn* b : {BitBtn1, BitBtn2, BitBtn4}) b->Font.Color = ui::clWindowText;
  SyncSpyPanel();
  ResetSpyCheck();
}

void TForm63::ResetSpyCheck() {
  for (std::size_t s = 0; s < sestina.size(); ++s) {
    for (std::size_t k = 0; k < 6; ++k) {
      frame[s][k]->Visible = false;
      sestina[s][k]->Font.Color = ui::clWhite;
    }
  }
  Label14->Visible = false;
  Label12->Visible = false;
}

// Checks the sestine as they stand in the labels, so they can be tried on draws other than the one
// they were computed from. Old marks are cleared first; a draw outside the archive leaves them
// cleared.
void TForm63::CheckSpySestine() {
  ResetSpyCheck();
  const int d = ui::StrToInt(tot->Caption);
  groups::SpySestine sestine{};
  for (std::size_t s = 0; s < sestina.size(); ++s) {
    for (std::size_t k = 0; k < 6; ++k) sestine[s][k] = ui::StrToInt(sestina[s][k]->Caption);
  }
  if (d < 1 || d > app_.state.DrawCount()) return;
  const groups::SpyCheckResult check = groups::CheckSpySestine(sestine, app_.state.table.At(d));
  for (std::size_t s = 0; s < sestina.size(); ++s) {
    for (std::size_t k = 0; k < 6; ++k) {
      if (check.Sestine[s].Hit[k]) sestina[s][k]->Font.Color = ui::clYellow;
      // Tested after the hit, so lime wins over yellow if a number is both.
      if (check.Sestine[s].JollyMatch[k]) sestina[s][k]->Font.Color = ui::clLime;
      if (check.Sestine[s].Hit[k] || check.Sestine[s].JollyMatch[k]) frame[s][k]->Visible = true;
    }
  }
  if (!check.ShowsResultLine()) return;
  const std::string text = groups::SpyTallyText(check);
  Label14->Caption = text;
  Label14->Visible = true;
  Label12->Caption = text;
  Label12->Visible = true;
}

void TForm63::BitBtn5Click() {
  ShowMessage(
      app_,
      "I \"Numeri Spia\" sono dei numeri che sono usciti con una particolare frequenza nell'estrazione precedente alla "
      "sortita di un determinato numero. In questa sezione vengono analizzati i numeri di una determinata estrazione "
      "per scoprire quali numeri hanno spiato maggiormente nel tempo. Otterrete quindi per ogni numero i suoi 10 "
      "\"Simpatici\", ovvero i numeri che quel determinato numero ha spiato nel tempo, e avrete il totale di volte in "
      "cui il suo \"Simpatico\" è stato spiato dall'estratto preso in considerazione. Ad ogni estrazione esaminata "
      "potrete scegliere su quale numero effettuare i calcoli semplicemente cliccandoci sopra. Una volta trovati i "
      "simpatici dell'estratto esaminato potrete vedere in che estrazione il numero Simpatico è stato spiato cliccando "
      "col mouse su uno dei 10 simpatici trovati. Per ogni calcolo eseguito vi verranno suggerite 8 sestine, potrete "
      "inoltre stampare i 10 numeri spiati (Simpatici) o anche esportarli nei sistemi o in MemoranduM. Infine potrete "
      "anche controllare i risultati ottenuti dalle sestine consigliate spuntando la casella 'Cerca Risultati' (sotto "
      "ai pulsanti di spostamento) e muovervi tra le varie estrazioni. Ogni volta che un numero sarà stato estratto "
      "verrà colorato con una casella gialla, e se le sestine avranno ottenuto dei risultati (tre, quattro, cinque "
      "etc.) vi verrà segnalato da una scritta che vi indicherà anche il totale di tre, quattro, etc. ottenuti.");
}

void TForm63::Image47Click() {
  ShowMessage(app_,
              "In alcune pagine del programma troverai delle icone come questa, che contengono dei consigli su come "
              "usare al meglio le funzioni del programma. Ti basterà posizionarti con il mouse sull'immagine per poter "
              "visualizzare il consiglio contenuto nella TIP.");
}

// The report names the range of the last search, not what the boxes were moved to since.
void TForm63::SpeedButton3Click() {
  groups::SpyReportInput in;
  in.spyNumber = SpyNumber;
  in.fromText = Searched ? ui::IntToStr(LastSearch.FirstDraw) : ComboBox6->Text();
  in.toText = Searched ? ui::IntToStr(LastSearch.ComputedAtDraw) : ComboBox7->Text();
  for (std::size_t i = 0; i < 10; ++i) {
    in.spied[i] = spiato[i]->Caption;
    in.counts[i] = r[i]->Caption;
  }
  for (std::size_t s = 0; s < sestina.size(); ++s) {
    for (std::size_t k = 0; k < 6; ++k) in.sestine[s][k] = sestina[s][k]->Caption;
  }
  report::Print(app_, groups::SpyReport(in, ReadWebAddresses(app_).MakerSiteUrl));
}

// The draw the spied numbers were counted up to.
std::string TForm63::ExportDraw() {
  if (Searched) return ui::IntToStr(LastSearch.ComputedAtDraw);
  if (ComboBox7->Text() == kLastDrawText) ComboBox7->SetText(ui::IntToStr(app_.state.DrawCount()));
  return ComboBox7->Text();
}

bool TForm63::ExportToBuilder() {
  std::vector<std::string> numbers;
  for (ui::Label* l : spiato) {
    const int value = ui::StrToInt(l->Caption);
    // A label still at 0 becomes an empty text, so no number 0 is handed to the builder.
    numbers.push_back(value == 0 ? std::string() : ui::IntToStr(value));
  }
  return ExportToReducedSystem(
      app_, {numbers, kTitle, "Numeri Importati da \"Numeri Spia\"", [this] { return ExportDraw(); }});
}

void TForm63::BitBtn8Click() { ExportToBuilder(); }

void TForm63::BitBtn9Click() {
  // Both the builder export and the draw are passed as callbacks, so ExportToSestine decides
  // whether and when they run.
  ExportToSestine(
      app_, [this] { return ExportToBuilder(); }, kTitle, [this] { return ExportDraw(); });
}

void TForm63::BitBtn10Click() {
  std::vector<int> numbers;
  for (ui::Label* l : spiato) numbers.push_back(ui::StrToInt(l->Caption));
  ExportToMemorandum(app_, MemoNumberTexts(numbers), "Numeri Spia: numero spiato dal " + ui::IntToStr(SpyNumber));
}
