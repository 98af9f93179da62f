// Edits, memos, combo boxes and list boxes.
#include "qtfront/edit_views.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelection>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "qtfront/event_hook.h"
#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"
#include "qtfront/text_clusters.h"
#include "ui/strings.h"

namespace qtfront {

namespace {

// Carries state both ways between the model's text and list controls and the Qt widgets that show
// them. User signals are ignored while the front end is pushing; otherwise a handler reports to
// the model through UserAction, and where a copy of the shown state is kept, as for typed text, it
// is updated first so that the next sync finds nothing to rewrite. The other way, SyncOwn compares
// the model with those copies and writes the differences with the widget's own signals blocked.
// Text or items go in before the caret, selection or index, because those refer to them.
QStringList ToQStringList(const std::vector<std::string>& lines) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) out.append(Q(line));
  return out;
}

// Half of a surrogate pair would count as 3 here, so WidgetPosition takes whole pairs itself, as 4
// bytes. 0xE9 gives 2 and 0x20AC gives 3.
int Utf8Length(char16_t unit) { return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3; }

// The first offset from `at` on at which a character of `text` begins (its size past the last): found
// in the text's first units only, however long it is.
qsizetype CharacterEnd(const QString& text, qsizetype at) {
  // An offset at or beyond either end needs no search: -3 gives 0, and 12 in a text of 10 units
  // gives 10.
  if (at <= 0 || at >= text.size()) return std::clamp<qsizetype>(at, 0, text.size());
  // The window starts 16 units past `at` and doubles while no character starts in it at or after
  // `at`, so a very long cluster is still found; once it spans the text, the end is the answer.
  for (qsizetype window = at + 16;; window *= 2) {
    const std::vector<qsizetype> starts = CharacterStartsUpTo(text, window);
    const auto next = std::lower_bound(starts.begin(), starts.end(), at);
    if (next != starts.end()) return *next;
    if (window + 1 >= text.size()) return text.size();
  }
}

}  // namespace

// Cuts the optional tail off the mask, then translates the rest character by character and puts
// Qt's own tail, a semicolon and the blank, at the end. An empty mask gives an empty string, which
// means no mask to Qt.
QString QtInputMask(const std::string& editMask) {
  QString mask = Q(editMask);
  if (mask.isEmpty()) return {};
  QChar blank = QLatin1Char('_');
  // The program's mask may end in ";<save literals>;<blank>" or ";<save literals>".
  if (mask.size() >= 4 && mask[mask.size() - 2] == QLatin1Char(';') && mask[mask.size() - 4] == QLatin1Char(';')) {
    // "!99/99/0000;1;_" has 15 characters with semicolons at 11 and 13: the last character becomes
    // the blank, and chopping four leaves "!99/99/0000".
    blank = mask[mask.size() - 1];
    mask.chop(4);
  } else if (mask.size() >= 2 && mask[mask.size() - 2] == QLatin1Char(';') &&
             (mask.back() == QLatin1Char('0') || mask.back() == QLatin1Char('1'))) {
    // Here `_` stays the blank. Only 0 or 1 counts as the save flag, so a mask that merely ends in
    // a semicolon and some other character keeps both.
    mask.chop(2);
  }
  // Characters with a meaning in Qt's masks; the default branch escapes those that are plain
  // literals in the program's mask.
  const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
  QString out;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    switch (c.unicode()) {
      case '\\':
        // An escaped character is copied with its backslash and skipped, so it is not translated;
        // a lone backslash at the end is dropped.
        if (i + 1 < mask.size()) {
          out += QLatin1Char('\\');
          out += mask[++i];
        }
        break;
      case '!':  // the program's "keep leading blanks" has no Qt counterpart
        break;
      case '<':
        // "<>" ends case conversion, which Qt writes as "!"; a "<" alone turns on lower case in
        // both notations.
        if (i + 1 < mask.size() && mask[i + 1] == QLatin1Char('>')) {
          out += QLatin1Char('!');
          ++i;
        } else {
          out += QLatin1Char('<');
        }
        break;
      case '>':
        out += QLatin1Char('>');
        break;
      case 'L':
        out += QLatin1Char('A');
        break;
      case 'l':
        out += QLatin1Char('a');
        break;
      case 'A':
        out += QLatin1Char('N');
        break;
      case 'a':
        out += QLatin1Char('n');
        break;
      case 'C':
        out += QLatin1Char('X');
        break;
      case 'c':
        out += QLatin1Char('x');
        break;
      case '0':
        // The digits swap meaning: 0 is a required digit in the program's mask but an optional one
        // in Qt's, and 9 the reverse. So "99/0000" becomes "00/9999".
        out += QLatin1Char('9');
        break;
      case '9':
        out += QLatin1Char('0');
        break;
      case '#':
        out += QLatin1Char('#');
        break;
      case '_':
        out += QLatin1Char(' ');
        break;
      default:
        // A literal "D", say, goes out as "\D", since Qt would otherwise take it for a digit
        // position; "/" passes unchanged.
        if (qtSpecial.contains(c)) out += QLatin1Char('\\');
        out += c;
    }
  }
  return out + QLatin1Char(';') + blank;
}

