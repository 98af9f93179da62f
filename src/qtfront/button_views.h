// Mirrors of buttons and check boxes: the user's click goes to the model, which decides the state.
#pragma once

#include <string>

#include "qtfront/control_view.h"
#include "ui/buttons.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qtfront {

// Button and BitBtn.
class ButtonView : public ControlView {
 public:
  ButtonView(FrontEnd& front, ui::Button& button);

 protected:
  void SyncOwn(bool all) override;
  QString FitText() const override;
  int FitOverhead() const override;
  Fill Background() const override { return Fill::None; }
  ui::Color BehindText() const override { return ui::clBtnFace; }
  std::string ToolTip() const override;

 private:
  // A button without caption shows the icon of its picture, and says what it does in its tooltip.
  bool PictureOnly() const;

  ui::Button& button_;
  QPushButton* pushButton_;
  std::string caption_;
  bool default_ = false;
  ui::BitBtnKind kind_ = ui::BitBtnKind::Custom;
  std::string glyph_;
  bool icon_ = false;
};

class SpeedButtonView : public ControlView {
 public:
  SpeedButtonView(FrontEnd& front, ui::SpeedButton& button);
  bool Graphic() const override { return true; }

 protected:
  void SyncOwn(bool all) override;
  QString FitText() const override;
  int FitOverhead() const override;
  Fill Background() const override { return Fill::Button; }
  std::string ToolTip() const override;
  // A flat button shows what lies beneath it, pressed or not; a raised one the button face.
  ui::Color BackgroundColor() const override;

 private:
  ui::SpeedButton& button_;
  QToolButton* toolButton_;
  std::string caption_;
  std::string glyph_;
  bool flat_ = false;
};

class CheckBoxView : public ControlView {
 public:
  CheckBoxView(FrontEnd& front, ui::CheckBox& box);

 protected:
  void SyncOwn(bool all) override;
  QString FitText() const override;
  int FitOverhead() const override;
  Fill Background() const override;

 private:
  ui::CheckBox& box_;
  QCheckBox* checkBox_;
  std::string caption_;
};

class RadioButtonView : public ControlView {
 public:
  RadioButtonView(FrontEnd& front, ui::RadioButton& button);

 protected:
  void SyncOwn(bool all) override;
  QString FitText() const override;
  int FitOverhead() const override;
  Fill Background() const override;

 private:
  ui::RadioButton& button_;
  QRadioButton* radio_;
  std::string caption_;
};

}  // namespace qtfront
