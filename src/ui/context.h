// What every form and control of one program instance shares: the services, the event dispatcher,
// the list of forms and the application's own state (title, termination).
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/services.h"

namespace ui {

class Form;

class Context {
 public:
  explicit Context(Services& services) : services(services) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Services& services;
  std::string title = "Zandoria";
  std::vector<Form*> forms;  // every form, in creation order
  Form* mainForm = nullptr;  // closing it ends the program

  // An event from outside the program (the user, a timer, the front end) enters here: an error
  // is shown in the error box and abandons the whole chain. Nested calls (an event handled
  // inside a modal loop) each catch their own errors.
  void Dispatch(const std::function<void()>& event);
  // A change action started by a write from code: its error is shown here and the writer goes on.
  void Notify(const std::function<void()>& handler);
  void ShowError(const std::string& message);

  // Ends the program once the current event has finished.
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Updates inside a handler come at most this often, and only once its job has run this long.
  static constexpr std::chrono::milliseconds kRepaintInterval{30};
  // Asks the front end to bring its widgets up to date now (a progress bar inside a long handler).
  // The request is passed on only when the event has run a noticeable time (kRepaintInterval by the
  // services' clock) and no update was passed on within that time: a short job paints nothing on the
  // way, a long one still shows its progress. The front end shows the end state when the event ends.
  void Repaint();
  // Inside a long handler that the user may stop (Form::OnCloseWhileBusy): lets the front end
  // deliver the closing of a window now; any other input meanwhile is dropped, as the program
  // is busy.
  void PollInput() {
    if (onPollInput) onPollInput();
  }
  int Depth() const { return depth_; }

  std::function<void()> onRepaint;    // set by the front end
  std::function<void()> onPollInput;  // set by the front end
  std::function<void()> afterEvent;   // set by the front end: runs after every dispatched event
  // Set by tests and fuzzers: runs when Dispatch or Notify catches an error that is none of the
  // program's own messages (ui::Error), that is a fault of the program, just before it is shown.
  std::function<void(const std::exception&)> onForeignError;

 private:
  // Shows a caught error (and tells onForeignError of a fault).
  void Report(const std::exception& e);
  bool terminated_ = false;
  int depth_ = 0;
  std::chrono::system_clock::time_point lastUpdate_{};  // the event's start, then each update passed on
};

}  // namespace ui
