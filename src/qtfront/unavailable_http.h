// Stands in for the download client where the program is built without one.
#pragma once

#include "ui/services.h"

namespace qtfront {

class UnavailableHttp : public ui::Http {
 public:
  ui::HttpResult Get(const std::string& url, const std::string& target, int timeoutMs,
                     const ui::HttpProgress& progress) override;
};

}  // namespace qtfront
