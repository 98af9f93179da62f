// The even/odd pattern search window.
#pragma once

#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm15 : public ui::Form, public DrawBrowserPanel {
 public:
  explicit TForm15(App& app);

  // Draw panel: the viewer fields, navigation and search come from DrawBrowserPanel.
  ui::Panel* Panel4;  // legend
  ui::Shape* Shape1;
  ui::Label* Label16;
  ui::Shape* Shape2;
  ui::Label* Label21;
  ui::Image* Image16;

  // Range and pattern.
  ui::Panel* Panel3;
  ui::Label* Label14;
  ui::ComboBox* ComboBox1;  // first draw
  ui::Label* Label18;
  ui::ComboBox* ComboBox4;  // last draw
  ui::Label* Label2;
  ui::ComboBox* ComboBox2;   // pattern
  ui::BitBtn* BitBtn5;       // "Calcola"
  ui::SpeedButton* BitBtn7;  // help

  // Results.
  ui::Panel* Panel2;
  ui::Label *Label5, *dalla, *Label20, *alla;
  ui::Label *Label7, *decina;
  ui::Label *Label22, *Label4, *Label9;
  ui::Label *Label10, *volte, *Label12, *decina2;
  ui::Label* Label8;
  ui::ComboBox* ComboBox3;  // the draws found
  ui::Label *Label11, *freq;
  ui::Label *Label13, *prossima, *Label15;

  // Summary of all seven patterns.
  ui::Panel* Panel6;
  ui::Label *Label35, *Label69, *Label1, *Label3;
  ui::ComboBox* ComboBox10;  // sort key
  ui::BitBtn* BitBtn6;       // "Vai"
  ui::ProgressBar* ProgressBar1;

  int PatternEvenCount = 0;    // the pattern of the last "Calcola"
  int HighlightEvenCount = 0;  // the pattern of the last highlight

  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void HighlightEvenOddPattern();
  void ClearEvenOddHighlight();

 private:
  App& app_;
};
