// The sestine window's receiving side of the builder's hand-over and of the relay through the builder.
#include "systems/sestine_relay.h"

#include "app/app.h"
#include "systems/sestine_systems_window.h"
#include "systems/source_back_link.h"
#include "windowkit/message_box.h"

bool HandOverToSestine(App& app, const reduced::SlotTexts& numbers, const std::string& drawNumber) {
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
  for (std::size_t i = 0; i < numbers.size(); ++i) sestine.NumberEdit(static_cast<int>(i) + 1)->SetText(numbers[i]);
  sestine.ShowSender(SenderKey("Crea il Tuo Sistema Ridotto"));
  sestine.SetComputedAtDraw(drawNumber);
  sestine.SystemButton(1)->Click();
  return true;
}

void NameSestineSender(App& app, const std::string& title, const std::string& drawNumber) {
  app.Form60->ShowSender(SenderKey(title));
  app.Form60->SetComputedAtDraw(drawNumber);
}
