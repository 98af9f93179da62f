// The biorhythm window: computation, reference date, chart, saved birth dates, clearing, help.
#include "personal/biorhythm_window.h"

#include <chrono>
#include <ctime>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_export.h"
#include "personal/birth_dates.h"
#include "ui/convert.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

constexpr const char* kCaption = "Zandoria - I Numeri del Bioritmo";
constexpr const char* kChartTitle = "Il Bioritmo Calcolato sulla Data:";
constexpr const char* kInvalidDate = "Data non valida!";
constexpr const char* kBirthAfterReference =
    "Attenzione: la data di nascita è successiva alla data scelta nel calendario, impossibile calcolare il bioritmo.";
// The field without digits, with the slashes kept in place. DateField finds only blanks in it, so
// pressing "Calcola" on it gives the invalid date message.
constexpr const char* kEmptyMask = "  /  /    ";
constexpr const char* kExportSource = "I Numeri del Bioritmo sulla data: ";
constexpr const char* kSelectPrefix = "Seleziona la Data: ";
constexpr const char* kDeletePrefix = "Elimina la Data: ";
constexpr const char* kOneIconTip = "TIP: Passa con il mouse sopra l'icona (Dischetto) per vederne la spiegazione.";
constexpr const char* kTwoIconTip =
    "TIP: Passa con il mouse sopra le icone (Dischetto o Gomma) per vederne la spiegazione.";
constexpr const char* kHelp =
    "Inserisci una data di nascita nell'apposita finestra e premi il pulsante \"Calcola\". Otterrai il bioritmo per la "
    "data inserita e i numeri lotto calcolati sul bioritmo. Per tua comodità potrai salvare una data inserita "
    "cliccando l'icona a forma di Dischetto; per poi riprendere una data salvata ti basterà cliccare col tasto destro "
    "del mouse sul dischetto e scegliere la data da impostare. Potrai anche eliminare una data salvata cliccando col "
    "tasto destro sull'icona \"Gomma da Cancellare\" e selezionando la data da eliminare. Potrai anche cambiare \"Data "
    "Attuale\" (tramite le freccette rosse per cambiare mese e cliccando su un giorno per cambiare giorno) per "
    "calcolare i numeri del bioritmo in date precedenti o future. Passando con il mouse sulle icone del bioritmo "
    "otterrai le spiegazioni relative ad esse, e se accanto ai numeri del bioritmo apparirà un sacchetto di denaro "
    "vorrà dire che quel determinato ciclo si trova in una fase positiva e di crescita, momento ideale quindi per "
    "giocare i numeri suggeriti. Una volta calcolati i numeri potrai esportarli a Memorandum. Inoltre potrai stampare "
    "l'intera schermata del Bioritmo.";
constexpr const char* kTip =
    "In alcune pagine del programma troverai delle icone come questa, che contengono dei consigli su come usare al "
    "meglio le funzioni del programma. Ti basterà posizionarti con il mouse sull'immagine per poter visualizzare il "
    "consiglio contenuto nella TIP.";
constexpr const char* kHowToDelete =
    "Clicca sull'icona (Gomma) col tasto destro per visualizzare la lista di date inserite e poi con il sinistro su "
    "una data per eliminarla dalla lista";

// This order is also the order in which BitBtn17Click exports the numbers.
constexpr BiorhythmCycle kCycles[3] = {BiorhythmCycle::Physical, BiorhythmCycle::Emotional,
                                       BiorhythmCycle::Intellectual};

}  // namespace

