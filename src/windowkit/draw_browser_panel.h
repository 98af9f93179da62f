// The draw-browser panel that statistics windows carry: one draw of the archive, moved through the main window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "ui/ui.h"
#include "windowkit/draw_hand_over.h"

class App;

// The panel owns no cursor: the main window is the draw cursor of the program. Every action of
// the panel first drives the main window (one of its navigation buttons or its search field) and
// then copies the main window's viewer fields back into the panel's and runs the host window's
// hit routine, which marks on the shown draw what the window computed.
//
// How a window uses it:
//   class TFormN : public ui::Form, public DrawBrowserPanel { ... };
//   TFormN::TFormN(App& app) : ui::Form(app.ctx, "TFormN", "FormN"), DrawBrowserPanel(app, *this), ... {
//     BuildDrawBrowser(this, 8, 8, [this] { MyHitRoutine(); });
//     WatchHitList(ComboBox3);  // every combo box that lists hit draws
//   }
// The window then has the controls and handlers under the program's own names (numer1..numer7,
// tot, concorso, annoconcorso, giornoo, gg, mm, aa, BitBtn1..BitBtn4, Edit7, SpeedButton3,
// Image21; BitBtn1Click .. BitBtn4Click, Edit7Change, SpeedButton3Click, Image21Click); a window
// whose program names its buttons or search field otherwise gives their names in Names.
// The opener of the main window copies the viewer fields into the panel without running the hit
// routine; nothing else is needed from the window.
class DrawBrowserPanel {
 public:
  // Names of the panel's own container and caption labels, which differ between windows.
  struct Names {
    std::string panel = "Panel12";
    std::string drawCaption = "Label6";          // "Estrazione Visualizzata N:"
    std::string contestCaption = "Label17";      // "Concorso n. "
    std::string slash = "Label38";               // "/"
    std::string dateCaption = "Del";             // "Di"
    std::string searchCaption = "Label31";       // "Cerca Estrazione N:"
    std::string refreshButton = "SpeedButton3";  // "Aggiorna"
    std::string searchField = "Edit7";           // the search field (the member Edit7 whatever its name)
    std::string backButton = "BitBtn1";          // "Indietro"
    std::string nextButton = "BitBtn2";          // "Avanti"
    std::string firstButton = "BitBtn3";         // "1° Estrazione"
    std::string lastButton = "BitBtn4";          // "Ultima Estraz."
    // "Aggiorna" empties the search field before writing its text back, instead of writing "1".
    bool refreshClears = false;
    // A search or hit-list text the main window rejects also ends the panel's action: nothing is
    // mirrored, no hit routine runs and the panel keeps what it showed.
    bool searchErrorEnds = false;
    bool contestFields = true;  // the checkers show no concorso and annoconcorso
  };

  // Size of the panel's container.
  static constexpr int kWidth = 209;
  static constexpr int kHeight = 265;

  ui::Panel* Panel12 = nullptr;  // the container, whatever its name
  ui::Image* Image21 = nullptr;  // logo: opens the maker's web site
  ui::Edit* numer1 = nullptr;
  ui::Edit* numer2 = nullptr;
  ui::Edit* numer3 = nullptr;
  ui::Edit* numer4 = nullptr;
  ui::Edit* numer5 = nullptr;
  ui::Edit* numer6 = nullptr;
  ui::Edit* numer7 = nullptr;     // the Jolly
  ui::Label* tot = nullptr;       // the draw number
  ui::Label* concorso = nullptr;  // nullptr without contest fields
  ui::Label* annoconcorso = nullptr;
  ui::Label* giornoo = nullptr;
  ui::Label* gg = nullptr;
  ui::Label* mm = nullptr;
  ui::Label* aa = nullptr;
  ui::BitBtn* BitBtn1 = nullptr;            // "Indietro"
  ui::BitBtn* BitBtn2 = nullptr;            // "Avanti"
  ui::BitBtn* BitBtn3 = nullptr;            // "1° Estrazione"
  ui::BitBtn* BitBtn4 = nullptr;            // "Ultima Estraz."
  ui::Edit* Edit7 = nullptr;                // search field
  ui::SpeedButton* SpeedButton3 = nullptr;  // "Aggiorna", visible while Edit7 holds text

  // numer1..numer7 in order (the six numbers in drawing order, then the Jolly).
  std::array<ui::Edit*, 7> ViewerNumbers() const { return {numer1, numer2, numer3, numer4, numer5, numer6, numer7}; }

  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void Edit7Change();
  // SearchRefresh: writes "1" (or, with Names::refreshClears, the empty text) and then the kept text
  // into Edit7, so its change runs even for an unchanged text.
  void SpeedButton3Click();
  void Image21Click();
  // A hit list's change: shows the draw its text names, even when the main window's search field
  // already holds that number.
  void HitListChange(const ui::ComboBox& list);

  // The panel's viewer fields, which a hand-over of the shown draw fills.
  ShownDrawFields ViewerFields() const;

  // Copies the main window's viewer fields into the panel's, then runs the hit routine.
  void MirrorMainViewer();

 protected:
  DrawBrowserPanel(App& app, ui::Form& form) : browserApp_(app), browserForm_(form) {}
  ~DrawBrowserPanel() = default;
  DrawBrowserPanel(const DrawBrowserPanel&) = delete;
  DrawBrowserPanel& operator=(const DrawBrowserPanel&) = delete;

  // Creates the panel under `parent` with its top-left corner at (left, top) and wires its handlers.
  void BuildDrawBrowser(ui::Control* parent, int left, int top, std::function<void()> hitRoutine);
  void BuildDrawBrowser(ui::Control* parent, int left, int top, std::function<void()> hitRoutine, const Names& names);
  // Makes `list` a hit list of the panel: its change (the user's choice or typing) shows that draw.
  void WatchHitList(ui::ComboBox* list);
  // What "1° Estrazione" and "Ultima Estraz." run after copying the draw back, in place of the hit
  // routine: a window whose marks of the draw shown before stay on those moves.
  void SetFirstLastRoutine(std::function<void()> routine) { firstLastRoutine_ = std::move(routine); }

 private:
  void CopyMainViewer();
  void MirrorFirstLast();
  // Writes the main window's search field, ending this action on its error where Names say so.
  void WriteMainSearch(const std::string& text);

  App& browserApp_;
  ui::Form& browserForm_;
  std::function<void()> hitRoutine_;
  std::function<void()> firstLastRoutine_;
  bool refreshClears_ = false;
  bool searchErrorEnds_ = false;
};
