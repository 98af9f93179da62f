// The HTTP service with libcurl.
#include "net/curl_http.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>

#include <curl/curl.h>

namespace net {

namespace {

using Clock = std::chrono::steady_clock;

struct Transfer {
  CURL* curl = nullptr;
  std::FILE* file = nullptr;
  const ui::HttpProgress* progress = nullptr;
  std::chrono::milliseconds timeout{0};
  Clock::time_point lastData = Clock::now();
  std::int64_t received = 0;
  bool begun = false;
  bool timedOut = false;
  bool writeFailed = false;
  std::exception_ptr callbackError;  // an error of a progress callback, raised again after the transfer

  void Begin() {
    begun = true;
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (progress->onBegin) progress->onBegin(length > 0 ? length : 0);
  }
};

long ResponseCode(CURL* curl) {
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  if (ResponseCode(t.curl) != 200) return 0;  // only the archive itself is kept: stop here
  const std::size_t bytes = size * count;
  try {
    if (!t.begun) t.Begin();
    if (std::fwrite(data, 1, bytes, t.file) != bytes) {
      t.writeFailed = true;
      return 0;
    }
    t.received += static_cast<std::int64_t>(bytes);
    t.lastData = Clock::now();
    if (t.progress->onWork) t.progress->onWork(t.received);
  } catch (...) {
    t.callbackError = std::current_exception();
    return 0;
  }
  return bytes;
}

int OnTick(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  if (Clock::now() - t.lastData > t.timeout) {
    t.timedOut = true;
    return 1;
  }
  return 0;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

CurlHttp::CurlHttp() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlHttp::~CurlHttp() { curl_global_cleanup(); }

ui::HttpResult CurlHttp::Get(const std::string& url, const std::string& target, int timeoutMs,
                             const ui::HttpProgress& progress) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(target.c_str(), "wb"));
  if (!file) return {false, 0, "Impossibile creare il file " + target};
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return {false, 0, "Impossibile avviare il collegamento"};
  const std::string acceptHeader = "Accept: " + accept;
  std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, acceptHeader.c_str()));

  Transfer t;
  t.curl = curl.get();
  t.file = file.get();
  t.progress = &progress;
  t.timeout = std::chrono::milliseconds(timeoutMs);

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM for the time-outs of name lookups
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
  curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnTick);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(c);
  if (t.callbackError) std::rethrow_exception(t.callbackError);
  const int status = static_cast<int>(ResponseCode(c));
  const bool closed = std::fclose(file.release()) == 0;

  if (t.timedOut || code == CURLE_OPERATION_TIMEDOUT) {
    return {false, status, "Il server non ha risposto in tempo"};
  }
  if (status != 0 && status != 200) return {false, status, "Il server ha risposto " + std::to_string(status)};
  if (t.writeFailed || !closed) return {false, status, "Impossibile scrivere il file " + target};
  if (code != CURLE_OK) return {false, status, curl_easy_strerror(code)};
  if (!t.begun) {
    t.Begin();
    if (progress.onWork) progress.onWork(0);
  }
  return {true, status, {}};
}

}  // namespace net
