// Panels, group boxes, scroll boxes and page controls.
#include "qtfront/container_views.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "qtfront/front_end.h"
#include "qtfront/painted_widgets.h"
#include "qtfront/qt_style.h"

namespace qtfront {

// Mirrors the controls that hold others as Qt widgets. Each constructor creates its widget and
// hands it to the base class, and the sync methods then copy the model's state to it. Scroll boxes
// and page controls need more than that: the first sizes an inner area around its children, the
// second takes tab sheets in as tabs and reports the user's choice of page to the model.
PanelView::PanelView(FrontEnd& front, ui::Panel& panel)
    : ControlView(front, panel), panel_(panel), panelWidget_(new PanelWidget) {
  SetWidget(panelWidget_);
  RelayClicks();
}

void PanelView::SyncOwn(bool) {
  // A negative bevel width is taken as 0.
  panelWidget_->SetLook(panel_.BevelOuter, panel_.BevelInner, std::max(0, panel_.BevelWidth.Value()),
                        panel_.BorderSingle, WithoutMnemonics(Q(panel_.Caption)),
                        ToHorizontalAlignment(panel_.Alignment));
}

QRect PanelView::AlignArea() const {
  const int border = panelWidget_->BorderWidth();
  // Aligned children stay inside the border: with a border of 2, a panel of 100 by 50 leaves 96 by
  // 46.
  return panelWidget_->rect().adjusted(border, border, -border, -border);
}

GroupBoxView::GroupBoxView(FrontEnd& front, ui::GroupBox& box)
    : ControlView(front, box), box_(box), groupBox_(new QGroupBox) {
  SetWidget(groupBox_);
  RelayClicks();
}

void GroupBoxView::SyncOwn(bool all) {
  if (all || caption_ != box_.Caption) {
    caption_ = box_.Caption;
    groupBox_->setTitle(Q(caption_));
  }
}

ScrollBoxView::ScrollBoxView(FrontEnd& front, ui::ScrollBox& box)
    : ControlView(front, box), scrollArea_(new QScrollArea), inner_(new QWidget) {
  SetWidget(scrollArea_);
  // SyncPlacement sets the inner area's size, so the scroll area mustn't resize it.
  scrollArea_->setWidgetResizable(false);
  scrollArea_->setWidget(inner_);
  inner_->setAutoFillBackground(true);
  RelayClicks(inner_);
}

void ScrollBoxView::SyncPlacement(bool all) {
  QSize needed(0, 0);
  for (const ui::Control* child : Model().Children()) {
    if (!child->Visible) continue;
    // The farthest right and bottom edges count, hidden children left out. A child at 150, 20
    // sized 100 by 30 needs 250 by 50.
    needed = needed.expandedTo(QSize(child->Left + child->Width, child->Top + child->Height));
  }
  const QSize viewport = scrollArea_->viewport()->size();
  // Never smaller than the viewport, so the inner area covers the whole box when the children need
  // less.
  const QSize size = needed.expandedTo(viewport);
  if (inner_->size() != size) inner_->resize(size);
  ControlView::SyncPlacement(all);
}

PageControlView::PageControlView(FrontEnd& front, ui::PageControl& pages)
    : ControlView(front, pages), pages_(pages), tabs_(new QTabWidget) {
  SetWidget(tabs_);
  QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int index) {
    // Qt signals index -1 when no tab is left; that is no choice of the user.
    if (front_.Pushing() || index < 0) return;
    UserAction([this, index] { pages_.UserSelectPage(index); });
  });
}

void PageControlView::Adopt(ControlView& child) {
  // Only tab sheets with a widget become tabs; other children take the usual way.
  if (dynamic_cast<ui::TabSheet*>(&child.Model()) != nullptr && child.Widget() != nullptr) {
    tabs_->addTab(child.Widget(), Q(child.Model().Caption));
    return;
  }
  ControlView::Adopt(child);
}

void PageControlView::SyncOwn(bool) {
  // The user may have picked a page the model refused: compare with what the tabs show.
  if (pages_.PageCount() > 0 && tabs_->currentIndex() != pages_.ActivePageIndex()) {
    tabs_->setCurrentIndex(pages_.ActivePageIndex());
  }
}

TabSheetView::TabSheetView(FrontEnd& front, ui::TabSheet& sheet, QTabWidget* tabs)
    : ControlView(front, sheet), sheet_(sheet), tabs_(tabs) {
  SetWidget(new QWidget);
  RelayClicks();
}

void TabSheetView::SyncOwn(bool all) {
  const int index = tabs_ != nullptr ? tabs_->indexOf(Widget()) : -1;
  // Not a tab yet: the stored caption stays unchanged, so the difference is still found by a later
  // sync.
  if (index < 0) return;
  if (all || caption_ != sheet_.Caption) {
    caption_ = sheet_.Caption;
    tabs_->setTabText(index, Q(caption_));
  }
  if (all || tabVisible_ != sheet_.TabVisible) {
    tabVisible_ = sheet_.TabVisible;
    tabs_->setTabVisible(index, tabVisible_);
  }
}

void TabSheetView::SyncPlacement(bool) {}

PlainView::PlainView(FrontEnd& front, ui::Control& control) : ControlView(front, control) {
  SetWidget(new QWidget);
  RelayClicks();
}

}  // namespace qtfront
