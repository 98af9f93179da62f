// Scripted services for tests.
#include "ui/testing/scripted_services.h"

#include "ui/form.h"
#include "ui/text_file.h"

namespace ui::testing {

// Answers the services a program calls from queues and maps that the test fills beforehand, and
// keeps what was asked in public containers. A queued answer is used once, from the front, and an
// empty queue gives a fixed fallback instead of waiting or throwing. Questions, modal forms, open
// and save requests and URLs are recorded before the answer is looked up, so they show even when
// nothing was queued.
void ScriptedDialogs::Message(const std::string& text, const std::string& caption, MsgIcon icon) {
  messages.push_back({text, caption, icon});
}

Answer ScriptedDialogs::Question(const std::string& text, const std::string&) {
  questions.push_back(text);
  if (answers.empty()) return Answer::Closed;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

void ScriptedDialogs::RunModal(Form& form) {
  modalForms.push_back(form.Name);
  auto it = modalScripts.find(form.Name);
  // A form whose scripts have all run keeps its map entry with an empty queue, so both cases must
  // be tested before front().
  if (it == modalScripts.end() || it->second.empty()) {
    form.ModalResult = mrCancel;
    return;
  }
  // The script leaves the queue before it runs, so if it opens the same form again, that run takes
  // the next script and not this one.
  auto script = std::move(it->second.front());
  it->second.pop_front();
  // A script acts as the user would: each of its steps is an event from outside.
  form.Ctx().Dispatch([&] { script(form); });
  if (form.ModalResult == mrNone) form.ModalResult = mrCancel;
}

std::vector<std::string> ScriptedDialogs::Texts() const {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.text);
  return out;
}

namespace {
// A queued nullopt and an empty queue look alike to the caller, but the first is used up: nullopt
// followed by a name cancels one call and answers the next.
template <class T>
std::optional<T> Pop(std::deque<std::optional<T>>& queue) {
  if (queue.empty()) return std::nullopt;
  auto v = std::move(queue.front());
  queue.pop_front();
  return v;
}
}  // namespace

std::optional<std::string> ScriptedFileDialogs::Open(const FileDialogOptions& options) {
  openRequests.push_back(options);
  return Pop(openAnswers);
}

std::optional<std::string> ScriptedFileDialogs::Save(const FileDialogOptions& options) {
  saveRequests.push_back(options);
  return Pop(saveAnswers);
}

std::optional<Font> ScriptedFileDialogs::ChooseFont(const Font&) { return Pop(fontAnswers); }

std::optional<int> MemorySettings::ReadInt(const std::string& name) {
  if (!available) return std::nullopt;
  auto it = ints.find(name);
  if (it == ints.end()) return std::nullopt;
  return it->second;
}

bool MemorySettings::WriteInt(const std::string& name, int value) {
  if (!available) return false;
  ints[name] = value;
  return true;
}

std::optional<std::string> MemorySettings::ReadString(const std::string& name) {
  if (!available) return std::nullopt;
  auto it = strings.find(name);
  if (it == strings.end()) return std::nullopt;
  return it->second;
}

bool MemorySettings::WriteString(const std::string& name, const std::string& value) {
  if (!available) return false;
  strings[name] = value;
  return true;
}

std::string CapturePrinter::PrintText(const std::string& title, const std::vector<std::string>& lines) {
  // Returns before recording, so a failed job never appears in jobs.
  if (!failWith.empty()) return failWith;
  jobs.push_back({title, lines, {}});
  return {};
}

std::string CapturePrinter::PrintForm(Form& form) {
  if (!failWith.empty()) return failWith;
  jobs.push_back({form.Caption, {}, form.Name});
  return {};
}

HttpResult ScriptedHttp::Get(const std::string& url, const std::string& target, int, const HttpProgress& progress) {
  requested.push_back(url);
  if (replies.empty()) return {false, 0, "Read timed out"};
  Reply reply = std::move(replies.front());
  replies.pop_front();
  if (progress.onBegin) {
    progress.onBegin(reply.declaredLength >= 0 ? reply.declaredLength : static_cast<std::int64_t>(reply.body.size()));
  }
  // Only a successful reply touches the target file. If the write fails, the reply's status is
  // kept but ok turns false, and onWork isn't called.
  if (reply.result.ok) {
    const std::string err = WriteFileAtomic(target, reply.body);
    if (!err.empty()) return {false, reply.result.status, err};
  }
  if (progress.onWork) progress.onWork(static_cast<std::int64_t>(reply.body.size()));
  reply.result.declaredLength = reply.declaredLength;
  return reply.result;
}

int ScriptedClock::Random(int range) {
  // Checked before the queue is read: it avoids a modulo by zero and leaves the queued value for
  // the next call.
  if (range <= 0) return 0;
  if (randoms.empty()) return 0;
  const int v = randoms.front();
  randoms.pop_front();
  // In C++ the remainder takes the sign of v, so the range is added and reduced again: with range
  // 6, -1 gives 5 and 8 gives 2.
  return ((v % range) + range) % range;
}

}  // namespace ui::testing
