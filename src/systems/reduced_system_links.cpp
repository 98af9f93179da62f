// The reduced-system builder's documents, printing, hand-overs, back link and housekeeping.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/web_addresses.h"
#include "documents/notepad_window.h"
#include "memorandum/memorandum_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_relay.h"
#include "systems/sestine_systems_window.h"
#include "systems/source_back_link.h"
#include "systems/system_check_hand_over.h"
#include "tickets/ticket_hand_over.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

bool Empty(const ui::Memo* memo) { return memo->Lines.Count() == 0; }

}  // namespace

// Stores the callbacks for opening and saving under the builder's document kind. They keep a
// pointer to this window, so they must not run once the window is gone.
void Tsistem::RegisterDocumentOwner() {
  DocumentOwner owner;
  owner.window = this;
  owner.check = [](const DocumentLines& lines) { reduced::ReadTsr(lines); };
  owner.write = [this](const DocumentLines& lines, const std::string& name) {
    // Parsing comes before the first control is touched, so a text that makes ReadTsr throw leaves
    // the system on screen as it was.
    const reduced::TsrDocument document = reduced::ReadTsr(lines);
    Edit14->SetText(document.columnCount);
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->SetText(document.slotTexts[i]);
    spesai->Caption = document.initialCost;
    riduzione->Caption = document.reduction;
    spesa->Caption = document.finalCost;
    quanterid->SetText(document.logCount);
    Label50->Caption = document.drawNumber;
    memo3->Lines.Assign(document.log);
    int filled = 0;
    // The loop below handles only the filled slots, so without this reset first, marks left from
    // the previous system would stay on the grid.
    ResetNumberGrid();
    TMainForm& notepad = *app_.MainForm;
    for (const std::string& slot : document.slotTexts) {
      if (slot.empty()) continue;
      ++filled;
      // MarkSistemaNumber takes no argument: the number reaches it through this field of the main
      // form, which has to be set just before the call.
      notepad.MarkNumber = ui::StrToInt(slot);
      notepad.MarkSistemaNumber();
    }
    // SaveThrough stores no count of numbers, so it is rebuilt here from the filled slots, the
    // same for state and label. Slots "5", "" and "12" with the rest empty give 2.
    app_.state.reduced.ReducedNumberCount = filled;
    numeri->Caption = ui::IntToStr(filled);
    Memo1->Lines.Assign(document.columns);
    Label46->Caption = "Sistema: " + name;
    // A freshly opened system has nothing to save. HasUnsavedSystem reads BitBtn6's Enabled state
    // as a sign of unsaved work, so the button and the Salva item go off together.
    BitBtn1->Enabled = false;
    BitBtn6->Enabled = false;
    Salva1->Enabled = false;
  };
  owner.saved = [this](const std::string& name) {
    Label46->Caption = "Sistema: " + name;
    BitBtn6->Enabled = false;
    Salva1->Enabled = false;
  };
  // A cancelled save leaves the system unsaved, so saving is offered again and HasUnsavedSystem
  // sees the enabled button.
  owner.saveCancelled = [this] {
    BitBtn6->Enabled = true;
    Salva1->Enabled = true;
  };
  app_.state.documents.owners[DocumentKind::ReducedSystem] = owner;
}

void Tsistem::BitBtn6Click() { SaveThrough(false); }

void Tsistem::SalvaConNome() { SaveThrough(true); }

