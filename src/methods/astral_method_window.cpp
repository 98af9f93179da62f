// The astral method window: its method, numerology panels, draw panel, hit check, reports, help and export.
#include "methods/astral_method_window.h"

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "app/app.h"
#include "methods/astral_method.h"
#include "methods/numerology.h"
#include "windowkit/click_recompute.h"
#include "windowkit/draw_range.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"
#include "windowkit/window_parts.h"

namespace {

// Runs the astral method's window: from three numbers and a range of draws it proposes the seven
// numbers drawn most often with them plus three delayed ones, and writes a wheel of the ten.
// button1Click does this calculation and leaves the result in proposal_, which the hit check, the
// reports and the memorandum export read afterwards. Stepping through the draws recolours the
// proposal against the draw shown but does not recalculate it. The numerology panels work
// separately: they derive a number from a date or a name, and a click on it copies it into a
// search field.
constexpr const char* kEmptyDate = "Uno o più campi della data sono vuoti, inserire una data prima di cominciare";
constexpr const char* kSendHint = "Clicca per esportare questo numero nel \"Metodo Astrale\"";

constexpr const char* kHelp =
    "Il metodo astrale si basa sul calcolo dei numeri che sono usciti più di frequente con i numeri della data da voi "
    "indicata. Potrete inserire una data formata da tre numeri di due cifre o qualsiasi vostro numero fortunato, "
    "l'importante è che i numeri siano tutti composti da massimo due cifre.Imposterete quindi l'estrazione di "
    "partenza e quella di arrivo su cui calcolare i numeri astrali.Vi verranno quindi segnalati i 7 numeri più "
    "\"affezionati\" ai numeri della data da voi segnalata, e vi verranno anche mostrati i 3 maggiori ritardatari "
    "attuali assieme ad un sistemino ridotto per giocare i 10 numeri insieme.            Come al solito vi diamo la "
    "possibilità di testare il metodo, se provate a calcolare ad esempio dalla prima estrazione alla numero 3000, "
    "spostandovi poi nelle estrazioni successive ogni qualvolta uscirà un numero della previsione vi verrà segnalato "
    "in rosso.";

constexpr const char* kNumerologyHelp =
    "Come ben saprete i numeri hanno sempre avuto un grande ruolo nella nostra vita, è per questo che abbiamo deciso "
    "di inserire questo piccolo spazio per calcolare i vostri numeri fortunati. Tramite la scienza della numerologia, "
    "infatti, è possibile calcolare il vostro numero fortunato in base alla vostra data di nascita o al vostro nome e "
    "cognome. Una volta scoperti i vostri numeri fortunati, o il numero fortunato di una determinata data, avrete "
    "modo di utilizzarli con il metodo astrale e scoprire i numeri da giocare alla prossima estrazione.... In Bocca "
    "al Lupo!";

// MaxLength limits how much can be typed, not what: letters get through here and come to light
// only when the text is converted.
ui::Edit* MakeNumberEdit(ui::Form& form, ui::Control* parent, const std::string& name, int left, int top, int width,
                         int maxLength, const std::string& hint) {
  auto* edit = form.Make<ui::Edit>(parent, name, left, top, width, 24);
  edit->MaxLength = maxLength;
  edit->Font.Size = 10;
  edit->Font.Style = ui::fsBold;
  edit->Alignment = ui::Alignment::Center;
  kit::SetHint(*edit, hint);
  return edit;
}

}  // namespace

