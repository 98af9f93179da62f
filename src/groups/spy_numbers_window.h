// The spy numbers window: the numbers that came out in the draw after a number of the shown draw,
// their ranking, eight suggested sestine and their check against later draws, report and exports.
#pragma once

#include <array>
#include <string>

#include "groups/spy_numbers.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

class TForm63 : public ui::Form {
 public:
  explicit TForm63(App& app);

  // Draw panel: viewer fields and navigation; the navigation's font colours are its mode (normal;
  // step: "Avanti" red; results: the three blue).
  ui::Edit *numer1, *numer2, *numer3, *numer4, *numer5, *numer6, *numer7;
  ui::Label* tot;
  ui::BitBtn* BitBtn1;            // "Indietro"
  ui::BitBtn* BitBtn2;            // "Avanti"
  ui::BitBtn* BitBtn3;            // "1° Estrazione"
  ui::BitBtn* BitBtn4;            // "Ultima Estraz."
  ui::Edit* Edit7;                // "Cerca Estrazione N:"
  ui::SpeedButton* SpeedButton1;  // "Aggiorna"
  ui::CheckBox* CheckBox3;        // "Cerca Risultati"

  // Spy positions: the seven numbers of the draw of the last panel sync; the red one is chosen.
  ui::Panel* Panel1;
  ui::Label *Label62, *Label63;           // title, shadow pair
  ui::Label *labconcorso, *labconcorso2;  // contest line, shadow pair
  std::array<ui::Label*, 7> sp{};         // sp1..sp7
  ui::CheckBox* CheckBoxJolly;            // "Includi Numero Jolly"
  ui::CheckBox* CheckBox2;                // "AutoCerca Spiati"
  ui::SpeedButton* BitBtn5;               // help
  ui::Image* Image47;                     // TIP

  // Range and search.
  ui::Panel* Panel2;
  ui::ComboBox* ComboBox6;  // first draw
  ui::ComboBox* ComboBox7;  // last draw, kept at the draw of the last panel sync
  ui::Button* button1;      // "Cerca Spiati"
  ui::Animate* Animate1;

  // Ranking.
  ui::Panel* Panel3;
  ui::Label *Label2, *Label34;
  std::array<ui::Label*, 10> spiato{};  // spiato1..spiato10
  std::array<ui::Label*, 10> r{};       // r1..r10
  std::array<ui::Label*, 10> n{};       // n1..n10
  std::array<ui::Image*, 10> verde{};   // verde1..verde10
  ui::Image* Image1;                    // TIP

  // The eight suggested sestine: six labels each in check order, and their frames.
  ui::Panel* Panel4;
  std::array<std::array<ui::Label*, 6>, 8> sestina{};
  std::array<std::array<ui::Shape*, 6>, 8> frame{};
  ui::Label *Label12, *Label14;  // result line, shadow pair

  // Print and export.
  ui::Panel* Panel5;
  ui::Label *Label13, *Label19, *Label21;
  ui::SpeedButton* SpeedButton3;  // "Stampa"
  ui::Panel* Panel6;
  ui::Label* Label15;
  ui::BitBtn* BitBtn8;   // "Esporta a Crea Tuo Sistema"
  ui::BitBtn* BitBtn9;   // "Esporta a Sistemi in Sestine"
  ui::BitBtn* BitBtn10;  // "Esporta a MemoranduM"

  int SpyNumber = 0;
  bool Searched = false;
  groups::SpySearchResult LastSearch;  // ranking and range of the last search
  bool SpyJumpFlag = false;            // from a jump to a last spy draw until the next panel sync
  std::string SpiedNumberText;
  std::string SpyDrawText;

  void FormShow();
  void button1Click();
  void SelectPosition(int p);  // sp1Click..sp7Click
  void SpiedClick(int place);  // spiato1Click..spiato10Click
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void Edit7Change();
  void ComboBox7Change();
  void CheckBox3Click();
  void BitBtn5Click();
  void Image47Click();
  void SpeedButton3Click();
  void BitBtn8Click();
  void BitBtn9Click();
  void BitBtn10Click();

  void SyncSpyPanel();
  void ResetSpyDrawColours();
  void MarkAllDrawNumbers();
  void MarkSpyInDraw();
  void MarkSpiedInDraw();
  void HideSpiedMarkers();
  void WriteSpyCaptions();
  void SelectSpyPosition(int p);
  void CheckSpySestine();
  void ResetSpyCheck();
  // The chosen position, 1..7: the spy-position label with the red background.
  int SelectedPosition() const;
  bool ResultsMode() const { return BitBtn2->Font.Color == ui::clBlue; }
  bool StepMode() const { return BitBtn2->Font.Color == ui::clRed; }

 private:
  class DrawPanel : public DrawBrowserPanel {
   public:
    DrawPanel(App& app, ui::Form& form) : DrawBrowserPanel(app, form) {}
    using DrawBrowserPanel::BuildDrawBrowser;
  };

  void BuildLayout();
  void BuildSestine();
  // After a move of the main window: the panel sync and, when "AutoCerca Spiati" is ticked, the search.
  void SyncAndSearch();
  void WriteSpyTitles();
  void MarkNumberInDraw(const std::string& text);
  bool ExportToBuilder();
  std::string ExportDraw();

  App& app_;
  DrawPanel panel_;
};
