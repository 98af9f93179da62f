// The HTTP service with libcurl.
#include "net/curl_http.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

namespace net {

namespace {

using Clock = std::chrono::steady_clock;

// The reason the program itself ended a transfer. libcurl reports an abort from a callback only as
// a write error or an aborted callback, so OnData and OnTick note the cause here and Get turns it
// into the message.
enum class Stop { None, Cancelled, TooLarge, Idle, Slow, TooLong, WriteFailed };

// The state that Get shares with OnData and OnTick through the user pointer. It lives on Get's
// stack and owns none of its pointers, which is enough because curl_easy_perform blocks until the
// last callback has returned.
struct Transfer {
  CURL* curl = nullptr;
  std::FILE* file = nullptr;
  const ui::HttpProgress* progress = nullptr;
  std::chrono::milliseconds idleTimeout{0};
  Clock::time_point start = Clock::now();
  // Members are initialised in the order of declaration, so `start` must stay above this and
  // `windowStart`. The idle time thus counts from before the connection.
  Clock::time_point lastData = start;
  Clock::time_point windowStart = start;  // the low-speed check measures from here
  std::int64_t windowBytes = 0;           // bytes received when the window began
  std::int64_t received = 0;
  // -1 means no announced length, while 0 is a real announcement of an empty body.
  std::int64_t declared = -1;
  bool begun = false;
  Stop stop = Stop::None;
  std::exception_ptr callbackError;  // an error of a progress callback, raised again after the transfer

  void Begin() {
    begun = true;
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    declared = length >= 0 ? static_cast<std::int64_t>(length) : -1;
    // The callback gets 0 both for an unknown and for an empty body; `declared` keeps the two
    // apart for the check of completeness in Get.
    if (progress->onBegin) progress->onBegin(length > 0 ? length : 0);
  }
  // A limit of 0 or less means no limit, a size equal to the limit passes, and an unknown length
  // of -1 is never too large.
  bool TooLarge(std::int64_t bytes) const { return progress->maxBytes > 0 && bytes > progress->maxBytes; }

  // The bounds of time and speed; answers the reason to stop, if any.
  Stop CheckTime() {
    const auto now = Clock::now();
    if (now - lastData > idleTimeout) return Stop::Idle;
    if (progress->totalTimeoutMs > 0 && now - start > std::chrono::milliseconds(progress->totalTimeoutMs)) {
      return Stop::TooLong;
    }
    // The speed is judged once a whole window has passed: with 1000 bytes per second over 30
    // seconds, a window that brought 29999 bytes ends the transfer and one of 30000 starts the
    // next window.
    if (progress->lowSpeedBytesPerSecond > 0 && progress->lowSpeedSeconds > 0 &&
        now - windowStart >= std::chrono::seconds(progress->lowSpeedSeconds)) {
      // The cast comes before the multiplication so that the product is computed in 64 bits.
      const std::int64_t wanted =
          static_cast<std::int64_t>(progress->lowSpeedBytesPerSecond) * progress->lowSpeedSeconds;
      if (received - windowBytes < wanted) return Stop::Slow;
      windowStart = now;
      windowBytes = received;
    }
    return Stop::None;
  }
};

long ResponseCode(CURL* curl) {
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  // `stop` stays None here, so Get falls through its switch and reports the status, for example
  // 404.
  if (ResponseCode(t.curl) != 200) return 0;  // only the archive itself is kept: stop here
  const std::size_t bytes = size * count;
  // No exception may travel through libcurl's C frames; it is stored here and Get raises it again
  // after the transfer.
  try {
    if (!t.begun) t.Begin();
    // The announced size stops an oversized body before anything is written; the running total
    // covers servers that announce none. With a limit of 1000 and 900 bytes received, a block of
    // 101 is refused whole.
    if (t.TooLarge(t.declared) || t.TooLarge(t.received + static_cast<std::int64_t>(bytes))) {
      t.stop = Stop::TooLarge;
      return 0;
    }
    if (std::fwrite(data, 1, bytes, t.file) != bytes) {
      t.stop = Stop::WriteFailed;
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
  if (t.stop != Stop::None) return 1;  // already stopping, for the reason found first
  try {
    // The cancel is asked before the time bounds, so it is the reason reported when both fall in
    // the same tick.
    if (t.progress->cancelled && t.progress->cancelled()) {
      t.stop = Stop::Cancelled;
      return 1;
    }
  } catch (...) {
    t.callbackError = std::current_exception();
    return 1;
  }
  t.stop = t.CheckTime();
  return t.stop == Stop::None ? 0 : 1;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
// Serves the early exits of Get and a rethrown callback error; the usual path closes the file by
// hand to see the result.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The target created anew and only by this call: whatever stands under its name (an old copy, a
// link planted there) is removed first, and the creation is exclusive and follows no link.
std::FILE* CreateTarget(const std::string& target) {
  ::unlink(target.c_str());
  // The result of unlink is not needed: a missing file is the normal case, and a name that is
  // still there makes this open fail through O_EXCL.
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "wb");
  // fdopen takes over the descriptor only when it succeeds, so a failure leaves it to be closed
  // here.
  if (file == nullptr) ::close(fd);
  return file;
}

std::string Bytes(std::int64_t n) { return std::to_string(n) + " byte"; }

}  // namespace

CurlHttp::CurlHttp() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlHttp::~CurlHttp() { curl_global_cleanup(); }

ui::HttpResult CurlHttp::Get(const std::string& url, const std::string& target, int timeoutMs,
                             const ui::HttpProgress& progress) {
  std::unique_ptr<std::FILE, FileCloser> file(CreateTarget(target));
  if (!file) return {false, 0, "Impossibile creare il file " + target};
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return {false, 0, "Impossibile avviare il collegamento"};
  const std::string acceptHeader = "Accept: " + accept;
  // curl keeps the pointer to this list without copying it, so the list has to outlive the
  // transfer.
  std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, acceptHeader.c_str()));

