// The test HTTP server over POSIX sockets.
#include "support/http_test_server.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Serves one canned answer to one client at a time, from a thread the constructor starts and the
// destructor joins. Waits on sockets are cut into slices of this many milliseconds, so that the
// thread notices the stop flag or the deadline soon after. The request list is shared with the
// test's thread and guarded by the mutex.
constexpr int kPollMs = 20;

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// False when the client went away.
bool SendAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // send may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection into
    // an error return instead of a SIGPIPE that would end the test process.
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

HttpTestServer::HttpTestServer(Answer answer, std::chrono::milliseconds lifetime)
    : answer_(std::move(answer)), deadline_(std::chrono::steady_clock::now() + lifetime) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("socket");
  const int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;  // any free port
  socklen_t len = sizeof addr;
  // getsockname reads back the port the system picked for port 0. Listening before the constructor
  // returns lets a client connect at once, even if the thread has not yet run.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(listener_);
    throw std::runtime_error("bind");
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Run(); });
}

HttpTestServer::~HttpTestServer() {
  stop_ = true;
  // Join before closing: the thread polls listener_ until it ends.
  thread_.join();
  ::close(listener_);
}

std::vector<std::string> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

bool HttpTestServer::Stopping() const { return stop_ || std::chrono::steady_clock::now() >= deadline_; }

void HttpTestServer::Run() {
  while (!Stopping()) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Serve(client);
    ::close(client);
  }
}

void HttpTestServer::Serve(int client) {
  std::string request;
  while (request.find("\r\n\r\n") == std::string::npos && !Stopping()) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    char buf[1024];
    const ssize_t n = ::recv(client, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<std::size_t>(n));
  }
  {
    std::lock_guard lock(mutex_);
    // Recorded before the answer goes out, so a client that has its answer finds its request
    // listed.
    requests_.push_back(request.substr(0, request.find("\r\n")));
  }
  if (answer_.silent) {
    while (!Stopping()) ::poll(nullptr, 0, kPollMs);
    return;
  }
  // The length is that of the whole body even when cutAfter shortens what is sent, so the client
  // can see the loss.
  const std::string length = answer_.noLength ? "" : "Content-Length: " + std::to_string(answer_.body.size()) + "\r\n";
  SendAll(client, "HTTP/1.0 " + std::to_string(answer_.status) + " " + Reason(answer_.status) +
                      "\r\nContent-Type: application/octet-stream\r\n" + length + "\r\n");
  const std::string body = answer_.body.substr(0, answer_.cutAfter);
  if (answer_.chunk == 0) {
    SendAll(client, body);
    return;
  }
  // A body of 10 bytes with chunk 4 goes out as 4, 4 and 2.
  for (std::size_t at = 0; at < body.size() && !Stopping(); at += answer_.chunk) {
    if (!SendAll(client, body.substr(at, answer_.chunk))) return;
    std::this_thread::sleep_for(answer_.pause);
  }
}

}  // namespace testsupport
