// The sestine window's choice of a built-in system: highlight, cost, enabled edits, guarantee picture.
#include "systems/sestine_systems_window.h"

#include "app/app.h"
#include "systems/sestine_catalogue.h"
#include "windowkit/window_parts.h"

std::vector<std::string> TForm60::NumberTexts() const {
  std::vector<std::string> texts;
  for (int i = 1; i <= 32; ++i) texts.push_back(NumberEdit(i)->Text());
  return texts;
}

bool& TForm60::SestineDeveloped() { return app_.state.documents.Developed(DocumentKind::SestineSystems); }

void TForm60::SystemClick(int k) {
  const auto info = systems::FindSestineSystem(k);
  if (!info) return;
  // The rows developed for another system never stay under this one's title and cost; an opened
  // file has set its own system before its choice.
  if (k != SelectedSystem && SestineLoading == 0) Memo1->Lines.Clear();
  ResetSystemChoice();
  SelectedSystem = k;
  ShowSystemCost();
  // A choice made from another window brings the system's own tab and guarantee into view.
  ShowTabOf(k);
  for (int i = 1; i <= info->v; ++i) {
    NumberEdit(i)->Enabled = true;
    NumberEdit(i)->Color = ui::clWindow;
  }
  SystemSizeText = SystemButton(k)->Caption;
  ValidateSestineNumbers();
  if (RandomFillPending == 1) {
    SpeedButton55->Click();
    RandomFillPending = 0;
  }
}

void TForm60::ResetSystemChoice() {
  for (int i = 9; i <= 32; ++i) {
    NumberEdit(i)->Enabled = false;
    NumberEdit(i)->Color = ui::clBtnFace;
  }
  for (int k = 1; k <= systems::kSestineSystemCount; ++k) {
    SystemButton(k)->Font.Color = ui::clWhite;
    SystemButton(k)->Font.Style = 0;
  }
}

void TForm60::ShowSystemCost() {
  const auto info = systems::FindSestineSystem(SelectedSystem);
  if (!info) return;
  SelectedSystemRows = info->r;
  SelectedSystemTitle = SystemButton(SelectedSystem)->Caption;
  SetShadowed(quale, quale2, "Sistema Selezionato: " + SelectedSystemTitle);
  // One euro a column, written as the shortest number: whole amounts carry no decimals.
  spesatot->Caption = ui::FloatToStr(SelectedSystemRows * 1.0);
  SystemButton(SelectedSystem)->Font.Color = ui::clYellow;
  SystemButton(SelectedSystem)->Font.Style = ui::fsBold;
}

void TForm60::ShowGuaranteeImage() {
  const int tab = PageControl1->ActivePageIndex();
  if (tab < 0 || tab > 2) return;
  garterno->Visible = tab == 0;
  garquaterna->Visible = tab == 1;
  garcinquina->Visible = tab == 2;
}

void TForm60::ShowTabOf(int k) {
  PageControl1->SetActivePageIndex(k <= 44 ? 0 : k <= 66 ? 1 : 2);
  ShowGuaranteeImage();
}

int TForm60::HighlightedSystem() const {
  for (int k = 1; k <= systems::kSestineSystemCount; ++k) {
    if (SystemButton(k)->Font.Color == ui::clYellow) return k;
  }
  return 0;
}

void TForm60::HighlightedSystemSize() {
  for (int k = 1; k <= systems::kSestineSystemCount; ++k) {
    if (SystemButton(k)->Font.Color == ui::clYellow) SystemNumberCount = systems::FindSestineSystem(k)->v;
  }
}
