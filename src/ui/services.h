// The platform services every window uses, as interfaces: a real set lives in the Qt front end,
// a scripted set in ui/testing.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/font.h"

namespace ui {

class Form;

enum class Answer { Yes, No, Closed };

enum class MsgIcon { None, Warning, Error, Question };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with one OK button; returns when the user closed it.
  virtual void Message(const std::string& text, const std::string& caption, MsgIcon icon) = 0;
  // A Yes/No question; closing the box without choosing gives Answer::Closed.
  virtual Answer Question(const std::string& text, const std::string& caption) = 0;
  // Runs `form` modally until its ModalResult is set or it is hidden.
  virtual void RunModal(Form& form) = 0;
};

struct FileDialogOptions {
  std::string title;
  std::string initialDir;
  std::string fileName;  // proposed name
  // The patterns match file names without regard to case ("*.mem" offers PROVA.MEM too).
  std::string filter;      // "Description|*.EXT|Description|*.*", as the program writes it
  int filterIndex = 1;     // 1-based
  std::string defaultExt;  // without the dot
  bool overwritePrompt = false;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> Open(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> Save(const FileDialogOptions& options) = 0;
  virtual std::optional<Font> ChooseFont(const Font& current) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string Text() = 0;
  virtual void SetText(const std::string& text) = 0;
};

// Named integer and text values kept between runs. A failed open or write answers false.
class Settings {
 public:
  virtual ~Settings() = default;
  virtual bool Available() = 0;
  virtual std::optional<int> ReadInt(const std::string& name) = 0;
  virtual bool WriteInt(const std::string& name, int value) = 0;
  virtual std::optional<std::string> ReadString(const std::string& name) = 0;
  virtual bool WriteString(const std::string& name, const std::string& value) = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Prints plain text lines on the default printer as a text device, one job, `title` naming it.
  // Answers an empty text on success, else what went wrong.
  virtual std::string PrintText(const std::string& title, const std::vector<std::string>& lines) = 0;
  // Prints the image of a form as it is shown.
  virtual std::string PrintForm(Form& form) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Asks the system to open the address; failures are not reported.
  virtual void Open(const std::string& url) = 0;
};

// What the caller follows of one transfer, and the bounds it sets on it.
struct HttpProgress {
  std::function<void(std::int64_t total)> onBegin;  // total size, 0 when unknown
  std::function<void(std::int64_t done)> onWork;    // bytes received so far
  // Asked often while the transfer runs, also while no data comes; true stops it (the user
  // cancelled). The caller may let the user's input in here.
  std::function<bool()> cancelled;
  std::int64_t maxBytes = 0;       // a larger body (announced or received) fails the transfer; 0: none
  int lowSpeedBytesPerSecond = 0;  // slower than this for lowSpeedSeconds fails it; 0: no bound
  int lowSpeedSeconds = 0;
  int totalTimeoutMs = 0;  // the whole transfer may last this long; 0: no bound
};

struct HttpResult {
  bool ok = false;                   // transfer finished with status 200 and the whole body written
  int status = 0;                    // HTTP status, 0 when no answer came
  std::string error;                 // what went wrong, for the user
  bool cancelled = false;            // stopped because `cancelled` answered true
  std::int64_t declaredLength = -1;  // the length the server announced, -1 when none
};

class Http {
 public:
  virtual ~Http() = default;
  // Blocking GET of `url` into the file `target`, created anew (an existing file or link of that
  // name is replaced, never followed); the progress callbacks run on the caller's thread.
  virtual HttpResult Get(const std::string& url, const std::string& target, int timeoutMs,
                         const HttpProgress& progress) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point Now() = 0;
  // Seeds the random source from the clock.
  virtual void Randomize() = 0;
  // A uniform integer in 0..range-1.
  virtual int Random(int range) = 0;
};

// The bundle of services a program instance runs with.
struct Services {
  Dialogs& dialogs;
  FileDialogs& files;
  Clipboard& clipboard;
  Settings& settings;
  Printer& printer;
  Browser& browser;
  Http& http;
  Clock& clock;
};

}  // namespace ui
