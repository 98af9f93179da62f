// Message and question boxes.
#include "windowkit/message_box.h"

#include "app/app.h"

// Passes both boxes to the App's dialog service under the program's title; the service supplies
// the answer to a question.
void ShowMessage(App& app, const std::string& text) {
  app.ctx.services.dialogs.Message(text, app.ctx.title, ui::MsgIcon::None);
}

ui::Answer AskYesNo(App& app, const std::string& text) {
  return app.ctx.services.dialogs.Question(text, app.ctx.title);
}
