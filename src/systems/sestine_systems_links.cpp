// The sestine window's *.SIS documents, printing, imports, the export to the builder, the back link
// and the help text.
#include "app/app.h"
#include "app/web_addresses.h"
#include "documents/notepad_window.h"
#include "memorandum/memorandum_window.h"
#include "systems/reduced_system_export.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_document.h"
#include "systems/sestine_hand_overs.h"
#include "systems/sestine_report.h"
#include "systems/sestine_systems_window.h"
#include "systems/source_back_link.h"
#include "systems/track_record_hand_over.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Moves the sestine window's numbers and rows in and out: *.SIS documents, the printed report, and
// hand-overs with other windows. Saving and opening only start the notepad route; the callbacks
// registered by RegisterDocumentOwner fill the window and switch Salva1. Memo1 is the common test:
// while it is empty there is nothing to save, print or ask about losing. Many steps work by
// clicking other controls, so flags those handlers read are set through ValueGuard for just that
// stretch.
constexpr const char* kImportQuestion =
    "Attenzione: importando dei numeri perderai i dati attualmente visualizzati. Vuoi Continuare?";

// Holds a reference, so the guarded value must outlive the guard. The destructor puts back the
// earlier value, not a fixed default, on early returns and exceptions too, which lets guards nest.
template <class T>
class ValueGuard {
 public:
  // before_ is copied in the initialiser list, ahead of the assignment in the body; otherwise it
  // would keep the temporary value.
  ValueGuard(T& value, T during) : value_(value), before_(value) { value_ = during; }
  ~ValueGuard() { value_ = before_; }
  // A copy would restore the value a second time, at the end of its own scope.
  ValueGuard(const ValueGuard&) = delete;
  ValueGuard& operator=(const ValueGuard&) = delete;

 private:
  T& value_;
  T before_;
};

}  // namespace

// The callbacks capture this window, so it has to exist whenever the documents' owner entry is
// called.
void TForm60::RegisterDocumentOwner() {
  DocumentOwner owner;
  owner.window = this;
  // The parsed result is dropped, so checking leaves the window untouched; write parses the lines
  // again.
  owner.check = [](const DocumentLines& lines) { systems::ReadSis(lines.All()); };
  owner.write = [this](const DocumentLines& lines, const std::string&) {
    const systems::SisDocument document = systems::ReadSis(lines.All());
    // Set after parsing, before the first control changes. SystemClick reads this flag and then
    // keeps Memo1, whose rows are filled in before the button is clicked.
    const ValueGuard<int> loading(SestineLoading, 1);
    SelectedSystem = document.system;
    // The file's numbers are shown as saved: no random fill asked for earlier replaces them.
    RandomFillPending = 0;
    for (int i = 1; i <= 32; ++i) NumberEdit(i)->SetText(document.numbers[static_cast<std::size_t>(i - 1)]);
    spesatot->Caption = document.cost;
    SetComputedAtDraw(document.drawNumber);
    SestineRowCount = static_cast<int>(document.rows.size());
    Memo1->Lines.Assign(document.rows);
    // SystemButton indexes its array unchecked, so only a number found in the catalogue may reach
    // it. For another number the texts, cost and rows stay as the file gave them, with no button
    // highlighted.
    if (systems::FindSestineSystem(document.system)) {
      // SystemClick writes the cost anew from the catalogue's row count, replacing the saved cost
      // set above.
      SystemButton(document.system)->Click();
      // With "AutoElabora" ticked and the numbers complete the choice stands for a development
      // (the saved rows are those the numbers develop into), which makes the file savable again.
      if (CheckBox1->Checked() && SpeedButton49->Enabled) {
        Salva1->Enabled = true;
      }
    }
    // Written last, so it overrides whatever the click above left in the flag.
    SestineDeveloped() = false;
  };
  owner.saved = [this](const std::string&) { Salva1->Enabled = false; };
  owner.saveCancelled = [this] { Salva1->Enabled = true; };
  app_.state.documents.owners[DocumentKind::SestineSystems] = owner;
}

