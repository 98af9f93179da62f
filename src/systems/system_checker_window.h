// The system checker "Controllo Vincite": every column of a system handed over by another window,
// checked one at a time or all together against a draw of the archive, with the cost.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tickets/ticket_check.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm46 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm46(App& app);

  // The shown ticket: n1..n6, the two characters of each number as they stand; "0" holds no number.
  ui::Edit *n1, *n2, *n3, *n4, *n5, *n6;
  std::array<ui::Edit*, 6> TicketEdits() const { return {n1, n2, n3, n4, n5, n6}; }
  ui::Label* Label43;  // "Scheda n", with its white copy Label23
  ui::Label* Label23;
  ui::Label* Label3;  // "I Risultati Ottenuti dalla Scheda n", with its copy Label4
  ui::Label* Label4;
  ui::Edit* Edit1;                // "Visualizza Scheda": the ticket by number
  ui::SpeedButton* SpeedButton1;  // next ticket
  ui::SpeedButton* SpeedButton2;  // previous ticket
  ui::RichEdit* memo1;            // the win classes of the shown ticket
  ui::BitBtn* BitBtn5;            // "Calcola" (hidden)
  ui::BitBtn* BitBtn7;            // help

  // The ticket list and its count.
  ui::RichEdit* richedit1;
  ui::Edit* Edit14;  // "Totale Schede"

  // "Controlla Tutte le Schede del Sistema".
  ui::Label *totterni, *totquaterne, *totcinquine, *totcinquinepiu, *totambi;
  ui::ComboBox *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox1, *ComboBox2;
  ui::BitBtn* BitBtn9;  // "Controlla Tutte le Schede"
  ui::Animate* Animate1;

  // "Gestione Spese".
  ui::Label *Label49, *Label47;  // "0.50 €"
  ui::Label *Label51, *Label53;  // the cost of the whole system

  // Scratch of a line being split, kept hidden.
  ui::Edit *Edit11, *Edit17;

  // The list of tickets of a win class.
  ui::ComboBox* ClassList(tickets::WinClass c) const { return classLists_[c]; }
  ui::Label* ClassTotal(tickets::WinClass c) const { return classTotals_[c]; }

  // Module state.
  int SystemCheckSource = 0;
  int CurrentSystemTicket = 0;
  bool AllSystemTicketsRunning = false;
  tickets::ClassCounts SystemTicketClassCounts{};
  tickets::ClassCounts SystemClassTotals{};
  double SystemTicketCost = 0.5;
  double SystemCheckCost = 0;

  // Handlers.
  void FormShow();
  void BitBtn5Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void Edit1Change();
  void ClassListChange(const ui::ComboBox& list);
  void BitBtn9Click();
  void BitBtn7Click();

  // Procedures of the window.
  void ReloadSystemTickets();
  void MarkSystemTicketHits();
  void ResetSystemCheckColours();
  void ShowSystemCheckCost();

  // The receiving side of a hand-over: where the tickets are read back from.
  void SetTicketSource(int code, std::function<std::vector<std::string>()> lines);
  // Writes the list, the first in red bold and the others in black regular type.
  void WriteTicketList(const std::vector<std::string>& lines, int current);
  // Splits a list line into n1..n6 (as many positions as `width`, the others "0").
  void WriteTicket(const std::string& line, int width);
  // The totals back to "0" and the five lists emptied: they belong to the system checked before.
  void ClearSystemTotals();

 private:
  void BuildLayout();
  void BuildResults();
  int TicketCount() const;
  // The current ticket shown, its hits marked and checked, after a move between tickets.
  void ShowCurrentTicket();

  App& app_;
  std::function<std::vector<std::string>()> sourceLines_;
  std::array<ui::ComboBox*, tickets::kWinClassCount> classLists_{};
  std::array<ui::Label*, tickets::kWinClassCount> classTotals_{};
};
