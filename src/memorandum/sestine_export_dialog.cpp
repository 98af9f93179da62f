// The memorandum's guarantee dialog and its export to the sestine window.
#include "memorandum/sestine_export_dialog.h"

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "systems/sestine_entry.h"
#include "systems/sestine_systems_window.h"
#include "systems/source_back_link.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"
#include "windowkit/window_parts.h"

namespace {

// Lets the user choose one of three guarantees for the numbers selected in the memorandum and
// hands them to the sestine window. OfferGuarantees runs beforehand with the count of numbers and
// enables the boxes for which a built-in system exists; the click handlers keep at most one box
// ticked. OK reads the selection again, looks up the system for guarantee and count, then clears,
// fills and opens the sestine window and closes the memorandum. The index g, 0 to 2, ties together
// box, caption, shadow, guarantee class and sestine page.
constexpr ui::Color kOffered = ui::clWhite;
constexpr ui::Color kNotOffered = ui::clSilver;

// The guarantee class of box g: three, four or five numbers in one column.
int GuaranteeClass(int g) { return 3 + g; }

}  // namespace

// Only builds the controls; which guarantees can be used stays open until OfferGuarantees is
// called.
TForm52::TForm52(App& app) : ui::Form(app.ctx, "TForm52", "Form52"), app_(app) {
  Caption = "Brivento - MemoranduM";
  SetBounds(0, 0, 340, 230);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Dialog;
  MinimizeBox = false;
  MaximizeBox = false;
  Color = ui::clNavy;
  Image1 = Make<ui::Image>(this, "Image1", 0, 0, 340, 230);
  Image1->Align = ui::Align::Client;
  Image1->Picture = "memorandum_backdrop";
  Image1->Stretch = true;
  Panel8 = Make<ui::Panel>(this, "Panel8", 16, 14, 308, 196);
  Panel8->Color = ui::clOlive;
  Panel8->BevelInner = ui::Bevel::Lowered;
  auto [shade, top] = MakeShadowedCaption(*this, Panel8, "Label44", "Label45",
                                          "Scegli il tipo di Garanzia che Desideri", 6, 8, 294, 10, ui::clRed);
  // The white title lies above its red copy, one pixel up and left.
  top->Left = shade->Left - 1;
  top->Top = shade->Top - 1;
  Label44 = shade;
  Label45 = top;

  const char* captions[3] = {"Garanzia Terno", "Garanzia Quaterna", "Garanzia Cinquina"};
  const char* labelNames[3][2] = {{"t1", "t2"}, {"q1", "q2"}, {"c1", "c2"}};
  ui::Label** labelFields[3][2] = {{&t1, &t2}, {&q1, &q2}, {&c1, &c2}};
  ui::CheckBox** boxFields[3] = {&CheckBox1, &CheckBox2, &CheckBox3};
  for (int g = 0; g < 3; ++g) {
    const int y = 46 + g * 34;
    auto* box = Make<ui::CheckBox>(Panel8, "CheckBox" + std::to_string(g + 1), 60, y + 2, 17, 17);
    box->Color = ui::clOlive;
    box->OnClick = [this, g] { CheckBoxClick(g); };
    // The second name of each pair belongs to the shadow: for g = 0, t2 is the copy underneath and
    // t1 the caption on top.
    auto [labelShade, labelTop] =
        MakeShadowedCaption(*this, Panel8, labelNames[g][1], labelNames[g][0], captions[g], 84, y, 170, 10, ui::clBlue);
    labelShade->Alignment = ui::Alignment::LeftJustify;
    labelTop->Alignment = ui::Alignment::LeftJustify;
    labelTop->OnClick = [this, g] { LabelClick(g); };
    *labelFields[g][0] = labelTop;
    *labelFields[g][1] = labelShade;
    *boxFields[g] = box;
    boxes_[static_cast<std::size_t>(g)] = box;
    labels_[static_cast<std::size_t>(g)] = labelTop;
    shades_[static_cast<std::size_t>(g)] = labelShade;
  }
  BitBtn1 = kit::MakeBitBtn(*this, Panel8, "BitBtn1", 104, 152, 100, 30, "OK");
  BitBtn1->Kind = ui::BitBtnKind::Ok;
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm52::OfferGuarantees(int count) {
  for (int g = 0; g < 3; ++g) {
    ui::CheckBox& box = *GuaranteeBox(g);
    ui::Label& label = *GuaranteeLabel(g);
    // A system number of 0 means that no built-in system takes this count at this guarantee.
    const bool offered = systems::GuaranteeSystem(GuaranteeClass(g), count) != 0;
    box.Enabled = offered;
    label.Font.Color = offered ? kOffered : kNotOffered;
    label.Cursor = offered ? ui::Cursor::HandPoint : ui::Cursor::Default;
    // The caption and its shadow look as unavailable as the box.
    label.Enabled = offered;
    shades_[static_cast<std::size_t>(g)]->Enabled = offered;
    if (!offered) box.SetChecked(false);
  }
  // A second pass, because the first one offered can be picked only when the Enabled flags are
  // settled. With nothing offered no box is ticked, and OK then ends in the message.
  for (int g = 0; g < 3; ++g) {
    if (GuaranteeBox(g)->Enabled) {
      GuaranteeBox(g)->SetChecked(true);
      break;
    }
  }
}

void TForm52::CheckBoxClick(int g) {
  // Unticking a box leaves the others alone, so all three can end up clear; OK then ticks the
  // first one offered.
  if (!GuaranteeBox(g)->Checked()) return;
  for (int other = 0; other < 3; ++other) {
    if (other != g) GuaranteeBox(other)->SetChecked(false);
  }
}

void TForm52::LabelClick(int g) {
  ui::CheckBox& box = *GuaranteeBox(g);
  if (!box.Enabled) return;
  box.SetChecked(!box.Checked());
}

void TForm52::BitBtn1Click() {
  // Each number counts once, whatever cells it stands in.
  std::vector<int> numbers;
  // The order of first appearance is kept: 12, 40, 12 gives 12, 40 and a count of 2.
  for (int n : app_.state.memo.MemoSelection.Numbers()) {
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  }
  const int count = static_cast<int>(numbers.size());
  if (!GuaranteeBox(0)->Checked() && !GuaranteeBox(1)->Checked() && !GuaranteeBox(2)->Checked()) {
    for (int g = 0; g < 3; ++g) {
      if (GuaranteeBox(g)->Enabled) {
        GuaranteeBox(g)->SetChecked(true);
        break;
      }
    }
  }
  int guarantee = -1;
  for (int g = 0; g < 3 && guarantee < 0; ++g) {
    if (GuaranteeBox(g)->Checked()) guarantee = g;
  }
  // The lookup is repeated with the count of distinct numbers found now, which need not be the
  // count the boxes were offered for.
  const int system = guarantee < 0 ? 0 : systems::GuaranteeSystem(GuaranteeClass(guarantee), count);
  // Returning here leaves the dialog open for another choice and the sestine window untouched.
  if (system == 0) {
    ShowMessage(app_, "Attenzione: per " + std::to_string(count) +
                          " numeri selezionati non c'è un sistema in sestine con la garanzia scelta.");
    return;
  }

  TForm60& sestine = *app_.Form60;
  // Must precede the fill below, which writes only into cells without text.
  sestine.ClearSestineForm();
  sestine.SystemButton(system)->Click();
  sestine.garterno->Visible = guarantee == 0;
  sestine.garquaterna->Visible = guarantee == 1;
  sestine.garcinquina->Visible = guarantee == 2;
  // Each number takes the first free cell, so with all cells empty the k-th number lands in cell
  // k.
  for (int n : numbers) {
    for (int i = 1; i <= 32; ++i) {
      if (sestine.NumberEdit(i)->Text().empty()) {
        sestine.NumberEdit(i)->SetText(ui::IntToStr(n));
        break;
      }
    }
  }
  sestine.ShowSender(SenderKey("MemoranduM"));
  sestine.SetComputedAtDraw(app_.Form1->tot->Caption);
  sestine.PageControl1->SetActivePageIndex(guarantee);
  ModalResult = ui::mrOk;
  Close();
  app_.Form49->Close();
  sestine.Show();
  // Clicked last, when system, numbers and page are set and the window is shown.
  sestine.SpeedButton49->Click();
}
