// The front end: sync after events, modal runs, user input through the dispatcher.
#include "qtfront/front_end.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "qtfront/form_view.h"
#include "qtfront/picture_set.h"
#include "qtfront/timer_view.h"
#include "ui/context.h"
#include "ui/displays.h"
#include "ui/form.h"

namespace qtfront {

namespace {

class InputWatch : public QObject {
 public:
  explicit InputWatch(std::function<bool(QObject*, QEvent*)> watch) : watch_(std::move(watch)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::KeyPress) && watched->isWidgetType()) {
      watch_(watched, event);
    }
    return false;
  }

 private:
  std::function<bool(QObject*, QEvent*)> watch_;
};

// The program's virtual key code of a Qt key; 0 for the keys no window tests for.
int VirtualKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ui::KeyReturn;
    case Qt::Key_Escape:
      return ui::KeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return ui::KeyTab;
    case Qt::Key_Backspace:
      return ui::KeyBack;
    case Qt::Key_Delete:
      return ui::KeyDelete;
    case Qt::Key_Space:
      return ui::KeySpace;
    case Qt::Key_Left:
      return ui::KeyLeft;
    case Qt::Key_Up:
      return ui::KeyUp;
    case Qt::Key_Right:
      return ui::KeyRight;
    case Qt::Key_Down:
      return ui::KeyDown;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Insert:
      return 45;
    default:
      return 0;
  }
}

// Focus that comes and goes with the window (another window activated, a menu or box opened) is no
// move between the form's controls.
bool WindowFocusReason(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

class FrontEnd::PushScope {
 public:
  explicit PushScope(FrontEnd& front) : front_(front) { ++front_.pushing_; }
  ~PushScope() { --front_.pushing_; }
  PushScope(const PushScope&) = delete;
  PushScope& operator=(const PushScope&) = delete;

 private:
  FrontEnd& front_;
};

FrontEnd::FrontEnd(ui::Context& context) : ctx(context), pictures_(std::make_unique<PictureSet>()) {
  onTerminated = [] { QCoreApplication::exit(0); };
  AdoptNewForms();
  // Timers tick whether or not their window was ever shown.
  for (ui::Form* form : ctx.forms) {
    for (ui::Control* control : form->AllControls()) {
      if (auto* timer = dynamic_cast<ui::Timer*>(control)) EnsureTimer(*timer);
    }
  }
  ctx.afterEvent = [this] { AfterEvent(); };
  ctx.onRepaint = [this] { Repaint(); };
  ctx.onPollInput = [this] { PollInput(); };
  focusWatch_ =
      QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) { FocusMoved(now); });
  inputWatch_ =
      std::make_unique<InputWatch>([this](QObject* watched, QEvent* event) { return WatchInput(watched, event); });
  qApp->installEventFilter(inputWatch_.get());
}

FrontEnd::~FrontEnd() {
  tearingDown_ = true;
  QObject::disconnect(focusWatch_);
  if (inputWatch_ != nullptr) qApp->removeEventFilter(inputWatch_.get());
  ctx.afterEvent = nullptr;
  ctx.onRepaint = nullptr;
  ctx.onPollInput = nullptr;
  forms_.clear();
  timers_.clear();
  entered_.clear();
  views_.clear();
  widgetViews_.clear();
}

void FrontEnd::FocusMoved(QWidget* now) {
  if (tearingDown_) return;
  // Also while the widgets are written: a focused widget disabled or hidden there passes the focus on.
  ui::Control* control = OwnerControl(now);
  if (control == nullptr) return;
  if (auto* form = dynamic_cast<FormView*>(FindView(control->OwnerForm()))) form->FocusMoved(*control);
}

ui::Control* FrontEnd::OwnerControl(const QWidget* widget) const {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    auto it = widgetViews_.find(widget);
    if (it == widgetViews_.end()) continue;
    ui::Control* control = &it->second->Model();
    return dynamic_cast<ui::Form*>(control) == nullptr ? control : nullptr;
  }
  return nullptr;
}