// The order matters: the layout creates the controls, then the calendar receives today's date, and
// the handlers come last. Calendar1's OnChange is therefore not yet there when today is set, and
// cannot take the window out of today's mode. The window keeps a reference to `app`, which has to
// outlive it.
TForm62::TForm62(App& app) : ui::Form(app.ctx, "TForm62", "Form62"), app_(app) {
  Caption = kCaption;
  SetBounds(0, 0, 845, 458);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;
  BuildLayout();
  const CalendarDate today = Today();
  Calendar1->Day = today.day;
  Calendar1->Month = today.month;
  Calendar1->Year = today.year;

  OnShow = [this] { FormShow(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn17->OnClick = [this] { BitBtn17Click(); };
  BitBtn4->OnClick = [this] { PrintWindowImage(app_, *this); };
  BitBtn2->OnClick = [this] { Close(); };
  BitBtn5->OnClick = [this] { ShowMessage(app_, kHelp); };
  Image47->OnClick = [this] { ShowMessage(app_, kTip); };
  Image80->OnClick = [this] { ShowMessage(app_, kTip); };
  Image27->OnClick = [this] { Image27Click(); };
  Image31->OnClick = [this] { ShowMessage(app_, kHowToDelete); };
  MaskEdit1->OnEnter = [this] { MaskEdit1Enter(); };
  MaskEdit1->OnChange = [this] {
    // The headline follows the field while it is being typed, so it may show an unfinished date.
    Label13->Caption = MaskEdit1->Text();
    Label14->Caption = MaskEdit1->Text();
  };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  // A day picked by the user leaves today's mode like any change of the date.
  Calendar1->OnChange = [this] {
    useCurrentDate_ = false;
    Calendar1Change();
  };
  // The menus list at most 51 dates: their items are made once and shown as the file asks.
  for (int k = 0; k < kBirthDateMenuLines; ++k) {
    ui::MenuItem* select = PopupMenu1->Add("Seleziona" + std::to_string(k + 1), "");
    // `k` is captured by value, so each item keeps its own place. The date is looked up in
    // `menuDates_` at the click, and a rebuilt menu needs no new handlers.
    select->OnClick = [this, k] { SelectSavedDateClick(k); };
    select->Visible = false;
    // The two item lists grow together and must stay equally long, because BuildSavedDateMenus
    // walks both with one index.
    selectItems_.push_back(select);
    ui::MenuItem* remove = PopupMenu2->Add("Elimina" + std::to_string(k + 1), "");
    remove->OnClick = [this, k] { DeleteSavedDateClick(k); };
    remove->Visible = false;
    deleteItems_.push_back(remove);
  }
}

// `k` counts from 1 to 3 and is not checked; any other value would index outside the row.
ui::Label* TForm62::Number(BiorhythmCycle cycle, int k) const {
  return numbers_[static_cast<std::size_t>(cycle)][static_cast<std::size_t>(k - 1)];
}

// The day stored by the last computation. It survives a clearing, so MarkersShown and not this
// value tells whether there is a result on screen.
int TForm62::CycleDay(BiorhythmCycle cycle) const {
  switch (cycle) {
    case BiorhythmCycle::Physical:
      return PhysicalCycleDay;
    case BiorhythmCycle::Emotional:
      return EmotionalCycleDay;
    case BiorhythmCycle::Intellectual:
      return IntellectualCycleDay;
  }
  return 0;
}

// Reads the saved dates again each time the window is shown: first for the menus, then to put the
// first of them into the field.
void TForm62::FormShow() {
  ShowReferenceDate();
  BuildSavedDateMenus();
  LoadSavedDates();
}

// ---- computation

void TForm62::BitBtn1Click() {
  const std::string birthText = MaskEdit1->Text();
  const auto birth = DateToDayNumber(birthText);
  if (!birth) {
    ShowMessage(app_, kInvalidDate);
    return;
  }
  // Equal dates give 0, which puts all three cycles on their critical day 0. Born on 01/01/1970,
  // day 25569, and looked at on 11/01/1970, day 25579, the count is 10 and all three cycles are
  // positive and falling.
  const int dayCount = DayNumber(ReferenceDate()) - *birth;
  if (dayCount < 0) {
    ShowMessage(app_, kBirthAfterReference);
    return;
  }
  // The shown draw's numbers are read before anything changes, so a text that is no number stops
  // the computation with the window as it was.
  const TForm1& main = *app_.Form1;
  const std::array<int, 3> drawn = {ui::StrToInt(main.numer1->Text()), ui::StrToInt(main.numer2->Text()),
                                    ui::StrToInt(main.numer3->Text())};
  const CycleDays days = CycleDaysFor(dayCount);
  PhysicalCycleDay = days.physical;
  EmotionalCycleDay = days.emotional;
  IntellectualCycleDay = days.intellectual;
  // Set together with the cycle days before PaintBox1Paint, which reads both.
  MarkersShown = 1;
  PaintBox1Paint();
  // Kept apart from the field, which is emptied as soon as the user enters it again.
  computedBirthDate_ = birthText;
  SetShadowed(Label7, Label8, std::string(kChartTitle) + " " + birthText);
  ShowBiorhythmPhases();
  ComputeBiorhythmNumbers(drawn);
  BitBtn3->Enabled = true;
  BitBtn17->Enabled = true;
  BitBtn4->Enabled = true;
  // Has to follow ShowBiorhythmPhases, because it reads the signs that one has just set.
  ShowFavourableCycles();
  Image80->Visible = true;
}

// Sets all five signs of a cycle at each call, so those of an earlier computation vanish without a
// separate clearing. A phase of None hides them all.
void TForm62::ShowBiorhythmPhases() {
  for (BiorhythmCycle cycle : kCycles) {
    const Phase phase = PhaseOf(cycle, CycleDay(cycle));
    const PhaseSigns& signs = Signs(cycle);
    signs.fulmine->Visible = phase.mood == Mood::Critical;
    signs.felice->Visible = phase.mood == Mood::Positive;
    signs.triste->Visible = phase.mood == Mood::Negative;
    signs.frecciasu->Visible = phase.trend == Trend::Rising;
    signs.frecciagiu->Visible = phase.trend == Trend::Falling;
  }
}

void TForm62::ComputeBiorhythmNumbers(const std::array<int, 3>& drawn) {
  for (BiorhythmCycle cycle : kCycles) {
    for (int k = 1; k <= 3; ++k) {
      // The column chooses the draw number and the row the cycle day: draw numbers 12, 45 and 88
      // on cycle day 4 give 16, 49 and, past 90, 2.
      Number(cycle, k)->Caption =
          ui::IntToStr(BiorhythmNumber(drawn[static_cast<std::size_t>(k - 1)], CycleDay(cycle)));
    }
  }
  // A second pass, so that the boxes appear only when all nine captions are ready.
  for (BiorhythmCycle cycle : kCycles) {
    for (int k = 1; k <= 3; ++k) Number(cycle, k)->Visible = true;
  }
}

void TForm62::ShowFavourableCycles() {
  for (BiorhythmCycle cycle : kCycles) {
    const PhaseSigns& signs = Signs(cycle);
    // The same condition as Phase::Favourable, read from the signs on screen instead of computing
    // the phase again.
    signs.best->Visible = signs.felice->Visible && signs.frecciasu->Visible;
  }
}

// ---- chart and reference date

void TForm62::PaintBox1Paint() {
  for (BiorhythmCycle cycle : kCycles) {
    ui::Shape* marker = Marker(cycle);
    // With MarkersShown at 0 there is no point, and the next line hides the marker whatever day is
    // stored.
    const auto point = MarkersShown == 1 ? ChartMarkerTable(cycle, CycleDay(cycle)) : std::nullopt;
    marker->Visible = point.has_value();
    // Half of the marker's 8 pixels is taken off to centre it: day 6 of the physical cycle, at
    // (162,12), puts its corner at (158,8).
    if (point) marker->SetBounds(point->x - 4, point->y - 4, 8, 8);
  }
}

CalendarDate TForm62::Today() const {
  // The time comes from the application's clock service and not straight from the system, so the
  // window follows whatever clock the program was given.
  const std::time_t now = std::chrono::system_clock::to_time_t(app_.ctx.services.clock.Now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts months from 0 and years from 1900: 23, 10 and 106 become 23/11/2006.
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void TForm62::ShowReferenceDate() { SetShadowed(Label9, Label10, ReferenceDateLabel(ReferenceDate())); }

// The common last step of a date change. `useCurrentDate_` must be settled before the call, as it
// decides whether the button back to today is shown.
void TForm62::Calendar1Change() {
  ShowReferenceDate();
  SpeedButton3->Visible = !useCurrentDate_;
}

void TForm62::SetCalendarDay(int day) {
  // A day that is already set or that the month lacks is ignored without a message, and today's
  // mode stays as it was.
  if (day == Calendar1->Day || day < 1 || day > DaysInMonth(Calendar1->Month, Calendar1->Year)) return;
  Calendar1->Day = day;
  useCurrentDate_ = false;
  Calendar1Change();
}

void TForm62::SetCalendarMonth(int month) {
  // The day is not adjusted to the new month: from the 31st a change to April is refused, so
  // callers move to the 1st beforehand.
  if (month == Calendar1->Month || month < 1 || month > 12 || Calendar1->Day > DaysInMonth(month, Calendar1->Year)) {
    return;
  }
  Calendar1->Month = month;
  useCurrentDate_ = false;
  Calendar1Change();
}

void TForm62::SetCalendarYear(int year) {
  // Likewise 29 February 2008 cannot move to 2007.
  if (year == Calendar1->Year || year < 1 || year > 9999 || Calendar1->Day > DaysInMonth(Calendar1->Month, year)) {
    return;
  }
  Calendar1->Year = year;
  useCurrentDate_ = false;
  Calendar1Change();
}

void TForm62::SpeedButton1Click() {
  // The target is worked out in full before the first setter moves the calendar.
  const CalendarDate next = MonthStep(ReferenceDate(), true);
  // The 1st comes first, because from 31 January SetCalendarMonth would refuse February. Within
  // the same year the last setter finds nothing to change and returns at once.
  SetCalendarDay(1);
  SetCalendarMonth(next.month);
  SetCalendarYear(next.year);
}

void TForm62::SpeedButton2Click() {
  // From January 2007 the calendar passes through December 2007 before the year setter brings it
  // to December 2006; the 1st is valid at each of these steps.
  const CalendarDate previous = MonthStep(ReferenceDate(), false);
  SetCalendarDay(1);
  SetCalendarMonth(previous.month);
  SetCalendarYear(previous.year);
}

void TForm62::SpeedButton3Click() {
  const CalendarDate today = Today();
  // Written directly and not through the setters, which leave today's mode and could refuse a
  // mixture of the old and the new date on the way.
  Calendar1->Day = today.day;
  Calendar1->Month = today.month;
  Calendar1->Year = today.year;
  // Set after the three assignments, so that a change event they might raise cannot leave it
  // false.
  useCurrentDate_ = true;
  SpeedButton3->Visible = false;
  ShowReferenceDate();
}

// ---- clearing and export

void TForm62::BitBtn3Click() {
  // Puts the calendar back on today through the same handler as the user's click. The birth date
  // field keeps its text; only the headline below is emptied.
  SpeedButton3->Click();
  SetShadowed(Label13, Label14, "");
  SetShadowed(Label7, Label8, kChartTitle);
  for (BiorhythmCycle cycle : kCycles) {
    for (int k = 1; k <= 3; ++k) Number(cycle, k)->Visible = false;
  }
  for (BiorhythmCycle cycle : kCycles) {
    const PhaseSigns& signs = Signs(cycle);
    for (ui::Label* sign : {signs.felice, signs.triste, signs.fulmine, signs.frecciasu, signs.frecciagiu}) {
      sign->Visible = false;
    }
  }
  BitBtn3->Enabled = false;
  BitBtn17->Enabled = false;
  BitBtn4->Enabled = false;
  for (BiorhythmCycle cycle : kCycles) Signs(cycle).best->Visible = false;
  Image80->Visible = false;
  // Has to precede PaintBox1Paint, which hides the markers because of it; the stored cycle days
  // remain.
  MarkersShown = 0;
  PaintBox1Paint();
}

void TForm62::BitBtn17Click() {
  std::vector<int> numbers;
  for (BiorhythmCycle cycle : kCycles) {
    // The numbers are read back from the captions, cycle by cycle. These are empty before the
    // first computation, and the export button is disabled until then.
    for (int k = 1; k <= 3; ++k) numbers.push_back(ui::StrToInt(Number(cycle, k)->Caption));
  }
  // The source names the birth date the numbers were computed from, whatever the field holds now.
  ExportToMemorandum(app_, MemoNumberTexts(numbers), std::string(kExportSource) + computedBirthDate_);
}

// ---- saved birth dates

std::vector<std::string> TForm62::ReadSavedDates() const {
  const auto file = app_.DataFile("files") / "biorit.brt";
  // An empty optional means that the file could not be read, which is kept apart from a list
  // without dates and raised as an error.
  auto dates = ReadBirthDates(file);
  if (!dates) throw ui::Error("Impossibile leggere il file " + file.string());
  return *dates;
}

void TForm62::BuildSavedDateMenus() {
  const std::vector<std::string> dates = ReadSavedDates();
  RichEdit1->Lines.Assign(dates);
  // The click handlers index this list, so it must be replaced in the same step as the captions.
  menuDates_ = MenuBirthDates(dates);
  // Runs over the items and not over the dates, so the surplus ones are hidden and emptied: with 3
  // dates, items 0 to 2 show.
  for (std::size_t k = 0; k < selectItems_.size(); ++k) {
    const bool shown = k < menuDates_.size();
    selectItems_[k]->Visible = shown;
    deleteItems_[k]->Visible = shown;
    selectItems_[k]->Caption = shown ? kSelectPrefix + menuDates_[k] : std::string();
    deleteItems_[k]->Caption = shown ? kDeletePrefix + menuDates_[k] : std::string();
  }
  Image31->Visible = !menuDates_.empty();
  Image47->Hint = menuDates_.empty() ? kOneIconTip : kTwoIconTip;
}

void TForm62::LoadSavedDates() {
  std::error_code ec;
  // The form with an error code does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(app_.DataFile("files"), ec);
  const std::vector<std::string> dates = ReadSavedDates();
  // The first saved date is the one the window opens with; with no dates or an empty first line
  // the field keeps its text.
  if (!dates.empty() && !dates.front().empty()) MaskEdit1->SetText(dates.front());
}

void TForm62::SelectSavedDateClick(int item) {
  // There are usually more items than dates, so the place is checked against the current list.
  if (item < 0 || item >= static_cast<int>(menuDates_.size())) return;
  Edit1->SetText(menuDates_[static_cast<std::size_t>(item)]);
  MaskEdit1->SetText(Edit1->Text());
}

void TForm62::DeleteSavedDateClick(int item) {
  if (item < 0 || item >= static_cast<int>(menuDates_.size())) return;
  // A copy, because BuildSavedDateMenus replaces `menuDates_` before the message uses the date.
  const std::string date = menuDates_[static_cast<std::size_t>(item)];
  Edit1->SetText(date);
  bool removed = false;
  // Starts from the file and not from `menuDates_`, which holds no more dates than the menu has
  // lines; writing that list back could drop the rest.
  const std::vector<std::string> kept = WithoutBirthDate(ReadSavedDates(), date, removed);
  const std::string error = WriteBirthDates(app_.DataFile("files") / "biorit.brt", kept);
  // An empty text from WriteBirthDates means success. The error leaves before the menus are
  // rebuilt, so they keep showing the earlier list.
  if (!error.empty()) throw ui::Error(error);
  BuildSavedDateMenus();
  ShowMessage(app_, "Data " + (removed ? date : std::string()) + " Eliminata con Successo!");
  LoadSavedDates();
}

void TForm62::Image27Click() {
  const std::string date = MaskEdit1->Text();
  // The same reader as in the computation, so a date that can be saved can also be computed.
  if (!IsValidDate(date)) {
    ShowMessage(app_, kInvalidDate);
    return;
  }
  std::vector<std::string> dates = ReadSavedDates();
  if (HasBirthDate(dates, date)) {
    ShowMessage(app_, "Attenzione, data già presente tra le date salvate.");
    return;
  }
  // Added at the end, so the date at the front of the list stays the one that LoadSavedDates
  // picks.
  dates.push_back(date);
  const std::string error = WriteBirthDates(app_.DataFile("files") / "biorit.brt", dates);
  if (!error.empty()) throw ui::Error(error);
  // After the writing, because the menus are built from the file.
  BuildSavedDateMenus();
  ShowMessage(app_, "La data " + date +
                        " è stata salvata correttamente. Clicca col tasto destro sul \"Dischetto\" per vedere le date "
                        "salvate, e poi su una data salvata per inserirla nell'apposito spazio.");
}

// Entering the field wipes it for a new date; the shown result is not touched, and the export
// still names `computedBirthDate_`.
void TForm62::MaskEdit1Enter() { MaskEdit1->SetText(kEmptyMask); }