// Only the confirmed system in Memo1 can be saved. When it is empty, Memo2 picks the message:
// candidates waiting there mean that 'Conferma' is the missing step, otherwise 'Calcola' is.
void Tsistem::SaveThrough(bool askName) {
  if (Empty(Memo1)) {
    ShowMessage(app_, Empty(Memo2) ? "Attenzione: Prima di salvare devi calcolare dei numeri tramite il pulsante "
                                     "'Calcola'."
                                   : "Attenzione: Prima di salvare devi confermare i numeri calcolati fin'ora tramite "
                                     "il pulsante 'Conferma'.");
    return;
  }
  // These are the fields that the write callback in RegisterDocumentOwner puts back on the
  // controls, so a field added on one side needs its counterpart on the other. Amounts and counts
  // travel as the texts on screen.
  reduced::TsrDocument document;
  document.columnCount = Edit14->Text();
  document.slotTexts = SlotTexts();
  document.initialCost = spesai->Caption;
  document.reduction = riduzione->Caption;
  document.finalCost = spesa->Caption;
  document.logCount = quanterid->Text();
  document.drawNumber = Label50->Caption;
  document.log = memo3->Lines.Lines();
  document.columns = Memo1->Lines.Lines();
  SaveDocumentThroughNotepad(app_, DocumentKind::ReducedSystem, reduced::TsrLines(document), askName);
}

void Tsistem::BitBtn8Click() {
  OpenDocumentThroughNotepad(
      app_, DocumentKind::ReducedSystem, !Empty(Memo1) || !Empty(Memo2),
      "Attenzione: aprendo un sistema salvato perderai i dati attualmente visualizzati. Vuoi Continuare?");
}

void Tsistem::SpeedButton3Click() {
  if (Empty(Memo1)) {
    ShowMessage(app_, Empty(Memo2) ? "Attenzione: Prima di stampare devi calcolare dei numeri tramite il pulsante "
                                     "\"Calcola\"."
                                   : "Attenzione: Prima di stampare devi confermare i numeri calcolati fin'ora tramite "
                                     "il pulsante \"Conferma\".");
    return;
  }
  reduced::ReportInput input;
  input.systemName = Label46->Caption;
  input.numbers = numeri->Caption;
  input.slotTexts = SlotTexts();
  input.initialCost = spesai->Caption;
  input.reduction = riduzione->Caption;
  input.finalCost = spesa->Caption;
  input.columnCount = Edit14->Text();
  input.columns = Memo1->Lines.Lines();
  input.siteUrl = ReadWebAddresses(app_).MakerSiteUrl;
  report::Print(app_, reduced::ReportLines(input));
}

// Works from the slot texts, not from Memo1, so numbers can be handed over before any column has
// been developed. The texts keep their slot positions, empty ones included.
bool Tsistem::HandOver() {
  const reduced::SlotTexts texts = SlotTexts();
  bool any = false;
  for (const std::string& text : texts) any = any || !text.empty();
  if (!any) {
    ShowMessage(app_, "Attenzione: nel modulo \"Crea il Tuo Sistema Ridotto\" non ci sono numeri da esportare");
    return false;
  }
  if (!HandOverToSestine(app_, texts, Label50->Caption)) return false;
  GoTo(*app_.Form60);
  return true;
}

std::optional<std::vector<std::string>> Tsistem::ConfirmedColumns() {
  if (Empty(Memo1)) {
    ShowMessage(app_, Empty(Memo2) ? "Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'."
                                   : "Attenzione: devi prima confermare i numeri calcolati fin'ora cliccando il "
                                     "pulsante 'Conferma'.");
    return std::nullopt;
  }
  const int count = ui::StrToInt(Edit14->Text());
  const std::vector<std::string>& all = Memo1->Lines.Lines();
  // The count is clamped to the lines present: with 10 lines, a count of 4 returns the first 4, 25
  // returns all 10 and -1 returns none. The lines are copied, so later changes to Memo1 do not
  // reach the caller.
  return std::vector<std::string>(all.begin(), all.begin() + std::clamp(count, 0, static_cast<int>(all.size())));
}

void Tsistem::BitBtn9Click() {
  // Both numbers are read before anything moves, so a text that is not a number changes nothing.
  std::optional<std::vector<std::string>> columns = ConfirmedColumns();
  if (!columns) return;
  SystemCheckExport what;
  what.computedAtDraw = ui::StrToInt(Label50->Caption);
  what.source = kBuilderSource;
  what.columns = std::move(*columns);
  // Unlike the columns, which are copied now, this reads Memo1 afresh when called and gives the
  // lines of that moment. It needs the builder window to be alive then.
  what.sourceLines = [this] { return Memo1->Lines.Lines(); };
  what.systemName = Label46->Caption;
  ExportToSystemChecker(app_, what);
}

