// What the method windows' tests share: an App with an archive of the test's own, and the steps a user
// takes in a method window.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "app/web_addresses.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "statistics/analysis_fixture.h"
#include "ui/ui.h"
#include "windowkit/draw_browser_panel.h"
#include "windowkit/print_buffer_window.h"

namespace methodstest {

using analysistest::MakeDraw;

class MethodWindowFixture : public analysistest::AnalysisFixture {
 protected:
  // Shows draw d on the main window and on the panel through the panel's search field.
  void Search(DrawBrowserPanel& panel, int d) {
    User([&] { panel.Edit7->UserType(""); });
    User([&] { panel.Edit7->UserType(std::to_string(d)); });
  }
  // Types the seven numbers into the panel's boxes.
  void TypeDraw(DrawBrowserPanel& panel, const std::array<int, 7>& numbers) {
    const auto boxes = panel.ViewerNumbers();
    for (std::size_t i = 0; i < 7; ++i) User([&] { boxes[i]->UserType(std::to_string(numbers[i])); });
  }
  // Shows draw d on the main window through its search field, then clicks `opener` there.
  void OpenAt(int d, ui::Control& opener) {
    User([&] { app->Form1->Edit7->UserType(std::to_string(d)); });
    Click(opener);
  }
  void Click(ui::Control& control) {
    User([&] { control.UserClick(); });
  }
  // The captions of any range of labels, or of a braced list of them.
  template <class Labels = std::initializer_list<const ui::Label*>>
  static std::vector<std::string> Captions(const Labels& labels) {
    std::vector<std::string> out;
    for (const ui::Label* label : labels) out.push_back(label->Caption);
    return out;
  }
  template <std::size_t N>
  static std::vector<ui::Color> FontColours(const std::array<ui::Label*, N>& labels) {
    std::vector<ui::Color> out;
    for (const ui::Label* label : labels) out.push_back(label->Font.Color);
    return out;
  }
  static std::vector<ui::Color> BoxColours(const DrawBrowserPanel& panel) {
    std::vector<ui::Color> out;
    for (const ui::Edit* box : panel.ViewerNumbers()) out.push_back(box->Color);
    return out;
  }
  // Names that two controls of a form share.
  static std::vector<std::string> RepeatedNames(const ui::Form& form) {
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    for (const ui::Control* c : form.AllControls()) {
      if (!seen.insert(c->Name).second) repeated.push_back(c->Name);
    }
    return repeated;
  }
  // The labels' captions as a report lists them: "a - b - c".
  static std::string Joined(std::initializer_list<const ui::Label*> labels) {
    std::string out;
    for (const ui::Label* label : labels) out += (out.empty() ? "" : " - ") + label->Caption;
    return out;
  }
  // The texts of the memorandum's first `count` slots.
  std::vector<std::string> MemoSlots(int count) const {
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k) texts.push_back(app->Form49->Slot(k)->Text());
    return texts;
  }
  // The maker's site, as the reports and the help name it.
  std::string Site() { return ReadWebAddresses(*app).MakerSiteUrl; }
  // The lines of the last report, as the print buffer holds them (the printer adds a line end).
  std::vector<std::string> PrintedLines() const {
    return services.printer.jobs.empty() ? std::vector<std::string>{} : app->Form21->Memo1->Lines.Lines();
  }
};

// `numbers` as texts.
inline std::vector<std::string> Texts(std::initializer_list<int> numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(std::to_string(n));
  return out;
}

}  // namespace methodstest