// The window is both a form and a draw panel. BuildDrawBrowser has to come before the handlers,
// since it creates the buttons and the search field they are attached to; the handlers then route
// the panel's events through this class, so that a step through the draws also ends in AfterStep.
TForm35::TForm35(App& app) : ui::Form(app.ctx, "TForm35", "Form35"), DrawBrowserPanel(app, *this), app_(app) {
  Caption = "Zandoria - Il Metodo Astrale";
  SetBounds(0, 0, 760, 476);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  OnShow = [this] { FormShow(); };

  auto* band = Make<ui::Panel>(this, "Panel3", 0, 0, 760, 34);
  band->Color = ui::clNavy;
  band->BevelOuter = ui::Bevel::None;
  MakeShadowedCaption(*this, band, "Label1", "Label2", "Il Metodo Astrale", 40, 5, 680, 14, ui::clPurple);
  BitBtn7 = kit::MakeHelpButton(*this, band, "BitBtn7", 6, 5, 25, 25);
  BitBtn7->OnClick = [this] { BitBtn7Click(); };

  DrawBrowserPanel::Names names;
  names.searchField = "Edit1";
  names.refreshButton = "SpeedButton1";
  BuildDrawBrowser(this, 8, 40, nullptr, names);
  Edit1 = DrawBrowserPanel::Edit7;  // the numerology's year box is this window's Edit7
  // One button under two names, so the handler set below through SpeedButton1 is also that of the
  // panel's SpeedButton3.
  SpeedButton1 = SpeedButton3;
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  Edit1->OnChange = [this] { Edit1Change(); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };

  // The three numbers, the range and the search.
  const int x = 226;
  auto* inputs = Make<ui::Panel>(this, "Panel2", x, 40, 296, 76);
  const ui::Font bold = kit::MakeFont(8, ui::fsBold, ui::clNavy);
  kit::MakeLabel(*this, inputs, "Label3", 8, 6, "Scrivi una Data", bold);
  kit::MakeLabel(*this, inputs, "Label4", 8, 24, "O Tre Numeri", bold);
  kit::MakeLabel(*this, inputs, "Label5", 8, 42, "Di Massimo 2 Cifre", bold);
  kit::MakeLabel(*this, inputs, "Label6", 166, 6, "gg");
  kit::MakeLabel(*this, inputs, "Label8", 210, 6, "mm");
  kit::MakeLabel(*this, inputs, "Label9", 254, 6, "aa");
  Edit2 = MakeNumberEdit(*this, inputs, "Edit2", 156, 24, 36, 2, "Scrivi qui il giorno");
  Edit3 = MakeNumberEdit(*this, inputs, "Edit3", 200, 24, 36, 2, "Scrivi qui il mese");
  Edit4 = MakeNumberEdit(*this, inputs, "Edit4", 244, 24, 36, 2, "Scrivi qui l'anno con le sole ultime due cifre");

  auto* rangePanel = Make<ui::Panel>(this, "Panel4", x, 122, 296, 48);
  const kit::RangeBoxes range =
      kit::MakeRangeBoxes(*this, rangePanel,
                          {.from = {"ComboBox2", 4, 20, 140},
                           .to = {"ComboBox3", 150, 20, 140},
                           .fromCaption = {"Label10", 4, 4, "Effettua il calcolo dalla estrazione", 0},
                           .toCaption = {"Label11", 150 + 70, 4, "alla estrazione", 0}});
  ComboBox2 = range.from;
  ComboBox3 = range.to;
  button1 = Make<ui::Button>(this, "button1", x, 176, 140, 28);
  button1->Caption = "Cerca";
  button1->Font.Style = ui::fsBold;
  button1->OnClick = [this] { button1Click(); };

  // The proposal.
  kit::MakeLabel(*this, this, "Label12", x, 210, "I Numeri Astrali", kit::MakeFont(9, ui::fsBold, ui::clNavy));
  BuildProposal(*this, this, x, 228, 42, 4, x, 306);
  SpeedButton2 = MakePrintNumbersButton(*this, this, "SpeedButton2", x + 190, 228, 26);
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  MakeDelayedCaption(*this, this, "Label13", x, 288);
  BitBtn17 = MakeMemorandumButton(*this, this, "BitBtn17", x + 136, 304, 160);
  BitBtn17->OnClick = [this] { BitBtn17Click(); };

  BuildWheel(*this, 8, 346, 330, 116, 466, 420, 134, [this] { BitBtn18Click(); });

  BuildNumerology(530, 40);
}

