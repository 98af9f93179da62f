// Forms as top-level windows.
#include "qtfront/form_view.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "qtfront/front_end.h"
#include "qtfront/menu_mirror.h"
#include "qtfront/qt_style.h"
#include "qtfront/title_buttons.h"
#include "ui/displays.h"

namespace qtfront {

// The window: its close box and keys go to the form; the model decides whether it closes.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(FormView& view) : QWidget(nullptr, Qt::Window), view_(view) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    view_.UserClose();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!view_.UserKey(event->key())) QWidget::keyPressEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    view_.LayoutWindow();
    view_.WindowGeometryChanged();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    view_.WindowGeometryChanged();
  }
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) view_.WindowActivated();
  }

 private:
  FormView& view_;
};

namespace {

bool Fixed(const ui::Form& form) { return form.BorderStyle != ui::BorderStyle::Sizeable; }

// A modal form stays in front of its owner, even of one that stays on top.
Qt::WindowFlags FlagsOf(const ui::Form& form, bool modal) {
  Qt::WindowFlags flags = form.BorderStyle == ui::BorderStyle::ToolWindow ? Qt::Tool : Qt::Window;
  if (form.BorderStyle == ui::BorderStyle::None) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.CloseBox) flags |= Qt::WindowCloseButtonHint;
    if (form.BorderStyle == ui::BorderStyle::Sizeable || form.BorderStyle == ui::BorderStyle::Single) {
      if (form.MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
      if (form.MaximizeBox && !Fixed(form)) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (form.FormStyle == ui::FormStyle::StayOnTop || modal) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

// The program's windows give their outer size: the frame and title bar that its platform drew, and
// the menu bar below them. The client area is the designed size less that allowance, so the controls
// keep the room they were laid out in, without an empty strip below or beside them.
QSize FrameAllowance(const ui::Form& form) {
  constexpr int kCaption = 19;      // a title bar
  constexpr int kToolCaption = 15;  // the small title bar of a tool window
  constexpr int kSizingFrame = 4;   // each side of a window that can be resized
  constexpr int kFixedFrame = 3;    // each side of one that can't
  constexpr int kMenuBar = 19;
  QSize allowance;
  switch (form.BorderStyle) {
    case ui::BorderStyle::Sizeable:
      allowance = QSize(2 * kSizingFrame, kCaption + 2 * kSizingFrame);
      break;
    case ui::BorderStyle::Single:
    case ui::BorderStyle::Dialog:
      allowance = QSize(2 * kFixedFrame, kCaption + 2 * kFixedFrame);
      break;
    case ui::BorderStyle::ToolWindow:
      allowance = QSize(2 * kFixedFrame, kToolCaption + 2 * kFixedFrame);
      break;
    case ui::BorderStyle::None:
      break;
  }
  if (form.Menu != nullptr) allowance.rheight() += kMenuBar;
  return allowance;
}

bool ShownOnScreen(const ui::Control& control) {
  for (const ui::Control* c = &control; c != nullptr; c = c->Parent) {
    if (!c->Visible) return false;
  }
  return true;
}

}  // namespace

QSize ClientSizeOf(const ui::Form& form) {
  const QSize allowance = FrameAllowance(form);
  QSize client(form.Width - allowance.width(), form.Height - allowance.height());
  // Some windows give the size of their client area instead: their controls would not fit in the
  // room left by the frame. They get the room their controls need, with the margin they keep at the
  // left and top (a few pixels at most), up to the size they give.
  QRect used;
  for (const ui::Control* control : form.Children()) {
    if (!control->Visible || control->Align != ui::Align::None || control->Width <= 0 || control->Height <= 0) continue;
    // Backgrounds may reach to the outer edge, and captions size themselves: neither needs the room.
    if (dynamic_cast<const ui::Shape*>(control) != nullptr || dynamic_cast<const ui::Image*>(control) != nullptr ||
        dynamic_cast<const ui::Label*>(control) != nullptr) {
      continue;
    }
    used |= QRect(control->Left, control->Top, control->Width, control->Height);
  }
  if (!used.isEmpty()) {
    constexpr int kLargestMargin = 8;
    const int right = used.right() + 1 + std::clamp(used.left(), 0, kLargestMargin);
    const int bottom = used.bottom() + 1 + std::clamp(used.top(), 0, kLargestMargin);
    client = client.expandedTo(QSize(std::min(right, form.Width.Value()), std::min(bottom, form.Height.Value())));
  }
  return client.expandedTo(QSize(1, 1));
}

FormView::FormView(FrontEnd& front, ui::Form& form) : ControlView(front, form), form_(form) {}

FormView::~FormView() {
  // The widgets go first, while every view their signals may reach still exists.
  delete window_;
  window_ = nullptr;
}

QWidget* FormView::Window() const { return window_; }

void FormView::EnsureBuilt() {
  if (window_ != nullptr) return;
  window_ = new FormWindow(*this);
  window_->setObjectName(Q(form_.ClassName));
  SetWidget(new QWidget(window_));
  RelayClicks();
  BuildChildren();
}

void FormView::SyncPlacement(bool) {}

int FormView::MenuHeight() const { return menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0; }

void FormView::LayoutWindow() {
  if (window_ == nullptr || Widget() == nullptr) return;
  const int menuHeight = MenuHeight();
  if (menuBar_ != nullptr) menuBar_->setGeometry(0, 0, window_->width(), menuHeight);
  Widget()->setGeometry(0, menuHeight, window_->width(), std::max(0, window_->height() - menuHeight));
}

void FormView::SyncMenu() {
  if (form_.Menu == menuModel_) {
    if (menu_ != nullptr) menu_->Sync();
    return;
  }
  menu_.reset();
  if (menuBar_ != nullptr) menuBar_->deleteLater();
  menuBar_ = nullptr;
  menuModel_ = form_.Menu;
  if (menuModel_ != nullptr) {
    menuBar_ = new QMenuBar(window_);
    menuBar_->setNativeMenuBar(false);  // the menu belongs to its window, as on the program's platform
    menu_ = std::make_unique<MenuMirror>(front_, menuModel_->Items, menuBar_);
    menuBar_->show();
  }
  size_ = QSize();
  LayoutWindow();
}

void FormView::SyncContent() {
  EnsureBuilt();
  SyncTree(true);
  SyncMenu();
  if (!windowShown_) Widget()->resize(ClientSizeOf(form_));
}

void FormView::Sync() {
  if (!form_.Visible) {
    if (windowShown_) {
      windowShown_ = false;
      window_->hide();
      front_.WindowHidden(window_);
      if (!modal_) window_->setWindowModality(Qt::NonModal);
    }
    return;
  }
  EnsureBuilt();
  SyncTree();
  SyncMenu();
  SyncWindow();
  if (active_ != form_.ActiveControl) {
    active_ = form_.ActiveControl;
    ControlView* view = active_ != nullptr ? front_.FindView(*active_) : nullptr;
    if (view != nullptr && view->Widget() != nullptr) view->Widget()->setFocus(Qt::OtherFocusReason);
  }
}

void FormView::SyncWindow() {
  const bool first = flags_ < 0;
  if (first || caption_ != form_.Caption) {
    caption_ = form_.Caption;
    window_->setWindowTitle(PlainTitle(Q(caption_)));
  }
  const int flags = static_cast<int>(FlagsOf(form_, modal_));
  if (flags != flags_) {
    flags_ = flags;
    window_->setWindowFlags(Qt::WindowFlags(flags));  // this hides a shown window
    windowShown_ = false;
    size_ = QSize();
  }
  const QRect model(form_.Left, form_.Top, std::max(1, form_.Width.Value()), std::max(1, form_.Height.Value()));
  const QSize client = ClientSizeOf(form_);
  const QSize size(client.width(), client.height() + MenuHeight());
  if (size != size_) {
    size_ = size;
    if (Fixed(form_)) {
      window_->setFixedSize(size);
    } else {
      window_->setMinimumSize(0, 0);
      window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      window_->resize(size);
    }
    LayoutWindow();
  }
  if (!placed_) {
    placed_ = true;
    QPoint at = model.topLeft();
    if (form_.Position != ui::Position::Designed) {
      QRect area = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->availableGeometry()
                                                               : QRect(0, 0, 1024, 768);
      if (form_.Position == ui::Position::MainFormCenter) {
        FormView* main = front_.MainFormView();
        if (main != nullptr && main != this && main->windowShown_) area = main->window_->frameGeometry();
      }
      at = QPoint(area.x() + std::max(0, (area.width() - size.width()) / 2),
                  area.y() + std::max(0, (area.height() - size.height()) / 2));
    }
    window_->move(at);
  } else if (model.topLeft() != geometry_.topLeft()) {
    window_->move(model.topLeft());
  }
  geometry_ = model;
  if (!windowShown_) {
    const Qt::WindowModality modality = modal_ ? Qt::ApplicationModal : Qt::NonModal;
    if (window_->windowModality() != modality) window_->setWindowModality(modality);
    windowShown_ = true;
    AskForTitleButtons(*window_, form_);
    window_->show();
  }
  if (serial_ != form_.ShowSerial()) {
    serial_ = form_.ShowSerial();
    // A window opened again comes back as it was when minimized (maximized stays maximized).
    if (window_->isMinimized()) window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
    front_.WindowFronted(window_);
  }
}

void FormView::WindowActivated() { front_.WindowFronted(window_); }

void FormView::FocusMoved(ui::Control& control) {
  // The form learns it, and the view knows it is on screen: a sync must not give the focus back to the
  // control it left, as one may run while Qt is still moving it (the exit action of that control, run
  // as a click takes the focus away). A control the program has given the focus to since the last sync
  // keeps its claim: the next sync gives it the focus.
  if (form_.ActiveControl == active_) form_.ActiveControl = &control;
  active_ = &control;
}

void FormView::SetModal(bool modal) {
  modal_ = modal;
  if (window_ == nullptr) return;
  if (modal && windowShown_) {
    // Modality is set on a hidden window: the next sync shows it again, modal.
    windowShown_ = false;
    window_->hide();
  } else if (!modal && !windowShown_) {
    window_->setWindowModality(Qt::NonModal);
  }
}

void FormView::UserClose() {
  // While a handler runs, the close of a window whose work it stops is passed on at once.
  if (front_.Busy() && form_.OnCloseWhileBusy) {
    form_.OnCloseWhileBusy();
    return;
  }
  front_.UserEvent([this] { form_.UserClose(); });
}

ui::Button* FormView::FindButton(bool isDefault) const {
  for (ui::Control* control : form_.AllControls()) {
    auto* button = dynamic_cast<ui::Button*>(control);
    if (button == nullptr || !button->Enabled || !ShownOnScreen(*button)) continue;
    if (isDefault ? button->Default : button->Cancel) return button;
  }
  return nullptr;
}

bool FormView::UserKey(int key) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!enter && key != Qt::Key_Escape) return false;
  ui::Button* button = FindButton(enter);
  if (button == nullptr) return false;
  front_.UserEvent([button] { button->UserClick(); });
  return true;
}

void FormView::WindowGeometryChanged() {
  if (front_.Pushing() || !windowShown_ || window_ == nullptr || Widget() == nullptr) return;
  // The user moved or resized the window: the model learns it, and nothing is pushed back.
  const QRect frame = window_->frameGeometry();
  form_.Left = frame.x();
  form_.Top = frame.y();
  const QSize allowance = FrameAllowance(form_);
  form_.Width = Widget()->width() + allowance.width();
  form_.Height = Widget()->height() + allowance.height();
  geometry_ = QRect(form_.Left, form_.Top, std::max(1, form_.Width.Value()), std::max(1, form_.Height.Value()));
  size_ = window_->size();
}

}  // namespace qtfront
