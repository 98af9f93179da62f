// No download client.
#include "qtfront/unavailable_http.h"

namespace qtfront {

ui::HttpResult UnavailableHttp::Get(const std::string&, const std::string&, int, const ui::HttpProgress&) {
  return {false, 0, "Download non disponibile"};
}

}  // namespace qtfront
