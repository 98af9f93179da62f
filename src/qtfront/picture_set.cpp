// The program's pictures: vector drawings compiled in from artwork/pictures, drawn at each box's size.
#include "qtfront/picture_set.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

// The resources of a static library are registered by hand, from the global namespace.
static void LoadPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace qtfront {

namespace {

constexpr int kMostDrawings = 3;

// A name and its drawings (files of artwork/pictures), each drawn at its own proportions.
struct Picture {
  const char* name;
  const char* drawings[kMostDrawings];
};

const Picture kPictures[] = {
    // The program's logo: a square emblem, the emblem with the name, and a one-line strip.
    {"logo", {"logo", "logo_wide", "logo_bar"}},
    {"logo_zandoria", {"logo", "logo_wide", "logo_bar"}},
    {"logo_zandoria_small", {"logo", "logo_wide", "logo_bar"}},
    // The maker's place beside the program's logo: the same logo, signed by the maker.
    {"logo_brivento", {"logo", "logo_maker"}},
    {"software_lotto", {"software_lotto"}},
    {"software_1", {"software_1"}},
    {"software_2", {"software_2"}},
    {"software_3", {"software_3"}},
    {"software_4", {"software_4"}},
    {"quadrifoglio", {"quadrifoglio"}},
    {"memorandum_banner", {"memorandum_banner"}},
    {"memorandum_backdrop", {"memorandum_backdrop"}},
    {"info", {"info"}},
    {"verde", {"verde"}},
    {"pyramid", {"pyramid"}},
    {"pyramid_slot", {"pyramid_slot"}},
    {"settimana", {"settimana"}},
    {"parididispari", {"parididispari"}},
    {"incrociati", {"incrociati"}},
    {"distances", {"distances"}},
    {"ciclometria", {"ciclometria", "ciclometria_small"}},
    {"genie", {"genie"}},
    {"genie_lamp", {"genie_lamp"}},
    {"gold coins", {"gold_coins"}},
    {"grey coins", {"grey_coins"}},
    {"CONTROLLO SCHEDE", {"controllo_schede"}},
    {"CONTROLLO SISTEMI", {"controllo_sistemi"}},
};

const Picture* Find(const std::string& name) {
  for (const Picture& picture : kPictures) {
    if (name == picture.name) return &picture;
  }
  return nullptr;
}

QString PathOf(const char* drawing) { return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(drawing)); }

double Proportion(const QSizeF& size) { return size.width() / std::max(1.0, size.height()); }

}  // namespace

bool HasPicture(const std::string& name) { return Find(name) != nullptr; }

std::vector<std::string> PictureNames() {
  std::vector<std::string> names;
  for (const Picture& picture : kPictures) names.emplace_back(picture.name);
  return names;
}

std::vector<QString> PictureDrawings() {
  std::vector<QString> paths;
  for (const Picture& picture : kPictures) {
    for (const char* drawing : picture.drawings) {
      if (drawing != nullptr && std::find(paths.begin(), paths.end(), PathOf(drawing)) == paths.end()) {
        paths.push_back(PathOf(drawing));
      }
    }
  }
  return paths;
}

QIcon ProgramIcon() {
  LoadPictureResources();
  // The icon engine draws the logo at each size the desktop asks for, when it asks.
  return QIcon(PathOf("logo"));
}

PictureSet::PictureSet() { LoadPictureResources(); }

PictureSet::~PictureSet() = default;

QSvgRenderer& PictureSet::Drawing(const QString& path) {
  std::unique_ptr<QSvgRenderer>& drawing = drawings_[path];
  if (!drawing) drawing = std::make_unique<QSvgRenderer>(path);
  return *drawing;
}

QString PictureSet::DrawingFor(const std::string& name, const QSize& size) {
  const Picture* picture = Find(name);
  if (picture == nullptr) return {};
  QString best;
  double bestDistance = 0;
  for (const char* drawing : picture->drawings) {
    if (drawing == nullptr) continue;
    const QString path = PathOf(drawing);
    if (picture->drawings[1] == nullptr) return path;  // a single drawing: nothing to choose
    const double distance = std::abs(std::log(Proportion(Drawing(path).defaultSize()) / Proportion(size)));
    if (best.isEmpty() || distance < bestDistance) {
      best = path;
      bestDistance = distance;
    }
  }
  return best;
}

QPixmap PictureSet::Render(const std::string& name, const QSize& size, const PicturePlacing& placing, qreal ratio) {
  if (size.isEmpty()) return {};
  const auto key = std::make_tuple(name, size.width(), size.height(), placing, ratio);
  if (const auto found = rendered_.find(key); found != rendered_.end()) return found->second;
  const QString path = DrawingFor(name, size);
  if (path.isEmpty()) return {};
  QSvgRenderer& drawing = Drawing(path);
  const QSizeF box(size);
  const QSizeF natural(drawing.defaultSize());
  QRectF target(QPointF(0, 0), natural);
  if (placing.stretch || natural.width() > box.width() || natural.height() > box.height()) {
    // A picture is never distorted; proportions within a few hundredths of the box's fill it.
    const double off = std::abs(Proportion(natural) / Proportion(box) - 1);
    target.setSize(off < 0.04 ? box : natural.scaled(box, Qt::KeepAspectRatio));
  }
  if (placing.stretch || placing.center) {
    target.moveTopLeft(QPointF((box.width() - target.width()) / 2, (box.height() - target.height()) / 2));
  }
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  drawing.render(&painter, target);
  painter.end();
  rendered_.emplace(key, pixmap);
  return pixmap;
}

}  // namespace qtfront
