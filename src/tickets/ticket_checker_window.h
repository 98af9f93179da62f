// The ticket checker window "Controllo Vincite Schede": twenty tickets checked against the shown
// draw or a range of draws, the ticket list handed over by the system windows, ticket files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tickets/ticket_check.h"
#include "tickets/ticket_file.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm22 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm22(App& app);

  // The window's own caption, which an opened ticket file replaces.
  static constexpr const char* kCaption = "Zandoria - Controllo Vincite Schede";

  // Ticket k (1..20) is TicketEdit(k, 1..5) = n(5k-4)..n(5k) and TicketEdit(k, 6) = n(5k)a.
  ui::Edit* TicketEdit(int k, int position) const { return tickets_[k - 1][position - 1]; }
  // The ticket labels s1a..s20a: "Scheda " and the list position of the ticket shown.
  ui::Label* TicketLabel(int k) const { return ticketLabels_[k - 1]; }
  // The 120 ticket edits in their walking order: n1..n100, then n5a..n100a.
  std::array<ui::Edit*, tickets::kTicketCount * tickets::kTicketPositions> TicketEditsInOrder() const;
  // The texts of the twenty tickets as they stand.
  tickets::TicketTexts TicketTexts() const;

  ui::SpeedButton* SpeedButton1;  // "Aggiorna" beside the search field

  // Title panel.
  ui::Label* Label1;  // "Schede Compilate: n", with its white copy Label2
  ui::Label* Label2;
  ui::BitBtn* BitBtn7;  // help

  // Result area.
  ui::BitBtn* BitBtn5;  // "Calcola"
  ui::BitBtn* BitBtn8;  // "Pulisci Tutto"
  ui::RichEdit* memo1;
  ui::Image* Image1;  // gold coins: some ticket won
  ui::Image* Image2;  // grey coins
  ui::Label* Image3;  // the words "Ci Sono Vincite"
  ui::Label* Image4;  // the words "Non Ci Sono Vincite"

  // File and print panels.
  ui::BitBtn* BitBtn9;   // "Apri Schede Salvate"
  ui::BitBtn* BitBtn10;  // "Salva Schede"
  ui::Edit* Edit2;       // the name of the ticket file
  ui::Label* Label53;    // "Stampa le n Schede", with its white copy Label52
  ui::Label* Label52;
  ui::BitBtn* BitBtn6;  // "Stampa le Schede"

  // Range panel.
  ui::Edit* Edit1;  // start draw
  ui::UpDown* UpDown1;
  ui::Edit* Edit3;  // end draw
  ui::UpDown* UpDown2;
  ui::Gauge* Gauge2;
  ui::BitBtn* BitBtn11;     // "Vai!"
  ui::ComboBox* ComboBox3;  // draws with Tre
  ui::ComboBox* ComboBox4;  // Quattro
  ui::ComboBox* ComboBox5;  // Cinque
  ui::ComboBox* ComboBox1;  // Cinque+1
  ui::ComboBox* ComboBox2;  // Sei

  // Ticket list and its pages.
  ui::Edit* Edit14;    // number of lines of the list
  ui::Label* Label31;  // the tickets on view "21 - 40" or "~", with its white copy Label30
  ui::Label* Label30;
  ui::RichEdit* richedit1;
  ui::BitBtn* BitBtn12;  // previous page
  ui::BitBtn* BitBtn13;  // next page

  // The win classes of the last check against one draw, and summed over the last range check,
  // in the order Sei, Tre, Quattro, Cinque, Cinque+1.
  tickets::ClassCounts DrawClassCounts{};
  tickets::ClassCounts RangeClassTotals{};
  int FilledTicketCount = 0;
  int TicketNumberCount = 0;  // numbers a list ticket is taken to have; counted by the forward page button

  // The list of draws of a win class on the range panel.
  ui::ComboBox* ClassList(tickets::WinClass c) const { return classLists_[c]; }

  void BitBtn5Click();       // "Calcola": the check against the shown draw
  void BitBtn8Click();       // "Pulisci Tutto"
  void BitBtn7Click();       // help
  void BitBtn9Click();       // open a ticket file
  void BitBtn10Click();      // save the tickets
  void BitBtn6Click();       // print the tickets
  void BitBtn11Click();      // "Vai!": the range check
  void BitBtn12Click();      // previous page of the list
  void BitBtn13Click();      // next page of the list
  void SearchChange();       // Edit7's change
  void SpeedButton1Click();  // "Aggiorna" (SearchRefresh)
  void ClassListChange(ui::ComboBox& list);

  // The notepad's write-back of a ticket file whose header it has checked: the window is cleared,
  // then the 120 texts are written in the file's order.
  void ReceiveTicketFile(const std::vector<std::string>& lines);

  // Empties the 120 ticket edits; each one that held a text runs its change handling.
  void ClearAllTickets();
  // The window colour on the 120 ticket edits and the seven draw boxes.
  void ResetTicketColours();
  // The ticket list's empty state: the banner, no count, no page.
  void ResetTicketList();
  // Empties the five lists of draws of the last range check, text and items.
  void ClearRangeLists();
  // Shows `lines` as the ticket list, the lines of the page from `firstRed` on in red.
  void ShowTicketList(const std::vector<std::string>& lines, int firstRed);
  // Writes a list line into ticket k, `numbers` of its numbers (see SplitTicketLine).
  void WriteTicketLine(int k, const std::string& line, int numbers);
  // The ticket labels "Scheda first+1" .. "Scheda first+20".
  void NumberTickets(int first);
  // The page range "first+1 - first+20" under "Schede Visualizzate".
  void ShowPageRange(int first);

 private:
  void BuildLayout();
  void TicketChange(int k);
  void UpdateFileButtons();
  void UpdateCheckButtons();
  void UpdateTicketLabel(int k);
  void UpdateFilledCount();
  // The tickets as the check reads them; a text that is not a number throws ui::ConvertError.
  tickets::Tickets ReadTickets() const;
  void ShowWinPictures(bool win);
  void WriteDrawResult();
  void WriteRangeSummary();
  void TurnPage(bool forward);
  void SetUpRange();
  void FormShow();

  App& app_;
  std::array<std::array<ui::Edit*, tickets::kTicketPositions>, tickets::kTicketCount> tickets_{};
  std::array<ui::Label*, tickets::kTicketCount> ticketLabels_{};
  std::array<ui::ComboBox*, tickets::kWinClassCount> classLists_{};
  bool rangeSet_ = false;
};
