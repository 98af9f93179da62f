// The astral method window: the numbers most often drawn with three given numbers, the most
// delayed numbers, their wheel, and the numerology panels that give lucky numbers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "methods/method_proposal.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm35 : public ui::Form, public DrawBrowserPanel, public ProposalWindowParts {
 public:
  explicit TForm35(App& app);

  ui::Edit* Edit1 = nullptr;                // the panel's search field (the member Edit7 of the panel)
  ui::SpeedButton* SpeedButton1 = nullptr;  // "Aggiorna" (the member SpeedButton3 of the panel)
  ui::Edit* Edit2 = nullptr;                // the three input numbers: day
  ui::Edit* Edit3 = nullptr;                // month
  ui::Edit* Edit4 = nullptr;                // two-digit year
  ui::ComboBox* ComboBox2 = nullptr;        // range start
  ui::ComboBox* ComboBox3 = nullptr;        // range end; the panel writes the shown draw into it
  ui::Button* button1 = nullptr;            // "Cerca"
  ui::BitBtn* BitBtn17 = nullptr;           // "Esporta in MemoranduM"
  ui::SpeedButton* SpeedButton2 = nullptr;  // print of the numbers
  ui::BitBtn* BitBtn7 = nullptr;            // help of the method
  ui::BitBtn* BitBtn8 = nullptr;            // help of the numerology

  // Numerology: the number of a date.
  ui::Edit* Edit5 = nullptr;  // day
  ui::Edit* Edit6 = nullptr;  // month
  ui::Edit* Edit7 = nullptr;  // four-digit year
  ui::BitBtn* BitBtn5 = nullptr;
  ui::Label* data = nullptr;
  ui::Label* Label35 = nullptr;  // the number of the date; a click sends it into Edit2
  // The number of a name.
  ui::Edit* Edit10 = nullptr;  // first name
  ui::Edit* Edit12 = nullptr;  // surname
  ui::BitBtn* BitBtn6 = nullptr;
  ui::Label* Label41 = nullptr;
  ui::Label* Label39 = nullptr;   // the number of the name; a click sends it into Edit3
  ui::BitBtn* BitBtn9 = nullptr;  // today's number

  // Two of the ten result labels held the same text after the last 'Cerca'.
  bool AstralDuplicate = false;

  void button1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void Edit1Change();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void BitBtn18Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void BitBtn17Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn9Click();
  void Label35Click();
  void Label39Click();
  void FormShow();
  void ResetHitColours();
  void CheckHits();

 private:
  void AfterStep(bool rangeEndFollows);
  std::vector<std::string> ReportHead(const std::string& title) const;
  void BuildNumerology(int left, int top);

  App& app_;
  // Today's date as FormShow found it: day, month, year.
  std::array<int, 3> today_{};
};
