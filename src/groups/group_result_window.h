// What the four result windows of the group windows share: the formatted list, its selectors that
// re-run the computation, the print and the close button.
#pragma once

#include <functional>
#include <string>

#include "groups/group_catalogue.h"
#include "ui/ui.h"

class App;
class GroupStatsWindow;

class GroupResultWindow : public ui::Form {
 public:
  // What sets the four windows apart.
  struct Kind {
    bool ranking = true;  // a group's ranking (with a group selector) or the best intervals of all groups
    const groups::Catalogue* catalogue = nullptr;  // the groups of the group selector
    std::string panelCaption;                      // the first caption of the green panel
    std::string secondCaption;                     // the caption before the key selector
    std::string footer;                            // the report's footer, before the maker's address
  };

  ui::RichEdit* Memo1 = nullptr;       // the list, centred paragraphs
  ui::BitBtn* BitBtn6 = nullptr;       // "Stampa"
  ui::BitBtn* BitBtn1 = nullptr;       // "Chiudi"
  ui::ComboBox* ComboBox10 = nullptr;  // key: "Ritardo", "Sortite"
  ui::ComboBox* ComboBox11 = nullptr;  // class: "Tre", "Quattro"
  ui::ComboBox* ComboBox12 = nullptr;  // the group (ranking windows only)
  ui::ProgressBar* ProgressBar1 = nullptr;

  void ComboBox10Change();
  void ComboBox11Change();
  void ComboBox12Change();
  void BitBtn1Click() { Close(); }
  void BitBtn6Click();

 protected:
  GroupResultWindow(App& app, const std::string& className, const std::string& name, Kind kind,
                    std::function<GroupStatsWindow&()> feature);

 private:
  // Runs the feature window's computation again: its ranking, or its best-intervals run.
  void Rerun();

  App& app_;
  Kind kind_;
  std::function<GroupStatsWindow&()> feature_;
};
