// The export routine to the builder and the relay through it to the sestine window.
#include "systems/reduced_system_export.h"

#include "app/app.h"
#include "documents/notepad_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_relay.h"
#include "systems/source_back_link.h"
#include "windowkit/message_box.h"

namespace {

// Sets the relay flag for the life of the guard, whatever way the relay ends.
class RelayGuard {
 public:
  explicit RelayGuard(int& flag) : flag_(flag) { flag_ = 1; }
  // Writes 0 and not the earlier value, so two guards on the same flag must not overlap.
  ~RelayGuard() { flag_ = 0; }
  RelayGuard(const RelayGuard&) = delete;
  RelayGuard& operator=(const RelayGuard&) = delete;

 private:
  int& flag_;
};

}  // namespace

// Position i of the selection becomes slot i, and 0 becomes an empty slot. Numbers beyond the
// tenth place move into the first gaps: with place 3 empty, a 33 in place 11 lands in slot 3.
std::vector<std::string> SelectionToBuilderSlots(std::span<const int> selection) {
  std::vector<std::string> numbers;
  int selected = 0;
  for (int n : selection) {
    numbers.push_back(n == 0 ? std::string() : ui::IntToStr(n));
    selected += n == 0 ? 0 : 1;
  }
  // A selection of more than ten numbers is returned whole, so that ExportToReducedSystem can
  // refuse it with its message.
  if (selected <= 10) {
    for (std::size_t extra = 10; extra < numbers.size(); ++extra) {
      if (numbers[extra].empty()) continue;
      for (std::size_t k = 0; k < 10; ++k) {
        if (numbers[k].empty()) {
          numbers[k] = numbers[extra];
          break;
        }
      }
    }
    numbers.resize(10);
  }
  return numbers;
}

bool ConfirmDiscardReducedSystem(App& app) {
  if (!app.sistem->HasUnsavedSystem()) return true;
  return AskYesNo(app,
                  "Attenzione: il sistema visualizzato in \"Crea il Tuo Sistema Ridotto\" non è stato salvato e verrà "
                  "cancellato. Vuoi Continuare?") == ui::Answer::Yes;
}

// The size and the user's consent are checked before the builder is cleared, so a false result
// leaves its system as it was.
bool ExportToReducedSystem(App& app, const ReducedExport& what) {
  Tsistem& builder = *app.sistem;
  ReducedSystemState& shared = app.state.reduced;
  int count = 0;
  for (const std::string& number : what.numbers) count += number.empty() ? 0 : 1;
  if (count > 10 || what.numbers.size() > 10) {
    ShowMessage(app,
                "Attenzione: nel modulo \"Crea il Tuo Sistema Ridotto\" si possono esportare al massimo 10 "
                "numeri: selezionane di meno.");
    return false;
  }
  if (!ConfirmDiscardReducedSystem(app)) return false;

  // Clearing comes before the slots, label and count are written, so that the old system does not
  // mix with the new one.
  builder.Pulisci1->Click();
  TMainForm& notepad = *app.MainForm;
  for (std::size_t i = 0; i < what.numbers.size(); ++i) {
    if (what.numbers[i].empty()) continue;
    ui::Edit* slot = builder.Slot(static_cast<int>(i) + 1);
    slot->SetText(what.numbers[i]);
    notepad.MarkNumber = ui::StrToInt(slot->Text());
    notepad.MarkSistemaNumber();
  }
  builder.BitBtn1->Enabled = true;
  builder.ris1->Caption = what.label;
  shared.ReducedNumberCount = count;
  builder.numeri->Caption = ui::IntToStr(count);
  shared.ReducedImported = 1;
  shared.ReducedSourceModule = SenderKey(what.title);
  // During a relay the builder is only a stopover, so it is neither shown nor given a draw number.
  if (shared.SestineRelay != 1) {
    if (what.drawNumber) builder.Label50->Caption = what.drawNumber();
    builder.Show();
  }
  return true;
}

// The flag is up only while the builder is filled and handed over; the inner block ends the guard
// before the builder is cleared. If exportToBuilder refuses, the function returns before that
// clearing. The draw number is asked for only after a successful hand-over, and a missing callback
// gives an empty text.
bool ExportToSestine(App& app, const std::function<bool()>& exportToBuilder, const std::string& title,
                     const std::function<std::string()>& drawNumber) {
  bool handed = false;
  {
    const RelayGuard relay(app.state.reduced.SestineRelay);
    if (!exportToBuilder()) return false;
    handed = app.sistem->HandOver();
  }
  app.sistem->Pulisci1->Click();
  // A hand-over that carried nothing leaves the sestine window's sender as it was.
  if (handed) NameSestineSender(app, title, drawNumber ? drawNumber() : std::string());
  return handed;
}
