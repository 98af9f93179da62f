// Services for tests: answers and chosen files queued by the test, messages and printed text
// recorded, settings in memory, time and random values set by the test.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/services.h"

namespace ui::testing {

struct ShownMessage {
  std::string text;
  std::string caption;
  MsgIcon icon = MsgIcon::None;
};

class ScriptedDialogs : public Dialogs {
 public:
  void Message(const std::string& text, const std::string& caption, MsgIcon icon) override;
  Answer Question(const std::string& text, const std::string& caption) override;
  void RunModal(Form& form) override;

  std::vector<ShownMessage> messages;  // in the order shown
  std::vector<std::string> questions;
  std::deque<Answer> answers;  // an empty queue answers Closed
  // Scripts for modal forms, by form name, run in order; a form with no script is closed.
  std::map<std::string, std::deque<std::function<void(Form&)>>> modalScripts;
  std::vector<std::string> modalForms;  // names of the forms run modally

  void QueueModal(const std::string& formName, std::function<void(Form&)> script) {
    modalScripts[formName].push_back(std::move(script));
  }
  std::vector<std::string> Texts() const;
};

class ScriptedFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> Open(const FileDialogOptions& options) override;
  std::optional<std::string> Save(const FileDialogOptions& options) override;
  std::optional<Font> ChooseFont(const Font& current) override;

  std::deque<std::optional<std::string>> openAnswers;  // an empty queue cancels
  std::deque<std::optional<std::string>> saveAnswers;
  std::deque<std::optional<Font>> fontAnswers;
  std::vector<FileDialogOptions> openRequests;
  std::vector<FileDialogOptions> saveRequests;
};

class ScriptedClipboard : public Clipboard {
 public:
  std::string Text() override { return text; }
  void SetText(const std::string& value) override { text = value; }
  std::string text;
};

class MemorySettings : public Settings {
 public:
  bool Available() override { return available; }
  std::optional<int> ReadInt(const std::string& name) override;
  bool WriteInt(const std::string& name, int value) override;
  std::optional<std::string> ReadString(const std::string& name) override;
  bool WriteString(const std::string& name, const std::string& value) override;

  bool available = true;  // false: every open fails, as without the rights to the store
  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings;
};

struct PrintedJob {
  std::string title;
  std::vector<std::string> lines;  // empty for a form image
  std::string formName;            // set for a form image
};

class CapturePrinter : public Printer {
 public:
  std::string PrintText(const std::string& title, const std::vector<std::string>& lines) override;
  std::string PrintForm(Form& form) override;
  std::vector<PrintedJob> jobs;
  std::string failWith;  // non-empty: every job fails with this text
};

class RecordingBrowser : public Browser {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Serves queued bodies into the target file; a queued failure answers its result.
class ScriptedHttp : public Http {
 public:
  struct Reply {
    HttpResult result;
    std::string body;
    std::int64_t declaredLength = -1;  // the length announced, -1: none; the body is sent whole
  };
  HttpResult Get(const std::string& url, const std::string& target, int timeoutMs,
                 const HttpProgress& progress) override;
  std::deque<Reply> replies;  // an empty queue answers "no answer"
  std::vector<std::string> requested;
};

class ScriptedClock : public Clock {
 public:
  // Every reading moves the time on by `tick`, so a test can make a timed job look slow.
  std::chrono::system_clock::time_point Now() override {
    const auto t = now;
    now += tick;
    return t;
  }
  void Randomize() override { ++randomizeCalls; }
  int Random(int range) override;

  std::chrono::system_clock::time_point now{};
  std::chrono::system_clock::duration tick{};
  std::deque<int> randoms;  // values answered in order (taken modulo the range); empty: 0
  int randomizeCalls = 0;
};

// All scripted services together, ready to hand to an App.
struct ScriptedServices {
  ScriptedDialogs dialogs;
  ScriptedFileDialogs files;
  ScriptedClipboard clipboard;
  MemorySettings settings;
  CapturePrinter printer;
  RecordingBrowser browser;
  ScriptedHttp http;
  ScriptedClock clock;
  Services services{dialogs, files, clipboard, settings, printer, browser, http, clock};
};

}  // namespace ui::testing
