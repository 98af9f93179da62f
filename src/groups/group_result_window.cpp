// The result windows of the group windows.
#include "groups/group_result_window.h"

#include <utility>

#include "app/app.h"
#include "groups/group_catalogue.h"
#include "groups/group_stats_window.h"
#include "windowkit/layout.h"
#include "windowkit/report.h"
#include "windowkit/window_parts.h"

// Builds a result window and passes its selectors back to the feature window that computes. A
// change here is copied into the selector of the same name there, and then that window's own
// button is clicked, so this class holds no computation. The feature window is looked up through a
// function at each use, not in the constructor. Memo1 is only read here, when the list is printed.
GroupResultWindow::GroupResultWindow(App& app, const std::string& className, const std::string& name, Kind kind,
                                     std::function<GroupStatsWindow&()> feature)
    : ui::Form(app.ctx, className, name), app_(app), kind_(std::move(kind)), feature_(std::move(feature)) {
  Caption = "Zandoria";
  SetBounds(0, 0, 470, 560);
  Position = ui::Position::ScreenCenter;
  FormStyle = ui::FormStyle::StayOnTop;

  auto* panel = Make<ui::Panel>(this, "Panel1", 8, 8, 446, kind_.ranking ? 96 : 72);
  panel->Color = ui::clGreen;
  auto caption = [&](const std::string& label, const std::string& text, int left, int top) {
    kit::MakeLabel(*this, panel, label, left, top, text, kit::MakeFont(8, ui::fsBold, ui::clWhite));
  };
  caption("Label1", kind_.panelCaption, 8, 8);
  caption("Label2", kind_.secondCaption, 8, 36);
  ComboBox10 = kit::MakeCombo(*this, panel, "ComboBox10", 190, 32, 90, {"Ritardo", "Sortite"}, "Ritardo");
  caption("Label3", "DI", 290, 36);
  ComboBox11 = kit::MakeCombo(*this, panel, "ComboBox11", 312, 32, 90, {"Tre", "Quattro"}, "Tre");
  ComboBox10->OnChange = [this] { ComboBox10Change(); };
  ComboBox11->OnChange = [this] { ComboBox11Change(); };
  if (kind_.ranking) {
    caption("Label4", "DEL GRUPPO:", 8, 66);
    std::vector<std::string> names;
    // A ranking window needs a catalogue with at least one group: the pointer is followed and
    // names.front() is taken unchecked.
    for (const auto& g : *kind_.catalogue) names.push_back(g.name);
    ComboBox12 = kit::MakeCombo(*this, panel, "ComboBox12", 190, 62, 212, names, names.front());
    ComboBox12->OnChange = [this] { ComboBox12Change(); };
  }
  ProgressBar1 = Make<ui::ProgressBar>(panel, "ProgressBar1", 8, panel->Height - 10, 430, 6);
  ProgressBar1->Smooth = true;
  ProgressBar1->Step = 1;

  // The list takes what the panel leaves and ends at 460 either way, above the buttons: it starts
  // at 112 in a ranking window and at 88 otherwise.
  const int top = panel->Top + panel->Height + 8;
  Memo1 = Make<ui::RichEdit>(this, "Memo1", 8, top, 446, 460 - top);
  Memo1->PlainText = false;
  Memo1->ReadOnly = true;
  Memo1->ScrollBars = true;
  Memo1->Alignment = ui::Alignment::Center;
  BitBtn6 = kit::MakeBitBtn(*this, this, "BitBtn6", 8, 470, 120, 30, "Stampa");
  BitBtn6->OnClick = [this] { BitBtn6Click(); };
  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 334, 470, 120, 30, "Chiudi");
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void GroupResultWindow::Rerun() {
  GroupStatsWindow& f = feature_();
  // ComboBox12 exists only in ranking windows, so its handler always ends in the first branch.
  if (kind_.ranking) {
    f.BitBtn6->Click();
  } else {
    f.BitBtn8->Click();
  }
}

void GroupResultWindow::ComboBox10Change() {
  feature_().ComboBox10->SetText(ComboBox10->Text() == "Ritardo" ? "Ritardo" : "Sortite");
  Rerun();
}

void GroupResultWindow::ComboBox11Change() {
  feature_().ComboBox11->SetText(ComboBox11->Text() == "Tre" ? "Tre" : "Quattro");
  Rerun();
}

void GroupResultWindow::ComboBox12Change() {
  GroupStatsWindow& f = feature_();
  f.ComboBox12->SetText(ComboBox12->Text());
  // The group has to be set first, so that the intervals are filled and the run started for the
  // new one.
  f.FillIntervals();
  Rerun();
}

void GroupResultWindow::BitBtn6Click() {
  const GroupStatsWindow& f = feature_();
  const std::string ruler = report::Ruler(report::kRulerWide);
  // This window has no range boxes, so the draw numbers are read from those of the feature window.
  std::vector<std::string> lines = {
      ruler, std::string(28, ' ') + Caption,
      ruler, "Dall'Estrazione Numero: " + f.ComboBox6->Text() + " All'Estrazione Numero: " + f.ComboBox7->Text(),
      "",    ""};
  // The list is copied line by line as plain strings, between the heading and the footer.
  for (int i = 0; i < Memo1->Lines.Count(); ++i) lines.push_back(Memo1->Lines[i]);
  for (int i = 0; i < 4; ++i) lines.emplace_back();
  lines.push_back(report::Footer(app_, kind_.footer));
  report::Print(app_, lines);
}