// Everything is placed relative to left and top: with 530 and 40 the date panel starts at y 40,
// the name panel at 192 and the button for today at 344.
void TForm35::BuildNumerology(int left, int top) {
  const ui::Font title = kit::MakeFont(8, ui::fsBold, ui::clMaroon);
  const ui::Font result = kit::MakeFont(12, ui::fsBold, ui::clRed);

  auto* date = Make<ui::Panel>(this, "Panel5", left, top, 222, 146);
  kit::MakeLabel(*this, date, "Label14", 8, 4, "Calcola il numero della", title);
  kit::MakeLabel(*this, date, "Label15", 8, 18, "tua data di nascita", title);
  kit::MakeLabel(*this, date, "Label16", 14, 36, "gg");
  kit::MakeLabel(*this, date, "Label17", 50, 36, "mm");
  kit::MakeLabel(*this, date, "Label18", 96, 36, "aaaa");
  Edit5 = MakeNumberEdit(*this, date, "Edit5", 8, 52, 32, 2, "Scrivi qui il giorno");
  Edit6 = MakeNumberEdit(*this, date, "Edit6", 44, 52, 32, 2, "Scrivi qui il mese");
  Edit7 = MakeNumberEdit(*this, date, "Edit7", 80, 52, 56, 4, "Scrivi qui l'anno utilizzando 4 cifre");
  BitBtn5 = kit::MakeBitBtn(*this, date, "BitBtn5", 144, 52, 70, 24, "Calcola");
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  kit::MakeLabel(*this, date, "Label19", 8, 84, "Il numero della data");
  data = kit::MakeLabel(*this, date, "data", 8, 100, "xx - xx - xxxx", kit::MakeFont(8, ui::fsBold));
  kit::MakeLabel(*this, date, "Label20", 8, 122, "è il");
  // "X" stands for no result yet. Label35Click tests for this very text, so the two have to change
  // together.
  Label35 = kit::MakeLabel(*this, date, "Label35", 36, 118, "X", result);
  Label35->Cursor = ui::Cursor::HandPoint;
  kit::SetHint(*Label35, kSendHint);
  Label35->OnClick = [this] { Label35Click(); };

  auto* name = Make<ui::Panel>(this, "Panel6", left, top + 152, 222, 146);
  kit::MakeLabel(*this, name, "Label21", 8, 4, "Calcola il numero del", title);
  kit::MakeLabel(*this, name, "Label22", 8, 18, "tuo nome e cognome", title);
  BitBtn8 = kit::MakeHelpButton(*this, name, "BitBtn8", 190, 4, 24, 24);
  BitBtn8->OnClick = [this] { BitBtn8Click(); };
  kit::MakeLabel(*this, name, "Label23", 8, 40, "nome");
  Edit10 = Make<ui::Edit>(name, "Edit10", 60, 36, 100, 22);
  kit::MakeLabel(*this, name, "Label24", 8, 66, "cognome");
  Edit12 = Make<ui::Edit>(name, "Edit12", 60, 62, 100, 22);
  BitBtn6 = kit::MakeBitBtn(*this, name, "BitBtn6", 166, 62, 50, 22, "Calcola");
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  kit::MakeLabel(*this, name, "Label25", 8, 88, "Il numero del nome");
  Label41 = kit::MakeLabel(*this, name, "Label41", 8, 104, "_", kit::MakeFont(8, ui::fsBold));
  kit::MakeLabel(*this, name, "Label26", 8, 126, "è il");
  Label39 = kit::MakeLabel(*this, name, "Label39", 36, 122, "X", result);
  Label39->Cursor = ui::Cursor::HandPoint;
  kit::SetHint(*Label39, kSendHint);
  Label39->OnClick = [this] { Label39Click(); };

  BitBtn9 = kit::MakeBitBtn(*this, this, "BitBtn9", left, top + 304, 222, 28, "Il numero di oggi");
  BitBtn9->OnClick = [this] { BitBtn9Click(); };
}

