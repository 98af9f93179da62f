// Printing.
#include "qtfront/qt_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"
#include "ui/form.h"

namespace qtfront {

namespace {

constexpr int kLineWidth = 180;

QString ExpandTabs(const QString& line) {
  if (!line.contains(QLatin1Char('\t'))) return line;
  QString out;
  for (QChar c : line) {
    if (c == QLatin1Char('\t')) {
      out += QString(8 - out.size() % 8, QLatin1Char(' '));
    } else {
      out += c;
    }
  }
  return out;
}

QSize PageSize(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()).size(); }

}  // namespace

TextPageLayout LayoutTextPage(QPaintDevice& device, const QSize& page) {
  TextPageLayout layout;
  layout.font = QFont(QStringLiteral("DejaVu Sans Mono"));
  layout.font.setStyleHint(QFont::Monospace);
  layout.font.setPointSizeF(10);
  const QString ruler(kLineWidth, QLatin1Char('-'));
  const double width = QFontMetricsF(layout.font, &device).horizontalAdvance(ruler);
  double size = width > 0 ? 10 * page.width() / width : 10;
  layout.font.setPointSizeF(size);
  while (size > 1 && QFontMetricsF(layout.font, &device).horizontalAdvance(ruler) > page.width()) {
    size *= 0.98;
    layout.font.setPointSizeF(size);
  }
  layout.lineHeight = std::max(1, static_cast<int>(std::ceil(QFontMetricsF(layout.font, &device).lineSpacing())));
  layout.linesPerPage = std::max(1, page.height() / layout.lineHeight);
  return layout;
}

std::string PrintLinesOn(QPrinter& printer, const std::vector<std::string>& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return kPrintFailed;
  const TextPageLayout layout = LayoutTextPage(printer, PageSize(printer));
  painter.setFont(layout.font);
  const int ascent = static_cast<int>(std::ceil(QFontMetricsF(layout.font, &printer).ascent()));
  int row = 0;
  for (const std::string& line : lines) {
    if (row == layout.linesPerPage) {
      if (!printer.newPage()) {
        painter.end();
        return kPrintFailed;
      }
      row = 0;
    }
    painter.drawText(0, row * layout.lineHeight + ascent, ExpandTabs(Q(line)));
    ++row;
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) return kPrintFailed;
  return {};
}

std::string PrintImageOn(QPrinter& printer, const QImage& image, double screenDpi) {
  QPainter painter;
  if (!painter.begin(&printer)) return kPrintFailed;
  const QSize page = PageSize(printer);
  if (!image.isNull() && image.width() > 0 && image.height() > 0) {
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
  front_->SyncForPrint(form);
  QWidget* content = front_->ContentOf(form);
  const QImage image = content->grab().toImage();
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(Q(form.Caption));
  return PrintImageOn(printer, image, content->logicalDpiX());
}

}  // namespace qtfront
