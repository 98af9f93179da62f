// Random user events on every window of the program, through the dispatcher as the front end sends
// them: clicks, typed texts, choices, keys and menu items on the controls the user can reach, with
// questions, file dialogs and modal windows answered at random. The program's own messages are fine;
// an error of any other kind, a sanitizer report or an event that all but hangs fails.
// ZANDORIA_MONKEY_SEQUENCES and ZANDORIA_MONKEY_SEED set a longer run (scripts/monkey.sh);
// ZANDORIA_MONKEY_VERBOSE prints what each sequence did.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "demo_archive/demo_archive.h"
#include "mainwindow/startup_settings.h"
#include "support/app_fixture.h"
#include "ui/testing/scripted_services.h"
#include "ui/text_file.h"
#include "ui/ui.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEventsPerSequence = 400;
// An event that takes this long is stuck in all but name, and fails with the events that led to it
// (how fast events are is not this test's business: bench/ measures the long jobs). The slowest of
// the suite's 10,000 events took 2 ms on an idle machine of 15 cores, and 16-52 ms with two busy
// loops a core beside it (scripts/busy_test.sh); the guard is 600 times that, and a run of the whole
// test stays well within ctest's five minutes even with one such event (0.4 s idle, 3.2 s at most
// beside the whole suite and the busy loops).
constexpr auto kStuckEvent = std::chrono::seconds(30);

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// The texts typed into edits and combo boxes: numbers in and out of range, the extremes of int,
// letters, accented letters, empty, blanks, dates and very long texts.
std::vector<std::string> Texts() {
  std::vector<std::string> texts = {
      "0",   "-1",    "91", "90", "1",   "2147483647",  "-2147483648", "2147483648", "abc",        "àèéìòù",
      "",    " ",     " 7", "+5", "1,5", "05",          "x1",          "31/12/1999", "29/02/2001", "00/00/0000",
      "A B", "Acqua", "\t", "ÿ€", "-0",  "99999999999", "1 2",         "13 45 67 89"};
  for (int n = 2; n <= 89; n += 7) texts.push_back(std::to_string(n));
  texts.push_back(std::string(300, '7'));
  texts.push_back(std::string(5000, 'z'));
  std::string accented;
  for (int i = 0; i < 400; ++i) accented += "è";
  texts.push_back(accented);
  return texts;
}

const std::vector<int> kKeys = {ui::KeyReturn, ui::KeyEscape, ui::KeyTab,  ui::KeyBack,   ui::KeySpace, ui::KeyLeft,
                                ui::KeyUp,     ui::KeyRight,  ui::KeyDown, ui::KeyDelete, 'A',          '5'};

// True when the user can reach the control: it and every control around it visible and enabled, the
// tab sheets among them the pages shown, and its window on the screen.
bool Reachable(ui::Control& control) {
  for (ui::Control* c = &control; c != nullptr; c = c->Parent) {
    if (!c->Visible || !c->Enabled) return false;
    if (auto* sheet = dynamic_cast<ui::TabSheet*>(c)) {
      auto* pages = dynamic_cast<ui::PageControl*>(sheet->Parent);
      if (pages != nullptr && pages->ActivePage() != sheet) return false;
    }
  }
  return true;
}