bool FrontEnd::WatchInput(QObject* watched, QEvent* event) {
  if (tearingDown_) return false;
  auto* widget = static_cast<QWidget*>(watched);
  ui::Control* control = OwnerControl(widget);
  if (control == nullptr) return false;
  switch (event->type()) {
    case QEvent::FocusIn: {
      // A window getting the focus back gives it to the control that had it: no new entry.
      ui::Control*& entered = entered_[&control->OwnerForm()];
      if (entered == control) break;
      entered = control;
      if (pushing_ > 0 || static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) break;
      UserEvent([control] { control->UserEnter(); });
      break;
    }
    case QEvent::FocusOut: {
      if (pushing_ > 0 || WindowFocusReason(static_cast<QFocusEvent*>(event)->reason())) break;
      // Focus moving between the parts of one control stays within it.
      if (OwnerControl(QApplication::focusWidget()) == control) break;
      ui::Control*& entered = entered_[&control->OwnerForm()];
      if (entered == control) entered = nullptr;
      UserEvent([control] { control->UserExit(); });
      break;
    }
    case QEvent::KeyPress: {
      // Only where the key arrives: a key the widget passes on to its parents is no key of theirs.
      if (pushing_ > 0 || widget != QApplication::focusWidget()) break;
      const int key = VirtualKey(static_cast<QKeyEvent*>(event)->key());
      if (key != 0) UserEvent([control, key] { control->UserKeyDown(key); });
      break;
    }
    default:
      break;
  }
  return false;
}

ControlView* FrontEnd::FindView(const ui::Control& control) const {
  auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second;
}

void FrontEnd::EnsureTimer(ui::Timer& timer) {
  if (timers_.find(&timer) == timers_.end()) timers_.emplace(&timer, std::make_unique<TimerView>(*this, timer));
}

void FrontEnd::AdoptNewForms() {
  for (; adopted_ < ctx.forms.size(); ++adopted_) {
    ui::Form* form = ctx.forms[adopted_];
    const bool known =
        std::any_of(forms_.begin(), forms_.end(), [form](const auto& view) { return &view->Form() == form; });
    if (!known) forms_.push_back(std::make_unique<FormView>(*this, *form));
  }
}

FormView& FrontEnd::ViewOf(ui::Form& form) {
  AdoptNewForms();
  for (auto& view : forms_) {
    if (&view->Form() == &form) return *view;
  }
  // A form of another context: kept too, so its window lives as long as the front end.
  forms_.push_back(std::make_unique<FormView>(*this, form));
  return *forms_.back();
}

QWidget* FrontEnd::DialogOwner() {
  if (!modal_.empty()) {
    QWidget* window = WindowOf(*modal_.back().form);
    if (window != nullptr && window->isVisible()) return window;
  }
  // The window the user works in, also when none is active at this moment (the focus has not come
  // back yet from a box that just closed, or goes to a window the program has just shown): window
  // managers raise a dialog's owner with it, and give the focus back to the owner when it closes.
  if (QWidget* front = FrontWindow()) return front;
  // A box belongs to a window that stays on top when one is shown: window managers keep a box above
  // the window it belongs to, and a window that stays on top would hide a box of another.
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return active;
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    QWidget* window = (*it)->Window();
    if (window != nullptr && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      return window;
    }
  }
  if (active != nullptr) return active;
  FormView* main = MainFormView();
  return main != nullptr && main->Window() != nullptr && main->Window()->isVisible() ? main->Window() : nullptr;
}

QWidget* FrontEnd::FrontWindow() const {
  for (auto it = fronts_.rbegin(); it != fronts_.rend(); ++it) {
    if (*it != nullptr && (*it)->isVisible()) return *it;
  }
  return nullptr;
}

void FrontEnd::WindowFronted(QWidget* window) {
  if (tearingDown_ || window == nullptr) return;
  fronts_.erase(std::remove(fronts_.begin(), fronts_.end(), window), fronts_.end());
  fronts_.erase(std::remove(fronts_.begin(), fronts_.end(), nullptr), fronts_.end());
  fronts_.emplace_back(window);
}

