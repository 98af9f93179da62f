// Text-entry and list controls: edit, masked edit, memo, rich edit, combo box, list box.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/font.h"
#include "ui/strings.h"

namespace ui {

// A one-line edit. Its change action runs whenever its text really changes, whether the user
// or code writes it; a write of the text it already holds runs nothing.
class Edit : public Control {
 public:
  Edit(Control* parent, std::string name);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // A write whose change-action error also ends the writer: for the writers whose action stops
  // when the field rejects their text.
  void SetTextEndingOnError(const std::string& text);
  // The user's typing (one keystroke or a paste): same rule, the error goes to the dispatcher.
  void UserType(const std::string& text) { SetText(text); }

  Watched<int> MaxLength{this, 0};  // 0: no limit
  Watched<bool> ReadOnly{this, false};
  Watched<char> PasswordChar{this, 0};
  Watched<ui::Alignment> Alignment{this, ui::Alignment::LeftJustify};
  std::function<void()> OnChange;
  // An error in the change action also ends whoever wrote the text, for the fields whose own window
  // says so; otherwise a write from code reports the error there and the writer goes on.
  bool ChangeErrorEndsWriter = false;

 private:
  std::string text_;
};

class MaskEdit : public Edit {
 public:
  using Edit::Edit;
  std::string EditMask;
};

// A multi-line edit. Its change action runs when code sets, clears, changes, adds, inserts or deletes
// lines; ClearQuietly is for the windows whose clearing runs none.
class Memo : public Control {
 public:
  Memo(Control* parent, std::string name);

  Strings Lines;
  std::string Text() const { return Lines.Text(); }
  void SetText(std::string_view text) { Lines.SetText(text); }
  // The user's editing: the whole text as it now stands.
  void UserType(std::string_view text);
  // Empties the text without running the change action.
  void ClearQuietly();

  Watched<bool> ReadOnly{this, false};
  Watched<bool> WordWrap{this, true};
  Watched<bool> ScrollBars{this, false};
  Watched<ui::Alignment> Alignment{this, ui::Alignment::LeftJustify};
  Watched<int> SelStart{this, 0};  // caret position in Text(), kept up to date by the front end
  Watched<int> SelLength{this, 0};
  std::function<void()> OnChange;
  // The user placed the caret or changed the selection (a click in the text, a key): the front end
  // calls UserMoveCaret with the new selection, which then runs this.
  std::function<void()> OnCaretMove;
  void UserMoveCaret(int selStart, int selLength);

 private:
  bool quiet_ = false;
};

// A piece of a rich edit's text in a font of its own; its text may hold line ends ("\n").
struct TextRun {
  std::string text;
  ui::Font font;
};

// A memo whose text may be written piece by piece in fonts of their own. The pieces, joined, are
// the text; any change of the lines other than AppendRun drops them and the text is shown in the
// control's Font.
class RichEdit : public Memo {
 public:
  RichEdit(Control* parent, std::string name);
  bool PlainText = true;

  const std::vector<TextRun>& Runs() const { return runs_; }
  // Inserts `text` at the end of the text in `font`; a line end in it starts a new line.
  void AppendRun(std::string_view text, const ui::Font& font);

 private:
  std::vector<TextRun> runs_;
  bool lineOpen_ = false;  // the last line takes the next piece
  bool appending_ = false;
};

enum class ComboStyle { DropDown, DropDownList };

// A combo box. Writing its text or index from code runs nothing; the user's choosing or typing
// runs its change action at every change.
class ComboBox : public Control {
 public:
  ComboBox(Control* parent, std::string name);

  Strings Items;
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  void UserType(const std::string& text);
  void UserSelect(int index);

  Watched<ComboStyle> Style{this, ComboStyle::DropDown};
  Watched<int> DropDownCount{this, 8};
  std::function<void()> OnChange;

 private:
  std::string text_;
  int itemIndex_ = -1;
};

// A list box; choosing an item runs its click action (user only).
class ListBox : public Control {
 public:
  ListBox(Control* parent, std::string name);

  Strings Items;
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  Watched<bool> MultiSelect{this, false};
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  void UserSelect(int index);

 private:
  void ItemsChanged();
  int itemIndex_ = -1;
  std::vector<bool> selected_;
};

}  // namespace ui
