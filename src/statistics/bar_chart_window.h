// The bar chart of the 90 numbers.
#pragma once

#include <array>
#include <string>

#include "ui/ui.h"

class App;

// The window whose rows the chart shows; None before the first fill.
enum class ChartSource { None, Delays, Frequencies };

class TForm50 : public ui::Form {
 public:
  explicit TForm50(App& app);

  // Bar k (1..90) p<k>, with its value label r<k> above it and its number label Label<k> below.
  ui::ProgressBar* Bar(int k) const { return bars_[k]; }
  ui::Label* ValueLabel(int k) const { return valueLabels_[k]; }
  ui::Label* NumberLabel(int k) const { return numberLabels_[k]; }

  // Which window fills the chart; its range steps move that window.
  void SetSource(ChartSource source) { source_ = source; }
  ChartSource Source() const { return source_; }

  // The fill routines: the limits of all 90 bars (or 0), and the bars and labels from the rows of the
  // delays window (Form2) or the frequencies window (Form3).
  void ChartResetBarMin();
  void ChartSetBarMax(int max);
  void ChartSetBarMin(int min);
  void ChartSetDelayBars();
  void ChartCopyDelayNumbers();
  void ChartCopyDelayValues();
  void ChartSetFrequencyBars();
  void ChartCopyFrequencyNumbers();
  void ChartCopyFrequencyValues();
  // The last draw of the source's range, the title, the value legend and the caption of a fill;
  // the legend samples then repeat the first bar's value and number.
  void SetSourceTexts(const std::string& lastDraw, const std::string& title, const std::string& legend,
                      const std::string& caption);

  ui::Panel* Panel2;
  ui::Label* Label99;  // the title ("Il Ritardo dei" / "La Frequenza dei") and its white copy
  ui::Label* Label100;
  ui::Label* Label101;  // "90 NUMERI" and its white copy
  ui::Label* Label102;
  ui::Panel* Panel6;
  ui::Label* Label111;  // "Cambia Estrazione"
  ui::Label* Label112;
  ui::SpeedButton* SpeedButton2;  // "Spostati alla Estrazione Precedente"
  ui::SpeedButton* SpeedButton1;  // "Spostati alla Estrazione Successiva"
  ui::Label* Label103;            // "Estrazione" / "Attuale", red, with white copies
  ui::Label* Label104;
  ui::Label* Label105;
  ui::Label* Label106;
  ui::Label* Label114;  // the last draw of the source's range, and its white copy
  ui::Label* Label113;
  ui::Panel* Panel1;
  ui::Label* Label93;  // "Legenda:"
  ui::Label* Label94;
  ui::Label* Label91;  // a sample value label
  ui::Label* Label92;  // "= Ritardo" / "= Sortite"
  ui::Label* Label97;  // a sample number label
  ui::Label* Label98;  // "= Numero"

  void SpeedButton1Click();
  void SpeedButton2Click();
  void FormClose(ui::CloseAction& action);

 private:
  void Step(bool forward);

  App& app_;
  ChartSource source_ = ChartSource::None;
  std::array<ui::ProgressBar*, 91> bars_{};
  std::array<ui::Label*, 91> valueLabels_{};
  std::array<ui::Label*, 91> numberLabels_{};
};
