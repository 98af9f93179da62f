// The archive download window against a real HTTP server on 127.0.0.1.
#include "mainwindow/download_window.h"

#include <gtest/gtest.h>

#include "archive/archive_window.h"
#include "demo_archive/demo_archive.h"
#include "net/curl_http.h"
#include "support/app_fixture.h"
#include "support/http_test_server.h"
#include "ui/testing/scripted_services.h"

namespace {

using testsupport::HttpTestServer;

// An archive of `draws` draws as its bytes on disk: the first draws of one made-up history, so a
// longer archive is the shorter one with new draws appended.
std::string ArchiveText(int draws) {
  std::string text;
  for (const std::string& line : DemoArchiveLines(GenerateDemoDraws(11, 2020, draws))) text += line + "\r\n";
  return text;
}

constexpr const char* kNotNeeded = "Aggiornamento non necessario o non ancora disponibile";
constexpr const char* kFailedStatus = "Non sei\r\nConnesso";

class DownloadTest : public ::testing::Test {
 protected:
  // The path setting is left out: its default names the published archive.
  DownloadTest() {
    app->ctx.onRepaint = [this] { ++repaints; };
  }

  // A local archive of `draws` draws, loaded as at start.
  void LoadLocalArchive(int draws) {
    dir.Write("estrazioni.dat", ArchiveText(draws));
    ASSERT_TRUE(app->Formestra->ParseArchive());
  }
  // Opens the window and presses "Aggiorna Estrazioni" as the user would, against `server`.
  void Download(const HttpTestServer& server) { DownloadFrom(server.HostAndPort()); }
  void DownloadFrom(const std::string& host) {
    scripted.settings.strings["ArchiveHost"] = host;
    app->Form17->Show();
    app->ctx.Dispatch([this] { app->Form17->BitBtn1->UserClick(); });
  }
  std::vector<std::string> Messages() const { return scripted.dialogs.Texts(); }
  std::string Status() const { return app->Form17->StatusBar1->Panels[0].Text; }
  void ExpectNoTemporaryFiles() const {
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "estrazioni3.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "estrazioni.dat.tmp"));
  }
  // The archive and the table as they stood before an attempt that must change neither.
  void ExpectUntouched(const std::string& before, int draws) {
    EXPECT_EQ(dir.Read("estrazioni.dat"), before);
    EXPECT_EQ(app->state.DrawCount(), draws);
    EXPECT_FALSE(app->Form17->Visible);
    ExpectNoTemporaryFiles();
  }

  testsupport::TempDir dir;
  ui::testing::ScriptedServices scripted;
  net::CurlHttp http;
  ui::Services services{scripted.dialogs, scripted.files, scripted.clipboard, scripted.settings, scripted.printer,
                        scripted.browser, http,           scripted.clock};
  std::unique_ptr<App> app = std::make_unique<App>(services, dir.path());
  int repaints = 0;
};

TEST_F(DownloadTest, LargerArchiveReplacesTheOldAndIsParsed) {
  LoadLocalArchive(100);
  const std::string published = ArchiveText(103);
  HttpTestServer server({200, published});
  Download(server);

  EXPECT_EQ(server.Requests(), std::vector<std::string>{"GET /zandoria/estrazioni.dat HTTP/1.1"});
  EXPECT_EQ(Messages(), std::vector<std::string>{"Aggiornamento Riuscito!"});
  EXPECT_EQ(dir.Read("estrazioni.dat"), published);
  EXPECT_EQ(app->state.DrawCount(), 103);
  EXPECT_EQ(app->state.main.DrawPos, 103);
  EXPECT_EQ(app->state.main.ShownDraw, 103);
  EXPECT_EQ(app->Formestra->RichEdit1->Lines.Count(), 103);
  EXPECT_EQ(Status(), "Terminato");
  const int size = static_cast<int>(published.size());
  EXPECT_EQ(app->Form17->ProgressBar1->Max, size);
  EXPECT_EQ(app->Form17->ProgressBar1->Position, size);
  EXPECT_EQ(app->Form17->Label1->Caption, "100% (" + std::to_string(size) + " of " + std::to_string(size) + " Bytes)");
  EXPECT_EQ(app->Form17->DownloadReceived, size);
  EXPECT_GE(repaints, 3);  // the status, the start of the transfer and its progress
  EXPECT_FALSE(app->Form17->Visible);
  ExpectNoTemporaryFiles();
}

TEST_F(DownloadTest, ArchiveNoLargerThanTheLocalOneIsNotTaken) {
  LoadLocalArchive(100);
  const std::string before = dir.Read("estrazioni.dat");
  // Same size with other draws, then a shorter archive: the size alone decides.
  for (const std::string& published : {ArchiveText(101).substr(45), ArchiveText(99)}) {
    HttpTestServer server({200, published});
    Download(server);
    EXPECT_EQ(Status(), "Terminato");
    ExpectUntouched(before, 100);
  }
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNotNeeded, kNotNeeded}));
}

