// The HTTP service of the program: blocking GET into a file with libcurl.
#pragma once

#include <string>

#include "ui/services.h"

namespace net {

class CurlHttp : public ui::Http {
 public:
  CurlHttp();
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  // Plain HTTP only, no redirects. `timeoutMs` bounds the connection and every wait for data;
  // the other bounds (size, low speed, whole time) and the cancel come with `progress`.
  // The body of a 200 answer is written to `target` (created anew) as it arrives; the answer is
  // ok only when the whole body arrived (as long as announced, when announced) and was written.
  // On failure `target` may hold part of a body; the caller removes it. The progress callbacks
  // run inside this call: onBegin once with the announced size (0 when unknown), onWork with the
  // bytes received so far, cancelled at every tick of the transfer (about once a second at least).
  ui::HttpResult Get(const std::string& url, const std::string& target, int timeoutMs,
                     const ui::HttpProgress& progress) override;

  // Request headers the archive's server has always been asked with.
  std::string accept = "text/html, */*";
  std::string userAgent = "Mozilla/3.0 (compatible; Indy Library)";
};

}  // namespace net
