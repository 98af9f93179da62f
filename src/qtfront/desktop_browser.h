// Opens web addresses in the user's browser.
#pragma once

#include "ui/services.h"

namespace qtfront {

class DesktopBrowser : public ui::Browser {
 public:
  void Open(const std::string& url) override;
};

}  // namespace qtfront