// An empty field stops the search before anything is cleared, so the earlier proposal stays. After
// that the old output is cleared, the delays are fetched, the companions counted and ranked, and
// the wheel is written last because it needs all ten captions.
void TForm35::button1Click() {
  if (Edit2->Text().empty() || Edit3->Text().empty() || Edit4->Text().empty()) {
    ShowMessage(app_, kEmptyDate);
    Edit2->SetFocus();
    return;
  }
  Memo1->Lines.Clear();
  AstralDuplicate = false;
  proposal_.Neutral();
  ResetHitColours();
  // Takes the range but not the three inputs, so the delayed numbers do not depend on the date.
  FetchTopDelays(app_, ComboBox2->Text(), ComboBox3->Text(), proposal_);
  // A first draw after the last counts nothing: the astral numbers are then 1..7.
  const DrawRange range = ReadDrawRange(*ComboBox2, *ComboBox3, app_.state.DrawCount());
  // The three numbers are read as the first draw is counted: over a range of no draw a text that is no
  // number goes unnoticed.
  std::vector<int> inputs;
  if (!range.Empty()) {
    inputs = {ui::StrToInt(Edit2->Text()), ui::StrToInt(Edit3->Text()), ui::StrToInt(Edit4->Text())};
  }
  NumberColumn counts = CountCompanions(app_.state.table, inputs, range.From, range.To);
  const NumberColumn order = RankByCount(counts);
  // The ranking is 1-based, hence the shift: best[0] shows order[1] and best[6] shows order[7].
  for (std::size_t i = 0; i < 7; ++i) proposal_.best[i]->Caption = std::to_string(order[i + 1]);
  // Edit1's change handler ends in CheckHits, so this text is set only after the seven captions
  // hold their new numbers.
  Edit1->SetText(ComboBox3->Text());
  BitBtn17->Enabled = true;
  // The flag is kept for the memorandum export, which is told through it about doubles among the
  // ten numbers.
  AstralDuplicate = WriteTenNumberWheel(*Memo1, proposal_.Texts());
}

// Common end of a move through the draws. With true the range's end takes the draw number in tot,
// so the next search runs up to that draw; BitBtn3 passes false and leaves the end as it was.
void TForm35::AfterStep(bool rangeEndFollows) {
  if (rangeEndFollows) ComboBox3->SetText(tot->Caption);
  CheckHits();
}

void TForm35::BitBtn1Click() {
  // The class name in front is needed: without it this method would call itself. The same holds
  // for the other panel handlers below.
  DrawBrowserPanel::BitBtn1Click();
  AfterStep(true);
}

void TForm35::BitBtn2Click() {
  DrawBrowserPanel::BitBtn2Click();
  AfterStep(true);
}

void TForm35::BitBtn3Click() {
  DrawBrowserPanel::BitBtn3Click();
  AfterStep(false);
}

void TForm35::BitBtn4Click() {
  DrawBrowserPanel::BitBtn4Click();
  AfterStep(true);
}

void TForm35::Edit1Change() {
  // The panel acts first because AfterStep reads tot and the viewer's numbers, which have to
  // belong to the new draw by then.
  DrawBrowserPanel::Edit7Change();
  AfterStep(true);
}

void TForm35::SpeedButton1Click() { DrawBrowserPanel::SpeedButton3Click(); }

// Without the leading :: the name lookup would stop at this method, which takes no argument.
void TForm35::ResetHitColours() { ::ResetHitColours(ViewerNumbers()); }

void TForm35::CheckHits() {
  if (proposal_.Empty()) return;
  // Marks from the draw shown before are wiped on both sides first; otherwise they would mix with
  // those of the current draw.
  proposal_.Neutral();
  ResetHitColours();
  const std::array<ui::Label*, 10> checked = {best1, best2, best3, best4, best5, best6, best7, rit1, rit2, rit3};
  MarkHits(checked, ViewerNumbers());
}

// Shared opening of both reports; it returns a fresh list to which each caller adds its own body
// and closing line.
std::vector<std::string> TForm35::ReportHead(const std::string& title) const {
  std::vector<std::string> lines =
      ProposalReportHead(app_, *this, std::string(24, ' ') + title, ComboBox2->Text(), ComboBox3->Text());
  lines.push_back("Calcoli eseguiti con la data: " + Edit2->Text() + "/" + Edit3->Text() + "/" + Edit4->Text());
  lines.push_back("");
  return lines;
}

void TForm35::SpeedButton2Click() {
  if (proposal_.Empty()) {
    ShowMessage(app_,
                "Attenzione: per poter stampare devi prima inserire una data e cercare dei numeri tramite l'apposito "
                "pulsante 'Cerca'");
    return;
  }
  std::vector<std::string> lines = ReportHead("Zandoria: Il Metodo Astrale ~ ");
  lines.push_back("I migliori sei: " + BestText(7));
  lines.push_back("I tre ritardatari: " + RitText());
  lines.insert(lines.end(), 3, "");
  lines.push_back(report::Footer(app_, "I Numeri del Sistema Astrale forniti da Zandoria - by "));
  report::Print(app_, lines);
}

