// Printing on the default printer: plain text lines in a fixed-pitch font, and a form's image.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "ui/services.h"

class QPaintDevice;
class QPrinter;

namespace qtfront {

class FrontEnd;

inline constexpr const char* kNoDefaultPrinter = "Nessuna stampante predefinita: impossibile stampare.";
inline constexpr const char* kPrintFailed = "Stampa non riuscita: la stampante non ha accettato il lavoro.";

// How text pages are set: DejaVu Sans Mono sized so that a line of 180 characters fills the width.
struct TextPageLayout {
  QFont font;
  int lineHeight = 0;
  int linesPerPage = 0;
};
TextPageLayout LayoutTextPage(QPaintDevice& device, const QSize& page);

// Prints the lines on `printer`, as many pages as they need, in one job; answers "" or the error.
std::string PrintLinesOn(QPrinter& printer, const std::vector<std::string>& lines);
// Prints the image on one page, as large as it is on a screen of `screenDpi` but no larger than the page.
std::string PrintImageOn(QPrinter& printer, const QImage& image, double screenDpi);

class QtPrinter : public ui::Printer {
 public:
  void Attach(FrontEnd* front) { front_ = front; }
  std::string PrintText(const std::string& title, const std::vector<std::string>& lines) override;
  std::string PrintForm(ui::Form& form) override;

 private:
  FrontEnd* front_ = nullptr;
};

}  // namespace qtfront
