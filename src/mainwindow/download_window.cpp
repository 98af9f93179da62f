// The archive download window.
#include "mainwindow/download_window.h"

#include <limits>
#include <system_error>

#include "app/app.h"
#include "app/web_addresses.h"
#include "archive/archive_window.h"
#include "windowkit/layout.h"
#include "windowkit/message_box.h"

// Fetches a copy of the archive over HTTP and puts it in place of the old one only when it is
// larger. One press on BitBtn1 runs the whole attempt inside its handler: the transfer writes
// estrazioni3.dat, its events move the progress bar and record DownloadReceived, Button1 measures
// estrazioni.dat, and the two sizes decide whether TakeDownloadedArchive runs. Meanwhile running_
// holds off a second press and cancelRequested_ carries the user's wish to stop into the transfer.
TForm17::TForm17(App& app) : ui::Form(app.ctx, "TForm17", "Form17"), app_(app) {
  Caption = "Aggiornamento Estrazioni";
  SetBounds(0, 0, 420, 250);
  Position = ui::Position::ScreenCenter;
  BorderStyle = ui::BorderStyle::Single;
  MaximizeBox = false;

  StaticText16 = Make<ui::Label>(this, "StaticText16", 0, 0, 412, 33);
  StaticText16->Caption = "Aggiornamento Estrazioni";
  StaticText16->ParentColor = false;
  StaticText16->Color = ui::clMaroon;
  StaticText16->AutoSize = false;
  StaticText16->Alignment = ui::Alignment::Center;
  StaticText16->Font.Size = 14;
  StaticText16->Font.Color = ui::clWhite;
  StaticText16->Font.Style = ui::fsBold;

  Image21 = Make<ui::Image>(this, "Image21", 12, 44, 80, 60);
  Image21->Picture = "logo";
  Image21->Stretch = true;
  Image21->Cursor = ui::Cursor::HandPoint;
  Image21->OnClick = [this] { Image21Click(); };

  BitBtn1 = kit::MakeBitBtn(*this, this, "BitBtn1", 140, 58, 170, 32, "Aggiorna Estrazioni");
  BitBtn1->OnClick = [this] { BitBtn1Click(); };

  Label1 = Make<ui::Label>(this, "Label1", 12, 122, 388, 16);
  Label1->AutoSize = false;
  Label1->Alignment = ui::Alignment::Center;
  ProgressBar1 = Make<ui::ProgressBar>(this, "ProgressBar1", 12, 142, 388, 20);

  StatusBar1 = Make<ui::StatusBar>(this, "StatusBar1", 0, 196, 412, 27);
  StatusBar1->Align = ui::Align::Bottom;
  StatusBar1->Panels.push_back({"", 412});

  Button1 = Make<ui::Button>(this, "Button1", 320, 100, 75, 25);
  Button1->Visible = false;
  Button1->OnClick = [this] { Button1Click(); };
  // Closing the window while the transfer runs stops it.
  OnCloseWhileBusy = [this] { cancelRequested_ = true; };
}

void TForm17::SetStatus(const std::string& text) {
  StatusBar1->Panels[0].Text = text;
  app_.ctx.Repaint();
}

