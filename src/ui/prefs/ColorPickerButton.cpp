/*
 * Implements a colour button whose menu holds a palette grid, a 標準 action and a カスタム action. The
 * grid is built on the menu's first aboutToShow and inserted above the separator. Each swatch is a
 * checkable tool button named by ColorToText of its colour, and UpdateLook checks the swatch whose
 * name matches the current value. Every change goes through SetColor, which ignores an unchanged
 * value and otherwise refreshes the look and emits ColorChanged. paintEvent draws the style's
 * button without its menu arrow, then its own swatch and arrow.
 */
#include "ColorPickerButton.h"

#include <array>

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QWidgetAction>

#include "QtConvert.h"

namespace {

// Pairs a colour value with its UTF-8 name; the name also becomes the swatch's accessible name.
struct TPaletteEntry {
    TColor Color;
    const char* Name; // shown as the swatch's tip
};

// The named colours a settings file can hold, without the system colours.
constexpr std::array<TPaletteEntry, 20> Palette{{
    {0x00000000, "黒"},
    {0x00000080, "栗色"},
    {0x00008000, "緑"},
    {0x00008080, "オリーブ"},
    {0x00800000, "紺"},
    {0x00800080, "紫"},
    {0x00808000, "青緑"},
    {0x00808080, "灰色"},
    {0x00C0C0C0, "銀"},
    {0x000000FF, "赤"},
    {0x0000FF00, "ライム"},
    {0x0000FFFF, "黄"},
    {0x00FF0000, "青"},
    {0x00FF00FF, "赤紫"},
    {0x00FFFF00, "水色"},
    {0x00FFFFFF, "白"},
    {0x00C0DCC0, "マネーグリーン"},
    {0x00F0CAA6, "スカイブルー"},
    {0x00F0FBFF, "クリーム"},
    {0x00A4A0A0, "ミディアムグレー"},
}};

constexpr int PaletteColumns = 5;
constexpr QSize SwatchSize(16, 16);
constexpr QSize ButtonSwatchSize(36, 14);
// The menu arrow beside the button's swatch.
constexpr QSize ArrowSize(7, 4);
constexpr int ArrowGap = 4;
// The button's picture is swatch, gap and arrow side by side: 36 + 4 + 7 = 47 pixels wide and 14
// high.
constexpr QSize ButtonPictureSize(ButtonSwatchSize.width() + ArrowGap + ArrowSize.width(),
                                  ButtonSwatchSize.height());

// The rectangle is shrunk by one pixel on the right and bottom so the outline stays inside it; an
// invalid colour fills transparent and leaves only the frame.
void DrawSwatch(QPainter& painter, const QRect& rect, const QColor& color, const QColor& frame) {
    painter.setPen(frame);
    painter.setBrush(color.isValid() ? color : QColor(Qt::transparent));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

// A palette swatch, sharp on a screen scaled once or twice.
QIcon SwatchIcon(const QColor& color, const QColor& frame) {
    QIcon icon;
    // Pixmaps of 16x16 and 32x32 device pixels, both painted in 16x16 logical coordinates; the
    // icon picks the one matching the screen's ratio.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(SwatchSize * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        DrawSwatch(painter, QRect(QPoint(0, 0), SwatchSize), color, frame);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The colour in words for a screen reader: its palette name, or its shares
// of red, green and blue as the button shows them.
QString ColorWords(TColor value, const QColor& shown) {
    // A palette name takes precedence over every other description of the value.
    for (const TPaletteEntry& entry : Palette) {
        if (entry.Color == value)
            return QString::fromUtf8(entry.Name);
    }
    // Anything that cannot be shown reads as 標準, a fully transparent colour reads as なし, and the
    // rest as red, green and blue values, prefixed for values at or above SystemColorBase.
    if (value == ColorDefault || !shown.isValid())
        return QStringLiteral("標準");
    if (shown.alpha() == 0)
        return QStringLiteral("なし");
    return (value >= SystemColorBase ? QStringLiteral("システムの色 ") : QString()) +
           QStringLiteral("赤 %1、緑 %2、青 %3")
               .arg(shown.red())
               .arg(shown.green())
               .arg(shown.blue());
}

// Packs red into the low byte, green into the next and blue into the third, dropping alpha:
// QColor(255, 128, 0) gives 0x80FF.
TColor FromQColor(const QColor& color) {
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

} // namespace

TColorPickerButton::TColorPickerButton(QWidget* parent)
    : QToolButton(parent), Menu(new QMenu(this)) {
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Room for the swatch and its arrow, which paintEvent draws.
    setIconSize(ButtonPictureSize);

    // The palette is made when the menu first opens: a dialog holds several
    // buttons, and most are never opened.
    connect(Menu, &QMenu::aboutToShow, this, &TColorPickerButton::AddPalette);
    // The separator is the menu's first action; AddPalette later inserts the grid before it, so
    // the palette ends up at the top.
    Menu->addSeparator();
    QAction* standard = Menu->addAction(QStringLiteral("標準"));
    standard->setObjectName(QStringLiteral("ActionDefaultColor"));
    // Default is read when the action fires, so a SetDefaultColor made after construction is
    // honoured.
    connect(standard, &QAction::triggered, this, [this] { SetColor(Default); });
    QAction* custom = Menu->addAction(QStringLiteral("カスタム"));
    custom->setObjectName(QStringLiteral("ActionCustomColor"));
    connect(custom, &QAction::triggered, this, &TColorPickerButton::ChooseCustom);
    setMenu(Menu);
    UpdateLook();
}

void TColorPickerButton::AddPalette() {
    // A non-empty Swatches means the grid already exists, so later openings reuse it.
    if (!Swatches.isEmpty())
        return;
    auto* grid = new QWidget(Menu);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (int k = 0; k < int(Palette.size()); ++k) {
        const TColor color = Palette[k].Color;
        auto* swatch = new QToolButton(grid);
        // UpdateLook matches this name against ColorToText of the current value to check the
        // swatch.
        swatch->setObjectName(ColorToText(color));
        swatch->setToolTip(QString::fromUtf8(Palette[k].Name));
        swatch->setAccessibleName(swatch->toolTip());
        swatch->setAutoRaise(true);
        swatch->setCheckable(true);
        swatch->setIconSize(SwatchSize);
        // The icon colour is resolved with the button's palette as it is when the grid is built.
        swatch->setIcon(SwatchIcon(ToQColor(color, palette()), Qt::darkGray));
        connect(swatch, &QToolButton::clicked, this, [this, color] {
            // A click on a button inside the grid does not close the menu, so the menu is hidden
            // first.
            Menu->hide();
            SetColor(color);
        });
        // Five columns: entry 7 goes to row 1, column 2.
        layout->addWidget(swatch, k / PaletteColumns, k % PaletteColumns);
        Swatches.append(swatch);
    }
    auto* gridAction = new QWidgetAction(Menu);
    gridAction->setDefaultWidget(grid);
    Menu->insertAction(Menu->actions().constFirst(), gridAction);
    // The swatches now exist, so the one for the current value can be checked.
    UpdateLook();
}

QList<TColor> TColorPickerButton::PaletteColors() {
    QList<TColor> colors;
    for (const TPaletteEntry& entry : Palette)
        colors.append(entry.Color);
    return colors;
}

void TColorPickerButton::SetColor(TColor color) {
    // An unchanged value returns here, with no repaint and no signal.
    if (color == Value)
        return;
    Value = color;
    UpdateLook();
    emit ColorChanged(Value);
}

void TColorPickerButton::changeEvent(QEvent* event) {
    // A system colour follows the palette.
    if (event->type() == QEvent::PaletteChange)
        UpdateLook();
    QToolButton::changeEvent(event);
}

void TColorPickerButton::ChooseCustom() {
    const QColor chosen =
        QColorDialog::getColor(ToQColor(Value, palette()), this, QStringLiteral("色の設定"));
    // A cancelled dialog returns an invalid colour and leaves the value as it was.
    if (chosen.isValid())
        SetColor(FromQColor(chosen));
}

void TColorPickerButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style would draw its menu arrow over the swatch's corner.
    option.features &= ~QStyleOptionToolButton::HasMenu;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // The swatch, and beside it the arrow in the button's text colour, which
    // shows whatever the colour.
    QRect picture(QPoint(0, 0), ButtonPictureSize);
    // The swatch and arrow are centred in the button as one block.
    picture.moveCenter(rect().center());
    const QColor ink = palette().color(QPalette::ButtonText);
    DrawSwatch(painter, QRect(picture.topLeft(), ButtonSwatchSize), ToQColor(Value, palette()),
               ink);
    // The arrow's top edge sits half its height above the picture's centre, plus one; with a 7x4
    // arrow its points are p, p + (7, 0) and p + (3.5, 4), forming a downward triangle at the
    // right edge.
    const QPointF arrow(picture.right() + 1 - ArrowSize.width(),
                        picture.center().y() - ArrowSize.height() / 2.0 + 1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygonF{arrow, arrow + QPointF(ArrowSize.width(), 0),
                                  arrow + QPointF(ArrowSize.width() / 2.0, ArrowSize.height())});
}

void TColorPickerButton::UpdateLook() {
    update();
    // The tool tip shows the value as ColorToText writes it; the accessible description puts it
    // into words.
    setToolTip(ColorToText(Value));
    setAccessibleDescription(ColorWords(Value, ToQColor(Value, palette())));
    // At most the swatch whose name matches is checked; a custom or system colour leaves every
    // swatch unchecked.
    for (QToolButton* swatch : std::as_const(Swatches))
        swatch->setChecked(swatch->objectName() == ColorToText(Value));
}
