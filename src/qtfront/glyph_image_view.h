// A picture control that shows a button picture (the tip icons): the icon, centred in its square.
#pragma once

#include <string>

#include "qtfront/control_view.h"
#include "ui/displays.h"

namespace qtfront {

class GlyphWidget;

class GlyphImageView : public ControlView {
 public:
  GlyphImageView(FrontEnd& front, ui::Image& image);
  bool Graphic() const override { return true; }

  // The name of the picture it shows.
  const std::string& Shown() const { return shown_; }

 protected:
  void SyncOwn(bool all) override;
  Fill Background() const override { return Fill::None; }

 private:
  ui::Image& image_;
  GlyphWidget* glyph_;
  std::string shown_;
};

}  // namespace qtfront
