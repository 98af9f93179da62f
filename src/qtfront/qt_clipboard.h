// The system clipboard's text.
#pragma once

#include "ui/services.h"

namespace qtfront {

class QtClipboard : public ui::Clipboard {
 public:
  std::string Text() override;
  void SetText(const std::string& text) override;
};

}  // namespace qtfront
