// The archive download window against a real HTTP server on 127.0.0.1.
#include "mainwindow/download_window.h"

#include <gtest/gtest.h>

#include <chrono>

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

std::string Failed(const std::string& reason) {
  return "Aggiornamento non riuscito: " + reason + ". L'archivio delle estrazioni non è stato modificato.";
}

// The guard of a download that must end by a limit of its own (its read time-out, its speed or time
// limits, the user's cancel) rather than wait for the server: such a download ends in 0.3-1.5 s, the
// limits it is given, idle or with two busy loops a core beside it (scripts/busy_test.sh: 50 ms later
// at most; beside the whole suite as well, the tests that hold them take 0.6 and 3.0 s at most); the
// guard is 13 times the longest limit. Its server lives far longer than the guard, so that a download
// left to wait for the server to go away overruns the guard, and still ends within ctest's five
// minutes.
constexpr auto kEndsByItsLimits = std::chrono::seconds(20);
constexpr auto kPatientServer = std::chrono::seconds(90);

class DownloadTest : public ::testing::Test {
 protected:
  // The path setting is left out: its default names the published archive.
  DownloadTest() {
    app->ctx.onRepaint = [this] { ++repaints; };
    // Every reading of the clock moves it on by an update interval: each update asked for is passed on.
    scripted.clock.tick = ui::Context::kRepaintInterval;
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
  // Only the archive (with its backup after a replacement) and the documents folder remain.
  void ExpectNoTemporaryFiles() const {
    for (const std::string& name : dir.Names()) {
      EXPECT_TRUE(name == "estrazioni.dat" || name == "estrazioni.bak" || name == "files") << name;
    }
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
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], Failed("il server ha risposto 404"));
  EXPECT_EQ(messages[1], Failed("il trasferimento si è interrotto (ricevuti " + std::to_string(published.size() / 2) +
                                " byte di " + std::to_string(published.size()) + " byte)"));
}

TEST_F(DownloadTest, ServerThatNeverAnswersTimesOut) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  HttpTestServer::Answer silent;
  silent.silent = true;
  HttpTestServer server(silent, kPatientServer);
  app->Form17->IdHTTP1ReadTimeout = 300;
  const auto start = std::chrono::steady_clock::now();
  Download(server);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kEndsByItsLimits);
  EXPECT_EQ(Status(), kFailedStatus);
  EXPECT_EQ(Messages(), std::vector<std::string>{Failed("il server non ha risposto in tempo")});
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
  EXPECT_EQ(Messages(), std::vector<std::string>{Failed("impossibile collegarsi al server")});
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

TEST_F(DownloadTest, DiskTooFullForTheCopyIsReportedAsAFailure) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  HttpTestServer server({200, ArchiveText(10)});
  {
    const testsupport::FileSizeLimit fullDisk(200);
    Download(server);
  }
  EXPECT_EQ(Status(), kFailedStatus);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            Failed("Impossibile scrivere il file " + (dir.path() / "estrazioni3.dat").string())});
  ExpectUntouched(before, 3);
}

TEST_F(DownloadTest, ReplacedArchiveIsKeptAsBackup) {
  // A draw typed by hand that the published archive does not have.
  const std::string local = ArchiveText(100) + "05 12 33 45 67 88 09 045 2017 04 13 04 2017\r\n";
  dir.Write("estrazioni.dat", local);
  ASSERT_TRUE(app->Formestra->ParseArchive());
  const std::string published = ArchiveText(103);
  HttpTestServer server({200, published});
  Download(server);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Aggiornamento Riuscito!"});
  EXPECT_EQ(dir.Read("estrazioni.dat"), published);
  EXPECT_EQ(dir.Read("estrazioni.bak"), local);
  ExpectNoTemporaryFiles();

  // One generation: the next replacement keeps the archive it replaces.
  const std::string newer = ArchiveText(104);
  HttpTestServer again({200, newer});
  Download(again);
  EXPECT_EQ(dir.Read("estrazioni.bak"), published);
  EXPECT_EQ(dir.Read("estrazioni.dat"), newer);
}

TEST_F(DownloadTest, CopyCutShortIsRefusedWithOrWithoutALength) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  const std::string whole = ArchiveText(10);
  struct Row {
    const char* name;
    std::string body;
    const char* problem;
  };
  const Row rows[] = {
      {"inside the last line", whole.substr(0, whole.size() - 5), "riga 10 incompleta"},
      {"at the end of a line", whole.substr(0, whole.size() - 2), "il file non termina con un a capo: è incompleto"},
  };
  for (const Row& row : rows) {
    HttpTestServer::Answer answer{200, row.body};
    answer.noLength = true;
    HttpTestServer server(answer);
    Download(server);
    EXPECT_EQ(Messages().back(),
              "Aggiornamento non riuscito: il file scaricato non è un archivio delle estrazioni valido (" +
                  std::string(row.problem) + "). L'archivio delle estrazioni non è stato modificato.")
        << row.name;
    ExpectUntouched(before, 3);
  }
  // The whole archive without an announced length is taken.
  HttpTestServer::Answer answer{200, whole};
  answer.noLength = true;
  HttpTestServer server(answer);
  Download(server);
  EXPECT_EQ(Messages().back(), "Aggiornamento Riuscito!");
  EXPECT_EQ(app->state.DrawCount(), 10);
}

