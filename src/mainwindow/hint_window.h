// The hint window shown before a selection of numbers for export.
#pragma once

#include <string>

#include "ui/ui.h"

class App;

class TForm48 : public ui::Form {
 public:
  explicit TForm48(App& app);

  ui::RichEdit* RichEdit1;  // the hint; back to the default text at every close
  ui::CheckBox* CheckBox1;  // "Non mostrare piu' questa finestra"
  ui::BitBtn* BitBtn1;      // OK

  void BitBtn1Click();
  void FormClose(ui::CloseAction& action);

 private:
  App& app_;
};

// The hint window's text until a caller writes its own.
inline constexpr const char* kDefaultExportHint =
    "Clicca sui numeri in rosso per selezionare da 5 a 10 numeri da esportare ai \"Sistemi Ridotti\" o a \"Crea il "
    "Tuo Sistema Ridotto\"";

// While ShowHints is set: writes `text` into the hint window and shows it modally; returns when the
// user has closed it.
void ShowExportHint(App& app, const std::string& text);
