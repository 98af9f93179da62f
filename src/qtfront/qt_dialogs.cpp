// Message boxes and questions.
#include "qtfront/qt_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "qtfront/event_hook.h"
#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"
#include "qtfront/text_clusters.h"
#include "ui/buttons.h"
#include "ui/form.h"

namespace qtfront {

namespace {

QMessageBox::Icon ToQtIcon(ui::MsgIcon icon) {
  switch (icon) {
    case ui::MsgIcon::Warning:
      return QMessageBox::Warning;
    case ui::MsgIcon::Error:
      return QMessageBox::Critical;
    case ui::MsgIcon::Question:
      return QMessageBox::Question;
    case ui::MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QString Caption(const std::string& caption) {
  return caption.empty() ? QApplication::applicationDisplayName() : Q(caption);
}

QWidget* Owner(FrontEnd* front) { return front != nullptr ? front->DialogOwner() : QApplication::activeWindow(); }

void Closed(FrontEnd* front, QWidget* owner) {
  if (front != nullptr) front->DialogClosed(owner);
}

// Qt's layout takes a text in pieces of 4,096 units, and a character that lies across the end of a
// piece shows broken (a flag as two letters, a surrogate pair as two boxes): zero-width spaces, which
// show as nothing, move such a character to the start of the next piece.
QString WholeAcrossPieces(const QString& text) {
  constexpr qsizetype kPiece = 4096;
  if (text.size() <= kPiece) return text;
  const std::vector<qsizetype> starts = CharacterStarts(text);
  QString out;
  out.reserve(text.size() + text.size() / kPiece * 8);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const qsizetype from = starts[i];
    const qsizetype length = (i + 1 < starts.size() ? starts[i + 1] : text.size()) - from;
    const qsizetype end = (out.size() / kPiece + 1) * kPiece;
    if (out.size() + length > end && length < kPiece) out += QString(end - out.size(), QChar(0x200B));
    out += QStringView(text).sliced(from, length);
  }
  return out;
}

}  // namespace

// The plain text of a message box, laid out as seldom as can be: Qt's own label lays its text out anew
// each time the box asks for its size at some width, dozens of times as a box opens (and twice as
// often once the text is selectable), and a colour emoji font makes each layout of an emoji a hundred
// times slower than a letter's. This one shapes its text once, and lays it out once for each width.
class BoxLabel : public QLabel {
 public:
  explicit BoxLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(true);
  }

  void Show(const QString& text) {
    setText(text);
    Forget();
  }

  bool hasHeightForWidth() const override { return true; }

  int heightForWidth(int width) const override {
    const QMargins margins = contentsMargins();
    const int inside = std::max(1, width - margins.left() - margins.right());
    const auto known = heights_.find(inside);
    const int height = known != heights_.end() ? known->second : LayOut(inside).height;
    if (known == heights_.end()) heights_[inside] = height;
    return height + margins.top() + margins.bottom();
  }

  // As wide as the text on its lines, or, when that is wider than a message box likes to grow (half
  // the screen, 500 pixels at most), as wide as that or as its widest word: then Qt lets the box
  // grow to its limit, and the text wraps inside words too.
  QSize minimumSizeHint() const override {
    Measure();
    const QMargins margins = contentsMargins();
    const int width = (natural_ <= soft_ ? natural_ : std::max(soft_, narrowest_)) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) Forget();
    QLabel::changeEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    const QRect room = contentsRect();
    const int height = LayOut(std::max(1, room.width())).height;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int top = (alignment() & Qt::AlignVCenter) != 0 ? std::max(0, (room.height() - height) / 2) : 0;
    shaped_->draw(&painter, QPointF(room.left(), room.top() + top));
  }

 private:
  struct Extent {
    int width = 0;  // of the widest line
    int height = 0;
  };

  void Forget() {
    shaped_.reset();
    heights_.clear();
    updateGeometry();
    update();
  }

