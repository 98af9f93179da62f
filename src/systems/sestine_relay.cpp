// The export routine into the sestine window, and its receiving side of the builder's hand-over and
// of the relay through the builder.
#include "systems/sestine_relay.h"

#include <algorithm>

#include "app/app.h"
#include "systems/sestine_systems_window.h"
#include "systems/source_back_link.h"
#include "windowkit/message_box.h"

bool ExportNumbersToSestine(App& app, const std::vector<std::string>& numbers, const std::string& title,
                            const std::string& drawNumber) {
  TForm60& sestine = *app.Form60;
  if (!sestine.ImportConfirmed() && app.state.documents.Developed(DocumentKind::SestineSystems) &&
      AskYesNo(app,
               "Attenzione: il sistema visualizzato in \"Sistemi in Sestine\" non è stato salvato e verrà cancellato. "
               "Vuoi Continuare?") != ui::Answer::Yes) {
    return false;
  }
  // Shown first: its show action then cannot undo the choice below.
  sestine.Show();
  sestine.Pulisci1->Click();
  const int count = std::min(static_cast<int>(numbers.size()), 32);
  for (int i = 0; i < count; ++i) sestine.NumberEdit(i + 1)->SetText(numbers[static_cast<std::size_t>(i)]);
  sestine.ShowSender(SenderKey(title));
  sestine.SetComputedAtDraw(drawNumber);
  sestine.SystemButton(1)->Click();
  return true;
}

bool HandOverToSestine(App& app, const reduced::SlotTexts& numbers, const std::string& drawNumber) {
  return ExportNumbersToSestine(app, std::vector<std::string>(numbers.begin(), numbers.end()),
                                "Crea il Tuo Sistema Ridotto", drawNumber);
}

void NameSestineSender(App& app, const std::string& title, const std::string& drawNumber) {
  app.Form60->ShowSender(SenderKey(title));
  app.Form60->SetComputedAtDraw(drawNumber);
}
