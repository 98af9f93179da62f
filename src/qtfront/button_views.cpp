// Buttons and check boxes.
#include "qtfront/button_views.h"

#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include "qtfront/front_end.h"
#include "qtfront/glyph_icons.h"
#include "qtfront/painted_widgets.h"
#include "qtfront/qt_style.h"

namespace qtfront {

namespace {

// A glyph names a picture the program has no file for: a small placeholder stands in.
QIcon GlyphPlaceholder() {
  QPixmap pixmap(16, 16);
  // A new QPixmap has undefined content, so it is cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(0x5a, 0x6e, 0x8c));
  painter.setBrush(QColor(0xc9, 0xd8, 0xee));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height; 15 by 15
  // therefore fills the 16 by 16 picture without losing its right and bottom edges.
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

// A check box or radio button answers a click anywhere on it, as on the program's platform, not only
// on its mark and caption.
template <class Base>
class WholeAreaButton : public Base {
 protected:
  // Qt asks hitButton whether a mouse position counts as on the button. The this-> is needed
  // because rect() comes from a base that depends on the template parameter.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// Check boxes and radio buttons show their parent through them unless given a colour of their own.
bool OwnColour(const ui::Control& control) { return !control.ParentColor && control.Color != ui::clBtnFace; }

}  // namespace

// Creates the push button and sends its clicks to the model's UserClick; what the button shows is
// later copied back by SyncOwn. The widget is also the context of the connection, so the handler
// goes when the widget does.
ButtonView::ButtonView(FrontEnd& front, ui::Button& button)
    : ControlView(front, button), button_(button), pushButton_(new QPushButton) {
  SetWidget(pushButton_);
  pushButton_->setAutoDefault(true);  // Enter on a focused button presses it
  QObject::connect(pushButton_, &QPushButton::clicked, pushButton_, [this] {
    // A click signalled while Pushing() holds is dropped and doesn't reach the model as a user's
    // action.
    if (front_.Pushing()) return;
    UserAction([this] { button_.UserClick(); });
  });
}

// Copies to the widget what differs from the values last shown, or everything when all is set. A
// new caption or icon also reports a size change, since both count in the fitted width.
void ButtonView::SyncOwn(bool all) {
  if (all || caption_ != button_.Caption) {
    caption_ = button_.Caption;
    pushButton_->setText(Q(caption_));
    SizeChanged();
  }
  if (all || default_ != button_.Default) {
    default_ = button_.Default;
    pushButton_->setDefault(default_);
  }
  // A plain Button has no kind or glyph; the cast then gives null and the icon part is skipped.
  auto* bitBtn = dynamic_cast<ui::BitBtn*>(&button_);
  // icon_ remembers whether the caption was empty when the icon was last chosen. When "OK" becomes
  // "", kind and glyph are the same but icon_ is still false, so the icon is chosen again. This
  // relies on caption_ having been updated above.
  if (bitBtn != nullptr && (all || kind_ != bitBtn->Kind || glyph_ != bitBtn->Glyph || caption_.empty() != icon_)) {
    kind_ = bitBtn->Kind;
    glyph_ = bitBtn->Glyph;
    icon_ = caption_.empty();
    // The picture the button names, beside its caption or alone; else its kind's standard one.
    QIcon icon = glyph_.empty() ? QIcon() : GlyphIcon(glyph_);
    if (icon.isNull()) icon = KindGlyphIcon(kind_);
    // Only a button with nothing else to show gets the placeholder; one with a caption stays as
    // text alone.
    if (icon.isNull() && PictureOnly()) icon = GlyphPlaceholder();
    pushButton_->setIcon(icon);
    SizeChanged();
  }
}

// True for a bitmap button without caption that names a glyph or has a kind other than Custom. An
// empty Custom button without glyph is simply blank and gets no placeholder.
bool ButtonView::PictureOnly() const {
  const auto* bitBtn = dynamic_cast<const ui::BitBtn*>(&button_);
  return bitBtn != nullptr && button_.Caption.empty() &&
         (!bitBtn->Glyph.empty() || bitBtn->Kind != ui::BitBtnKind::Custom);
}

std::string ButtonView::ToolTip() const {
  // Without a caption the hint is the only text that tells what the button does, so it is returned
  // here without asking the base class.
  if (PictureOnly() && !button_.Hint.empty()) return button_.Hint;
  return ControlView::ToolTip();
}

QString ButtonView::FitText() const { return WithoutMnemonics(Q(button_.Caption)); }

int ButtonView::FitOverhead() const {
  const QStyle* style = pushButton_->style();
  const int icon = pushButton_->icon().isNull() ? 0 : pushButton_->iconSize().width() + 4;
  // Margin and frame count on both sides, the icon once with a gap of 4. With margin 6, frame 2
  // and an icon 16 wide: 2 * (6 + 2) + 20 = 36.
  return 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) + style->pixelMetric(QStyle::PM_DefaultFrameWidth)) + icon;
}

SpeedButtonView::SpeedButtonView(FrontEnd& front, ui::SpeedButton& button)
    : ControlView(front, button), button_(button), toolButton_(new QToolButton) {
  SetWidget(toolButton_);
  // A checkable button is flipped by Qt itself on a click, before the model has decided; SyncOwn
  // puts it back to the model's Down().
  toolButton_->setCheckable(true);
  toolButton_->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  QObject::connect(toolButton_, &QToolButton::clicked, toolButton_, [this] {
    if (front_.Pushing()) return;
    UserAction([this] { button_.UserClick(); });
  });
}

ui::Color SpeedButtonView::BackgroundColor() const { return button_.Flat ? ColourBeneath() : ui::clBtnFace; }

std::string SpeedButtonView::ToolTip() const {
  if (button_.Caption.empty() && !button_.Glyph.empty() && !button_.Hint.empty()) return button_.Hint;
  return ControlView::ToolTip();
}

QString SpeedButtonView::FitText() const { return WithoutMnemonics(Q(button_.Caption)); }

int SpeedButtonView::FitOverhead() const {
  const bool beside = toolButton_->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
  // Only an icon beside the caption takes up width: 6 + 16 + 4 = 26 for an icon 16 wide. Under the
  // caption's icon or with no icon, the overhead is 6.
  return 6 + (beside ? toolButton_->iconSize().width() + 4 : 0);
}

void SpeedButtonView::SyncOwn(bool all) {
  if (all || caption_ != button_.Caption || glyph_ != button_.Glyph) {
    caption_ = button_.Caption;
    glyph_ = button_.Glyph;
    toolButton_->setText(Q(caption_));
    const bool glyphOnly = caption_.empty() && !glyph_.empty();
    QIcon icon = glyph_.empty() ? QIcon() : GlyphIcon(glyph_);
    // A glyph that can't be loaded gets the placeholder only when there is no caption; otherwise
    // the icon stays null and the style below falls to text only.
    if (icon.isNull() && glyphOnly) icon = GlyphPlaceholder();
    toolButton_->setIcon(icon);
    // A caption with a picture stands under it on a button tall enough for both (a tool bar's),
    // beside it on a low one.
    const bool under = button_.Height >= 32;
    // The cases are tried in order. With caption and icon, a button 40 high puts the text under
    // the picture, one 25 high puts it beside.
    toolButton_->setToolButtonStyle(glyphOnly       ? Qt::ToolButtonIconOnly
                                    : icon.isNull() ? Qt::ToolButtonTextOnly
                                    : under         ? Qt::ToolButtonTextUnderIcon
                                                    : Qt::ToolButtonTextBesideIcon);
    SizeChanged();
  }
  if (all || flat_ != button_.Flat) {
    flat_ = button_.Flat;
    toolButton_->setAutoRaise(flat_);
  }
  // Compared with the widget and not with a stored copy, because a click changes the widget's
  // state without passing through here.
  if (toolButton_->isChecked() != button_.Down()) {
    // Keeps setChecked from sending toggled signals for a change that comes from the model.
    const QSignalBlocker block(toolButton_);
    toolButton_->setChecked(button_.Down());
  }
}

CheckBoxView::CheckBoxView(FrontEnd& front, ui::CheckBox& box)
    : ControlView(front, box), box_(box), checkBox_(new WholeAreaButton<QCheckBox>) {
  SetWidget(checkBox_);
  // Qt has already flipped the mark when clicked arrives. The model decides whether that stands,
  // and SyncOwn corrects the mark if it doesn't.
  QObject::connect(checkBox_, &QCheckBox::clicked, checkBox_, [this] {
    if (front_.Pushing()) return;
    UserAction([this] { box_.UserClick(); });
  });
}

QString CheckBoxView::FitText() const { return WithoutMnemonics(Q(box_.Caption)); }

int CheckBoxView::FitOverhead() const {
  const QStyle* style = checkBox_->style();
  // Room for the mark and the gap before the caption: 13 + 6 + 2 = 21 with a mark 13 wide and a
  // spacing of 6.
  return style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
}

// A box with a colour of its own is filled; with ParentColor set or the button face colour it is
// left unfilled.
ControlView::Fill CheckBoxView::Background() const { return OwnColour(box_) ? Fill::Window : Fill::None; }

void CheckBoxView::SyncOwn(bool all) {
  if (all || caption_ != box_.Caption) {
    caption_ = box_.Caption;
    checkBox_->setText(Q(caption_));
    SizeChanged();
  }
  // Read from the widget itself, so a mark flipped by a click the model refused is found and put
  // back.
  if (checkBox_->isChecked() != box_.Checked()) {
    const QSignalBlocker block(checkBox_);
    checkBox_->setChecked(box_.Checked());
  }
}

RadioButtonView::RadioButtonView(FrontEnd& front, ui::RadioButton& button)
    : ControlView(front, button), button_(button), radio_(new WholeAreaButton<QRadioButton>) {
  SetWidget(radio_);
  radio_->setAutoExclusive(false);  // the model unchecks the siblings
  QObject::connect(radio_, &QRadioButton::clicked, radio_, [this] {
    if (front_.Pushing()) return;
    UserAction([this] { button_.UserClick(); });
  });
}

QString RadioButtonView::FitText() const { return WithoutMnemonics(Q(button_.Caption)); }

int RadioButtonView::FitOverhead() const {
  const QStyle* style = radio_->style();
  // Same sum as for a check box, but with the style's own measures for radio buttons.
  return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2;
}

ControlView::Fill RadioButtonView::Background() const { return OwnColour(button_) ? Fill::Window : Fill::None; }

void RadioButtonView::SyncOwn(bool all) {
  if (all || caption_ != button_.Caption) {
    caption_ = button_.Caption;
    radio_->setText(Q(caption_));
    SizeChanged();
  }
  if (radio_->isChecked() != button_.Checked()) {
    const QSignalBlocker block(radio_);
    // Can also uncheck the button. With Qt's automatic exclusion left on, unchecking the one
    // checked button of a group would be ignored.
    radio_->setChecked(button_.Checked());
  }
}

}  // namespace qtfront