// Counts the UTF-8 bytes before the position and adds one for each line break, which is two bytes
// in the model. In "a\nb", position 2 gives 2 + 1 = 3. Positions outside the text are clamped to
// its ends.
int ModelOffset(const QString& widgetText, int widgetPosition) {
  const QString prefix = widgetText.left(std::clamp<qsizetype>(widgetPosition, 0, widgetText.size()));
  return static_cast<int>(prefix.toUtf8().size() + prefix.count(QLatin1Char('\n')));
}

// The inverse of ModelOffset: walks the units, adding up model bytes until the offset is reached.
// An offset inside a character or between CR and LF lands after it: in "a\nb", both 2 and 3 give
// position 2. One past the end gives the text's size.
int WidgetPosition(const QString& widgetText, int modelOffset) {
  qsizetype i = 0;
  int bytes = 0;
  while (i < widgetText.size() && bytes < modelOffset) {
    const QChar c = widgetText[i];
    if (c == QLatin1Char('\n')) {
      bytes += 2;
    } else if (c.isHighSurrogate() && i + 1 < widgetText.size() && widgetText[i + 1].isLowSurrogate()) {
      bytes += 4;
      ++i;
    } else {
      bytes += Utf8Length(c.unicode());
    }
    ++i;
  }
  return static_cast<int>(i);
}

EditView::EditView(FrontEnd& front, ui::Edit& edit)
    : ControlView(front, edit), edit_(edit), mask_(dynamic_cast<ui::MaskEdit*>(&edit)), lineEdit_(new QLineEdit) {
  SetWidget(lineEdit_);
  RelayInputClicks(lineEdit_);
  // textEdited comes from the user's editing, not from setText. `text_` is set before the model
  // hears of it, so a sync that finds the same text in the model leaves the widget and its caret
  // alone.
  QObject::connect(lineEdit_, &QLineEdit::textEdited, lineEdit_, [this] {
    if (front_.Pushing()) return;
    text_ = ShownText();
    UserAction([this] { edit_.UserType(text_); });
  });
}

// A text wider than the edit is set condensed, as far as captions are, so that more of it shows.
QString EditView::FitText() const { return edit_.PasswordChar != 0 ? QString() : Q(edit_.Text()); }

// A long number shows at least its whole part and four decimals, as its first characters; a part that
// would end inside a character (a flag, a letter with its marks) takes the whole character.
QString EditView::MustShowText() const {
  const QString text = FitText();
  return text.left(CharacterEnd(text, LeastShownPart(text).size()));
}

// The width the text cannot use: the frame and two more pixels on each side, and one spare. A
// frame of 2 gives 2 * 4 + 1 = 9.
int EditView::FitOverhead() const {
  const int frame = lineEdit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  return 2 * (frame + 2) + 1;
}

std::string EditView::ShownText() const {
  if (editMask_.empty()) return S(lineEdit_->text());
  // A masked edit's text holds its literals, and a blank for every position not typed yet.
  const QString mask = QtInputMask(editMask_);
  QString shown = lineEdit_->displayText();
  // QtInputMask ends in its blank, so mask.back() is that character. With `_`, a half-typed
  // "12/__/____" reaches the model with spaces in the open positions.
  shown.replace(mask.back(), QLatin1Char(' '));
  return S(shown);
}