void Tsistem::BitBtn11Click() {
  const std::optional<std::vector<std::string>> columns = ConfirmedColumns();
  if (!columns) return;
  const int computedAt = ui::StrToInt(Label50->Caption);
  ExportToTicketChecker(app_, *columns, computedAt);
}

void Tsistem::Pulisci1Click() {
  // This must come before Memo2 is cleared, since the test looks for waiting candidates there.
  if (!Empty(Memo2)) BitBtn4->Click();
  spesa->Caption = "0";
  spesai->Caption = "0";
  riduzione->Caption = "0";
  for (ui::Edit* slot : slots_) slot->SetText("");
  Memo1->Lines.Clear();
  Memo2->Lines.Clear();
  Edit14->SetText("");
  Edit13->SetText("");
  // The pending log line describes the filter behind the candidates just cleared; if kept, it
  // could be logged against later columns.
  pendingLog_.reset();
  ReducedSystemState& shared = app_.state.reduced;
  shared.ReducedNumberCount = 0;
  numeri->Caption = "0";
  Label50->Caption = ui::IntToStr(app_.state.DrawCount());
  Label46->Caption = "Sistema: Nuovo Sistema";
  memo3->Lines.Clear();
  quanterid->SetText("0");
  UncheckReductionFilters();
  BitBtn6->Enabled = false;
  Salva1->Enabled = false;
  Caption = "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema";
  ris1->Caption = "Numeri Inseriti Manualmente";
  ris1->Cursor = ui::Cursor::Default;
  ris1->ShowHint = false;
  // The sender's key goes together with the label, cursor and hint above, so the back link no
  // longer names a window.
  shared.ReducedSourceModule.clear();
  ResetNumberGrid();
}

void Tsistem::FormShow() {
  ReducedSystemState& shared = app_.state.reduced;
  // The permission to replace a confirmed system without asking ends whenever the builder is
  // shown.
  shared.ReducedNoConfirm = 0;
  if (shared.ReducedImported == 1) {
    ris1->Cursor = ui::Cursor::HandPoint;
    ris1->ShowHint = true;
    // The key is read at show time, so a sender has to store it before showing the builder, or the
    // hint names the previous one.
    ris1->Hint = "Clicca per tornare a " + shared.ReducedSourceModule;
  } else {
    shared.ReducedNumberCount = 0;
  }
}

// Closing the builder brings back the window that sent the numbers, if SourceWindow finds one. The
// close action itself is left untouched.
void Tsistem::FormClose(ui::CloseAction&) {
  if (ui::Form* source = SourceWindow(app_, app_.state.reduced.ReducedSourceModule, BackLinkOwner::Builder)) {
    source->Show();
  }
}

void Tsistem::ris1Click() {
  ui::Form* source = SourceWindow(app_, app_.state.reduced.ReducedSourceModule, BackLinkOwner::Builder);
  if (source == nullptr) return;
  GoTo(*source);
}

void Tsistem::BitBtn27Click() {
  ShowMessage(app_,
              "Crea il Tuo Sistema Ridotto: scegli da 7 a 10 numeri cliccando sui pulsanti numerati (oppure genera "
              "numeri casuali con \"Genera Numeri Casuali\"), poi clicca \"Calcola\" per sviluppare tutte le colonne "
              "e \"Conferma\" per accettarle.\n\nPer ridurre il sistema usa il Pannello di Riduzione a sinistra: "
              "spunta un filtro, scegli il suo valore, clicca \"Esegui Riduzione\" e poi \"Conferma\". Ogni riduzione "
              "confermata compare in \"Riduzioni Effettuate\".\n\nIl pannello dei costi mostra la spesa iniziale, la "
              "riduzione e la spesa finale. Puoi salvare il sistema, riaprirlo, stamparlo ed esportarne i numeri o "
              "le schede negli altri moduli di Zandoria.");
}
