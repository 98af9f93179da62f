// A tiny HTTP/1.0 server on 127.0.0.1 for tests: one thread, one canned answer for every request,
// stopped by its destructor or, at the latest, when its lifetime runs out.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class HttpTestServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool silent = false;  // accept the connection, read the request and never answer
    // Announce the whole body but send only its first `cutAfter` bytes, then close.
    std::size_t cutAfter = std::string::npos;
    bool noLength = false;  // announce no length: the end of the body is the end of the connection
    // Send the body in pieces of `chunk` bytes with `pause` between them (0: all at once).
    std::size_t chunk = 0;
    std::chrono::milliseconds pause{0};
  };

  // The default lifetime outlasts every test that keeps it: those take 0.4 s at most idle, and 0.6 s at
  // most beside the whole suite and two busy loops a core (scripts/busy_test.sh); the lifetime is 30
  // times that, and a server left running still goes away well within ctest's five minutes.
  explicit HttpTestServer(Answer answer, std::chrono::milliseconds lifetime = std::chrono::seconds(20));
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return port_; }
  // "127.0.0.1:<port>", as the host setting of the download takes it.
  std::string HostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }
  // The request lines received so far ("GET /path HTTP/1.1").
  std::vector<std::string> Requests() const;

 private:
  void Run();
  void Serve(int client);
  bool Stopping() const;

  Answer answer_;
  std::chrono::steady_clock::time_point deadline_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace testsupport
