// The frame the cabalistic and the fortune methods windows share: a draw panel, seven method buttons that
// turn the shown draw into ten numbers, the hit check of later draws, the back-test of the seven methods,
// the prints and the exports.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "methods/method_backtest.h"
#include "methods/method_numbers.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

// What tells the two windows apart: names, captions, texts and the methods themselves.
struct FixedMethodsFamily {
  std::string className;                     // "TForm39"
  std::string formName;                      // "Form39"
  std::string title;                         // "I 7 Metodi Cabalistici": sender key and export label
  std::array<std::string, 7> methodNames;    // button captions, in the back-test's order
  std::array<std::string, 7> rowCaptions;    // "La Grande Croce:   Ritardo Tre:"
  std::array<std::string, 7> rowLabelNames;  // "Label34"
  // Per row, the names of the caption labels of Tre, Quattro, Cinque and Sei.
  std::array<std::array<std::string, 4>, 7> totalLabelNames;
  std::array<std::string, 4> totalCaptions;  // "Tot. Tre:", "Tot. Quattro:", "Tot. Cinque:", "Tot. Sei:"
  std::string quattroCaption;                // beside totalequaterne
  std::string backtestButton;                // caption of BitBtn12
  std::string numbersFooter;                 // footer of the numbers report, before the site
  std::string backtestHeading;               // line 2 of the back-test report, before Label14
  std::string backtestFooter;                // footer of the back-test report, before the site
  std::string memoSource;                    // sender name in the memorandum, before the method's name
  std::string help;
  std::array<int, 10> (*compute)(int method, const SevenNumbers& draw) = nullptr;
  std::vector<ProposalMethod> (*backtestMethods)() = nullptr;
  // A back-test range whose last draw is not after its first is refused with a message instead of
  // giving zeros.
  bool refusesTestlessRange = false;
};

// The parts the two families word alike: `words` names the family in its texts ("Cabalistici",
// "della Fortuna") and `cinqueLabelNames` holds each row's name of its Cinque caption label; the help
// stops at "Una volta calcolati i numeri potrai " for the family to finish.
FixedMethodsFamily SevenMethodsFamily(const std::string& className, const std::string& formName,
                                      const std::string& words, const std::array<std::string, 7>& cinqueLabelNames);

class FixedMethodsWindow : public ui::Form, public DrawBrowserPanel {
 public:
  FixedMethodsWindow(App& app, FixedMethodsFamily family);

  // The seven method buttons, top to bottom.
  ui::BitBtn* button1;
  ui::BitBtn* BitBtn5;
  ui::BitBtn* BitBtn6;
  ui::BitBtn* BitBtn8;
  ui::BitBtn* BitBtn9;
  ui::BitBtn* BitBtn10;
  ui::BitBtn* BitBtn11;
  std::array<ui::BitBtn*, 7> MethodButtons() const {
    return {button1, BitBtn5, BitBtn6, BitBtn8, BitBtn9, BitBtn10, BitBtn11};
  }

  ui::Edit* Edit3 = nullptr;                // the panel's search field
  ui::SpeedButton* SpeedButton1 = nullptr;  // "Aggiorna"

  std::array<ui::Label*, 10> best{};  // best1..best10
  ui::Label* Label2;                  // the draw the numbers are for: tot + 1
  ui::Label* Label3;                  // the method's name
  ui::Label* Label11;                 // "Calcolato alla estrazione numero ..."
  ui::Label* totaleterni;
  ui::Label* totalequaterne;
  ui::Label* totalecinquine;
  ui::Label* totaleambi;  // the sei

  ui::SpeedButton* SpeedButton2;  // print of the numbers
  ui::BitBtn* BitBtn7;            // help
  ui::BitBtn* BitBtn13;           // to the reduced-system builder
  ui::BitBtn* BitBtn14;           // to the sestine systems
  ui::BitBtn* BitBtn15;           // to the memorandum

  // The back-test.
  ui::ComboBox* ComboBox2;  // first draw
  ui::ComboBox* ComboBox3;  // last draw
  ui::BitBtn* BitBtn12;
  ui::ProgressBar* ProgressBar1;
  ui::Animate* Animate1;
  // Print of the back-test, shown after the first run (the panel's refresh button is SpeedButton1 here).
  ui::SpeedButton* SpeedButton3;
  ui::Label* Label14;  // "Andamento dei Metodi", then the range
  std::array<ui::Label*, 7> rowCaption{};
  std::array<std::array<ui::Label*, 4>, 7> totalCaption{};  // Tre, Quattro, Cinque, Sei
  std::array<ui::Label*, 7> rit{};
  std::array<ui::Label*, 7> ter{};
  std::array<ui::Label*, 7> qua{};
  std::array<ui::Label*, 7> cin{};
  std::array<ui::Label*, 7> amb{};

  // 1 once a method or a back-test has run; the prints need it.
  int NumbersComputed = 0;
  // The draw the ten numbers were computed at; the panel checks every other draw it shows.
  int ComputedAtDraw = 0;
  // What the last back-test counted, per method.
  std::vector<MethodTrend> BacktestTrends;

  // A method button: method 0..6 in the order of MethodButtons().
  void MethodClick(int method);
  void button1Click() { MethodClick(0); }
  void BitBtn5Click() { MethodClick(1); }
  void BitBtn6Click() { MethodClick(2); }
  void BitBtn8Click() { MethodClick(3); }
  void BitBtn9Click() { MethodClick(4); }
  void BitBtn10Click() { MethodClick(5); }
  void BitBtn11Click() { MethodClick(6); }

  void FormShow();
  void ResetHitColours();
  void CheckHits();
  void BitBtn12Click();      // back-test
  void SpeedButton2Click();  // print of the numbers
  void SpeedButton3Click();  // print of the back-test
  void BitBtn7Click();       // help
  void BitBtn13Click();
  void BitBtn14Click();
  void BitBtn15Click();

  // The report lines of the two prints.
  std::vector<std::string> NumbersReport() const;
  std::vector<std::string> BacktestReport() const;

 private:
  void BuildLayout();
  void BuildBacktestPanel();
  // "Indietro", "Avanti" and the search: back to neutral, then the check of a draw other than the one
  // the numbers were computed at.
  void AfterStep();
  void ShowNextDraw();
  std::vector<std::string> BestTexts() const;
  bool ExportToBuilder();

  App& app_;
  FixedMethodsFamily family_;
};
