// The best numbers of the week window: ten numbers by decades and among all numbers, their
// ten-sestine system, their check in the ticket checker, reports, selection and exports.
#pragma once

#include <array>
#include <string>

#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm20 : public ui::Form {
 public:
  explicit TForm20(App& app);

  // Heading, range and count.
  ui::SpeedButton* BitBtn13;  // help
  ui::BitBtn* BitBtn8;        // help
  ui::Label* Label15;
  ui::Label* Label16;  // the draw the numbers are meant for: the range's last draw + 1
  ui::Panel* Panel1;
  ui::Label* Label17;
  ui::ComboBox* ComboBox7;  // first draw
  ui::Label* Label12;
  ui::ComboBox* ComboBox8;  // last draw, kept at the shown draw by the draw panel
  ui::Panel* Panel2;
  ui::Label *Label7, *Label8, *Label9;
  ui::ComboBox* ComboBox1;  // how many results are shown, "6".."10"

  // Decades.
  ui::Panel* Panel10;
  ui::Label *Label10, *Label23, *Label19, *Label34;
  ui::ComboBox* ComboBox4;                                      // class "Tre".."Sei"
  ui::BitBtn* BitBtn1;                                          // "Calcola i migliori numeri tra le Decine"
  ui::Label *i1, *i2, *i3, *i4, *i5, *i6, *i7, *i8, *i9, *i10;  // results, "0" for none
  ui::BitBtn* BitBtn3;                                          // "Stampa"
  ui::BitBtn* BitBtn6;                                          // "Controlla Se Hai Vinto"

  // All numbers.
  ui::Panel* Panel11;
  ui::Label *Label32, *Label33, *Label5, *Label6;
  ui::BitBtn* BitBtn2;                                          // "Calcola i migliori numeri su Tutti i Numeri"
  ui::Label *c1, *c2, *c3, *c4, *c5, *c6, *c7, *c8, *c9, *c10;  // results, "0" for none
  ui::BitBtn* BitBtn4;                                          // "Stampa"
  ui::BitBtn* BitBtn7;                                          // "Controlla Se Hai Vinto"

  // System.
  ui::BitBtn* BitBtn5;  // "Stampa Entrambi"
  ui::Memo* Memo1;
  ui::Panel* Panel3;
  ui::Label *Label1, *Label2, *Label3, *Label4, *Label13, *Label18, *Label20, *Label21;
  ui::BitBtn* BitBtn18;  // "Stampa Sistema"

  // Draw panel (its viewer fields numer1..numer7, tot, concorso, annoconcorso, giornoo, gg, mm, aa).
  ui::BitBtn* BitBtn9;            // "Indietro"
  ui::BitBtn* BitBtn10;           // "Avanti"
  ui::BitBtn* BitBtn11;           // "1° Estrazione"
  ui::BitBtn* BitBtn12;           // "Ultima Estraz."
  ui::Edit* Edit3;                // "Cerca Estrazione N:"
  ui::SpeedButton* SpeedButton3;  // "Aggiorna"
  ui::Label* tot;
  ui::Image* Image21;
  ui::Image* Image16;

  // Export.
  ui::Panel* Panel9;
  ui::Label *Label44, *Label45;
  ui::BitBtn* BitBtn14;  // "Seleziona i Numeri": the selection mode is on while its font is red
  ui::BitBtn* BitBtn15;  // "Esporta a Crea Tuo Sistema"
  ui::BitBtn* BitBtn16;  // "Esporta a Sistemi in Sestine"
  ui::BitBtn* BitBtn17;  // "Esporta a MemoranduM"
  ui::Label* Label46;    // "Esporta n Numeri"

  // Results 1..10 of the last computation of either kind, which owns Memo1 and the system print.
  std::array<std::string, 10> BestNumbers{};
  int BestNumbersDraw = 0;  // the draw they were computed at
  bool SystemShown = false;
  // What each kind last showed (entries beyond the count keep older texts) and the draw it was
  // computed at: the checks, reports and exports name that draw, not the one the panel shows now.
  std::array<std::string, 10> DecadeBestShown{};
  int DecadeShownDraw = 0;
  std::array<std::string, 10> AllBestShown{};
  int AllShownDraw = 0;
  int DecadeClass = 0;  // 0 until a class is read: every draw counts for every decade
  // The selection for export: 0 marks a free cell; a number goes into the lowest free cell.
  std::array<int, 20> WeeklySelection{};
  int WeeklySelectionCount = 0;

  void FormShow();
  // Every range computes: one with no draw in it gives zero keys.
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void BitBtn9Click();
  void BitBtn10Click();
  void BitBtn11Click();
  void BitBtn12Click();
  void BitBtn13Click();
  void BitBtn14Click();
  void BitBtn15Click();
  void BitBtn16Click();
  void BitBtn17Click();
  void BitBtn18Click();
  void Edit3Change();
  void SpeedButton3Click();
  void ComboBox8Change();
  // The click of a result label i1..i10 or c1..c10 (i1Click .. c10Click).
  void ResultLabelClick(ui::Label& label);
  void WeeklyUpdateExportButtons();
  std::array<ui::Label*, 10> DecadeLabels() const { return {i1, i2, i3, i4, i5, i6, i7, i8, i9, i10}; }
  std::array<ui::Label*, 10> AllLabels() const { return {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10}; }
  bool SelectionModeOn() const;

 private:
  // The draw panel of the window, under the window's own names.
  class DrawPanel : public DrawBrowserPanel {
   public:
    DrawPanel(App& app, ui::Form& form) : DrawBrowserPanel(app, form) {}
    using DrawBrowserPanel::BuildDrawBrowser;
  };

  void BuildLayout();
  std::array<ui::Label*, 10> BuildResultLabels(ui::Panel* panel, const char* prefix);
  // M2 and M3 after every mirror: Label16 and ComboBox8 follow the shown draw.
  void FollowShownDraw();
  // Steps 1 and 2 shared by both computations; the panel `own` turns green.
  void StartComputation(ui::Panel* own, ui::Panel* other);
  // Shows `numbers` by the count box in `labels` and `shown`; answers the count shown, 0 for none.
  int ShowResults(const std::array<int, 10>& numbers, const std::array<ui::Label*, 10>& labels,
                  std::array<std::string, 10>& shown);
  void CheckInTicketChecker(const ui::Label& first, const std::array<std::string, 10>& shown, int draw);
  bool ExportToBuilder();
  std::string ExportDraw() const;

  App& app_;
  DrawPanel panel_;
};