void TForm35::BitBtn18Click() {
  if (proposal_.Empty()) {
    ShowMessage(app_,
                "Attenzione: per poter stampare devi prima inserire una data e cercare dei numeri tramite l'apposito "
                "pulsante 'Cerca'");
    return;
  }
  // Same head as the report of the numbers, but the body comes from AppendSystemReport, which also
  // receives the closing text.
  std::vector<std::string> lines = ReportHead("Zandoria: Sistema Calcolato con Il Metodo Astrale ~ ");
  AppendSystemReport(app_, lines, "Sistema calcolato con i Numeri del Metodo Astrale fornito da Zandoria - by ");
  report::Print(app_, lines);
}

void TForm35::BitBtn7Click() { ShowMessage(app_, kHelp); }

void TForm35::BitBtn8Click() { ShowMessage(app_, kNumerologyHelp); }

// Passes on the flag of the last search together with the warning that, with doubles, only the
// astral numbers are exported. The last text records the inputs as the origin of the numbers.
void TForm35::BitBtn17Click() {
  ExportProposalToMemorandum(
      app_, proposal_, AstralDuplicate,
      "Attenzione, tra i numeri astrali e i ritardatari esistono uno o più doppi, verranno quindi esportati solo i "
      "numeri astrali.",
      "Metodo Astrale calcolato sulla data: " + Edit2->Text() + "/" + Edit3->Text() + "/" + Edit4->Text(), *BitBtn17);
}

// DateNumber reports problems as an error value, and each error case returns before the labels are
// written, so a rejected date leaves the previous result on show. For an empty field the focus
// goes to Edit5, whichever of the three is empty.
void TForm35::BitBtn5Click() {
  const NumerologyResult r = DateNumber(Edit5->Text(), Edit6->Text(), Edit7->Text());
  switch (r.error) {
    case NumerologyResult::Error::EmptyField:
      ShowMessage(app_, kEmptyDate);
      Edit5->SetFocus();
      return;
    case NumerologyResult::Error::ShortYear:
      ShowMessage(app_, "Attenzione il campo dell'anno deve essere compilato con 4 cifre");
      Edit7->SetFocus();
      return;
    case NumerologyResult::Error::NotANumber:
      // The return value is dropped: the conversion is run on the offending text only for the
      // error it raises.
      ui::StrToInt(r.badText);
      return;
    case NumerologyResult::Error::None:
      break;
  }
  Label35->Caption = std::to_string(r.value);
  data->Caption = Edit5->Text() + " - " + Edit6->Text() + " - " + Edit7->Text();
}

// One message serves every error here, and the focus goes to Edit10 whichever field was empty. The
// labels change only on success, so number and name stay a matching pair.
void TForm35::BitBtn6Click() {
  const NumerologyResult r = NameNumber(Edit10->Text(), Edit12->Text());
  if (r.error != NumerologyResult::Error::None) {
    ShowMessage(app_, "Attenzione il campo nome o il campo cognome risultano vuoti, compila i due campi e riprova");
    Edit10->SetFocus();
    return;
  }
  Label39->Caption = std::to_string(r.value);
  Label41->Caption = Edit10->Text() + " - " + Edit12->Text();
}

// Reads the clock each time the window is shown and keeps the date in today_. The button's caption
// and BitBtn9Click both use that copy, so they agree even if midnight passes while the window is
// open.
void TForm35::FormShow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(app_.ctx.services.clock.Now());
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts months from 0 and years from 1900: tm_mon 2 and tm_year 100 become 3 and 2000.
  today_ = {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
  BitBtn9->Caption = TodayNumberCaption(today_[0], today_[1], today_[2]);
}

// Goes through the date panel instead of calculating by itself, so fields, date text and number
// change as if today's date had been typed, and a date entered before is overwritten. No zeros are
// added: the fifth of March gives 5 and 3.
void TForm35::BitBtn9Click() {
  Edit5->SetText(std::to_string(today_[0]));
  Edit6->SetText(std::to_string(today_[1]));
  Edit7->SetText(std::to_string(today_[2]));
  BitBtn5->Click();
}

// The date's number goes into the first search field and the name's into the second, so both can
// serve in one search; the third field is left to the user.
void TForm35::Label35Click() {
  if (Label35->Caption != "X") Edit2->SetText(Label35->Caption);
}

void TForm35::Label39Click() {
  if (Label39->Caption != "X") Edit3->SetText(Label39->Caption);
}