// Gathers what the window shows at this moment; askName is false for Salva1 and true for
// SalvaconNome1. Salva1 is not switched here but in the saved and saveCancelled callbacks.
void TForm60::SaveThrough(bool askName) {
  if (Memo1->Text().empty()) {
    ShowMessage(app_,
                "Attenzione: Prima di salvare devi scegliere un sistema tramite gli appositi pulsanti e svilupparlo "
                "tramite il pulsante 'Elabora'.");
    return;
  }
  systems::SisDocument document;
  document.system = SelectedSystem;
  // Edits count from 1 and the array from 0: e1 goes to numbers[0], e32 to numbers[31]. Blank
  // edits are passed on as empty texts.
  for (int i = 1; i <= 32; ++i) document.numbers[static_cast<std::size_t>(i - 1)] = NumberEdit(i)->Text();
  document.cost = spesatot->Caption;
  document.drawNumber = Label13->Caption;
  document.rows = systems::SisRowsOf(Memo1->Lines.Lines());
  SestineRowCount = static_cast<int>(document.rows.size());
  SaveDocumentThroughNotepad(app_, DocumentKind::SestineSystems, systems::SisLines(document), askName);
}

void TForm60::Apri1Click() {
  // The third argument is true only with rows on view, the case in which opening would lose
  // something.
  OpenDocumentThroughNotepad(
      app_, DocumentKind::SestineSystems, !Memo1->Text().empty(),
      "Attenzione: aprendo un sistema salvato perderai i dati attualmente visualizzati. Vuoi Continuare?");
}

void TForm60::BitBtn2Click() {
  if (Memo1->Text().empty()) {
    ShowMessage(app_, "Attenzione: Per poter stampare devi prima sviluppare un sistema.");
    return;
  }
  systems::SestineReportInput input;
  input.systemTitle = SelectedSystemTitle;
  input.tabCaption = PageControl1->ActivePage() != nullptr ? PageControl1->ActivePage()->Caption : std::string();
  input.cost = spesatot->Caption;
  // Must run before SystemNumberCount is read below. With no yellow button it changes nothing, and
  // the earlier count is printed.
  HighlightedSystemSize();
  input.numberCount = SystemNumberCount;
  for (int i = 1; i <= 32; ++i) input.numbers[static_cast<std::size_t>(i - 1)] = NumberEdit(i)->Text();
  input.rows = Memo1->Lines.Lines();
  input.siteUrl = ReadWebAddresses(app_).MakerSiteUrl;
  report::Print(app_, systems::SestineReportLines(input));
}

void TForm60::ImportaNumeridaCreailTuoSistemaRidotto1Click() {
  if (!Memo1->Text().empty() && AskYesNo(app_, kImportQuestion) != ui::Answer::Yes) return;
  // Raised even when Memo1 was empty and no question was put; it falls back as soon as the
  // builder's click returns.
  const ValueGuard<bool> confirmed(importConfirmed_, true);
  app_.sistem->BitBtn10->Click();
}

void TForm60::ImportaNumeridaMemoranduM1Click() {
  if (!Memo1->Text().empty() && AskYesNo(app_, kImportQuestion) != ui::Answer::Yes) return;
  TForm49& memo = *app_.Form49;
  memo.MemoCountSlotsUpdateSave();
  if (app_.state.memo.MemoAtLeastEight == 0) {
    ShowMessage(app_,
                "Attenzione: Memorandum contiene meno di 8 numeri, impossibile impostare un sistema, i numeri "
                "disponibili verranno comunque importati, ma senza alcuna elaborazione.");
    bool any = false;
    for (int k = 1; k <= kMemoSlots; ++k) any = any || !memo.Slot(k)->Text().empty();
    // Returning here, ahead of Pulisci1, leaves the window's present numbers in place when
    // MemoranduM is blank.
    if (!any) {
      ShowMessage(app_, "Attenzione: nel modulo \"MemoranduM\" non ci sono numeri da esportare");
      return;
    }
    // Clearing comes before the copy, or it would wipe the seven texts just brought in.
    Pulisci1->Click();
    for (int i = 1; i <= 7; ++i) NumberEdit(i)->SetText(memo.Slot(i)->Text());
    ShowSender(SenderKey("MemoranduM"));
    SystemButton(1)->Click();
    return;
  }
  // The selection made here for the guarantee dialog needs no hint window.
  const ValueGuard<bool> noHints(app_.state.main.ShowHints, false);
  // With eight numbers or more the import is carried out by MemoranduM's own buttons, clicked in
  // this order; ShowHints returns to its former value afterwards.
  memo.BitBtn13->Click();
  memo.BitBtn1->Click();
  memo.BitBtn4->Click();
}

