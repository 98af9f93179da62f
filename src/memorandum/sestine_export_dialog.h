// The memorandum's guarantee dialog: the selected numbers become the built-in sestine system of the
// chosen guarantee that takes exactly that many numbers.
#pragma once

#include <array>

#include "ui/ui.h"

class App;

class TForm52 : public ui::Form {
 public:
  explicit TForm52(App& app);

  ui::Image* Image1;
  ui::Panel* Panel8;
  ui::Label *Label44, *Label45;  // the title, white over a red shadow
  ui::CheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  ui::Label *t1, *t2, *q1, *q2, *c1, *c2;
  ui::BitBtn* BitBtn1;  // "OK"

  // Guarantee g: 0 terno, 1 quaterna, 2 cinquina.
  ui::CheckBox* GuaranteeBox(int g) const { return boxes_[static_cast<std::size_t>(g)]; }
  ui::Label* GuaranteeLabel(int g) const { return labels_[static_cast<std::size_t>(g)]; }

  // The memorandum's preparation: offers the guarantees that have a system of `count` numbers and
  // checks the first one offered.
  void OfferGuarantees(int count);
  void CheckBoxClick(int g);
  void LabelClick(int g);
  void BitBtn1Click();

 private:
  App& app_;
  std::array<ui::CheckBox*, 3> boxes_{};
  std::array<ui::Label*, 3> labels_{};
  std::array<ui::Label*, 3> shades_{};
};
