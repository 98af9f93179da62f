// Mirrors of the text-entry and list controls: edits, masked edits, memos, combo boxes, list boxes.
// The user's typing and choosing go to the model; what the widget already shows is not written again.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "qtfront/control_view.h"
#include "ui/edits.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qtfront {

// The program's edit mask ("!99/99/0000;1;_") as Qt's input mask ("00/00/9999;_").
QString QtInputMask(const std::string& editMask);

// Caret positions: the model counts bytes of its UTF-8 text with CR LF line breaks, the widget
// counts UTF-16 units with LF.
int ModelOffset(const QString& widgetText, int widgetPosition);
int WidgetPosition(const QString& widgetText, int modelOffset);

// Edit and MaskEdit.
class EditView : public ControlView {
 public:
  EditView(FrontEnd& front, ui::Edit& edit);

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::Base; }
  QString FitText() const override;
  int FitOverhead() const override;
  QString MustShowText() const override;

 private:
  std::string ShownText() const;

  ui::Edit& edit_;
  ui::MaskEdit* mask_;
  QLineEdit* lineEdit_;
  std::string text_;
  std::string editMask_;
  int maxLength_ = -1;
  bool readOnly_ = false;
  char passwordChar_ = 0;
  ui::Alignment alignment_ = ui::Alignment::LeftJustify;
};

// Memo (and the plain text of a RichEdit).
class MemoView : public ControlView {
 public:
  MemoView(FrontEnd& front, ui::Memo& memo);

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::Base; }
  // Shows the model's lines when they changed; answers whether the widget's text was written.
  virtual bool PushText() { return PushLines(false); }
  // Writes the lines (all of them when `whole`, else only those added at the end where that is the change).
  bool PushLines(bool whole);

  ui::Memo& memo_;
  QPlainTextEdit* textEdit_;
  std::vector<std::string> lines_;  // the model's lines as the widget shows them

 private:
  void UserEdited();
  void CaretMoved();

  std::uint64_t revision_ = 0;
  int selStart_ = -1;
  int selLength_ = -1;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  bool scrollBars_ = false;
  ui::Alignment alignment_ = ui::Alignment::LeftJustify;
};

// A rich edit: text written in pieces of their own fonts shows each piece in its font and colour.
class RichEditView : public MemoView {
 public:
  RichEditView(FrontEnd& front, ui::RichEdit& rich);

 protected:
  bool PushText() override;

 private:
  ui::RichEdit& rich_;
  bool formatted_ = false;
};

class ComboBoxView : public ControlView {
 public:
  ComboBoxView(FrontEnd& front, ui::ComboBox& combo);

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::Base; }
  // A text wider than the box ("Ultima Estrazione") is set condensed, as captions are.
  QString FitText() const override;
  int FitOverhead() const override;

 private:
  void MakeEditable(bool editable);

  ui::ComboBox& combo_;
  QComboBox* comboBox_;
  std::uint64_t revision_ = 0;
  int index_ = -2;
  std::string text_;
  bool editable_ = false;
  int dropDownCount_ = 0;
};

class ListBoxView : public ControlView {
 public:
  ListBoxView(FrontEnd& front, ui::ListBox& list);

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::Base; }

 private:
  ui::ListBox& list_;
  QListWidget* listWidget_;
  std::uint64_t revision_ = 0;
  int index_ = -2;
  std::vector<bool> selected_;
  bool multi_ = false;
  bool mouseDown_ = false;
  bool afterDouble_ = false;
};

}  // namespace qtfront