TEST_F(DownloadTest, BodyThatIsNoArchiveIsRefused) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  const std::string cutInALine = ArchiveText(10).substr(0, 45 * 9 + 20);
  for (const std::string& body :
       {std::string(400, ' ').insert(0, "<!DOCTYPE html><html>Pagina non trovata"), cutInALine}) {
    HttpTestServer server({200, body});
    Download(server);
    ExpectUntouched(before, 3);
  }
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "Aggiornamento non riuscito: il file scaricato non è un archivio delle estrazioni valido (riga 1: '<!' is "
            "not a valid integer value). L'archivio delle estrazioni non è stato modificato.");
  EXPECT_NE(messages[1].find("(riga 10: '' is not a valid integer value)"), std::string::npos) << messages[1];
}

TEST_F(DownloadTest, FailedTransfersReplaceNothing) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  const std::string published = ArchiveText(50);
  HttpTestServer::Answer notFound{404, ArchiveText(50)};
  HttpTestServer::Answer brokenOff{200, published};
  brokenOff.cutAfter = published.size() / 2;
  for (const auto& answer : {notFound, brokenOff}) {
    HttpTestServer server(answer);
    Download(server);
    EXPECT_EQ(Status(), kFailedStatus);
    EXPECT_EQ(app->Form17->DownloadFailed, 1);
    ExpectUntouched(before, 3);
  }
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNotNeeded, kNotNeeded}));
}

TEST_F(DownloadTest, ServerThatNeverAnswersTimesOut) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  HttpTestServer::Answer silent;
  silent.silent = true;
  HttpTestServer server(silent);
  app->Form17->IdHTTP1ReadTimeout = 300;
  const auto start = std::chrono::steady_clock::now();
  Download(server);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(Status(), kFailedStatus);
  EXPECT_EQ(Messages(), std::vector<std::string>{kNotNeeded});
  ExpectUntouched(before, 3);
}

TEST_F(DownloadTest, RefusedConnectionFails) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  std::string host;
  {
    HttpTestServer gone({200, ""});
    host = gone.HostAndPort();
  }
  DownloadFrom(host);
  EXPECT_EQ(Status(), kFailedStatus);
  EXPECT_EQ(Messages(), std::vector<std::string>{kNotNeeded});
  ExpectUntouched(before, 3);
}

TEST_F(DownloadTest, MissingArchiveIsSupplied) {
  const std::string published = ArchiveText(5);
  HttpTestServer server({200, published});
  Download(server);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Aggiornamento Riuscito!"});
  EXPECT_EQ(app->Form17->ArchiveSizeBefore, 0);
  EXPECT_EQ(dir.Read("estrazioni.dat"), published);
  EXPECT_EQ(app->state.DrawCount(), 5);
  ExpectNoTemporaryFiles();
}

TEST_F(DownloadTest, CopyThatCantBeWrittenIsReportedAsAFailure) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  std::filesystem::create_directory(dir.path() / "estrazioni.dat.tmp");  // blocks the temporary copy
  HttpTestServer server({200, ArchiveText(10)});
  Download(server);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Aggiornamento non riuscito: Impossibile scrivere il file", 0), 0u) << messages[0];
  EXPECT_EQ(dir.Read("estrazioni.dat"), before);
  EXPECT_EQ(app->state.DrawCount(), 3);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "estrazioni3.dat"));
}

TEST(DownloadText, AddressAndProgress) {
  EXPECT_EQ(ArchiveDownloadUrl("www.example.it", "/zandoria/estrazioni.dat"),
            "http://www.example.it/zandoria/estrazioni.dat");
  EXPECT_EQ(ArchiveDownloadUrl("127.0.0.1:8080", "estrazioni.dat"), "http://127.0.0.1:8080/estrazioni.dat");
  EXPECT_EQ(DownloadProgressText(4521, 10000), "45% (4521 of 10000 Bytes)");
  EXPECT_EQ(DownloadProgressText(0, 10000), "0% (0 of 10000 Bytes)");
  EXPECT_EQ(DownloadProgressText(4521, 0), "4521 Bytes ricevuti");
}

}  // namespace
