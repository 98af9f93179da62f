// The view for each kind of control.
#include "qtfront/view_factory.h"

#include <QTabWidget>

#include "qtfront/button_views.h"
#include "qtfront/container_views.h"
#include "qtfront/display_views.h"
#include "qtfront/edit_views.h"
#include "qtfront/front_end.h"
#include "qtfront/glyph_icons.h"
#include "qtfront/glyph_image_view.h"
#include "ui/ui.h"

namespace qtfront {

namespace {

// Picks the view class for a control by its run-time type. MakeView tries one kind after another
// with As, which answers null for a control of another kind, and the first match decides. The
// matched pointer already has the kind's own type, so each view is built on its specific model
// class. Two kinds need the front end as well: a timer registers its clock there, and a tab sheet
// looks up the view of its parent.
template <class T>
T* As(ui::Control& control) {
  return dynamic_cast<T*>(&control);
}

}  // namespace

// The caller owns the result, which is never null. A new kind derived from one tested here must be
// tested above it, or the base's view is made instead.
std::unique_ptr<ControlView> MakeView(FrontEnd& front, ui::Control& control) {
  // More derived kinds come before the kinds they derive from.
  if (auto* c = As<ui::Timer>(control)) {
    // The clock is set up apart from the view: the NullView returned below is given only the
    // control, not the timer as such.
    front.EnsureTimer(*c);
    return std::make_unique<NullView>(front, control);
  }
  if (auto* c = As<ui::Label>(control)) return std::make_unique<LabelView>(front, *c);
  if (auto* c = As<ui::Edit>(control)) return std::make_unique<EditView>(front, *c);
  if (auto* c = As<ui::RichEdit>(control)) return std::make_unique<RichEditView>(front, *c);
  if (auto* c = As<ui::Memo>(control)) return std::make_unique<MemoView>(front, *c);
  if (auto* c = As<ui::ComboBox>(control)) return std::make_unique<ComboBoxView>(front, *c);
  if (auto* c = As<ui::ListBox>(control)) return std::make_unique<ListBoxView>(front, *c);
  if (auto* c = As<ui::SpeedButton>(control)) return std::make_unique<SpeedButtonView>(front, *c);
  if (auto* c = As<ui::Button>(control)) return std::make_unique<ButtonView>(front, *c);
  if (auto* c = As<ui::CheckBox>(control)) return std::make_unique<CheckBoxView>(front, *c);
  if (auto* c = As<ui::RadioButton>(control)) return std::make_unique<RadioButtonView>(front, *c);
  if (auto* c = As<ui::Panel>(control)) return std::make_unique<PanelView>(front, *c);
  if (auto* c = As<ui::GroupBox>(control)) return std::make_unique<GroupBoxView>(front, *c);
  if (auto* c = As<ui::ScrollBox>(control)) return std::make_unique<ScrollBoxView>(front, *c);
  if (auto* c = As<ui::PageControl>(control)) return std::make_unique<PageControlView>(front, *c);
  if (auto* c = As<ui::TabSheet>(control)) {
    // The sheet must have a parent by now, as it is dereferenced unchecked. The parent's view has
    // to be made before the sheet's for the lookup to find it.
    ControlView* pages = front.FindView(*c->Parent);
    // Null where the parent has no view yet or its widget is not a QTabWidget; TabSheetView is
    // then built with a null tab widget.
    auto* tabs = pages != nullptr ? dynamic_cast<QTabWidget*>(pages->Widget()) : nullptr;
    return std::make_unique<TabSheetView>(front, *c, tabs);
  }
  if (auto* c = As<ui::Shape>(control)) return std::make_unique<ShapeView>(front, *c);
  // The picture's name is read once, here: changing it later does not turn one view class into the
  // other.
  if (auto* c = As<ui::Image>(control)) {
    // A picture that names a button picture (a tip icon) shows that icon, not artwork.
    if (IsGlyphName(c->Picture)) return std::make_unique<GlyphImageView>(front, *c);
    return std::make_unique<ImageView>(front, *c);
  }
  if (auto* c = As<ui::StatusBar>(control)) return std::make_unique<StatusBarView>(front, *c);
  if (auto* c = As<ui::Gauge>(control)) return std::make_unique<GaugeView>(front, *c);
  if (auto* c = As<ui::ProgressBar>(control)) return std::make_unique<ProgressBarView>(front, *c);
  if (auto* c = As<ui::UpDown>(control)) return std::make_unique<UpDownView>(front, *c);
  if (auto* c = As<ui::Calendar>(control)) return std::make_unique<CalendarView>(front, *c);
  if (auto* c = As<ui::Animate>(control)) return std::make_unique<AnimateView>(front, *c);
  if (auto* c = As<ui::Chart>(control)) return std::make_unique<ChartView>(front, *c);
  // Reached only when every test above has failed.
  return std::make_unique<PlainView>(front, control);
}

}  // namespace qtfront
