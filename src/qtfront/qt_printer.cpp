// Printing: text laid out on pages in readable type, and a form's image.
#include "qtfront/qt_printer.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"
#include "ui/form.h"

namespace qtfront {

namespace {

QString WithoutEndBlanks(const QString& line) {
  qsizetype n = line.size();
  while (n > 0 && line[n - 1] == QLatin1Char(' ')) --n;
  return line.left(n);
}

// The length of the longest piece of `text` from `from` on, at least one character, whose
// characters up to the last non-blank fit `width`.
qsizetype FittingLength(const QString& text, qsizetype from, double width, double points, const TextMetrics& metrics) {
  const qsizetype left = text.size() - from;
  const auto fits = [&](qsizetype n) { return metrics.advance(WithoutEndBlanks(text.mid(from, n)), points) <= width; };
  const double one = metrics.advance(QStringLiteral("0"), points);
  qsizetype n = std::clamp<qsizetype>(one > 0 ? static_cast<qsizetype>(width / one) : left, 1, left);
  while (n > 1 && !fits(n)) --n;
  // A blank adds nothing that shows, so a run of blanks is taken without measuring.
  while (n < left && (text[from + n] == QLatin1Char(' ') || fits(n + 1))) ++n;
  return n;
}

QSize PageSize(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()).size(); }

}  // namespace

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

bool IsRuler(const QString& line) {
  return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](QChar c) { return c == QLatin1Char('-'); });
}

TextPagePlan PlanTextPages(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                           const TextMetrics& metrics) {
  std::vector<QString> texts;
  texts.reserve(lines.size());
  for (const std::string& line : lines) texts.push_back(ExpandTabs(Q(line)));

  const auto widestAt = [&](double points) {
    double widest = 0;
    for (const QString& text : texts) {
      if (!IsRuler(text)) widest = std::max(widest, metrics.advance(WithoutEndBlanks(text), points));
    }
    return widest;
  };
  // The largest size in tenths of a point, up to the largest allowed, at which every line fits
  // `width`; below the smallest allowed when none does.
  const auto largestFitting = [&](double width) {
    const int largest = static_cast<int>(std::lround(kLargestTextPoints * 10));
    const int smallest = static_cast<int>(std::lround(kSmallestTextPoints * 10));
    const double atLargest = widestAt(kLargestTextPoints);
    if (atLargest <= width) return kLargestTextPoints;
    int tenths = std::min(largest, static_cast<int>(std::floor(largest * width / atLargest)));
    while (tenths >= smallest && widestAt(tenths / 10.0) > width) --tenths;
    while (tenths + 1 <= largest && widestAt((tenths + 1) / 10.0) <= width) ++tenths;
    return tenths / 10.0;
  };

  TextPagePlan plan;
  QSizeF page = portrait;
  plan.points = largestFitting(portrait.width());
  bool wrap = false;
  if (plan.points < kSmallestTextPoints) {
    plan.orientation = QPageLayout::Landscape;
    page = landscape;
    plan.points = largestFitting(landscape.width());
    if (plan.points < kSmallestTextPoints) {
      plan.points = kSmallestTextPoints;
      wrap = true;
    }
  }
  plan.lineSpacing = metrics.lineSpacing(plan.points);
  plan.linesPerPage = std::max(1, static_cast<int>(std::floor(page.height() / plan.lineSpacing)));

  qsizetype widestColumns = 0;
  for (const QString& text : texts) {
    if (!IsRuler(text)) widestColumns = std::max(widestColumns, WithoutEndBlanks(text).size());
  }
  const double width = page.width();
  const double indent = metrics.advance(QString(kContinuationColumns, QLatin1Char(' ')), plan.points);

  std::vector<TextPagePlan::Line> rows;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i];
    if (IsRuler(text)) {
      const qsizetype wanted = widestColumns > 0 ? std::min(text.size(), widestColumns) : text.size();
      rows.push_back(
          {i,
           QString(FittingLength(QString(wanted, QLatin1Char('-')), 0, width, plan.points, metrics), QLatin1Char('-')),
           0});
      continue;
    }
    if (!wrap || metrics.advance(WithoutEndBlanks(text), plan.points) <= width) {
      rows.push_back({i, text, 0});
      continue;
    }
    qsizetype from = 0;
    double at = 0;
    while (from < text.size()) {
      qsizetype n = FittingLength(text, from, width - at, plan.points, metrics);
      const qsizetype end = from + n;
      // Within a word, the cut moves back to just after a blank in the second half of the piece.
      if (end < text.size() && text[end] != QLatin1Char(' ') && text[end - 1] != QLatin1Char(' ')) {
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), end - 1);
        if (blank >= from + n / 2) n = blank + 1 - from;
      }
      rows.push_back({i, text.mid(from, n), at});
      from += n;
      at = indent;
    }
  }

  plan.pages.emplace_back();
  for (TextPagePlan::Line& row : rows) {
    if (static_cast<int>(plan.pages.back().size()) == plan.linesPerPage) plan.pages.emplace_back();
    plan.pages.back().push_back(std::move(row));
  }
  return plan;
}

