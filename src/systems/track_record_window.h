// The system track-record window: how the developed sestine system would have done over a range of
// draws (current delay and average interval of its "Ambi" and "Terni"), with the shown draw marked.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"

class App;

// The window's draw panel, under the window's own button names.
class TrackRecordBrowser : public DrawBrowserPanel {
 public:
  TrackRecordBrowser(App& app, ui::Form& form) : DrawBrowserPanel(app, form) {}
  using DrawBrowserPanel::BuildDrawBrowser;
};

class TForm32 : public ui::Form {
 public:
  explicit TForm32(App& app);

  TrackRecordBrowser browser;
  // The panel's controls under the window's names.
  ui::Edit *numer1, *numer2, *numer3, *numer4, *numer5, *numer6, *numer7;
  ui::Label *tot, *giornoo, *gg, *mm, *aa;
  ui::BitBtn* BitBtn2;  // "Indietro"
  ui::BitBtn* BitBtn3;  // "Avanti"
  ui::BitBtn* BitBtn4;  // "1° Estrazione"
  ui::BitBtn* BitBtn6;  // "Ultima Estraz."
  ui::Edit* Edit7;      // "Cerca Estrazione N:"

  ui::Label *Label16, *Label18;                                                            // the system's title
  ui::Memo* Memo1;                                                                         // the system's columns
  ui::Edit* NumberEdit(int k) const { return numbers_[static_cast<std::size_t>(k - 1)]; }  // e1..e32

  ui::ComboBox* ComboBox6;  // first draw of the range
  ui::ComboBox* ComboBox7;  // last draw
  ui::BitBtn* BitBtn1;      // "Calcola"
  ui::BitBtn* BitBtn5;      // help
  ui::BitBtn* BitBtn8;      // "Torna Alla Pagina dei Sistemi"
  ui::Animate* Animate1;
  ui::Gauge* Gauge2;             // the columns examined
  ui::Gauge* Gauge1;             // the Ambi bar
  ui::Gauge* Gauge3;             // the Terni bar
  ui::Label *Label35, *Label10;  // Ambi "Ritardo Attuale" and its twin
  ui::Label *Label33, *Label13;  // Ambi "Uscita Media"
  ui::Label *Label77, *Label11;  // Terni "Ritardo Attuale"
  ui::Label *Label75, *Label15;  // Terni "Uscita Media"
  // The markers beside the Ambi bar, step 1..22: s1..s22 ("<---RA") and m1..m20 with m13b and m16b
  // ("<---UM") in the order of their steps.
  ui::Label* RaMarker(int step) const { return ra_[static_cast<std::size_t>(step - 1)]; }
  ui::Label* UmMarker(int step) const { return um_[static_cast<std::size_t>(step - 1)]; }

  char TrackRecordCaller = '\0';

  // The receiving side of the hand-over: where "Calcola" reads the system's row count.
  void SetSelectedSystemRows(std::function<int()> rows) { selectedSystemRows_ = std::move(rows); }

  void BitBtn1Click();  // "Calcola"
  void BitBtn5Click();  // help
  void FormShow();
  // The marks of the system's numbers among the shown draw's.
  void CheckHits();
  void ResetHitColours();

 private:
  void BuildLayout();
  void BuildResults();

  App& app_;
  std::array<ui::Edit*, 32> numbers_{};
  std::array<ui::Label*, 22> ra_{};
  std::array<ui::Label*, 22> um_{};
  std::function<int()> selectedSystemRows_;
};
