// The custom method window's *.mtd files, its exports, its print and its help.
#include <filesystem>

#include "app/app.h"
#include "documents/notepad_window.h"
#include "memorandum/memorandum_export.h"
#include "methods/custom_method_window.h"
#include "methods/method_file.h"
#include "systems/reduced_system_export.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

namespace {

// Moves the method and its numbers between the window and files, other windows and the printer.
// Saving goes from the name in Edit2 through MethodFilePath to SaveMethodFile with ShownMethod();
// opening starts in BitBtn8Click and comes back through OpenMethodLines, the routine the
// constructor registers for method documents. The exports and the print compute nothing: they read
// the captions of best, so button1Click has to fill those first. A caption of "0" stands for a
// number not yet computed.
constexpr const char* kTitle = "Crea il Tuo Metodo Personalizzato";

}  // namespace

void TForm45::BitBtn6Click() {
  const std::string name = Edit2->Text();
  if (name.empty()) {
    ShowMessage(app_,
                "Attenzione: devi inserire un nome per il metodo che vuoi salvare nella finestra bianca sotto il "
                "pulsante 'Salva'.");
    Edit2->SetFocus();
    return;
  }
  const std::filesystem::path folder = app_.DataFile("files");
  const auto path = MethodFilePath(folder, name);
  if (!path) {
    ShowMessage(app_, kRefusedMethodName);
    Edit2->SetFocus();
    return;
  }
  // With an error code exists() does not throw: a check that fails counts as no file, the question
  // is skipped, and SaveMethodFile is left to report trouble.
  std::error_code ec;
  if (std::filesystem::exists(*path, ec) &&
      AskYesNo(app_, "Attenzione: hai già salvato un metodo con il nome: " + name +
                         ", il file verrà sostituito. Vuoi Continuare?") != ui::Answer::Yes) {
    return;
  }
  const std::string error = SaveMethodFile(folder, name, ShownMethod());
  // Throwing skips the lines below, so the typed name and the save controls stay as they were for
  // another try.
  if (!error.empty()) throw ui::Error(error);
  // Saving is closed again after a success; SignChange reopens it when a sign of the complete
  // method changes.
  BitBtn6->Enabled = false;
  ShowMessage(app_, "Metodo Personalizzato '" + name + "' Salvato nella Cartella " + folder.string());
  Edit2->SetText("");
  Edit2->Enabled = false;
}

void TForm45::BitBtn8Click() { OpenDocumentThroughNotepad(app_, DocumentKind::Method); }

void TForm45::OpenMethodLines(const DocumentLines& lines, const std::string& name) {
  // The whole file is checked before the window changes: a refused file leaves it as it was.
  const auto method = ParseMethodFile(lines.All());
  if (!method) {
    ShowMessage(app_, "Attenzione: stai cercando di aprire un file non valido");
    return;
  }
  Label3->Caption = "Metodo: " + name;
  const auto boxes = SignBoxes();
  for (std::size_t i = 0; i < 12; ++i) boxes[i]->SetText(method->signs[i]);
  // The codes feed the computation while the captions of scegli decide Complete(), so both must be
  // set. A count of 16 makes NumberClick refuse further positions until the reset.
  PositionCodes = method->PositionCodes;
  PositionCount = 16;
  for (ui::Label* label : best) label->Font.Color = ui::clBlue;
  ResetHitColours();
  for (std::size_t k = 0; k < 16; ++k) scegli[k]->Caption = PositionName(PositionCodes[k]);
  button1->SetFocus();
}

void TForm45::BitBtn9Click() {
  std::vector<int> numbers;
  // Only the four computed numbers go to the memorandum; their rivolti, best[4] to best[7], stay
  // out.
  for (std::size_t k = 0; k < 4; ++k) {
    numbers.push_back(best[k]->Caption == "0" ? 0 : ui::StrToInt(best[k]->Caption));
  }
  ExportToMemorandum(app_, MemoNumberTexts(numbers), std::string(kTitle) + ": " + Label3->Caption);
}

bool TForm45::ExportToBuilder() {
  std::vector<std::string> numbers;
  // A number not yet computed travels as an empty text, so the list keeps eight entries in the
  // order of best.
  for (const ui::Label* label : best) numbers.push_back(label->Caption == "0" ? std::string() : label->Caption);
  // The draw number is passed as a function and read when that function is called. It captures
  // this, so it may be called only while the window exists. The returned flag matters to
  // BitBtn14Click, which hands this method on; BitBtn13Click ignores it.
  return ExportToReducedSystem(app_, {numbers, kTitle, std::string("Numeri Importati da '") + kTitle + "'",
                                      [this] { return ui::IntToStr(ComputedAtDraw); }});
}

void TForm45::BitBtn13Click() { ExportToBuilder(); }

void TForm45::BitBtn14Click() {
  // ExportToBuilder is handed over as a function, not run here: ExportToSestine decides whether
  // and when the numbers pass through the builder.
  ExportToSestine(
      app_, [this] { return ExportToBuilder(); }, kTitle, [this] { return ui::IntToStr(ComputedAtDraw); });
}

std::vector<std::string> TForm45::NumbersReport() const {
  std::string numbers = "I Numeri da Giocare:";
  for (const ui::Label* label : best) numbers += " " + label->Caption;
  return {report::Ruler(report::kRulerWide),
          std::string(14, ' ') + Label3->Caption + "   " + Label11->Caption,
          report::Ruler(report::kRulerWide),
          "",
          numbers,
          "",
          "",
          "",
          report::Footer(app_, "I Numeri del Tuo Metodo Personalizzato di Zandoria - ")};
}

void TForm45::SpeedButton3Click() {
  // Computed numbers lie in 1..90, so "0" in the first place can only mean that nothing has been
  // computed. The print button is not disabled like the export buttons, hence the check here.
  if (best[0]->Caption == "0") {
    ShowMessage(app_, "Attenzione: Per stampare devi prima calcolare i numeri del Metodo Personalizzato.");
    return;
  }
  report::Print(app_, NumbersReport());
}

void TForm45::BitBtn27Click() {
  ShowMessage(
      app_,
      "Puoi creare il tuo metodo personalizzato per ricavare i numeri da giocare alla prossima estrazione. Dovrai "
      "selezionare (cliccando col mouse sui numeri del tabellone estrazioni) le posizioni per effettuare i calcoli ed "
      "impostare i segni (+ o -) da utilizzare per ogni calcolo. Una volta effettuati i vari calcoli otterrai 4 numeri "
      "+ i 4 relativi rivolti di ogni numero da giocare. Potrai salvare i tuoi metodi per poterli così utilizzare "
      "ogni volta che vorrai. Inoltre potrai esportare i numeri ottenuti dal tuo metodo in Memorandum e ai Sistemi. "
      "Muovendoti tra le estrazioni successive o precedenti potrai verificare i risultati ottenuti dai numeri "
      "ricavati col tuo metodo, inoltre potrai calcolare quanti risultati hanno ottenuto i numeri ricavati dal tuo "
      "metodo nell'arco di un tot di estrazioni da te impostato. NOTA BENE: questa sezione è ancora in via "
      "sperimentale, se hai suggerimenti su come potrebbe essere implementata ti preghiamo di farcelo sapere tramite "
      "l'apposita pagina \"Suggerimenti\".");
}
