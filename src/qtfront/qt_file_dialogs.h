// Open, save and font dialogs.
#pragma once

#include <QStringList>
#include <string>

#include "ui/services.h"

class QFileDialog;

namespace qtfront {

class FrontEnd;

// The program's filter "Description|*.EXT|Description|*.*" as Qt's name filters ("Description (*.EXT)").
QStringList QtNameFilters(const std::string& filter);
// Sets up Qt's own file dialog (not the desktop's, whose filters may tell upper from lower case) as
// the options say.
void ConfigureFileDialog(QFileDialog& dialog, const ui::FileDialogOptions& options, bool save);

class QtFileDialogs : public ui::FileDialogs {
 public:
  void Attach(FrontEnd* front) { front_ = front; }
  std::optional<std::string> Open(const ui::FileDialogOptions& options) override;
  std::optional<std::string> Save(const ui::FileDialogOptions& options) override;
  std::optional<ui::Font> ChooseFont(const ui::Font& current) override;

 private:
  std::optional<std::string> Run(const ui::FileDialogOptions& options, bool save);
  FrontEnd* front_ = nullptr;
};

}  // namespace qtfront
