// The crossword window's *.CRU documents, printing, exports to the checkers and help.
#include <algorithm>

#include "app/app.h"
#include "app/web_addresses.h"
#include "documents/notepad_window.h"
#include "mainwindow/main_window.h"
#include "systems/crossword_scratch_window.h"
#include "systems/crossword_window.h"
#include "systems/system_check_hand_over.h"
#include "tickets/ticket_hand_over.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Connects the crossword window to saved documents, the printer and the two checkers. Saving and
// printing gather the window's texts and captions into one structure and pass it on; opening runs
// the other way, through the callbacks registered for the document kind. Both exports go through
// PrepareExport, which returns sestine ready to send and expands longer lines first. An empty list
// stops saving, printing and exporting with a message.
constexpr const char* kExpansionNotice =
    "Attenzione: dato che sono presenti schede da più di 6 numeri prima di essere esportate verranno trasformate in "
    "schede da 6 numeri tramite uno sviluppo integrale.";

// The first `count` lines of a list, never past its end.
std::vector<std::string> FirstLines(const std::vector<std::string>& all, int count) {
  // The count comes from a caption and need not match the list: 20 asked of 16 lines gives 16, and
  // a negative count gives none.
  return {all.begin(), all.begin() + std::clamp(count, 0, static_cast<int>(all.size()))};
}

}  // namespace

// Hands the document code a set of callbacks that capture this window, so the window must outlive
// their use.
void TForm55::RegisterDocumentOwner() {
  DocumentOwner owner;
  owner.window = this;
  // The parsed result is dropped, so only a failure raised by ReadCru itself can reach the caller.
  owner.check = [](const DocumentLines& lines) { crossword::ReadCru(lines.All()); };
  owner.write = [this](const DocumentLines& lines, const std::string& name) {
    // Parsed before the window is cleared: if reading fails by exception, the current crossword is
    // still intact.
    const crossword::CruDocument document = crossword::ReadCru(lines.All());
    // Must come before the writes below, since it empties cells and list, zeroes the totals, sets
    // both sizes to 8 and resets the name.
    BitBtn4->Click();
    for (std::size_t i = 0; i < document.cells.size(); ++i) cells_[i]->SetText(document.cells[i]);
    ComboBox2->SetText(document.rows);
    ComboBox1->SetText(document.columns);
    spesai->Caption = document.cost;
    Label58->Caption = document.lineCount;
    riduzione->Caption = document.sestine;
    Label5->Caption = document.numbers;
    spesa->Caption = document.cost;
    schede->Caption = document.lineCount;
    colonne->Caption = document.sestine;
    numeri->Caption = document.numbers;
    Label50->Caption = document.drawNumber;
    Memo1->ClearQuietly();
    Memo1->Lines.Assign(document.lines);
    // Runs after the cells are filled because it changes only their state and colour, along with
    // shape_. The size is dereferenced untested, so ReadCru must let through only row counts that
    // GridSizeOf knows.
    ApplyShape(*crossword::GridSizeOf(document.rows));
    Label46->Caption = "Sistema: " + name;
    // Kept last: Memo1Change enables saving when the list has text, but a document just opened has
    // nothing new to save.
    SetSaveControls(false);
  };
  owner.saved = [this](const std::string& name) {
    Label46->Caption = "Sistema: " + name;
    SetSaveControls(false);
  };
  // Nothing was stored, so the crossword must remain savable.
  owner.saveCancelled = [this] { SetSaveControls(true); };
  app_.state.documents.owners[DocumentKind::Crossword] = owner;
}

void TForm55::BitBtn6Click() { SaveThrough(false); }

void TForm55::SalvaConNome1Click() { SaveThrough(true); }

