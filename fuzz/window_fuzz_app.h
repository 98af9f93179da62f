// What the fuzzers that go through the windows share: an App on scripted services over a temporary
// data folder with a small archive, and the user's events with a fault turned into a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "support/app_fixture.h"
#include "ui/testing/scripted_services.h"
#include "windowkit/document_files.h"

namespace fuzzing {

// The files the fuzzers feed the program, chosen by the first byte of the input.
enum class FuzzedFile {
  ReducedSystem,   // *.TSR
  Method,          // *.MTD
  Tickets,         // *.SCH
  Crossword,       // *.CRU
  Memorandum,      // *.MEM
  SestineSystems,  // *.SIS
  BirthDates,      // files/biorit.brt
  DreamBook,       // cabala.dat
  Settings,        // the values the settings hold
};
inline constexpr int kFuzzedFileCount = 9;

// The file a fuzz input is for, and its content (the input without its first byte).
struct FuzzInput {
  FuzzedFile file;
  std::string_view content;
};
FuzzInput SplitInput(const std::uint8_t* data, std::size_t size);

// The document kind of a typed document, None for the other files.
DocumentKind KindOf(FuzzedFile file);

class WindowFuzzApp {
 public:
  WindowFuzzApp();

  // The settings of a user who dismissed the terms of use and the hints, nothing else set.
  void UsualSettings();
  // A new App on the same data folder, started; the settings are kept, the documents folder, the
  // dialogs' records and every queue emptied. Building the windows costs more than most runs, so
  // the fuzzers start one only where the run needs it and else call Reset().
  void Fresh();
  // The same App with every window but the main one closed, and the folder and services emptied as
  // by Fresh(); what the windows show stays.
  void Reset();
  // Runs `action` as the user's event; an error that is not one of the program's messages aborts.
  void User(const std::function<void()>& action);
  // Opens the typed document of `kind` at `path` as the user does: the owner window's open command,
  // Yes to discarding what it shows, the file chosen in the dialog. True when the owner received it.
  bool OpenDocument(DocumentKind kind, const std::filesystem::path& path);
  // Saves the document the owner window shows under `path` as the user does; true when the file was
  // written.
  bool SaveDocument(DocumentKind kind, const std::filesystem::path& path);
  // True when the last events showed an error or refused a file.
  bool Refused(std::size_t fromMessage) const;

  testsupport::TempDir dir;
  ui::testing::ScriptedServices services;
  std::unique_ptr<App> app;

 private:
  void EmptyFolderAndServices();
  void Watch();
  int received_ = 0;  // the owners' write-backs since the App was made
};

// Writes `bytes` as they are (no conversion, no temporary file) to `path`.
void WriteRaw(const std::filesystem::path& path, std::string_view bytes);

}  // namespace fuzzing
