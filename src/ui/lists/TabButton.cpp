/*
 * Draws a free-standing button as a tab-bar tab. Every paint and every size query builds a
 * QStyleOptionTab from the button's text, icon, selected flag and place in its row, and hands it
 * to the style's tab drawing and tab sizing. SetSelected and SetPlace repaint only when a value
 * actually changes. sizeHint caches its result against the text, the icon's cache key and the icon
 * size, and changeEvent drops that cache when the font or the style changes.
 */
#include "TabButton.h"

#include <algorithm>

#include <QEvent>
#include <QStylePainter>

namespace {
// Between the picture and the caption, as a tab bar leaves it.
constexpr int PictureGap = 4;
} // namespace

TTabButton::TTabButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus); // the strip takes the focus and its arrow keys
    // With WA_Hover the button repaints on entering and leaving, so the style can draw a hovered
    // tab.
    setAttribute(Qt::WA_Hover);
}

void TTabButton::SetSelected(bool selected) {
    if (Selected == selected)
        return;
    Selected = selected;
    update();
}

void TTabButton::SetPlace(QStyleOptionTab::TabPosition position,
                          QStyleOptionTab::SelectedPosition selected) {
    if (Position == position && Neighbour == selected)
        return;
    Position = position;
    Neighbour = selected;
    update();
}

QSize TTabButton::sizeHint() const {
    // The cached hint is reused only while the text, icon and icon size match what it was measured
    // with.
    if (Hint.isValid() && HintText == text() && HintIcon == icon().cacheKey() &&
        HintIconSize == iconSize())
        return Hint;
    HintText = text();
    HintIcon = icon().cacheKey();
    HintIconSize = iconSize();
    QStyleOptionTab option;
    InitStyleOption(option);
    // Without an icon, neither the picture nor the gap counts, so a text-only tab measures only
    // its caption plus the style's spaces.
    const QSize picture = icon().isNull() ? QSize(0, 0) : iconSize();
    const int gap = icon().isNull() ? 0 : PictureGap;
    // TextShowMnemonic measures the caption as it is drawn, with '&' markers hidden.
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    // The contents are caption + picture + gap + PM_TabBarTabHSpace wide, and the taller of
    // caption and picture + PM_TabBarTabVSpace high; sizeFromContents then adds the style's tab
    // frame.
    const QSize contents(caption.width() + picture.width() + gap +
                             style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                         std::max(caption.height(), picture.height()) +
                             style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    Hint = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
    return Hint;
}

void TTabButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Hint = QSize();
    QAbstractButton::changeEvent(event);
}

void TTabButton::paintEvent(QPaintEvent*) {
    QStyleOptionTab option;
    InitStyleOption(option);
    QStylePainter(this).drawControl(QStyle::CE_TabBarTab, option);
}

void TTabButton::InitStyleOption(QStyleOptionTab& option) const {
    option.initFrom(this);
    // Always drawn as a tab on a top edge.
    option.shape = QTabBar::RoundedNorth;
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    option.position = Position;
    // Tells the style whether the selected tab is next to this one, so it can draw the edges they
    // share.
    option.selectedPosition = Neighbour;
    option.state.setFlag(QStyle::State_Selected, Selected);
    option.state.setFlag(QStyle::State_Sunken, isDown());
    // The focus is the strip's; the active tab shows it.
    const QWidget* strip = parentWidget();
    // Only the selected tab shows focus, and only while its parent strip holds it.
    option.state.setFlag(QStyle::State_HasFocus, Selected && strip && strip->hasFocus());
}