  // The text shaped in the label's font; a line ends where the message's lines end.
  QTextLayout& Shaped() const {
    if (shaped_ != nullptr) return *shaped_;
    QString lines = text();
    lines.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    hardLines_ = 1;
    for (QChar& c : lines) {
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) c = QChar::LineSeparator;
      if (c == QChar::LineSeparator) ++hardLines_;
    }
    shaped_ = std::make_unique<QTextLayout>(WholeAcrossPieces(lines), font(), this);
    shaped_->setCacheEnabled(true);  // or the shaping would go at the end of each layout
    measured_ = false;
    return *shaped_;
  }

  Extent Lines(int width, QTextOption::WrapMode wrap) const {
    QTextLayout& layout = Shaped();
    QTextOption option = layout.textOption();
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    qreal y = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      y += line.height();
      widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(y))};
  }

  // The text laid out at `width`, wrapped between words, or inside a word wider than that.
  Extent LayOut(int width) const {
    Measure();
    if (width >= from_ && width <= to_) return laidOut_;
    laidOut_ = Lines(width, width < narrowest_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    from_ = width;
    to_ = width;
    return laidOut_;
  }

  // One layout, at the width a box likes to grow to, tells whether the text's lines fit in it as they
  // are, and how wide its widest word is.
  void Measure() const {
    Shaped();
    if (measured_) return;
    measured_ = true;
    soft_ = std::max(1, std::min(screen()->availableGeometry().width() / 2, 500));
    laidOut_ = Lines(soft_, QTextOption::WordWrap);
    narrowest_ = static_cast<int>(std::ceil(shaped_->minimumWidth()));
    const bool asTheyAre = shaped_->lineCount() == hardLines_ && laidOut_.width <= soft_;
    natural_ = asTheyAre ? laidOut_.width : std::numeric_limits<int>::max();
    // Lines that need no wrap stay as they are at every width they fit in.
    from_ = asTheyAre ? laidOut_.width : (narrowest_ <= soft_ ? soft_ : -1);
    to_ = asTheyAre ? std::numeric_limits<int>::max() : from_;
  }

  mutable std::unique_ptr<QTextLayout> shaped_;
  mutable qsizetype hardLines_ = 1;
  mutable std::map<int, int> heights_;  // by the width inside the margins
  mutable bool measured_ = false;
  mutable int soft_ = 500;
  mutable int natural_ = 0;    // of the widest line unwrapped, if it fits in soft_
  mutable int narrowest_ = 0;  // the widest word
  mutable Extent laidOut_;     // the lines as laid out now, right for the widths from_ to to_
  mutable int from_ = -1;
  mutable int to_ = -1;
};

MessageBox::MessageBox(Icon icon, const QString& title, const QString& message, QWidget* parent)
    : QMessageBox(icon, PlainTitle(title), QString(), NoButton, parent), message_(message) {
  // A message may quote what the user typed, or name a file: never read as markup.
  setTextFormat(Qt::PlainText);
  // The label takes the place of Qt's, which keeps the text for Ctrl+C and for screen readers.
  auto* own = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(layout());
  const int at = own != nullptr && grid != nullptr ? grid->indexOf(own) : -1;
  if (at >= 0) {
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    label_ = new BoxLabel(this);
    label_->setAlignment(own->alignment());
    label_->setContentsMargins(own->contentsMargins());
    label_->setSizePolicy(own->sizePolicy());
    grid->removeWidget(own);
    own->hide();
    own->setObjectName(QStringLiteral("qt_msgbox_label_unshown"));
    label_->setObjectName(QStringLiteral("qt_msgbox_label"));
    grid->addWidget(label_, row, column, rows, columns);
  }
  ShowText(BoxText(message));
}

void MessageBox::ShowText(const QString& text) {
  if (label_ != nullptr) label_->Show(text);
  setText(text);
}