// The mask goes first because changing it affects the text and the length limit; `force` then has
// both written again even if they look unchanged.
void EditView::SyncOwn(bool all) {
  const QSignalBlocker block(lineEdit_);
  bool force = all;
  const std::string editMask = mask_ != nullptr ? mask_->EditMask : std::string();
  if (all || editMask_ != editMask) {
    editMask_ = editMask;
    lineEdit_->setInputMask(QtInputMask(editMask_));
    force = true;
  }
  // Zero or less means no limit of the program's own, and 32767 stands in for it.
  const int maxLength = edit_.MaxLength > 0 ? edit_.MaxLength : 32767;
  if (force || maxLength_ != maxLength) {
    maxLength_ = maxLength;
    // Under a mask the mask itself sets the length. When the mask is taken away, `force` brings
    // the code back here to restore the limit.
    if (editMask_.empty()) lineEdit_->setMaxLength(maxLength);
  }
  if (all || readOnly_ != edit_.ReadOnly) {
    readOnly_ = edit_.ReadOnly;
    lineEdit_->setReadOnly(readOnly_);
  }
  if (all || passwordChar_ != edit_.PasswordChar) {
    passwordChar_ = edit_.PasswordChar;
    lineEdit_->setEchoMode(passwordChar_ != 0 ? QLineEdit::Password : QLineEdit::Normal);
  }
  if (all || alignment_ != edit_.Alignment) {
    alignment_ = edit_.Alignment;
    lineEdit_->setAlignment(ToHorizontalAlignment(alignment_) | Qt::AlignVCenter);
  }
  if (force || text_ != edit_.Text()) {
    text_ = edit_.Text();
    if (!all) {
      // The font the new text needs goes first, on an empty edit: Qt lays a text out anew for a new font,
      // and a long one costs as much as its measuring (a second for 8,191 flags in a colour emoji font).
      lineEdit_->clear();
      FitFont();
    }
    lineEdit_->setText(Q(text_));
    SizeChanged();
    // A text written by the program shows from its start, as a native edit does, not scrolled to its end.
    if (!lineEdit_->hasFocus()) lineEdit_->setCursorPosition(0);
  }
}

MemoView::MemoView(FrontEnd& front, ui::Memo& memo)
    : ControlView(front, memo), memo_(memo), textEdit_(new QPlainTextEdit) {
  SetWidget(textEdit_);
  RelayInputClicks(textEdit_->viewport());
  QObject::connect(textEdit_, &QPlainTextEdit::textChanged, textEdit_, [this] { UserEdited(); });
  QObject::connect(textEdit_, &QPlainTextEdit::cursorPositionChanged, textEdit_, [this] { CaretMoved(); });
  QObject::connect(textEdit_, &QPlainTextEdit::selectionChanged, textEdit_, [this] { CaretMoved(); });
}

// `lines_` takes the typed text first, so PushLines later finds the model's lines equal and does
// not rewrite the widget under the user's caret. The model gets CR LF breaks: "a\nb" goes out as
// "a\r\nb".
void MemoView::UserEdited() {
  if (front_.Pushing()) return;
  const std::string text = S(textEdit_->toPlainText());
  lines_ = ui::SplitLines(text);
  std::string crlf;
  crlf.reserve(text.size() + lines_.size());
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  UserAction([this, &crlf] { memo_.UserType(crlf); });
}

// Two signals lead here, so a position already reported is dropped. The length is a difference of
// model offsets, because a break inside the selection counts two bytes there and one unit in the
// widget.
void MemoView::CaretMoved() {
  if (front_.Pushing()) return;
  const QTextCursor cursor = textEdit_->textCursor();
  const QString text = textEdit_->toPlainText();
  const int start = ModelOffset(text, cursor.selectionStart());
  const int length = ModelOffset(text, cursor.selectionEnd()) - start;
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  UserAction([this, start, length] { memo_.UserMoveCaret(start, length); });
}

