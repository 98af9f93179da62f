// The base of every control's mirror: one model control, the widget that shows it, and what was last
// pushed to that widget, so a sync writes only what changed.
#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

class QWidget;

namespace qtfront {

class FrontEnd;

class ControlView {
 public:
  ControlView(FrontEnd& front, ui::Control& control);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  ui::Control& Model() const { return control_; }
  // Null for controls that show nothing (timers).
  QWidget* Widget() const { return widget_; }
  // Where the widgets of the children go.
  virtual QWidget* ChildHost() const { return widget_; }
  // Drawn on its parent beneath every windowed control, as the program's platform stacks them.
  virtual bool Graphic() const { return false; }
  // A frame or picture used as a background: drawn beneath the drawn controls that lie on it,
  // whichever was created first.
  virtual bool Backdrop() const { return false; }

  // Creates the views of the controls inside this one, all the way down.
  void BuildChildren();
  // Brings up to date what changed in the model since the last sync: the widget of a control marked
  // changed, with everything inside it (its colours, font and visibility reach them), and the way down
  // to the changed controls inside it; `all` compares every control of the tree. A hidden control only
  // learns that it is hidden, and keeps its marks for when it shows again.
  void SyncTree(bool all = false);
  // The next sync writes everything again (after a user action the model may have refused).
  void Invalidate() {
    fresh_ = true;
    control_.MarkChanged();
  }
  // Places the aligned children in the host's current size.
  void LayoutAligned();

 protected:
  enum class Fill { None, Window, Base, Button };

  // The user acted on the widget, which may now show what the model refuses or changes: the control is
  // marked, so the update at the end of the event looks at it again.
  bool UserAction(const std::function<void()>& action);

  void SetWidget(QWidget* widget);
  // Clicks and double clicks on the widget itself become the control's (labels, panels, pictures).
  void RelayClicks() { RelayClicks(widget_); }
  void RelayClicks(QWidget* target);
  // Clicks and double clicks on `target` (an input widget, which handles its own clicks) become the
  // control's too; the widget still gets them.
  void RelayInputClicks(QWidget* target);
  // Only the double clicks (a list, whose clicks choose items).
  void RelayDoubleClicks(QWidget* target);
  // The kind's own state; `all` on the first push. Runs after the common state, before the children.
  virtual void SyncOwn(bool all);
  // Geometry and visibility; runs after the children so a size can depend on the content.
  virtual void SyncPlacement(bool all);
  virtual bool ShownInModel() const { return control_.Visible; }
  // Which palette role takes the control's colour; None leaves the widget transparent.
  virtual Fill Background() const { return Fill::Window; }
  // Where the widget goes for the designed place (labels that size themselves to their text).
  virtual QRect Place(const QRect& designed) const { return designed; }
  // The part of the host that aligned children fill (inside a panel's bevels).
  virtual QRect AlignArea() const;
  virtual void Adopt(ControlView& child);
  // Marks the size for a new computation at this sync (the text or font changed).
  void SizeChanged() { sizeDirty_ = true; }
  // A caption that must fit the widget's width, and the room the widget keeps beside it: a caption
  // wider than the substitute font allows is set condensed rather than cut. Empty: nothing to fit.
  virtual QString FitText() const { return {}; }
  virtual int FitOverhead() const { return 0; }
  // The width that text may take: by default the widget's, less FitOverhead(). Zero or less: no fitting.
  virtual int FitRoom() const;
  // The part of that text that must show even when the whole can't: the font is made smaller (down
  // to a size that still reads) until it does. Empty: only condensing.
  virtual QString MustShowText() const { return {}; }
  // Sets the model's font, condensed or made smaller where the text needs it; true when that changed it.
  // A view may fit before it writes a long text, which is then laid out once, in the fitted font.
  bool FitFont();
  // The tooltip: the program's hint while it shows hints.
  virtual std::string ToolTip() const { return control_.ShowHint ? control_.Hint : std::string(); }
  // The colour the control shows: its own, or its parent's while it takes its parent's colour.
  ui::Color EffectiveColor() const;
  // The colour given to the background role; by default the effective colour.
  virtual ui::Color BackgroundColor() const { return EffectiveColor(); }
  // What lies behind the control's text: its own fill, else what shows through it.
  virtual ui::Color BehindText() const;
  // What shows through a transparent control: a shape beneath that covers it, else its parent.
  ui::Color ColourBeneath() const;

  FrontEnd& front_;
  ui::Control& control_;

 private:
  void SyncCommon(bool all);
  // `font` condensed until `text` fits `available`, then made smaller until `must` does.
  static QFont FittedFont(const QString& text, QFont font, int available, const QString& must);
  void ApplyPalette(ui::Color background, ui::Color text);

  QWidget* widget_ = nullptr;
  std::vector<std::unique_ptr<ControlView>> children_;
  QWidget* lowestWindowed_ = nullptr;
  QWidget* lowestDrawn_ = nullptr;       // the lowest drawn control that is no backdrop
  std::vector<ControlView*> backdrops_;  // bottom to top
  bool hasAligned_ = false;
  bool fresh_ = true;
  bool sizeDirty_ = false;

  // What the font was last fitted to, and the font that came of it.
  struct Fitted {
    bool valid = false;
    QString text;
    QFont base;
    int room = 0;
    QString must;
    QFont font;
  } fitted_;

  struct Pushed {
    QRect design;
    bool visible = false;
    bool enabled = true;
    std::string tip;
    ui::Cursor cursor = ui::Cursor::Default;
    ui::Font font;
    ui::Color background = 0;
    ui::Color text = 0;
    bool popup = false;
  } pushed_;
};

}  // namespace qtfront