  Transfer t;
  t.curl = curl.get();
  t.file = file.get();
  t.progress = &progress;
  t.idleTimeout = std::chrono::milliseconds(timeoutMs);

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM for the time-outs of name lookups
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
  // curl refuses a too large announced length by itself with CURLE_FILESIZE_EXCEEDED; OnData
  // watches the bytes that really arrive.
  if (progress.maxBytes > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(progress.maxBytes));
  curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnTick);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  // Progress calls are off by default; without this line OnTick would not run, and neither the
  // cancel nor the time bounds would work.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(c);
  if (t.callbackError) std::rethrow_exception(t.callbackError);
  const int status = static_cast<int>(ResponseCode(c));
  // release() keeps FileCloser from closing a second time. The last buffered bytes are written
  // here, so a full disk may show up only in this result.
  const bool closed = std::fclose(file.release()) == 0;

  auto fail = [&](std::string why) {
    ui::HttpResult result{false, status, std::move(why)};
    result.cancelled = t.stop == Stop::Cancelled;
    result.declaredLength = t.declared;
    return result;
  };
  const std::string limit = Bytes(progress.maxBytes);
  switch (t.stop) {
    case Stop::Cancelled:
      return fail("Aggiornamento annullato");
    case Stop::TooLarge:
      return fail("il file supera la dimensione massima di " + limit);
    case Stop::Idle:
      return fail("il server non ha risposto in tempo");
    case Stop::Slow:
      return fail("il trasferimento è troppo lento (meno di " + Bytes(progress.lowSpeedBytesPerSecond) +
                  " al secondo per " + std::to_string(progress.lowSpeedSeconds) + " secondi)");
    case Stop::TooLong:
      return fail("il trasferimento ha superato il tempo massimo di " + std::to_string(progress.totalTimeoutMs / 1000) +
                  " secondi");
    case Stop::WriteFailed:
      return fail("Impossibile scrivere il file " + target);
    case Stop::None:
      break;
  }
  if (code == CURLE_OPERATION_TIMEDOUT) return fail("il server non ha risposto in tempo");
  if (code == CURLE_FILESIZE_EXCEEDED) return fail("il file supera la dimensione massima di " + limit);
  // Status 0 means that no answer came, which is left to the connection errors below.
  if (status != 0 && status != 200) return fail("il server ha risposto " + std::to_string(status));
  if (!closed) return fail("Impossibile scrivere il file " + target);
  if (code == CURLE_PARTIAL_FILE || (code == CURLE_OK && t.declared >= 0 && t.received != t.declared)) {
    return fail("il trasferimento si è interrotto (ricevuti " + Bytes(t.received) + " di " + Bytes(t.declared) + ")");
  }
  if (code == CURLE_COULDNT_CONNECT) return fail("impossibile collegarsi al server");
  if (code == CURLE_COULDNT_RESOLVE_HOST) return fail("server non trovato");
  if (code != CURLE_OK) return fail(curl_easy_strerror(code));
  // An empty 200 body may never reach OnData, so the callbacks get their begin and their zero
  // bytes here.
  if (!t.begun) {
    t.Begin();
    if (progress.onWork) progress.onWork(0);
  }
  ui::HttpResult result{true, status, {}};
  result.declaredLength = t.declared;
  return result;
}

}  // namespace net
