// Fuzzes the program's readers through its windows: the first byte of the input chooses the file (a
// typed document, the saved birth dates, the dream book or the settings), the rest is its content,
// which the owning window opens and uses as the user would. The program's own messages are fine; any
// other error that reaches the dispatcher, or a sanitizer report, is a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "documents/notepad_window.h"
#include "mainwindow/about_box.h"
#include "mainwindow/download_window.h"
#include "mainwindow/hint_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/startup_settings.h"
#include "mainwindow/terms_window.h"
#include "personal/biorhythm_window.h"
#include "personal/dream_book_window.h"
#include "ui/strings.h"
#include "ui/text_file.h"
#include "ui/ui.h"
#include "window_fuzz_app.h"

namespace {

using fuzzing::FuzzedFile;
using fuzzing::WindowFuzzApp;
using fuzzing::WriteRaw;

// Clicks every item of a popup menu the user can reach, after the menu's own action.
void ClickEveryItem(WindowFuzzApp& f, ui::PopupMenu& menu) {
  f.User([&] { menu.UserPopup(); });
  for (const auto& item : menu.Items.Items()) {
    if (item->Visible && item->Enabled) f.User([&] { item->UserClick(); });
  }
}

// Clicks every visible, enabled control of a form that has a click action.
void ClickEveryControl(WindowFuzzApp& f, ui::Form& form) {
  for (ui::Control* control : form.AllControls()) {
    if (control->Visible && control->Enabled && control->OnClick) f.User([&] { control->UserClick(); });
  }
}

void BirthDates(WindowFuzzApp& f, std::string_view content) {
  WriteRaw(f.dir.path() / "files" / "biorit.brt", content);
  TForm62& window = *f.app->Form62;
  f.User([&] { window.Show(); });
  f.User([&] { window.BitBtn1->UserClick(); });
  ClickEveryItem(f, *window.PopupMenu1);
  f.User([&] { window.BitBtn1->UserClick(); });
  f.User([&] { window.Image27->UserClick(); });
  ClickEveryItem(f, *window.PopupMenu2);
}

void DreamBook(WindowFuzzApp& f, std::string_view content) {
  WriteRaw(f.dir.path() / "cabala.dat", content);
  // The words looked up: one the book is likely to hold and the book's own first word.
  std::string first(content.substr(0, std::min<std::size_t>(content.find_first_of(" \r\n"), 40)));
  first = ui::Cp1252ToUtf8(first);
  TForm61& window = *f.app->Form61;
  f.User([&] { window.Show(); });
  for (const std::string& word : {std::string("Acqua"), first}) {
    f.User([&] { window.Edit1->UserType(word); });
    f.User([&] { window.BitBtn1->UserClick(); });
    f.User([&] { window.Edit2->UserType(word.substr(0, 3)); });
    f.User([&] { window.BitBtn4->UserClick(); });
    for (int k = 1; k <= 32; ++k) {
      if (window.p(k)->Visible) f.User([&] { window.p(k)->UserClick(); });
    }
  }
  f.User([&] { window.esporta->UserClick(); });
  f.User([&] { window.BitBtn5->UserClick(); });
}

// The settings: each line of the content is the value of one setting, in a fixed order; the integer
// settings take a line that reads as a number, else stay missing. (The notepad's banner, which reads
// the site's address when the windows are built, is left out: a new App at every run costs too much.)
void Settings(WindowFuzzApp& f, std::string_view content) {
  auto& settings = f.services.settings;
  settings.ints.clear();
  const std::vector<std::string> lines = ui::SplitLines(ui::Cp1252ToUtf8(content));
  const auto line = [&](std::size_t i) -> const std::string* { return i < lines.size() ? &lines[i] : nullptr; };
  std::size_t i = 0;
  for (const char* name : {kTermsSetting, kHintSetting}) {
    int value = 0;
    if (const std::string* text = line(i++); text != nullptr && ui::TryStrToInt(*text, value))
      settings.ints[name] = value;
  }
  for (const char* name :
       {"MakerSiteUrl", "MakerSoftwarePage", "MakerDownloadPage", "ArchiveHost", "ArchiveUrlPath", "MakerEmail"}) {
    if (const std::string* text = line(i++)) settings.strings[name] = *text;
  }
  App& a = *f.app;
  // The main window reads its settings whenever it is shown; the others read theirs at every use.
  f.User([&] {
    a.Form1->Hide();
    a.Form1->Show();
  });
  ClickEveryControl(f, *a.Form36);
  f.User([&] { a.Form25->Show(); });
  ClickEveryControl(f, *a.Form25);
  f.User([&] { a.Form48->Show(); });
  ClickEveryControl(f, *a.Form48);
  // "Aggiornamento Rapido", answered by a server that sends the archive the program has.
  ui::testing::ScriptedHttp::Reply reply;
  reply.result.ok = true;
  reply.result.status = 200;
  reply.body = f.dir.Read("estrazioni.dat");
  f.services.http.replies.push_back(reply);
  f.User([&] { a.Form17->Show(); });
  f.User([&] { a.Form17->BitBtn1->UserClick(); });
  f.User([&] { a.MainForm->Show(); });
  f.User([&] { a.MainForm->ToolButton3->UserClick(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static WindowFuzzApp f;
  const fuzzing::FuzzInput input = fuzzing::SplitInput(data, size);
  f.Reset();
  switch (input.file) {
    case FuzzedFile::BirthDates:
      BirthDates(f, input.content);
      break;
    case FuzzedFile::DreamBook:
      DreamBook(f, input.content);
      break;
    case FuzzedFile::Settings:
      Settings(f, input.content);
      f.UsualSettings();
      break;
    default: {
      const auto path = f.dir.path() / "files" / "fuzz.doc";
      WriteRaw(path, input.content);
      f.OpenDocument(fuzzing::KindOf(input.file), path);
      break;
    }
  }
  return 0;
}