// True when the user's events on the control may run something: an action of its own, or a kind of
// control that takes input.
bool Actionable(ui::Control& c) {
  return c.OnClick || c.OnDblClick || c.OnKeyDown || c.OnEnter || c.OnExit || c.PopupMenu != nullptr ||
         dynamic_cast<ui::Edit*>(&c) != nullptr || dynamic_cast<ui::Memo*>(&c) != nullptr ||
         dynamic_cast<ui::ComboBox*>(&c) != nullptr || dynamic_cast<ui::ListBox*>(&c) != nullptr ||
         dynamic_cast<ui::PageControl*>(&c) != nullptr || dynamic_cast<ui::UpDown*>(&c) != nullptr ||
         dynamic_cast<ui::Calendar*>(&c) != nullptr || dynamic_cast<ui::Timer*>(&c) != nullptr ||
         dynamic_cast<ui::CheckBox*>(&c) != nullptr || dynamic_cast<ui::RadioButton*>(&c) != nullptr;
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int count) {
  std::size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

// The menu items the user can click, in a menu whose items are all shown.
void ReachableItems(ui::MenuItem& parent, std::vector<ui::MenuItem*>& out) {
  for (const auto& item : parent.Items()) {
    if (!item->Visible || !item->Enabled || item->IsSeparator()) continue;
    if (item->Items().empty()) {
      out.push_back(item.get());
    } else {
      ReachableItems(*item, out);
    }
  }
}

class Monkey {
 public:
  explicit Monkey(std::uint32_t seed) : rng_(seed), texts_(Texts()) {
    const auto draws = GenerateDemoDraws(seed, 2018, 150);
    EXPECT_EQ(ui::WriteTextLines(dir_.path() / "estrazioni.dat", DemoArchiveLines(draws)), "");
    services_.settings.ints[kTermsSetting] = Pick(2) == 0 ? kSettingShow : kSettingDismissed;
    services_.settings.ints[kHintSetting] = Pick(2) == 0 ? kSettingShow : kSettingDismissed;
    StartProgram();
    for (std::size_t k = 0; k < app_->ctx.forms.size(); ++k) order_.push_back(k);
    std::shuffle(order_.begin(), order_.end(), rng_);
  }

  // Runs `count` events; a program that ends is started again on the same data folder. Answers how
  // many times it ended.
  int Run(int count) {
    int ends = 0;
    for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
      if (app_->ctx.Terminated()) {
        ++ends;
        Note("-- the program ended and starts again");
        StartProgram();
      }
      Refill();
      const auto start = Clock::now();
      // Every window is opened in turn between the random events.
      if (i % 6 == 0 && static_cast<std::size_t>(i / 6) < order_.size()) {
        ui::Form* form = app_->ctx.forms[order_[static_cast<std::size_t>(i / 6)]];
        app_->ctx.Dispatch([&] {
          Note("show " + form->Name);
          form->Show();
        });
      } else {
        app_->ctx.Dispatch([this] { RandomEvent(); });
      }
      const auto took = Clock::now() - start;
      EXPECT_LT(took, kStuckEvent) << "Stuck event ("
                                   << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms)\n"
                                   << Trail();
    }
    return ends;
  }
  std::string LastEvent() const { return trail_.empty() ? std::string() : trail_.back(); }
  std::size_t Messages() const { return services_.dialogs.messages.size(); }
  std::size_t Questions() const { return services_.dialogs.questions.size(); }

 private:
  void StartProgram() {
    app_.reset();
    app_ = std::make_unique<App>(services_.services, dir_.path());
    app_->ctx.onForeignError = [this](const std::exception& e) {
      ADD_FAILURE() << "Not one of the program's messages: " << e.what() << "\n" << Trail();
    };
    app_->Start();
  }

  int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  const std::string& Text() { return texts_[static_cast<std::size_t>(Pick(static_cast<int>(texts_.size())))]; }

  void Note(const std::string& what) {
    trail_.push_back(what);
    if (trail_.size() > 40) trail_.pop_front();
  }
  std::string Trail() const {
    std::string text = "Last events:";
    for (const std::string& line : trail_) text += "\n  " + line;
    return text;
  }

  // Fresh random answers for every question, file dialog and modal window the next event may bring.
  void Refill() {
    auto& dialogs = services_.dialogs;
    dialogs.answers.clear();
    for (int i = 0; i < 8; ++i) {
      dialogs.answers.push_back(std::array{ui::Answer::Yes, ui::Answer::No, ui::Answer::Closed}[Pick(3)]);
    }
    auto& files = services_.files;
    files.openAnswers.clear();
    files.saveAnswers.clear();
    files.fontAnswers.clear();
    const auto folder = dir_.path() / "files";
    std::vector<std::string> existing;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) existing.push_back(entry.path().string());
    for (int i = 0; i < 3; ++i) {
      if (Chance(20)) {
        files.openAnswers.push_back(std::nullopt);
      } else if (!existing.empty() && Chance(80)) {
        files.openAnswers.push_back(existing[static_cast<std::size_t>(Pick(static_cast<int>(existing.size())))]);
      } else {
        files.openAnswers.push_back((folder / "manca.txt").string());
      }
      files.saveAnswers.push_back(
          Chance(20) ? std::nullopt : std::optional<std::string>((folder / ("s" + std::to_string(Pick(4)))).string()));
      files.fontAnswers.push_back(Chance(50) ? std::nullopt : std::optional<ui::Font>(ui::Font{"Arial", 10}));
    }
    services_.clipboard.text = Chance(30) ? "01 02 03 04 05 06 07 1 2018 3 10 01 2018" : Text();
    services_.clock.randoms.clear();
    for (int i = 0; i < 200; ++i) services_.clock.randoms.push_back(Pick(1000));
    dialogs.modalScripts.clear();
    for (ui::Form* form : app_->ctx.forms) {
      dialogs.QueueModal(form->Name, [this](ui::Form& modal) {
        const int steps = Pick(6);
        for (int i = 0; i < steps && modal.Visible && !app_->ctx.Terminated(); ++i) {
          app_->ctx.Dispatch([&] { EventOn(modal); });
        }
      });
    }
  }

  void RandomEvent() {
    std::vector<ui::Form*> shown;
    for (ui::Form* form : app_->ctx.forms) {
      if (form->Visible) shown.push_back(form);
    }
    if (shown.empty() || Chance(12)) {
      ui::Form* form = app_->ctx.forms[static_cast<std::size_t>(Pick(static_cast<int>(app_->ctx.forms.size())))];
      Note("show " + form->Name);
      form->Show();
      return;
    }
    EventOn(*shown[static_cast<std::size_t>(Pick(static_cast<int>(shown.size())))]);
  }

  // One event of the user on a window: a control, a menu item, a key of the window or its close.
  void EventOn(ui::Form& form) {
    const int kind = Pick(100);
    if (kind < 3 && (&form != app_->ctx.mainForm || Chance(5))) {
      Note("close " + form.Name);
      form.UserClose();
      return;
    }
    if (kind < 13 && form.Menu != nullptr) {
      std::vector<ui::MenuItem*> items;
      ReachableItems(form.Menu->Items, items);
      if (!items.empty()) {
        ui::MenuItem* item = items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
        Note(form.Name + ": menu " + item->Name);
        item->UserClick();
        return;
      }
    }
    if (kind < 17) {
      const bool enter = Chance(50);
      for (ui::Control* control : form.AllControls()) {
        auto* button = dynamic_cast<ui::Button*>(control);
        if (button != nullptr && Reachable(*button) && (enter ? button->Default : button->Cancel)) {
          Note(form.Name + (enter ? ": Enter " : ": Esc ") + button->Name);
          button->UserClick();
          return;
        }
      }
    }
    std::vector<ui::Control*> controls;
    for (ui::Control* control : form.AllControls()) {
      if (Reachable(*control) && Actionable(*control)) controls.push_back(control);
    }
    if (controls.empty()) return;
    EventOn(*controls[static_cast<std::size_t>(Pick(static_cast<int>(controls.size())))]);
  }

  void EventOn(ui::Control& control) {
    const std::string name = control.OwnerForm().Name + "." + control.Name;
    const int kind = Pick(100);
    if (kind < 8 && control.OnKeyDown) {
      const int key = kKeys[static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size())))];
      Note(name + ": key " + std::to_string(key));
      control.UserKeyDown(key);
      return;
    }
    if (kind < 12 && (control.OnEnter || control.OnExit)) {
      Note(name + ": focus");
      control.SetFocus();
      control.UserEnter();
      if (Chance(50)) control.UserExit();
      return;
    }
    if (kind < 16 && control.OnDblClick) {
      Note(name + ": double click");
      control.UserDblClick();
      return;
    }
    if (kind < 22 && control.PopupMenu != nullptr) {
      Note(name + ": popup " + control.PopupMenu->Name);
      control.PopupMenu->UserPopup();
      std::vector<ui::MenuItem*> items;
      ReachableItems(control.PopupMenu->Items, items);
      if (items.empty()) return;
      ui::MenuItem* item = items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
      Note(name + ": popup item " + item->Name);
      item->UserClick();
      return;
    }
    if (auto* edit = dynamic_cast<ui::Edit*>(&control)) {
      if (edit->ReadOnly) return;
      std::string text = Text();
      if (edit->MaxLength > 0) text = FirstCharacters(text, edit->MaxLength);
      Note(name + ": type \"" + FirstCharacters(text, 20) + "\"");
      edit->SetFocus();
      edit->UserType(text);
    } else if (auto* memo = dynamic_cast<ui::Memo*>(&control)) {
      if (Chance(50)) {
        const int length = static_cast<int>(memo->Text().size());
        Note(name + ": caret");
        memo->UserMoveCaret(Pick(length + 1), Pick(3));
      } else if (!memo->ReadOnly) {
        const std::string text = Text() + (Chance(50) ? "\r\n" + Text() : std::string());
        Note(name + ": type \"" + FirstCharacters(text, 20) + "\"");
        memo->UserType(text);
      }
    } else if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) {
      if (combo->Style == ui::ComboStyle::DropDown && Chance(40)) {
        const std::string& text = Text();
        Note(name + ": type \"" + FirstCharacters(text, 20) + "\"");
        combo->UserType(text);
      } else if (combo->Items.Count() > 0) {
        const int index = Pick(combo->Items.Count());
        Note(name + ": choose " + std::to_string(index));
        combo->UserSelect(index);
      }
    } else if (auto* list = dynamic_cast<ui::ListBox*>(&control)) {
      if (list->Items.Count() == 0) return;
      const int index = Pick(list->Items.Count());
      Note(name + ": choose " + std::to_string(index));
      list->UserSelect(index);
    } else if (auto* pages = dynamic_cast<ui::PageControl*>(&control)) {
      const int index = Pick(pages->PageCount());
      Note(name + ": page " + std::to_string(index));
      pages->UserSelectPage(index);
    } else if (auto* upDown = dynamic_cast<ui::UpDown*>(&control)) {
      Note(name + ": arrow");
      upDown->UserArrow(Chance(50) ? ui::UpDownButton::Up : ui::UpDownButton::Down);
    } else if (auto* calendar = dynamic_cast<ui::Calendar*>(&control)) {
      const int year = 1900 + Pick(200), month = 1 + Pick(12), day = 1 + Pick(28);
      Note(name + ": date " + std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year));
      calendar->UserSelect(year, month, day);
    } else if (auto* timer = dynamic_cast<ui::Timer*>(&control)) {
      Note(name + ": tick");
      timer->Tick();
    } else if (control.OnClick || dynamic_cast<ui::CheckBox*>(&control) != nullptr ||
               dynamic_cast<ui::RadioButton*>(&control) != nullptr) {
      Note(name + ": click");
      control.SetFocus();
      control.UserClick();
    }
  }

  testsupport::TempDir dir_;
  ui::testing::ScriptedServices services_;
  std::unique_ptr<App> app_;
  std::mt19937 rng_;
  std::vector<std::string> texts_;
  std::deque<std::string> trail_;
  std::vector<std::size_t> order_;  // the windows opened in turn, as indices of the App's forms
};

TEST(WindowMonkey, RandomEventsOnEveryWindowShowOnlyTheProgramsOwnMessages) {
  const int sequences = EnvInt("ZANDORIA_MONKEY_SEQUENCES", 25);
  const int seed = EnvInt("ZANDORIA_MONKEY_SEED", 20261217);
  for (int s = 0; s < sequences && !::testing::Test::HasFailure(); ++s) {
    SCOPED_TRACE("seed " + std::to_string(seed + s) + " (ZANDORIA_MONKEY_SEED=" + std::to_string(seed + s) +
                 " ZANDORIA_MONKEY_SEQUENCES=1 replays it)");
    Monkey monkey(static_cast<std::uint32_t>(seed + s));
    const int ends = monkey.Run(kEventsPerSequence);
    if (std::getenv("ZANDORIA_MONKEY_VERBOSE") != nullptr) {
      std::printf("seed %d: ended %d times, %zu messages, %zu questions\n", seed + s, ends, monkey.Messages(),
                  monkey.Questions());
    }
  }
}

}  // namespace
