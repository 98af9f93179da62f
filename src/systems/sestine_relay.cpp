// The sestine window's receiving side of the builder's hand-over. That window's number edits, sender
// labels and system buttons are not there yet: until they are, the hand-over shows the window and
// carries nothing into it.
#include "systems/sestine_relay.h"

#include "app/app.h"
#include "systems/sestine_systems_window.h"
#include "windowkit/message_box.h"

bool HandOverToSestine(App& app, const reduced::SlotTexts&, const std::string&) {
  if (app.state.documents.Developed(DocumentKind::SestineSystems) &&
      AskYesNo(app,
               "Attenzione: il sistema visualizzato in \"Sistemi in Sestine\" non è stato salvato e verrà cancellato. "
               "Vuoi Continuare?") != ui::Answer::Yes) {
    return false;
  }
  app.Form60->Show();
  return true;
}

void NameSestineSender(App&, const std::string&, const std::string&) {}