// Shared by both save commands; askName is the only difference between them. The fields mirror
// those the write callback restores, so a new one has to be added in both places.
void TForm55::SaveThrough(bool askName) {
  if (Memo1->Text().empty()) {
    ShowMessage(app_, "Attenzione: Prima di salvare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
    return;
  }
  crossword::CruDocument document;
  document.cells = CellTexts();
  document.rows = ComboBox2->Text();
  document.columns = ComboBox1->Text();
  // The totals come from the black panel's labels; the top line repeats them and is refilled from
  // the same values on opening.
  document.cost = spesai->Caption;
  document.lineCount = Label58->Caption;
  document.sestine = riduzione->Caption;
  document.numbers = Label5->Caption;
  document.drawNumber = Label50->Caption;
  document.lines = Memo1->Lines.Lines();
  SaveDocumentThroughNotepad(app_, DocumentKind::Crossword, crossword::CruLines(document), askName);
}

void TForm55::BitBtn8Click() {
  OpenDocumentThroughNotepad(
      app_, DocumentKind::Crossword, !Memo1->Text().empty(),
      "Attenzione: aprendo un sistema salvato perderai i dati attualmente visualizzati. Vuoi Continuare?");
}

void TForm55::SpeedButton3Click() {
  if (Memo1->Text().empty()) {
    ShowMessage(app_, "Attenzione: Prima di stampare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
    return;
  }
  crossword::ReportInput input;
  input.systemName = Label46->Caption;
  input.rows = ComboBox2->Text();
  input.columns = ComboBox1->Text();
  input.numbers = numeri->Caption;
  input.cells = CellTexts();
  input.sestine = riduzione->Caption;
  input.lineCount = Label58->Caption;
  input.cost = spesai->Caption;
  input.lines = Memo1->Lines.Lines();
  input.siteUrl = ReadWebAddresses(app_).MakerSiteUrl;
  report::Print(app_, crossword::ReportLines(input));
}

// Everything is read and checked before any checker or the scratch window changes.
TForm55::Export TForm55::PrepareExport(const char* emptyMessage) {
  Export result;
  if (Memo1->Text().empty()) {
    ShowMessage(app_, emptyMessage);
    return result;
  }
  const int drawCount = app_.state.DrawCount();
  // A crossword never given a draw number counts as computed at the last draw.
  result.computedAt = ui::StrToIntDef(Label50->Caption, drawCount);
  const std::vector<std::string>& all = Memo1->Lines.Lines();
  std::string lastLine;
  // The placeholder in (1,7) marks a development at size 6, whose lines are already sestine and go
  // out unchanged. Otherwise the lines are longer and have to be expanded.
  if (Cell(1, 7)->Text() == "0") {
    result.sestine = FirstLines(all, ui::StrToInt(riduzione->Caption));
  } else {
    const int count = ui::StrToInt(Label58->Caption);
    ShowMessage(app_, kExpansionNotice);
    std::vector<std::string> lines = FirstLines(all, count);
    // Gives the expansion exactly as many lines as the caption states: with 16 stated and 14 in
    // the list, two empty ones are added. A negative count becomes 0.
    lines.resize(static_cast<std::size_t>(std::max(count, 0)));
    result.sestine = crossword::ExpandCrosswordLines(lines);
    result.expanded = true;
    // Taken from the unexpanded lines, so Edit1 receives a full crossword line here, not a
    // sestina.
    if (!lines.empty()) lastLine = lines.back();
  }
  // Text typed into the list before any development gives no sestina: there is nothing to send.
  if (result.sestine.empty()) {
    ShowMessage(app_, emptyMessage);
    return result;
  }
  // Reached only with sestine to send, so a refused export leaves the scratch window's earlier
  // contents in place.
  if (result.expanded) {
    TForm9& scratch = *app_.Form9;
    scratch.RichEdit1->Lines.Assign(result.sestine);
    scratch.Edit2->SetText(std::to_string(result.sestine.size()));
    scratch.Edit1->SetText(lastLine);
  }
  result.developed = true;
  return result;
}

void TForm55::BitBtn11Click() {
  const Export exported = PrepareExport("Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'.");
  if (!exported.developed) return;
  ExportToTicketChecker(app_, exported.sestine, exported.computedAt);
}

void TForm55::BitBtn9Click() {
  const Export exported = PrepareExport("Attenzione: devi prima calcolare dei numeri tramite il pulsante \"Calcola\".");
  if (!exported.developed) return;
  SystemCheckExport what;
  what.columns = exported.sestine;
  what.systemName = Label46->Caption;
  what.computedAtDraw = exported.computedAt;
  if (exported.expanded) {
    what.source = kCrosswordSestineSource;
    // The lines are fetched when the checker calls this, not copied now, so it sees whatever the
    // scratch window holds by then. The other branch does the same with Memo1.
    what.sourceLines = [this] { return app_.Form9->RichEdit1->Lines.Lines(); };
    // Replaces the last crossword line PrepareExport has just put there with the first sestina.
    if (!what.columns.empty()) app_.Form9->Edit1->SetText(what.columns.front());
  } else {
    what.source = kCrosswordLinesSource;
    what.sourceLines = [this] { return Memo1->Lines.Lines(); };
    // Without expansion the scratch window is not involved, so the first line goes to this
    // window's own hidden edit.
    if (!what.columns.empty()) Edit17->SetText(what.columns.front());
  }
  ExportToSystemChecker(app_, what);
}

void TForm55::BitBtn7Click() {
  ShowMessage(app_,
              "Scegli quante colonne orizzontali e verticali dovranno comporre il tuo cruciverba, seleziona la prima "
              "riga e inserisci i numeri tramite la tastiera numerica. Puoi anche utilizzare la funzione \"Genera "
              "Numeri Casuali\" per compilare tutte le righe con dei numeri random. Seleziona poi la seconda riga, "
              "inserisci i numeri e così via fino a completare tutte le caselle bianche. Una volta compilate le righe "
              "clicca il pulsante \"Calcola\" per Sviluppare il sistema. Potrai quindi esportare le schede del "
              "sistema in \"Controllo Vincite Sistema\" o in \"Controllo Vincite Schede\", potrai stampare il "
              "sistema e anche salvarlo per poi riaprirlo in un secondo momento. Tramite il Pannello Nero delle "
              "Statistiche avrai sempre sott'occhio la situazione finanziaria del sistema che stai creando.");
}
