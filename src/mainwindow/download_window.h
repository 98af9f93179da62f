// The archive download window.
#pragma once

#include <cstdint>

#include "archive/archive_download.h"
#include "ui/ui.h"

class App;

class TForm17 : public ui::Form {
 public:
  explicit TForm17(App& app);

  ui::Label* StaticText16;  // banner "Aggiornamento Estrazioni"
  ui::Image* Image21;       // logo: the maker's site
  ui::BitBtn* BitBtn1;      // "Aggiorna Estrazioni"
  ui::Label* Label1;        // progress text
  ui::ProgressBar* ProgressBar1;
  ui::StatusBar* StatusBar1;  // one panel: the connection state
  ui::Button* Button1;        // hidden: measures the archive

  int IdHTTP1ReadTimeout = kArchiveReadTimeoutMs;  // connect and read time-out of the GET, ms
  // The other bounds of the transfer (the tests shorten them).
  int LowSpeedBytesPerSecond = kDownloadLowSpeedBytesPerSecond;
  int LowSpeedSeconds = kDownloadLowSpeedSeconds;
  int TransferMaxMs = kDownloadMaxMs;

  // State of the current attempt, kept until the next one.
  int DownloadFailed = 0;
  std::int64_t DownloadReceived = 0;   // bytes received, as the last progress event reported
  std::int64_t ArchiveSizeBefore = 0;  // size of the archive before any replacement

  void BitBtn1Click();
  void IdHTTP1WorkBegin(std::int64_t expected);
  void IdHTTP1Work(std::int64_t count);
  void Button1Click();
  void Image21Click();

 private:
  void SetStatus(const std::string& text);
  // Replaces the archive by the downloaded copy and parses it again; shows what came of it.
  void TakeDownloadedArchive();
  // Deletes "estrazioni3.dat"; a failure to delete is not reported.
  void RemoveDownloadedCopy();

  App& app_;
  bool running_ = false;
  bool cancelRequested_ = false;  // the user closed the window during the transfer
};