TEST_F(DownloadTest, BodyLargerThanTheCapIsStopped) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  const std::string huge(static_cast<std::size_t>(kArchiveMaxBytes) + 45, '7');
  for (const bool announced : {true, false}) {
    HttpTestServer::Answer answer{200, huge};
    answer.noLength = !announced;
    HttpTestServer server(answer);
    Download(server);
    EXPECT_EQ(Messages().back(), Failed("il file supera la dimensione massima di 10485760 byte")) << announced;
    EXPECT_LE(app->Form17->DownloadReceived, kArchiveMaxBytes);
    ExpectUntouched(before, 3);
  }
}

TEST_F(DownloadTest, SlowOrEndlessTransferIsStopped) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  app->Form17->LowSpeedSeconds = 1;
  app->Form17->TransferMaxMs = 1500;
  HttpTestServer::Answer trickle{200, ArchiveText(50)};
  trickle.chunk = 1;
  trickle.pause = std::chrono::milliseconds(100);
  HttpTestServer::Answer steady{200, ArchiveText(200)};  // 9,000 bytes at about 2,000 a second
  steady.chunk = 45;
  steady.pause = std::chrono::milliseconds(20);
  for (const auto& answer : {trickle, steady}) {
    HttpTestServer server(answer, kPatientServer);
    const auto start = std::chrono::steady_clock::now();
    Download(server);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kEndsByItsLimits);
    EXPECT_EQ(Status(), kFailedStatus);
    ExpectUntouched(before, 3);
  }
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            Failed("il trasferimento è troppo lento (meno di 256 byte al secondo per 1 secondi)"),
                            Failed("il trasferimento ha superato il tempo massimo di 1 secondi")}));
}

TEST_F(DownloadTest, ClosingTheWindowCancelsTheTransfer) {
  LoadLocalArchive(3);
  const std::string before = dir.Read("estrazioni.dat");
  HttpTestServer::Answer trickle{200, ArchiveText(50)};
  trickle.chunk = 1;
  trickle.pause = std::chrono::milliseconds(50);
  HttpTestServer server(trickle, kPatientServer);
  // The user closes the window while the transfer runs: the front end hands the close over.
  int polls = 0;
  app->ctx.onPollInput = [&] {
    if (++polls == 3) app->Form17->OnCloseWhileBusy();
  };
  const auto start = std::chrono::steady_clock::now();
  Download(server);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kEndsByItsLimits);
  EXPECT_EQ(Messages(), std::vector<std::string>{kDownloadCancelled});
  EXPECT_EQ(Status(), "Annullato");
  ExpectUntouched(before, 3);
}

TEST_F(DownloadTest, PlantedLinkInPlaceOfTheCopyIsNotFollowed) {
  LoadLocalArchive(3);
  dir.Write("altro.txt", "da non toccare");
  std::filesystem::create_symlink(dir.path() / "altro.txt", dir.path() / "estrazioni3.dat");
  HttpTestServer server({200, ArchiveText(10)});
  Download(server);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Aggiornamento Riuscito!"});
  EXPECT_EQ(dir.Read("altro.txt"), "da non toccare");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "estrazioni3.dat"));
}

// A body whose length differs from the one announced, whoever delivered it, is no archive.
TEST(DownloadLength, BodyOfAnotherLengthThanAnnouncedIsRefused) {
  for (const std::int64_t delta : {-5, 5}) {
    testsupport::TempDir dir;
    ui::testing::ScriptedServices services;
    App app(services.services, dir.path());
    const std::string body = ArchiveText(10);
    services.http.replies.push_back({{true, 200, {}}, body, static_cast<std::int64_t>(body.size()) + delta});
    app.Form17->Show();
    app.ctx.Dispatch([&] { app.Form17->BitBtn1->UserClick(); });
    ASSERT_EQ(services.dialogs.Texts().size(), 1u);
    EXPECT_EQ(services.dialogs.Texts()[0],
              DownloadFailedMessage("il file ricevuto (" + std::to_string(body.size()) +
                                    " byte) non ha la lunghezza annunciata dal server (" +
                                    std::to_string(static_cast<std::int64_t>(body.size()) + delta) + " byte)"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"files"});
  }
}

TEST(ReplaceArchiveFile, FailedWriteKeepsTheArchive) {
  testsupport::TempDir dir;
  const std::string old = ArchiveText(3);
  dir.Write("estrazioni.dat", old);
  dir.Write("estrazioni3.dat", ArchiveText(10));
  std::string error;
  {
    const testsupport::FileSizeLimit fullDisk(300);  // room for the backup, not for the new archive
    error = ReplaceArchive(dir.path() / "estrazioni.dat", dir.path() / "estrazioni3.dat");
  }
  EXPECT_EQ(error.rfind("Aggiornamento non riuscito: Impossibile scrivere il file", 0), 0u) << error;
  EXPECT_EQ(dir.Read("estrazioni.dat"), old);
  EXPECT_EQ(dir.Read("estrazioni.bak"), old);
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