bool MemoView::PushLines(bool whole) {
  const std::vector<std::string>& lines = memo_.Lines.Lines();
  if (!whole && lines == lines_) return false;
  // Only a pure addition qualifies: {"a"} growing to {"a", "b"} inserts "\nb". With no lines shown
  // before, the leading break would leave an empty first line, so that case rewrites the whole
  // text.
  const bool appended = !whole && lines.size() > lines_.size() &&
                        std::equal(lines_.begin(), lines_.end(), lines.begin()) && !lines_.empty();
  if (appended) {
    // Lines added at the end go in as a whole and the caret follows them, as the platform's memo does.
    std::string tail;
    for (std::size_t i = lines_.size(); i < lines.size(); ++i) {
      tail += '\n';
      tail += lines[i];
    }
    QTextCursor cursor(textEdit_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(Q(tail));
    textEdit_->moveCursor(QTextCursor::End);
    textEdit_->ensureCursorVisible();
  } else {
    textEdit_->setCurrentCharFormat(QTextCharFormat());  // else the new text takes the caret's format
    textEdit_->setPlainText(ToQStringList(lines).join(QLatin1Char('\n')));
  }
  lines_ = lines;
  return true;
}

// The text is pushed before the selection is placed, since offsets are converted against what the
// widget then holds. Blocked signals keep these writes from coming back through UserEdited and
// CaretMoved.
void MemoView::SyncOwn(bool all) {
  const QSignalBlocker block(textEdit_);
  if (all || readOnly_ != memo_.ReadOnly) {
    readOnly_ = memo_.ReadOnly;
    textEdit_->setReadOnly(readOnly_);
  }
  if (all || wordWrap_ != memo_.WordWrap) {
    wordWrap_ = memo_.WordWrap;
    textEdit_->setLineWrapMode(wordWrap_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }
  if (all || scrollBars_ != memo_.ScrollBars) {
    scrollBars_ = memo_.ScrollBars;
    const Qt::ScrollBarPolicy policy = scrollBars_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    textEdit_->setVerticalScrollBarPolicy(policy);
    textEdit_->setHorizontalScrollBarPolicy(policy);
  }
  if (all || alignment_ != memo_.Alignment) {
    alignment_ = memo_.Alignment;
    QTextOption option = textEdit_->document()->defaultTextOption();
    option.setAlignment(ToHorizontalAlignment(alignment_));
    textEdit_->document()->setDefaultTextOption(option);
  }
  bool pushed = false;
  if (all || revision_ != memo_.Lines.Revision()) {
    revision_ = memo_.Lines.Revision();
    pushed = PushText();
  }
  // True when the model's selection differs from the one last exchanged. It decides who wins after
  // new text: a selection the program set is applied, otherwise the widget's caret is adopted.
  const bool selectionSet = memo_.SelStart != selStart_ || memo_.SelLength != selLength_;
  if (pushed && !selectionSet) {
    // New text placed the caret; the model learns where.
    const QTextCursor cursor = textEdit_->textCursor();
    const QString text = textEdit_->toPlainText();
    selStart_ = memo_.SelStart = ModelOffset(text, cursor.selectionStart());
    selLength_ = memo_.SelLength = ModelOffset(text, cursor.selectionEnd()) - selStart_;
  } else if (all || selectionSet) {
    selStart_ = memo_.SelStart;
    selLength_ = memo_.SelLength;
    const QString text = textEdit_->toPlainText();
    QTextCursor cursor = textEdit_->textCursor();
    cursor.setPosition(WidgetPosition(text, selStart_));
    // The first setPosition drops the anchor at the start and this one moves the caret to the end.
    // A negative length selects nothing.
    cursor.setPosition(WidgetPosition(text, selStart_ + std::max(0, selLength_)), QTextCursor::KeepAnchor);
    textEdit_->setTextCursor(cursor);
  }
}

RichEditView::RichEditView(FrontEnd& front, ui::RichEdit& rich) : MemoView(front, rich), rich_(rich) {}

// With runs, the text is rebuilt from nothing, piece after piece with no separator added. Without
// them it falls back to PushLines, which rewrites everything if formatted pieces were showing,
// even when the lines are the same.
bool RichEditView::PushText() {
  if (rich_.Runs().empty()) {
    // Text that lost its pieces shows in the control's own font again.
    const bool whole = formatted_;
    formatted_ = false;
    return PushLines(whole);
  }
  formatted_ = true;
  textEdit_->clear();
  QTextCursor cursor(textEdit_->document());
  for (const ui::TextRun& run : rich_.Runs()) {
    QTextCharFormat format;
    format.setFont(ToQFont(run.font));
    format.setForeground(ToQColor(run.font.Color));
    cursor.insertText(Q(run.text), format);
  }
  // Kept in step so that a later plain push compares with what is really shown.
  lines_ = memo_.Lines.Lines();
  return true;
}

ComboBoxView::ComboBoxView(FrontEnd& front, ui::ComboBox& combo)
    : ControlView(front, combo), combo_(combo), comboBox_(new QComboBox) {
  SetWidget(comboBox_);
  // The items belong to the model, so Qt must not add typed text to the list when Enter is
  // pressed.
  comboBox_->setInsertPolicy(QComboBox::NoInsert);
  QObject::connect(comboBox_, &QComboBox::activated, comboBox_, [this](int index) {
    if (front_.Pushing()) return;
    index_ = index;
    text_ = S(comboBox_->itemText(index));
    UserAction([this, index] { combo_.UserSelect(index); });
  });
}

QString ComboBoxView::FitText() const { return Q(combo_.Text()); }

// Asks the style how much of the box is left for text once the arrow and frame are drawn. The
// minimum of 60 by 16 keeps the answer usable for a box not yet sized. A 100-pixel box with a
// 75-pixel field gives 25 + 5 = 30.
int ComboBoxView::FitOverhead() const {
  QStyleOptionComboBox option;
  option.initFrom(comboBox_);
  option.editable = comboBox_->isEditable();
  option.frame = comboBox_->hasFrame();
  option.rect = QRect(0, 0, std::max(comboBox_->width(), 60), std::max(comboBox_->height(), 16));
  const QRect field =
      comboBox_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, comboBox_);
  return option.rect.width() - field.width() + 2 * 2 + 1;
}

void ComboBoxView::MakeEditable(bool editable) {
  comboBox_->setEditable(editable);
  if (!editable) return;
  comboBox_->setCompleter(nullptr);  // the text is what the user typed, never a completion
  // Qt creates the line edit when the box turns editable and deletes it when it stops being so,
  // which is why this connection cannot be made in the constructor.
  QObject::connect(comboBox_->lineEdit(), &QLineEdit::textEdited, comboBox_, [this](const QString& text) {
    if (front_.Pushing()) return;
    text_ = S(text);
    UserAction([this] { combo_.UserType(text_); });
  });
}

// Each step can force the later ones: a change of style refills the items, and refilling clears
// the index and the text, so both are set again.
void ComboBoxView::SyncOwn(bool all) {
  const QSignalBlocker block(comboBox_);
  bool force = all;
  const bool editable = combo_.Style == ui::ComboStyle::DropDown;
  if (all || editable_ != editable) {
    editable_ = editable;
    MakeEditable(editable);
    force = true;
  }
  if (all || dropDownCount_ != combo_.DropDownCount) {
    dropDownCount_ = combo_.DropDownCount;
    comboBox_->setMaxVisibleItems(std::max(1, dropDownCount_));
  }
  if (force || revision_ != combo_.Items.Revision()) {
    revision_ = combo_.Items.Revision();
    comboBox_->clear();
    comboBox_->addItems(ToQStringList(combo_.Items.Lines()));
    force = true;
  }
  if (force || index_ != combo_.ItemIndex()) {
    index_ = combo_.ItemIndex();
    // The user's typing moves the model's index too: the text being typed and its caret stay put.
    const QString shown = comboBox_->currentText();
    const int caret = editable_ ? comboBox_->lineEdit()->cursorPosition() : 0;
    comboBox_->setCurrentIndex(index_);
    // setCurrentIndex replaces the edit's text with the item's, or empties it for -1. If "Ro" was
    // typed and matches no item, it is put back here with its caret.
    if (editable_ && S(shown) == combo_.Text()) {
      comboBox_->setEditText(shown);
      comboBox_->lineEdit()->setCursorPosition(caret);
    }
    // Records what the widget shows now, so the next block writes only if the model's text differs
    // or the write is forced.
    text_ = S(comboBox_->currentText());
    SizeChanged();
  }
  if (editable_ && (force || text_ != combo_.Text())) {
    text_ = combo_.Text();
    comboBox_->setEditText(Q(text_));
    SizeChanged();
    if (!comboBox_->hasFocus()) comboBox_->lineEdit()->setCursorPosition(0);
  }
}

ListBoxView::ListBoxView(FrontEnd& front, ui::ListBox& list)
    : ControlView(front, list), list_(list), listWidget_(new QListWidget) {
  SetWidget(listWidget_);
  RelayDoubleClicks(listWidget_->viewport());
  // A click reports its row on release, in single and multiple selection alike. The hook below
  // sets `afterDouble_` so that a double click does not choose twice.
  QObject::connect(listWidget_, &QListWidget::clicked, listWidget_, [this](const QModelIndex& index) {
    if (front_.Pushing() || !index.isValid() || afterDouble_) return;
    const int row = index.row();
    UserAction([this, row] { list_.UserSelect(row); });
  });
  // Moving through the list with the keys chooses too; a mouse press waits for its click.
  new EventHook(listWidget_->viewport(), [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) afterDouble_ = false;
    // The release that ends a double click is no new click.
    if (event->type() == QEvent::MouseButtonDblClick) afterDouble_ = true;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) mouseDown_ = true;
    if (event->type() == QEvent::MouseButtonRelease) mouseDown_ = false;
    // The hook only notes the button's state; false lets the event go on to the list.
    return false;
  });
  QObject::connect(listWidget_, &QListWidget::currentRowChanged, listWidget_, [this](int row) {
    // A press already changes the current row, so while the button is down the choice is left to
    // the click. In multiple selection, moving the current row chooses nothing.
    if (front_.Pushing() || row < 0 || list_.MultiSelect || mouseDown_) return;
    if (row == list_.ItemIndex()) return;
    UserAction([this, row] { list_.UserSelect(row); });
  });
}

