// Printing: text laid out on pages in readable type, and a form's image.
#include "qtfront/qt_printer.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"
#include "ui/form.h"

namespace qtfront {

namespace {

// The length of `line` without the blanks at its end.
qsizetype InkedLength(const QString& line) {
  qsizetype n = line.size();
  while (n > 0 && line[n - 1] == QLatin1Char(' ')) --n;
  return n;
}

// Printable ASCII and the Latin letters, accented ones included, up to the combining accents (U+0300):
// each such character is a cluster of its own unless an accent follows it, which takes it out of this
// range. Texts made only of them, the common case, are measured from a table without segmenting.
constexpr char16_t kSimpleEnd = 0x300;
bool IsSimple(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < kSimpleEnd);
}
bool IsSimpleText(const QString& text) { return std::all_of(text.begin(), text.end(), IsSimple); }

// One character as the reader sees it: a base character with the marks that go with it, a pair of
// surrogates, an emoji sequence. Lines break only between clusters.
struct Cluster {
  qsizetype from = 0;
  qsizetype length = 0;
  bool blank = false;
};

// The clusters of `text`, in order, into `out`.
void SplitClusters(const QString& text, bool simple, std::vector<Cluster>& out) {
  out.clear();
  if (simple) {
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) out.push_back({i, 1, text[i] == QLatin1Char(' ')});
    return;
  }
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype at = 0;
  for (qsizetype next = finder.toNextBoundary(); next > at; next = finder.toNextBoundary()) {
    out.push_back({at, next - at, next - at == 1 && text[at] == QLatin1Char(' ')});
    at = next;
  }
}

// The advance of every cluster at one size, each different cluster measured once: a line's width is
// the sum of its clusters' (the printing font is monospaced and joins nothing across clusters).
class ClusterWidths {
 public:
  ClusterWidths(const TextMetrics& metrics, double points) : metrics_(metrics), points_(points) { simple_.fill(-1); }
  double Of(const QString& text, const Cluster& cluster) {
    if (cluster.length == 1 && IsSimple(text[cluster.from])) return Simple(text[cluster.from]);
    const QString key = text.mid(cluster.from, cluster.length);
    auto found = other_.constFind(key);
    if (found == other_.constEnd()) found = other_.insert(key, metrics_.advance(key, points_));
    return found.value();
  }
  // A simple character's advance, measured the first time it is asked for.
  double Simple(QChar c) {
    double& advance = simple_[c.unicode()];
    if (advance < 0) advance = metrics_.advance(QString(c), points_);
    return advance;
  }
  // The width of a text of simple characters up to its last non-blank.
  double OfSimple(const QString& text) {
    double run = 0;
    double inked = 0;
    for (QChar c : text) {
      run += Simple(c);
      if (c != QLatin1Char(' ')) inked = run;
    }
    return inked;
  }

 private:
  const TextMetrics& metrics_;
  double points_;
  std::array<double, kSimpleEnd> simple_{};
  QHash<QString, double> other_;
};

