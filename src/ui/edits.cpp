// Text-entry and list controls.
#include "ui/edits.h"

#include "ui/convert.h"

namespace ui {

// Keeps each control's text, lines or selection in step and decides which writes run its handlers.
// Edit runs its change action from the setters themselves; memos hang theirs on the change hook of
// their lines, so a direct write to Lines reaches it too. Combo and list boxes use that hook only
// to mend their index and flags, and leave the handlers to the User methods, which store the new
// state first.
Edit::Edit(Control* parent, std::string name) : Control(parent, std::move(name)) { Color = clWindow; }

void Edit::SetText(const std::string& text) {
  if (text == text_) return;
  // Stored before the action runs, so a handler reads the new text, and one that writes the same
  // text back stops at the check above.
  text_ = text;
  MarkChanged();
  // Called directly, the action lets its exception through to the writer; the new text stays
  // stored.
  if (ChangeErrorEndsWriter) {
    if (OnChange) OnChange();
    return;
  }
  NotifyChange(OnChange);
}

void Edit::SetTextEndingOnError(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  MarkChanged();
  if (OnChange) OnChange();
}

Memo::Memo(Control* parent, std::string name) : Control(parent, std::move(name)) {
  Color = clWindow;
  Lines.onChange = [this](Strings::Change) {
    MarkChanged();
    if (!quiet_) NotifyChange(OnChange);
  };
}

void Memo::ClearQuietly() {
  quiet_ = true;
  // Resets the flag also when Clear throws, else the memo's change action would stay silent.
  struct Restore {
    bool& flag;
    ~Restore() { flag = false; }
  } restore{quiet_};
  Lines.Clear();
}

void Memo::UserType(std::string_view text) {
  if (Lines.Text() == text) return;
  Lines.SetText(text);
}

RichEdit::RichEdit(Control* parent, std::string name) : Memo(parent, std::move(name)) {
  // Wraps the memo's hook, copied before it is replaced. The runs are dropped first, so the change
  // action already finds them gone.
  Lines.onChange = [this, base = Lines.onChange](Strings::Change change) {
    if (!appending_) {
      runs_.clear();
      lineOpen_ = false;
    }
    base(change);
  };
}

void RichEdit::AppendRun(std::string_view text, const ui::Font& font) {
  if (text.empty()) return;
  appending_ = true;
  std::size_t start = 0;
  // The bound includes the end, so a final line end leaves one last empty piece, which adds no
  // line. From a closed line, "a\nb" adds "a" and "b" and leaves "b" open; appending "c" then
  // gives "bc".
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (lineOpen_ && Lines.Count() > 0) {
      if (!piece.empty()) Lines.Put(Lines.Count() - 1, Lines[Lines.Count() - 1] + std::string(piece));
    } else if (!piece.empty() || end != std::string_view::npos) {
      Lines.Add(std::string(piece));
    }
    if (end == std::string_view::npos) {
      lineOpen_ = lineOpen_ || !piece.empty();
      break;
    }
    lineOpen_ = false;
    start = end + 1;
  }
  appending_ = false;
  runs_.push_back({std::string(text), font});
}

void Memo::UserMoveCaret(int selStart, int selLength) {
  SelStart = selStart;
  SelLength = selLength;
  if (OnCaretMove) OnCaretMove();
}

ComboBox::ComboBox(Control* parent, std::string name) : Control(parent, std::move(name)) {
  Color = clWindow;
  Items.onChange = [this](Strings::Change) {
    MarkChanged();
    if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
  };
}

void ComboBox::SetText(const std::string& text) {
  MarkChanged();
  text_ = text;
  itemIndex_ = Items.IndexOf(text);
}

void ComboBox::SetItemIndex(int index) {
  MarkChanged();
  if (index < 0 || index >= Items.Count()) {
    itemIndex_ = -1;
    // Without an index a drop-down list loses its text; the editable style keeps what it holds.
    if (Style == ComboStyle::DropDownList) text_.clear();
    return;
  }
  itemIndex_ = index;
  text_ = Items[index];
}

void ComboBox::UserType(const std::string& text) {
  if (Style == ComboStyle::DropDownList || text == text_) return;
  SetText(text);
  if (OnChange) OnChange();
}

void ComboBox::UserSelect(int index) {
  if (index < 0 || index >= Items.Count()) return;
  SetItemIndex(index);
  if (OnChange) OnChange();
  if (OnClick) OnClick();
}

ListBox::ListBox(Control* parent, std::string name) : Control(parent, std::move(name)) {
  Color = clWindow;
  Items.onChange = [this](Strings::Change) {
    MarkChanged();
    ItemsChanged();
  };
}

void ListBox::ItemsChanged() {
  // Flags don't move with their items: any change clears them all and fits their number to the
  // items, which the bounds checks on selected_ rely on.
  selected_.assign(static_cast<std::size_t>(Items.Count()), false);
  if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
}

void ListBox::SetItemIndex(int index) {
  MarkChanged();
  itemIndex_ = (index >= 0 && index < Items.Count()) ? index : -1;
  // With multiple selection only the index moves; the flags stay.
  if (!MultiSelect) {
    selected_.assign(static_cast<std::size_t>(Items.Count()), false);
    if (itemIndex_ >= 0) selected_[static_cast<std::size_t>(itemIndex_)] = true;
  }
}

bool ListBox::Selected(int index) const {
  if (index < 0 || index >= static_cast<int>(selected_.size())) {
    throw Error("List index out of bounds (" + std::to_string(index) + ")");
  }
  return selected_[static_cast<std::size_t>(index)];
}

void ListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= static_cast<int>(selected_.size())) {
    throw Error("List index out of bounds (" + std::to_string(index) + ")");
  }
  selected_[static_cast<std::size_t>(index)] = selected;
  MarkChanged();
}

int ListBox::SelCount() const {
  int n = 0;
  for (bool s : selected_) n += s ? 1 : 0;
  return n;
}

void ListBox::UserSelect(int index) {
  if (index < 0 || index >= Items.Count()) return;
  if (MultiSelect) {
    MarkChanged();
    itemIndex_ = index;
    selected_[static_cast<std::size_t>(index)] = !selected_[static_cast<std::size_t>(index)];
  } else {
    SetItemIndex(index);
  }
  if (OnClick) OnClick();
}

}  // namespace ui
