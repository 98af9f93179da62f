// The ticket checker's ticket files and printed report.
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/web_addresses.h"
#include "documents/notepad_window.h"
#include "tickets/ticket_checker_window.h"
#include "tickets/ticket_file.h"
#include "tickets/ticket_report.h"
#include "ui/text_file.h"
#include "windowkit/message_box.h"
#include "windowkit/report.h"

// Saves the tickets under the typed name. Each check that fails returns before anything is
// written, and the two name checks put the focus back in the name box.
void TForm22::BitBtn10Click() {
  const std::string name = Edit2->Text();
  if (name.empty()) {
    ShowMessage(app_,
                "Attenzione: devi inserire un nome che identifichi le schede che vuoi salvare nella finestra bianca "
                "sotto il pulsante 'Salva'.");
    Edit2->SetFocus();
    return;
  }
  // The name is joined to the folder path below, so separators and double dots are refused before
  // the path is built.
  if (!tickets::IsPlainFileName(name)) {
    ShowMessage(app_,
                "Attenzione: il nome delle schede non può contenere i caratteri / e \\ né due punti consecutivi.");
    Edit2->SetFocus();
    return;
  }
  const std::filesystem::path folder = app_.DataFile("files");
  std::error_code ec;
  std::filesystem::create_directory(folder, ec);  // a failure shows up as the write's error
  const std::filesystem::path path = folder / (name + ".sch");
  // The error_code form does not throw; if the lookup itself fails it yields false, no question is
  // asked, and the write goes ahead.
  if (std::filesystem::exists(path, ec) &&
      AskYesNo(app_, "Attenzione: hai già salvato altre schede con il nome: " + name +
                         ", il file verrà sostituito. Vuoi Continuare?") != ui::Answer::Yes) {
    return;
  }
  const std::string error = ui::WriteTextLines(path, tickets::TicketFileLines(TicketTexts()));
  // An empty string means the write succeeded. Throwing here skips the lines below, so after a
  // failure the button stays enabled and the name stays in its box for another attempt.
  if (!error.empty()) throw ui::Error(error);
  BitBtn10->Enabled = false;
  ShowMessage(app_, "File \"" + name + "\" Salvato nella Cartella " + folder.string());
  Edit2->SetText("");
  Edit2->Enabled = false;
}

// One ticket field with text is enough to set the flag that goes along with the warning about
// losing the displayed tickets.
void TForm22::BitBtn9Click() {
  bool any = false;
  for (const ui::Edit* e : TicketEditsInOrder()) any = any || !e->Text().empty();
  OpenDocumentThroughNotepad(
      app_, DocumentKind::Tickets, any,
      "Attenzione: aprendo delle schede salvate perderai i dati attualmente visualizzati. Vuoi Continuare?");
}

// The notepad's write-back of an opened ticket file; it checked the header word already.
void TForm22::ReceiveTicketFile(const std::vector<std::string>& lines) {
  const auto texts = tickets::ReadTicketFile(lines);
  // Lines that do not parse end here, before any field is touched, so the displayed tickets stay
  // as they are.
  if (!texts) return;
  // The click comes before the writes, so whatever its handler does to the fields cannot undo the
  // loaded texts.
  BitBtn8->Click();
  // The ticket order of the file: the first five numbers of every ticket, then the sixth ones.
  for (int k = 0; k < tickets::kTicketCount; ++k) {
    // TicketEdit counts tickets and positions from 1 and the parsed texts from 0: texts[0][4] goes
    // to TicketEdit(1, 5).
    for (int p = 0; p < 5; ++p) TicketEdit(k + 1, p + 1)->SetText((*texts)[k][p]);
  }
  for (int k = 0; k < tickets::kTicketCount; ++k) TicketEdit(k + 1, 6)->SetText((*texts)[k][5]);
}

void TForm22::BitBtn6Click() {
  tickets::TicketReportContent content;
  content.windowCaption = Caption;
  content.siteUrl = ReadWebAddresses(app_).MakerSiteUrl;
  content.filledCountText = Label2->Caption;
  content.tickets = TicketTexts();
  // Whether a ticket is filled is read back from its label's yellow colour, so a change to that
  // colour elsewhere would also change the report.
  for (int k = 0; k < tickets::kTicketCount; ++k) content.filled[k] = TicketLabel(k + 1)->Font.Color == ui::clYellow;
  content.results = memo1->Lines.Lines();
  report::Print(app_, tickets::TicketReport(content));
}
