// The biorhythm window "Zandoria - I Numeri del Bioritmo": a birth date and a reference date give
// the day reached in three cycles, their phases, a chart and nine numbers on the shown draw; birth
// dates are kept in "files/biorit.brt".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "personal/biorhythm.h"
#include "ui/ui.h"

class App;

class TForm62 : public ui::Form {
 public:
  explicit TForm62(App& app);

  ui::MaskEdit* MaskEdit1;  // the birth date
  ui::BitBtn* BitBtn1;      // "Calcola"
  ui::Label* Label13;       // the birth date under "Cerca i Numeri del Bioritmo per la data", and its shadow
  ui::Label* Label14;
  ui::Image* Image27;  // the floppy: saves, its menu picks a saved date
  ui::Image* Image31;  // the eraser: its menu deletes a saved date
  ui::Image* Image47;  // tip of the birth-date panel
  ui::PopupMenu* PopupMenu1;
  ui::PopupMenu* PopupMenu2;
  ui::Calendar* Calendar1;  // the reference date
  ui::Label* Label9;        // the reference date as text, and its shadow
  ui::Label* Label10;
  ui::SpeedButton* SpeedButton1;  // one month forward
  ui::SpeedButton* SpeedButton2;  // one month back
  ui::SpeedButton* SpeedButton3;  // "Azzera": back to today
  ui::Label* Label7;              // the chart's title, and its shadow
  ui::Label* Label8;
  ui::Panel* PaintBox1;     // the chart
  ui::BitBtn* BitBtn3;      // "Pulisci"
  ui::BitBtn* BitBtn17;     // "Esporta a MemoranduM"
  ui::BitBtn* BitBtn4;      // "Stampa Schermata"
  ui::BitBtn* BitBtn2;      // "Chiudi"
  ui::BitBtn* BitBtn5;      // help
  ui::Image* Image80;       // tip of the chart
  ui::Edit* Edit1;          // hidden: the date of the menu item picked
  ui::RichEdit* RichEdit1;  // hidden: the saved dates as last read

  // The numbers, k = 1..3, of each cycle, and the cycle's phase and best-moment signs.
  ui::Label* Number(BiorhythmCycle cycle, int k) const;
  struct PhaseSigns {
    ui::Label* fulmine;
    ui::Label* felice;
    ui::Label* triste;
    ui::Label* frecciasu;
    ui::Label* frecciagiu;
    ui::Label* best;
  };
  const PhaseSigns& Signs(BiorhythmCycle cycle) const { return signs_[static_cast<std::size_t>(cycle)]; }
  // The marker drawn on the chart for a cycle.
  ui::Shape* Marker(BiorhythmCycle cycle) const { return markers_[static_cast<std::size_t>(cycle)]; }

  // The day reached in each cycle by the last computation.
  int PhysicalCycleDay = 0;
  int EmotionalCycleDay = 0;
  int IntellectualCycleDay = 0;
  int MarkersShown = 0;  // 1: the chart shows the markers of the three cycle days
  // The reference date held by the calendar, and whether it follows today.
  CalendarDate ReferenceDate() const { return {Calendar1->Day, Calendar1->Month, Calendar1->Year}; }
  bool UseCurrentDate() const { return useCurrentDate_; }

  void FormShow();
  void BitBtn1Click();
  void BitBtn3Click();
  void BitBtn17Click();
  void Image27Click();
  void MaskEdit1Enter();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void Calendar1Change();
  void SelectSavedDateClick(int item);
  void DeleteSavedDateClick(int item);

 private:
  void BuildLayout();
  void BuildChart();
  void PaintBox1Paint();
  void ShowReferenceDate();
  // Sets one element of the calendar's date as a user's change would: a different valid value
  // changes the date, leaves today's mode and runs the change action; anything else does nothing.
  void SetCalendarDay(int day);
  void SetCalendarMonth(int month);
  void SetCalendarYear(int year);
  CalendarDate Today() const;
  void ShowBiorhythmPhases();
  void ComputeBiorhythmNumbers(const std::array<int, 3>& drawn);
  int CycleDay(BiorhythmCycle cycle) const;
  void ShowFavourableCycles();
  void BuildSavedDateMenus();
  void LoadSavedDates();
  std::vector<std::string> ReadSavedDates() const;

  App& app_;
  std::array<std::array<ui::Label*, 3>, 3> numbers_{};
  std::array<PhaseSigns, 3> signs_{};
  std::array<ui::Shape*, 3> markers_{};
  std::vector<ui::MenuItem*> selectItems_;
  std::vector<ui::MenuItem*> deleteItems_;
  std::vector<std::string> menuDates_;
  bool useCurrentDate_ = true;
  // The birth date of the last computation, as its text stood: the chart's title and the export's
  // source name it.
  std::string computedBirthDate_;
};
