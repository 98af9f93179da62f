// The Qt front end of one program instance: a real window for every form, brought up to date after
// every event from outside, and the way user input and timers enter the model.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QEvent;
class QEventLoop;
class QObject;

namespace ui {
class Context;
class Control;
class Form;
class Timer;
}  // namespace ui

namespace qtfront {

class ControlView;
class FormView;
class PictureSet;
class TimerView;

class FrontEnd {
 public:
  // Takes over the context's after-event and repaint hooks; windows are built when first shown.
  explicit FrontEnd(ui::Context& ctx);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  ui::Context& ctx;
  // Runs once the program has been told to end, after the event that ended it; by default it
  // leaves the application's event loops.
  std::function<void()> onTerminated;

  // Brings every window, widget and timer up to date with the model.
  void Sync();
  // Sync, then lets the windows paint without letting the user act (a handler shows progress).
  void Repaint();
  // Repaints and delivers the closing of windows inside a handler that can be stopped by it;
  // the user's other input meanwhile is dropped (the program is busy).
  void PollInput();
  // Shows the form application-modal and runs events until its modal result is set or it is hidden.
  void RunModal(ui::Form& form);
  // A user's action (or a timer's tick) enters the model through the dispatcher. While a handler
  // runs (a message box or a repaint inside it) the action is dropped and the answer is false.
  bool UserEvent(const std::function<void()>& action);
  // True while the front end writes to widgets: widget signals then are not the user's.
  bool Pushing() const { return pushing_ > 0; }
  // True while user input can't enter the model (a handler runs, or the widgets are being written).
  bool Busy() const;
  // Pushes a form's controls even while it is hidden (to print its image).
  void SyncForPrint(ui::Form& form);

  // The top-level window of a form, and the area holding its controls; built on first use.
  QWidget* WindowOf(ui::Form& form);
  QWidget* ContentOf(ui::Form& form);
  // The widget showing a control (its form is built on first use); null for controls without one.
  QWidget* WidgetOf(ui::Control& control);
  // The pictures of this front end's images, drawn when first shown.
  PictureSet& Pictures() { return *pictures_; }
  // How many times the widgets were brought up to date.
  int SyncCount() const { return syncCount_; }

  // For the views.
  void Register(const ui::Control& control, ControlView* view) { views_[&control] = view; }
  ControlView* FindView(const ui::Control& control) const;
  void RegisterWidget(const QWidget* widget, ControlView* view) { widgetViews_[widget] = view; }
  void EnsureTimer(ui::Timer& timer);
  FormView* MainFormView();
  // The window a message box or file dialog belongs to: the running modal form's, else the window the
  // user works in (the one last activated or brought to the front by the program).
  QWidget* DialogOwner();
  // A box or dialog has closed: the window it belonged to comes back in front, as the window manager
  // may have given the focus to another (the main window) meanwhile.
  void DialogClosed(QWidget* owner);
  // A form's window came to the front: activated by the user or raised by the program.
  void WindowFronted(QWidget* window);
  // A form's window was hidden by the program; when it was the one in front, the window in front
  // before it comes back at the end of the sync.
  void WindowHidden(QWidget* window);

 private:
  struct ModalRun {
    ui::Form* form;
    QEventLoop* loop;
    int depth;
  };
  class PushScope;

  FormView& ViewOf(ui::Form& form);
  // Views for the forms created since the last look.
  void AdoptNewForms();
  int IdleDepth() const;
  void AfterEvent();
  // Qt moved the keyboard focus (the user, or a focused widget that was disabled or hidden): the form
  // learns its active control.
  void FocusMoved(QWidget* now);
  // Focus and key events of every widget: the controls' enter, exit and key-down actions.
  bool WatchInput(QObject* watched, QEvent* event);
  // The control a widget belongs to (the widget may be a part of the control's widget).
  ui::Control* OwnerControl(const QWidget* widget) const;
  void EndModalRunsThatAreDone();
  // The visible form window most recently in front; null when none.
  QWidget* FrontWindow() const;
  void BringToFront(QWidget* window);

  std::unique_ptr<PictureSet> pictures_;
  std::vector<std::unique_ptr<FormView>> forms_;
  std::size_t adopted_ = 0;  // how many of ctx.forms have a view
  std::unordered_map<const ui::Timer*, std::unique_ptr<TimerView>> timers_;
  std::unordered_map<const ui::Control*, ControlView*> views_;
  std::unordered_map<const QWidget*, ControlView*> widgetViews_;
  std::vector<ModalRun> modal_;
  int pushing_ = 0;
  int syncCount_ = 0;
  bool tearingDown_ = false;
  bool terminationReported_ = false;
  QMetaObject::Connection focusWatch_;
  std::unique_ptr<QObject> inputWatch_;
  std::unordered_map<const ui::Form*, ui::Control*> entered_;  // where each form's focus last entered
  std::vector<QPointer<QWidget>> fronts_;  // form windows by the time they came to the front, the latest last
  bool frontHidden_ = false;               // the window in front was hidden during this sync
};

}  // namespace qtfront