void ListBoxView::SyncOwn(bool all) {
  const QSignalBlocker block(listWidget_);
  if (all || multi_ != list_.MultiSelect) {
    multi_ = list_.MultiSelect;
    listWidget_->setSelectionMode(multi_ ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  }
  bool changed = all;
  if (all || revision_ != list_.Items.Revision()) {
    revision_ = list_.Items.Revision();
    listWidget_->clear();
    listWidget_->addItems(ToQStringList(list_.Items.Lines()));
    changed = true;
  }
  const int count = list_.Items.Count();
  changed = changed || index_ != list_.ItemIndex() || static_cast<int>(selected_.size()) != count;
  // A size mismatch has already set `changed`, so this loop never indexes `selected_` beyond its
  // end.
  for (int i = 0; !changed && i < count; ++i) changed = selected_[static_cast<std::size_t>(i)] != list_.Selected(i);
  if (!changed) return;
  // Read before `index_` is overwritten: the list scrolls only when the index moved, not when just
  // the selection changed.
  const bool moved = index_ != list_.ItemIndex();
  index_ = list_.ItemIndex();
  selected_.assign(static_cast<std::size_t>(count), false);
  QItemSelection selection;
  for (int i = 0; i < count; ++i) {
    if (!list_.Selected(i)) continue;
    selected_[static_cast<std::size_t>(i)] = true;
    const QModelIndex index = listWidget_->model()->index(i, 0);
    selection.select(index, index);
  }
  QItemSelectionModel* model = listWidget_->selectionModel();
  model->select(selection, QItemSelectionModel::ClearAndSelect);
  // NoUpdate moves the current row without disturbing the selection set just above; a negative
  // index leaves no current row.
  model->setCurrentIndex(index_ >= 0 ? listWidget_->model()->index(index_, 0) : QModelIndex(),
                         QItemSelectionModel::NoUpdate);
  if (moved && index_ >= 0) listWidget_->scrollToItem(listWidget_->item(index_));
  listWidget_->viewport()->update();
}

}  // namespace qtfront
