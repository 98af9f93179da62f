// Printing on the default printer: plain text lines in a fixed-pitch font, and a form's image. The plan
// of the rows is in print_plan.h, the printing font's metrics on a device in device_metrics.h, the row
// as Qt lays it out and draws it in printed_row.h, and what the fonts make of each code point in
// face_tables.h.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <string>
#include <vector>

#include "qtfront/print/device_metrics.h"
#include "qtfront/print/page_rows.h"
#include "qtfront/print/print_plan.h"
#include "qtfront/print/printed_row.h"
#include "ui/services.h"

class QPrinter;

namespace qtfront {

class FrontEnd;

inline constexpr const char* kNoDefaultPrinter = "Nessuna stampante predefinita: impossibile stampare.";
inline constexpr const char* kPrintFailed = "Stampa non riuscita: la stampante non ha accettato il lavoro.";

// The page layout of text on `printer`'s paper in an orientation: the text margins.
QPageLayout TextPageLayout(const QPrinter& printer, QPageLayout::Orientation orientation);
// The plan for `lines` on `printer`'s paper, as PrintLinesOn prints them.
TextPagePlan PlanTextPagesFor(QPrinter& printer, const std::vector<std::string>& lines);

// Prints the lines on `printer` as planned, as many pages as they need, in one job, each row drawn
// from the layout that measured it; answers "" or the error.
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
