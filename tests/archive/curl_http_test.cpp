// The libcurl HTTP service: body into the file, progress events, and what counts as a failure.
#include "net/curl_http.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"
#include "support/http_test_server.h"

namespace {

using testsupport::HttpTestServer;

// The wait for the test's own server on this machine: each request it answers ends in 20-30 ms idle, and
// the tests that make them take 70 ms at most beside the whole suite and two busy loops a core
// (scripts/busy_test.sh); the limit is 70 times that.
constexpr int kAnsweredWithin = 5000;
// The wait for a server that never answers, short so that the test is quick: the request fails by it
// however long it is, so a loaded machine can only make it fail later, never pass it.
constexpr int kSilentFor = 300;

class CurlHttpTest : public ::testing::Test {
 protected:
  ui::HttpResult Get(const HttpTestServer& server, int timeoutMs = kAnsweredWithin) {
    ui::HttpProgress progress;
    progress.onBegin = [this](std::int64_t total) { begins.push_back(total); };
    progress.onWork = [this](std::int64_t done) { works.push_back(done); };
    return http.Get("http://" + server.HostAndPort() + "/a/estrazioni.dat", target(), timeoutMs, progress);
  }
  std::string target() const { return (dir.path() / "estrazioni3.dat").string(); }

  testsupport::TempDir dir;
  net::CurlHttp http;
  std::vector<std::int64_t> begins;
  std::vector<std::int64_t> works;
};

TEST_F(CurlHttpTest, WritesTheBodyAndReportsProgress) {
  std::string body;
  for (int i = 0; i < 20000; ++i) body += "05 12 33 45 67 88 09 045 2017 04 13 04 2017\r\n";
  HttpTestServer server({200, body});
  const ui::HttpResult result = Get(server);
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(dir.Read("estrazioni3.dat"), body);
  EXPECT_EQ(begins, std::vector<std::int64_t>{static_cast<std::int64_t>(body.size())});
  ASSERT_FALSE(works.empty());
  EXPECT_TRUE(std::is_sorted(works.begin(), works.end()));
  EXPECT_EQ(works.back(), static_cast<std::int64_t>(body.size()));
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /a/estrazioni.dat HTTP/1.1"});
}

TEST_F(CurlHttpTest, EmptyBodyStillBeginsAndEnds) {
  HttpTestServer server({200, ""});
  EXPECT_TRUE(Get(server).ok);
  EXPECT_EQ(begins, std::vector<std::int64_t>{0});
  EXPECT_EQ(works, std::vector<std::int64_t>{0});
  EXPECT_TRUE(std::filesystem::exists(target()));
}

TEST_F(CurlHttpTest, OnlyAWhole200AnswerIsOk) {
  HttpTestServer::Answer notFound{404, "<html>Not Found</html>"};
  HttpTestServer::Answer serverError{500, ""};
  HttpTestServer::Answer cut{200, std::string(10000, 'x')};
  cut.cutAfter = 4000;
  HttpTestServer::Answer silent;
  silent.silent = true;
  struct Row {
    const char* name;
    HttpTestServer::Answer answer;
    int status;
  };
  for (const Row& row :
       {Row{"404", notFound, 404}, Row{"500", serverError, 500}, Row{"cut", cut, 200}, Row{"silent", silent, 0}}) {
    HttpTestServer server(row.answer);
    const ui::HttpResult result = Get(server, row.answer.silent ? kSilentFor : kAnsweredWithin);
    EXPECT_FALSE(result.ok) << row.name;
    EXPECT_EQ(result.status, row.status) << row.name;
    EXPECT_FALSE(result.error.empty()) << row.name;
  }
}

TEST_F(CurlHttpTest, OnlyPlainHttpIsFetched) {
  dir.Write("secret.txt", "not for the archive");
  ui::HttpProgress none;
  EXPECT_FALSE(http.Get("file://" + (dir.path() / "secret.txt").string(), target(), 1000, none).ok);
  EXPECT_NE(dir.Read("estrazioni3.dat"), "not for the archive");
}

}  // namespace