QFont TextFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(points);
  return font;
}

TextMetrics DeviceTextMetrics(QPaintDevice& device) {
  // One set of metrics per size tried; the layout measures many lines at few sizes.
  auto cache = std::make_shared<std::map<double, QFontMetricsF>>();
  auto at = [cache, &device](double points) -> const QFontMetricsF& {
    auto found = cache->find(points);
    if (found == cache->end()) found = cache->emplace(points, QFontMetricsF(TextFont(points), &device)).first;
    return found->second;
  };
  const double toPoints = 72.0 / device.logicalDpiX();
  return {[at, toPoints](const QString& text, double points) { return at(points).horizontalAdvance(text) * toPoints; },
          [at, toPoints](double points) {
            const QFontMetricsF& m = at(points);
            return std::max(m.lineSpacing(), m.height()) * toPoints;
          }};
}

QPageLayout TextPageLayout(const QPrinter& printer, QPageLayout::Orientation orientation) {
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  layout.setOrientation(orientation);
  const QMarginsF least = layout.minimumMargins();
  layout.setMargins(QMarginsF(std::max(kTextMarginMm, least.left()), std::max(kTextMarginMm, least.top()),
                              std::max(kTextMarginMm, least.right()), std::max(kTextMarginMm, least.bottom())));
  return layout;
}

TextPagePlan PlanTextPagesFor(QPrinter& printer, const std::vector<std::string>& lines) {
  return PlanTextPages(lines, TextPageLayout(printer, QPageLayout::Portrait).paintRect(QPageLayout::Point).size(),
                       TextPageLayout(printer, QPageLayout::Landscape).paintRect(QPageLayout::Point).size(),
                       DeviceTextMetrics(printer));
}

std::string PrintLinesOn(QPrinter& printer, const std::vector<std::string>& lines) {
  const TextPagePlan plan = PlanTextPagesFor(printer, lines);
  printer.setPageLayout(TextPageLayout(printer, plan.orientation));
  QPainter painter;
  if (!painter.begin(&printer)) return kPrintFailed;
  const QFont font = TextFont(plan.points);
  painter.setFont(font);
  const double toDevice = printer.logicalDpiX() / 72.0;
  const double ascent = QFontMetricsF(font, &printer).ascent();
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    if (p > 0 && !printer.newPage()) {
      painter.end();
      return kPrintFailed;
    }
    const std::vector<TextPagePlan::Line>& page = plan.pages[p];
    for (std::size_t row = 0; row < page.size(); ++row) {
      painter.drawText(
          QPointF(page[row].indent * toDevice, static_cast<double>(row) * plan.lineSpacing * toDevice + ascent),
          page[row].text);
    }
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