// A sum of advances fits `room` when it is not over it, with a margin for the rounding of the sum.
bool Fits(double width, double room) { return width <= room - 1e-9 * std::abs(room); }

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
  struct Text {
    QString text;
    bool ruler = false;
    bool simple = false;
  };
  std::vector<Text> texts;
  texts.reserve(lines.size());
  qsizetype widestColumns = 0;
  for (const std::string& line : lines) {
    Text t{ExpandTabs(Q(line))};
    t.ruler = IsRuler(t.text);
    t.simple = IsSimpleText(t.text);
    if (!t.ruler) widestColumns = std::max(widestColumns, InkedLength(t.text));
    texts.push_back(std::move(t));
  }

  // Sizes go by whole printer dots, so that the type is printed at the size chosen.
  const double dpi = metrics.dotsPerInch > 0 ? metrics.dotsPerInch : 720;
  const auto pointsOf = [dpi](int dots) { return dots * 72.0 / dpi; };
  const int largest = static_cast<int>(std::floor(kLargestTextPoints * dpi / 72 + 1e-9));
  const int smallest = static_cast<int>(std::ceil(kSmallestTextPoints * dpi / 72 - 1e-9));
  std::map<int, ClusterWidths> widths;
  const auto widthsAt = [&](int dots) -> ClusterWidths& {
    auto found = widths.find(dots);
    if (found == widths.end()) found = widths.emplace(dots, ClusterWidths(metrics, pointsOf(dots))).first;
    return found->second;
  };
  std::vector<Cluster> clusters;
  const auto inkWidth = [&](const Text& t, ClusterWidths& at) {
    if (t.simple) return at.OfSimple(t.text);
    SplitClusters(t.text, false, clusters);
    double run = 0;
    double inked = 0;
    for (const Cluster& c : clusters) {
      run += at.Of(t.text, c);
      if (!c.blank) inked = run;
    }
    return inked;
  };
  // The widest line that is no ruler at each size tried, every line measured once a size.
  std::map<int, double> widest;
  const auto widestAt = [&](int dots) {
    auto found = widest.find(dots);
    if (found != widest.end()) return found->second;
    ClusterWidths& at = widthsAt(dots);
    double w = 0;
    for (const Text& t : texts) {
      if (!t.ruler) w = std::max(w, inkWidth(t, at));
    }
    widest.emplace(dots, w);
    return w;
  };
  // The largest size in dots, up to the largest allowed, at which every line fits `room`; below the
  // smallest allowed when none does.
  const auto largestFitting = [&](double room) {
    const double atLargest = widestAt(largest);
    if (Fits(atLargest, room)) return largest;
    // Widths grow in proportion to the size, near enough to start from there; never from below the
    // smallest allowed, where nothing is looked at.
    int dots = std::clamp(static_cast<int>(std::floor(largest * room / atLargest)), smallest - 1, largest);
    while (dots >= smallest && !Fits(widestAt(dots), room)) --dots;
    while (dots + 1 <= largest && Fits(widestAt(dots + 1), room)) ++dots;
    return dots;
  };

  TextPagePlan plan;
  QSizeF page = portrait;
  int dots = largestFitting(portrait.width());
  bool wrap = false;
  if (dots < smallest) {
    plan.orientation = QPageLayout::Landscape;
    page = landscape;
    dots = largestFitting(landscape.width());
    if (dots < smallest) {
      dots = smallest;
      wrap = true;
    }
  }
  plan.points = pointsOf(dots);
  plan.lineSpacing = metrics.lineSpacing(plan.points);
  plan.linesPerPage = std::max(1, static_cast<int>(std::floor(page.height() / plan.lineSpacing)));

  ClusterWidths& at = widthsAt(dots);
  const double width = page.width();
  const double indent = kContinuationColumns * at.Simple(QLatin1Char(' '));
  const double dash = at.Simple(QLatin1Char('-'));

  std::vector<TextPagePlan::Line> rows;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i].text;
    if (texts[i].ruler) {
      // A ruler is cut to the report's widest other line and to the page, never below one dash.
      qsizetype n = widestColumns > 0 ? std::min(text.size(), widestColumns) : text.size();
      if (dash > 0) n = std::min<qsizetype>(n, static_cast<qsizetype>(std::floor(width / dash)));
      while (n > 1 && !Fits(static_cast<double>(n) * dash, width)) --n;
      rows.push_back({i, QString(std::max<qsizetype>(n, 1), QLatin1Char('-')), 0});
      continue;
    }
    if (!wrap || Fits(inkWidth(texts[i], at), width)) {
      rows.push_back({i, text, 0});
      continue;
    }
    // Continued: each row takes the clusters that fit beside its indent, at least one; blanks at a
    // row's end take no room. Each cluster is looked at once, or twice where a cut moves back.
    SplitClusters(text, texts[i].simple, clusters);
    const std::size_t count = clusters.size();
    std::size_t k = 0;
    double left = 0;
    while (k < count) {
      const double room = width - left;
      double run = 0;
      std::size_t j = k;
      while (j < count) {
        const double advance = at.Of(text, clusters[j]);
        if (!clusters[j].blank && j > k && !Fits(run + advance, room)) break;
        run += advance;
        ++j;
      }
      const qsizetype from = clusters[k].from;
      // Within a word, the cut moves back to just after a blank in the second half of the piece.
      if (j < count && !clusters[j].blank && !clusters[j - 1].blank) {
        const qsizetype half = from + (clusters[j].from - from) / 2;
        for (std::size_t b = j - 1; b > k && clusters[b].from >= half; --b) {
          if (clusters[b].blank) {
            j = b + 1;
            break;
          }
        }
      }
      const qsizetype end = j < count ? clusters[j].from : text.size();
      rows.push_back({i, text.mid(from, end - from), left});
      k = j;
      left = indent;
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
          },
          static_cast<double>(device.logicalDpiY())};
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