void TForm60::BitBtn10Click() {
  // Run first because the two flags tested next are members, which would otherwise date from an
  // earlier count.
  CountSestineNumbers();
  if (SystemAboveTen == 1 && SestineMoreThanTen == 1) {
    ShowMessage(app_, "Attenzione: verranno esportati solo i primi 10 numeri.");
  }
  std::vector<std::string> numbers;
  // Ten texts are handed over whatever the system's size, blanks included; e11 to e32 are left
  // out.
  for (int i = 1; i <= 10; ++i) numbers.push_back(NumberEdit(i)->Text());
  // Label12 is read when the callback is called, not here. A false result keeps this window open,
  // a true one closes it.
  if (!ExportToReducedSystem(app_, {numbers, "Sistemi in Sestine", "Numeri Importati da 'Sistemi in Sestine'",
                                    [this] { return Label12->Caption; }})) {
    return;
  }
  Close();
}

// Passes the rows as they are now together with a callback that reads Memo1 again, so a receiver
// can fetch rows changed in the meantime.
SestineRows TForm60::RowsForCheckers(const std::string& computedAt) {
  return {Memo1->Lines.Lines(), computedAt, quale->Caption, [this] { return Memo1->Lines.Lines(); }};
}

// The two checkers start from different labels, Label12 here and Label13 below; each result
// replaces SestineRowCount.
void TForm60::BitBtn9Click() { SestineRowCount = SestineToSystemChecker(app_, RowsForCheckers(Label12->Caption)); }

void TForm60::BitBtn4Click() { SestineRowCount = SestineToTicketChecker(app_, RowsForCheckers(Label13->Caption)); }

void TForm60::BitBtn3Click() {
  TrackRecordSystem system;
  system.rows = Memo1->Lines.Lines();
  for (int i = 1; i <= 32; ++i) {
    system.numbers[static_cast<std::size_t>(i - 1)] = NumberEdit(i)->Text();
    // The enabled state travels beside each text, so a number in an edit outside the chosen system
    // can be told apart.
    system.enabled[static_cast<std::size_t>(i - 1)] = NumberEdit(i)->Enabled;
  }
  system.systemLabel = quale->Caption;
  system.title = SelectedSystemTitle;
  // Reads the member at the time of the call, so a system chosen later gives its own row count.
  system.selectedSystemRows = [this] { return SelectedSystemRows; };
  TrackRecordHandOver(app_, system);
}

// An unknown or empty sender key makes the click do nothing. Otherwise GoTo closes this window,
// which runs FormClose as well.
void TForm60::Label5Click() {
  ui::Form* source = SourceWindow(app_, SestineSourceModule, BackLinkOwner::Sestine);
  if (source == nullptr) return;
  GoTo(*source);
}

// Closing by other routes than the link also brings the sender's window back; with no known sender
// the window just closes.
void TForm60::FormClose(ui::CloseAction&) {
  if (ui::Form* source = SourceWindow(app_, SestineSourceModule, BackLinkOwner::Sestine)) source->Show();
}

void TForm60::BitBtn28Click() {
  ShowMessage(app_,
              "Clicca con il mouse sul sistema che vuoi utilizzare e le caselle per inserire i numeri diventeranno "
              "attive. Inserisci i numeri del sistema e clicca il pulsante 'Elabora' (se non sai che numeri usare "
              "potrai anche usare la funzione \"Genera Numeri Casuali\"). Una volta elaborato il sistema puoi "
              "controllare l'andamento dei numeri nelle estrazioni precedenti e scoprire quindi le loro probabilità "
              "di riuscita cliccando il pulsante \"Controlla Andamento\". Inoltre potrai esportare le schede a "
              "\"Controllo Vincite Sistema\" o \"Controllo Vincite Schede\" per appunto controllare le vincite delle "
              "schede del sistema, o anche esportare i numeri a \"Crea il Tuo Sistema Ridotto\" o importarli da "
              "\"Crea il Tuo Sistema Ridotto\" o da \"Memorandum\". Infine avrai anche la possibilità di salvare i "
              "tuoi sistemi (File -> Salva) per poi riaprirli in un secondo momento.");
}