void FrontEnd::WindowHidden(QWidget* window) {
  if (tearingDown_ || window == nullptr) return;
  if (!fronts_.empty() && fronts_.back() == window) frontHidden_ = true;
  fronts_.erase(std::remove(fronts_.begin(), fronts_.end(), window), fronts_.end());
}

void FrontEnd::BringToFront(QWidget* window) {
  if (window == nullptr || !window->isVisible()) return;
  window->raise();
  window->activateWindow();
  WindowFronted(window);
}

void FrontEnd::DialogClosed(QWidget* owner) {
  if (tearingDown_) return;
  BringToFront(owner != nullptr && owner->isVisible() ? owner : FrontWindow());
}

FormView* FrontEnd::MainFormView() { return ctx.mainForm != nullptr ? &ViewOf(*ctx.mainForm) : nullptr; }

QWidget* FrontEnd::WindowOf(ui::Form& form) {
  FormView& view = ViewOf(form);
  view.EnsureBuilt();
  return view.Window();
}

QWidget* FrontEnd::ContentOf(ui::Form& form) {
  FormView& view = ViewOf(form);
  view.EnsureBuilt();
  return view.Widget();
}

QWidget* FrontEnd::WidgetOf(ui::Control& control) {
  ViewOf(control.OwnerForm()).EnsureBuilt();
  ControlView* view = FindView(control);
  return view != nullptr ? view->Widget() : nullptr;
}

void FrontEnd::Sync() {
  if (tearingDown_) return;
  const PushScope pushing(*this);
  ++syncCount_;
  AdoptNewForms();
  frontHidden_ = false;
  for (auto& form : forms_) form->Sync();
  for (auto& [timer, view] : timers_) view->Sync();
  // The program hid the window in front (a dialog ended, the notepad saved): the window that was in
  // front before it, the one that asked, comes back rather than whatever the window manager picks.
  if (frontHidden_) {
    frontHidden_ = false;
    BringToFront(FrontWindow());
  }
}

void FrontEnd::SyncForPrint(ui::Form& form) {
  if (tearingDown_) return;
  const PushScope pushing(*this);
  ViewOf(form).SyncContent();
}

void FrontEnd::Repaint() {
  if (tearingDown_) return;
  Sync();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {

// Swallows the user's keys, clicks and wheel while installed; a window's close passes.
class DropUserInput : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::InputMethod:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

void FrontEnd::PollInput() {
  if (tearingDown_) return;
  Sync();
  DropUserInput filter;
  qApp->installEventFilter(&filter);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  qApp->removeEventFilter(&filter);
}

int FrontEnd::IdleDepth() const { return modal_.empty() ? 0 : modal_.back().depth; }

bool FrontEnd::Busy() const { return tearingDown_ || pushing_ > 0 || ctx.Depth() != IdleDepth(); }

bool FrontEnd::UserEvent(const std::function<void()>& action) {
  // A handler is running (its message box or repaint lets Qt deliver events): the program's
  // handlers never interleave, so the action is dropped.
  if (Busy()) return false;
  ctx.Dispatch(action);
  return true;
}

void FrontEnd::AfterEvent() {
  // An event dispatched inside a running handler leaves the sync to the outer one.
  if (tearingDown_ || ctx.Depth() != IdleDepth()) return;
  Sync();
  EndModalRunsThatAreDone();
  if (ctx.Terminated() && !terminationReported_) {
    terminationReported_ = true;
    for (ModalRun& run : modal_) run.loop->exit();
    if (onTerminated) onTerminated();
  }
}

void FrontEnd::EndModalRunsThatAreDone() {
  if (modal_.empty()) return;
  const ModalRun& run = modal_.back();
  if (!run.form->Visible || run.form->ModalResult != 0) run.loop->exit();
}

void FrontEnd::RunModal(ui::Form& form) {
  FormView& view = ViewOf(form);
  view.EnsureBuilt();
  view.SetModal(true);
  QEventLoop loop;
  modal_.push_back({&form, &loop, ctx.Depth()});
  Sync();
  if (form.Visible && form.ModalResult == 0 && !ctx.Terminated()) loop.exec();
  modal_.pop_back();
  view.SetModal(false);
}

}  // namespace qtfront