void TForm17::BitBtn1Click() {
  // The front end repaints during the transfer; a second press meanwhile starts nothing.
  if (running_) return;
  running_ = true;
  // The destructor clears the flag on every way out, an exception included, so the button works
  // again afterwards. Being declared before removeCopy it is destroyed after it, and the copy is
  // deleted while running_ is still set.
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } running{running_};

  // The downloaded copy goes on every way out, also when a step fails with an error.
  struct RemoveCopy {
    TForm17& form;
    ~RemoveCopy() { form.RemoveDownloadedCopy(); }
  } removeCopy{*this};

  // A cancel request or byte count left from the last attempt would stop or misjudge this one.
  DownloadFailed = 0;
  DownloadReceived = 0;
  cancelRequested_ = false;
  SetStatus("Connesso");

  const WebAddresses web = ReadWebAddresses(app_);
  ui::HttpProgress progress;
  progress.onBegin = [this](std::int64_t expected) { IdHTTP1WorkBegin(expected); };
  progress.onWork = [this](std::int64_t count) { IdHTTP1Work(count); };
  // Polling the input lets a close of the window be noticed during the transfer; OnCloseWhileBusy
  // then sets the flag returned here.
  progress.cancelled = [this] {
    app_.ctx.PollInput();
    return cancelRequested_;
  };
  progress.maxBytes = kArchiveMaxBytes;
  progress.lowSpeedBytesPerSecond = LowSpeedBytesPerSecond;
  progress.lowSpeedSeconds = LowSpeedSeconds;
  progress.totalTimeoutMs = TransferMaxMs;
  const std::filesystem::path copy = app_.DataFile("estrazioni3.dat");
  ui::HttpResult result = app_.ctx.services.http.Get(ArchiveDownloadUrl(web.ArchiveHost, web.ArchiveUrlPath),
                                                     copy.string(), IdHTTP1ReadTimeout, progress);
  // A body of another length than the one announced is no whole archive, whoever delivered it.
  if (result.ok && result.declaredLength >= 0 && ArchiveSizeOnDisk(copy) != result.declaredLength) {
    // Turned into a failure so that the branch below handles it like any other. With 5000 bytes
    // announced and 4200 on disk, both figures enter the message; a negative declared length skips
    // the comparison.
    result = {false, result.status,
              "il file ricevuto (" + std::to_string(ArchiveSizeOnDisk(copy)) +
                  " byte) non ha la lunghezza annunciata dal server (" + std::to_string(result.declaredLength) +
                  " byte)"};
  }
  if (!result.ok) {
    SetStatus(result.cancelled ? "Annullato" : "Non sei\r\nConnesso");
    DownloadFailed = 1;
    RemoveDownloadedCopy();
  } else {
    SetStatus("Terminato");
  }

  // The old archive has to be measured before TakeDownloadedArchive replaces it, or the sizes
  // would no longer tell old from new.
  Button1->Click();
  if (DownloadFailed != 0) {
    // A failure is told as one, with its reason; the archive was not touched.
    app_.ctx.services.dialogs.Message(result.cancelled ? kDownloadCancelled : DownloadFailedMessage(result.error),
                                      app_.ctx.title, ui::MsgIcon::Warning);
  } else if (DownloadReceived > ArchiveSizeBefore) {
    // Only a strictly larger file gets here: 43000 bytes received against 43000 on disk count as
    // no update.
    TakeDownloadedArchive();
  } else {
    RemoveDownloadedCopy();
    ShowMessage(app_, "Aggiornamento non necessario o non ancora disponibile");
  }
  Close();
}

void TForm17::TakeDownloadedArchive() {
  const std::string error = ReplaceArchive(app_.DataFile("estrazioni.dat"), app_.DataFile("estrazioni3.dat"));
  RemoveDownloadedCopy();
  if (!error.empty()) {
    app_.ctx.services.dialogs.Message(error, app_.ctx.title, ui::MsgIcon::Warning);
    return;
  }
  // The new archive is already in place; if it does not parse, the success message is left out.
  if (!app_.Formestra->ParseArchive()) return;
  ShowMessage(app_, "Aggiornamento Riuscito!");
}

void TForm17::RemoveDownloadedCopy() {
  // With an error_code this remove reports failure without throwing, which matters because it also
  // runs from a destructor. A file already gone is no error, so repeated calls within one attempt
  // do no harm.
  std::error_code ec;
  std::filesystem::remove(app_.DataFile("estrazioni3.dat"), ec);
}

void TForm17::IdHTTP1WorkBegin(std::int64_t expected) {
  // The bar counts in int, so an announced 3000000000 is held at 2147483647 instead of being cut
  // by the cast.
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  ProgressBar1->Max = static_cast<int>(expected < kMax ? expected : kMax);
  ProgressBar1->Position = 0;
  app_.ctx.Repaint();
}

void TForm17::IdHTTP1Work(std::int64_t count) {
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  ProgressBar1->Position = static_cast<int>(count < kMax ? count : kMax);
  Label1->Caption = DownloadProgressText(count, ProgressBar1->Max);
  // Keeps the full count, not the clamped bar position, since BitBtn1Click compares it with the
  // archive's size.
  DownloadReceived = count;
  app_.ctx.Repaint();
}

void TForm17::Button1Click() { ArchiveSizeBefore = ArchiveSizeOnDisk(app_.DataFile("estrazioni.dat")); }

void TForm17::Image21Click() { OpenMakerSite(app_); }
