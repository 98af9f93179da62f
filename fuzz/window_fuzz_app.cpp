// The App the window fuzzers run on.
#include "window_fuzz_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "demo_archive/demo_archive.h"
#include "mainwindow/startup_settings.h"
#include "memorandum/memorandum_window.h"
#include "methods/custom_method_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"
#include "tickets/ticket_checker_window.h"
#include "ui/text_file.h"
#include "ui/ui.h"

namespace fuzzing {

// Drives a real App over scripted services the way a user would, so fuzz input reaches the
// windows' own code. SplitInput and KindOf turn raw bytes into a kind of file and its content; the
// constructor prepares the archive and settings before Fresh builds the App. Between runs Reset
// gives back an emptied folder and closed windows. OpenDocument and SaveDocument queue the dialog
// answers first, then send clicks through User, and judge the result from received_, the shown
// messages or the file on disk.
FuzzInput SplitInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {FuzzedFile::ReducedSystem, {}};
  // The remainder keeps the cast inside the enum: a first byte of 13 gives 13 % 9 = 4, Memorandum.
  // The content is a view into `data`, valid only as long as the caller's buffer.
  return {static_cast<FuzzedFile>(data[0] % kFuzzedFileCount),
          std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

DocumentKind KindOf(FuzzedFile file) {
  switch (file) {
    case FuzzedFile::ReducedSystem:
      return DocumentKind::ReducedSystem;
    case FuzzedFile::Method:
      return DocumentKind::Method;
    case FuzzedFile::Tickets:
      return DocumentKind::Tickets;
    case FuzzedFile::Crossword:
      return DocumentKind::Crossword;
    case FuzzedFile::Memorandum:
      return DocumentKind::Memorandum;
    case FuzzedFile::SestineSystems:
      return DocumentKind::SestineSystems;
    default:
      return DocumentKind::None;
  }
}

WindowFuzzApp::WindowFuzzApp() {
  // Sixty made-up draws: enough for every window, cheap to load at every run.
  const std::string error =
      ui::WriteTextLines(dir.path() / "estrazioni.dat", DemoArchiveLines(GenerateDemoDraws(7, 2020, 60)));
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::abort();
  }
  // Both steps follow the archive and keep this order: windows can read settings while they are
  // built, and Start() shows the main window, which loads the archive.
  UsualSettings();
  Fresh();
}

// Replaces the whole integer map, so values left by a settings run don't reach the next one.
void WindowFuzzApp::UsualSettings() {
  services.settings.ints = {{kTermsSetting, kSettingDismissed}, {kHintSetting, kSettingDismissed}};
  services.settings.strings.clear();
}

// Only the "files" subfolder is emptied; the archive and any cabala.dat beside it stay.
void WindowFuzzApp::EmptyFolderAndServices() {
  std::error_code ec;
  std::filesystem::remove_all(dir.path() / "files", ec);
  std::filesystem::create_directory(dir.path() / "files", ec);
  services.dialogs = {};
  services.files = {};
  services.printer.jobs.clear();
  services.browser.opened.clear();
  services.http.replies.clear();
}

void WindowFuzzApp::Reset() {
  // Emptied before the windows close, so a close handler finds no answers queued by an earlier
  // run.
  EmptyFolderAndServices();
  for (ui::Form* form : app->ctx.forms) {
    if (form != app->ctx.mainForm && form->Visible) User([form] { form->Close(); });
  }
}

void WindowFuzzApp::Fresh() {
  // The old App is destroyed before its services are emptied and before a new one opens the same
  // folder.
  app.reset();
  EmptyFolderAndServices();
  app = std::make_unique<App>(services.services, dir.path());
  received_ = 0;
  // Needs the new App's owners to be in place, and comes before Start() so that a foreign error in
  // the first event aborts too.
  Watch();
  app->Start();
}

void WindowFuzzApp::Watch() {
  app->ctx.onForeignError = [](const std::exception& e) {
    std::fprintf(stderr, "Not one of the program's messages: %s\n", e.what());
    std::abort();
  };
  // Counts every document an owner window receives from the notepad.
  for (auto& [kind, owner] : app->state.documents.owners) {
    if (!owner.write) continue;
    // The capture copies the original function before the assignment replaces it; otherwise the
    // wrapper would call itself. The count rises after the write returns, so a write that throws
    // isn't counted.
    owner.write = [this, write = owner.write](const DocumentLines& lines, const std::string& name) {
      write(lines, name);
      ++received_;
    };
  }
}

void WindowFuzzApp::User(const std::function<void()>& action) { app->ctx.Dispatch(action); }

bool WindowFuzzApp::Refused(std::size_t fromMessage) const {
  const auto& messages = services.dialogs.messages;
  // Clamping makes a start past the end an empty range, hence false. With three messages and a
  // start of 2, only the third is looked at.
  return std::any_of(messages.begin() + static_cast<std::ptrdiff_t>(std::min(fromMessage, messages.size())),
                     messages.end(), [](const ui::testing::ShownMessage& m) {
                       return m.icon == ui::MsgIcon::Error || m.text.find("valido") != std::string::npos;
                     });
}

bool WindowFuzzApp::OpenDocument(DocumentKind kind, const std::filesystem::path& path) {
  services.files.openAnswers = {path.string()};
  services.dialogs.answers = {ui::Answer::Yes};
  // received_ keeps growing over the App's life, so success is a rise above this value, not a
  // fixed count.
  const int before = received_;
  App& a = *app;
  // The owner window is shown first, then its open command clicked: two events of the user.
  ui::Form* window = nullptr;
  std::function<void()> open;
  switch (kind) {
    case DocumentKind::ReducedSystem:
      window = a.sistem.get();
      open = [&] { a.sistem->BitBtn8->UserClick(); };
      break;
    case DocumentKind::Method:
      window = a.Form45.get();
      open = [&] { a.Form45->BitBtn8->UserClick(); };
      break;
    case DocumentKind::Tickets:
      window = a.Form22.get();
      open = [&] { a.Form22->BitBtn9->UserClick(); };
      break;
    case DocumentKind::Crossword:
      window = a.Form55.get();
      open = [&] { a.Form55->BitBtn8->UserClick(); };
      break;
    case DocumentKind::Memorandum:
      window = a.Form49.get();
      open = [&] { a.Form49->BitBtn8->UserClick(); };
      break;
    case DocumentKind::SestineSystems:
      window = a.Form60.get();
      open = [&] { a.Form60->Apri1->UserClick(); };
      break;
    case DocumentKind::None:
      return false;
  }
  User([&] { window->Show(); });
  // Taken after the window is shown, so only messages from the open command count as a refusal.
  const std::size_t messages = services.dialogs.messages.size();
  User(open);
  return received_ > before && !Refused(messages);
}

bool WindowFuzzApp::SaveDocument(DocumentKind kind, const std::filesystem::path& path) {
  std::error_code ec;
  // With the old file gone, the existence check at the end shows that this save wrote one.
  std::filesystem::remove(path, ec);
  services.files.saveAnswers = {path.string()};
  services.dialogs.answers = {ui::Answer::Yes};
  App& a = *app;
  // The ticket checker and the custom method write their files themselves, under a typed name.
  const auto typedName = [&](ui::Edit& name, ui::Button& save) {
    // Only the stem is typed: "a.mtd" becomes "a". The final check still looks for the full
    // `path`, so it must name the file the window will write.
    User([&] { name.UserType(path.stem().string()); });
    User([&] { save.UserClick(); });
  };
  switch (kind) {
    case DocumentKind::ReducedSystem:
      User([&] { a.sistem->SalvaConNome1->UserClick(); });
      break;
    case DocumentKind::Method:
      if (a.Form45->Edit2->Enabled) typedName(*a.Form45->Edit2, *a.Form45->BitBtn6);
      break;
    case DocumentKind::Tickets:
      if (a.Form22->Edit2->Enabled) typedName(*a.Form22->Edit2, *a.Form22->BitBtn10);
      break;
    case DocumentKind::Crossword:
      User([&] { a.Form55->SalvaConNome1->UserClick(); });
      break;
    case DocumentKind::Memorandum:
      User([&] { a.Form49->SalvaConNome1->UserClick(); });
      break;
    case DocumentKind::SestineSystems:
      User([&] { a.Form60->SalvaconNome1->UserClick(); });
      break;
    case DocumentKind::None:
      break;
  }
  return std::filesystem::exists(path, ec);
}

void WriteRaw(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzzing
