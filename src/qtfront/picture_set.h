// The program's own pictures: the names windows give their images, the drawings behind each name,
// and the drawing of a picture at a control's size (on first use, kept per name and size).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class QSvgRenderer;

namespace qtfront {

// Whether the set has a picture of that name.
bool HasPicture(const std::string& name);
// Every name of the set, and every drawing (resource path) the names use.
std::vector<std::string> PictureNames();
std::vector<QString> PictureDrawings();
// The program's logo as an icon, drawn at whatever size the desktop asks for.
QIcon ProgramIcon();

// How an image places its picture in its box, as the model says.
struct PicturePlacing {
  // The drawing is scaled to the box, keeping its proportions, and centred in it.
  bool stretch = false;
  // Unscaled (shrunk only when larger than the box): centred, else at the top left.
  bool center = false;
  bool operator<(const PicturePlacing& other) const {
    return std::tie(stretch, center) < std::tie(other.stretch, other.center);
  }
};

// Draws the pictures of one front end; each drawing is read once, each picture drawn once per size.
class PictureSet {
 public:
  PictureSet();
  ~PictureSet();
  PictureSet(const PictureSet&) = delete;
  PictureSet& operator=(const PictureSet&) = delete;

  // The picture `name` for a box of `size` (device pixels at `ratio`); null for a name the set lacks.
  QPixmap Render(const std::string& name, const QSize& size, const PicturePlacing& placing, qreal ratio = 1.0);
  // The drawing of `name` that suits a box of `size`: of the name's drawings, the one whose
  // proportions are closest to the box's. Empty for a name the set lacks.
  QString DrawingFor(const std::string& name, const QSize& size);
  // How many distinct pictures have been drawn so far.
  std::size_t RenderedCount() const { return rendered_.size(); }

 private:
  QSvgRenderer& Drawing(const QString& path);

  std::map<QString, std::unique_ptr<QSvgRenderer>> drawings_;
  std::map<std::tuple<std::string, int, int, PicturePlacing, qreal>, QPixmap> rendered_;
};

}  // namespace qtfront