void MessageBox::setVisible(bool visible) {
  // A box first shown is laid out at Qt's first guess of a window's size before it takes its own:
  // taking its own first spares a layout of the text at a width it never has.
  if (visible && !isVisible() && !testAttribute(Qt::WA_Resized) && layout() != nullptr) {
    const int width = sizeHint().width();
    resize(width, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height());
  }
  QMessageBox::setVisible(visible);
}

bool MessageBox::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  if (event->type() == QEvent::LayoutRequest && isVisible()) FitWidth();  // Qt fitted the box again
  return handled;
}

void MessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // Qt fits the box to its text here
  FitWidth();
  const QRect room = screen()->availableGeometry();
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  // Four fifths of the screen's height at most, frame and title bar included.
  const int tallest = room.height() * 4 / 5 - frame.top() - frame.bottom();
  bool cut = false;
  for (qsizetype rows = kMostBoxRows; height() > tallest && rows > 3; cut = true) {
    // The text's height goes with its rows: as many as the room left for it holds, if that is fewer,
    // and one less, for the cut lines don't quite keep to that.
    qsizetype fitting = rows;
    if (label_ != nullptr) {
      const int text = std::max(1, label_->heightForWidth(label_->width()));
      fitting = rows * std::max(1, tallest - (height() - text)) / text - 1;
    }
    rows = std::max<qsizetype>(3, std::min(rows * 3 / 4, fitting));
    ShowText(BoxText(message_, rows));  // and Qt fits the box again
    FitWidth();
  }
  // Qt placed the box for its first size.
  const QRect placed = frameGeometry();
  if (cut || !room.contains(placed)) {
    move(room.x() + (room.width() - placed.width()) / 2, room.y() + (room.height() - placed.height()) / 2);
  }
}

void MessageBox::FitWidth() {
  // On a screen up to 1024 pixels wide Qt lets a box whose text finds no place to wrap (a letter
  // carrying hundreds of accents, a long stretch of flags) grow as wide as the screen, frame left out:
  // such a box gives up the frame's width, and takes the height its text needs at that width.
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const int widest = screen()->availableGeometry().width() - frame.left() - frame.right();
  if (width() <= widest) return;
  QLayout* grid = layout();
  setFixedSize(widest,
               grid->hasHeightForWidth() ? grid->totalHeightForWidth(widest) : grid->totalMinimumSize().height());
}

void KeepInFront(QWidget& dialog) {
  // Above its owner, and above the windows that stay on top, or the program would seem frozen.
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.setWindowModality(Qt::ApplicationModal);
}

void QtDialogs::Message(const std::string& text, const std::string& caption, ui::MsgIcon icon) {
  if (front_ != nullptr) front_->Sync();
  QWidget* owner = Owner(front_);
  MessageBox box(ToQtIcon(icon), Caption(caption), Q(text), owner);
  KeepInFront(box);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
  Closed(front_, owner);
}

ui::Answer QtDialogs::Question(const std::string& text, const std::string& caption) {
  if (front_ != nullptr) front_->Sync();
  QWidget* owner = Owner(front_);
  MessageBox box(QMessageBox::Question, Caption(caption), Q(text), owner);
  KeepInFront(box);
  QPushButton* yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  // The box keeps its close button (an escape button exists), but closing or Escape is no answer.
  box.setEscapeButton(no);
  new EventHook(&box, [&box](QEvent* event) {
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (!escape && event->type() != QEvent::Close) return false;
    box.done(QDialog::Rejected);
    return true;
  });
  box.exec();
  Closed(front_, owner);
  if (box.clickedButton() == yes) return ui::Answer::Yes;
  if (box.clickedButton() == no) return ui::Answer::No;
  return ui::Answer::Closed;
}

void QtDialogs::RunModal(ui::Form& form) {
  if (front_ == nullptr) {
    form.ModalResult = ui::mrCancel;
    return;
  }
  front_->RunModal(form);
}

}  // namespace qtfront
