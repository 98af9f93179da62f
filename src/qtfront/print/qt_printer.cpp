// Printing: text laid out on pages in readable type, and a form's image.
#include "qtfront/print/qt_printer.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"
#include "ui/form.h"

namespace qtfront {

// Sends text or an image to a printer as one job and answers an empty string or an Italian error
// message. For text, both orientations are measured, LayOutTextRows picks a plan, and rows are
// drawn as they arrive through callbacks; an image is scaled onto a single page. Planning and
// printing take page room and metrics from the same helpers, so both work from the same
// measurements. The page layout has to be set before the painter begins, because beginning opens
// the job and its first page.
QPageLayout TextPageLayout(const QPrinter& printer, QPageLayout::Orientation orientation) {
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  layout.setOrientation(orientation);
  // Read after the switch to millimetres, so it compares directly with kTextMarginMm; QPageLayout
  // in its standard mode rejects margins below these minimums.
  const QMarginsF least = layout.minimumMargins();
  layout.setMargins(QMarginsF(std::max(kTextMarginMm, least.left()), std::max(kTextMarginMm, least.top()),
                              std::max(kTextMarginMm, least.right()), std::max(kTextMarginMm, least.bottom())));
  return layout;
}

namespace {

QSize PageSize(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()).size(); }

// The room for text on `printer`'s paper in an orientation, in points.
QSizeF TextRoom(const QPrinter& printer, QPageLayout::Orientation orientation) {
  return TextPageLayout(printer, orientation).paintRect(QPageLayout::Point).size();
}

}  // namespace

TextPagePlan PlanTextPagesFor(QPrinter& printer, const std::vector<std::string>& lines) {
  return PlanTextPages(lines, TextRoom(printer, QPageLayout::Portrait), TextRoom(printer, QPageLayout::Landscape),
                       DeviceTextMetrics(printer));
}

std::string PrintLinesOn(QPrinter& printer, const std::vector<std::string>& lines) {
  // Each row is drawn as soon as it is laid out, from the layout that measured it: nothing is kept but
  // the row in hand, and nothing printed in between can change how it is drawn.
  const double toDevice = printer.logicalDpiX() / 72.0;
  QPainter painter;
  TextPagePlan frame;
  QFont font;
  double ascent = 0;
  double width = 0;
  // Its functions hold `printer` by reference, so they must not outlive it.
  const TextMetrics metrics = DeviceTextMetrics(printer);
  std::optional<PageRows> pages;
  bool failed = false;
  LayOutTextRows(
      lines, TextRoom(printer, QPageLayout::Portrait), TextRoom(printer, QPageLayout::Landscape), metrics,
      [&](const TextPagePlan& chosen) {
        frame = chosen;
        printer.setPageLayout(TextPageLayout(printer, frame.orientation));
        // Failure leaves the callbacks through `failed`, which is checked once the layout returns.
        failed = !painter.begin(&printer);
        font = PrintingFont(frame.points, printer);
        ascent = QFontMetricsF(font, &printer).ascent();
        // Read back after the orientation is set, so width and height are those of the chosen
        // page, in points.
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
        width = area.width();
        pages.emplace(frame, area.height(), metrics);
        return !failed;
      },
      [&](TextPagePlan::Line&& line, const std::shared_ptr<const LaidOutRow>& laidOut) {
        const PageRows::Place place = pages->Next(line, laidOut.get());
        if (place.newPage && !printer.newPage()) {
          failed = true;
          return false;
        }
        // Indent, spacing and drop are in points, while `ascent` is already in device units and is
        // not scaled. At 600 dpi, index 3 with 12-point spacing gives 36 points, or 300 dots, plus
        // the ascent.
        const QPointF baseline(line.indent * toDevice, static_cast<double>(place.index) * frame.lineSpacing * toDevice +
                                                           ascent + place.drop * toDevice);
        const double room = (width - line.indent) * toDevice;
        // A row the plan did not lay out is laid out here, or taken from the rows laid out last (its
        // ink may have been looked at), and drawn from that layout.
        const bool layOut = laidOut == nullptr && !DrawnInOnePiece(line.text);
        // A row drawn in one piece passes a null layout, and DrawTextRow then hands its text
        // straight to the painter.
        DrawTextRow(
            painter, printer, line,
            layOut ? metrics.layOut(line.text.first(InkedLength(line.text)), frame.points, line.direction) : laidOut,
            font, baseline, room);
        return true;
      });
  if (failed) {
    if (painter.isActive()) painter.end();
    return kPrintFailed;
  }
  // Ending a painter that never began also answers false, so a layout that never reached the first
  // callback is reported as failed.
  if (!painter.end() || printer.printerState() == QPrinter::Error) return kPrintFailed;
  return {};
}

std::string PrintImageOn(QPrinter& printer, const QImage& image, double screenDpi) {
  QPainter painter;
  if (!painter.begin(&printer)) return kPrintFailed;
  const QSize page = PageSize(printer);
  // The job is already open here, so an empty image still yields a blank page.
  if (!image.isNull() && image.width() > 0 && image.height() > 0) {
    // The smallest ratio wins: 960x480 pixels at 96 dpi on a 600 dpi page of 4800x6600 dots gives
    // 6.25, 5 and 13.75, so 5, and prints 4800x2400.
    const double scale =
        std::min({printer.resolution() / std::max(1.0, screenDpi), static_cast<double>(page.width()) / image.width(),
                  static_cast<double>(page.height()) / image.height()});
    const QSize size(static_cast<int>(image.width() * scale), static_cast<int>(image.height() * scale));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) return kPrintFailed;
  return {};
}

std::string QtPrinter::PrintText(const std::string& title, const std::vector<std::string>& lines) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return kNoDefaultPrinter;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(Q(title));
  return PrintLinesOn(printer, lines);
}

std::string QtPrinter::PrintForm(ui::Form& form) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return kNoDefaultPrinter;
  if (front_ == nullptr) return kPrintFailed;
  // Has to come before the grab below, which captures the widget as it stands at that moment.
  front_->SyncForPrint(form);
  QWidget* content = front_->ContentOf(form);
  const QImage image = content->grab().toImage();
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(Q(form.Caption));
  return PrintImageOn(printer, image, content->logicalDpiX());
}

}  // namespace qtfront
