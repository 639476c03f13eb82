/*
 * Paints each row of the status list in three steps: a background chosen by the row's colour rule,
 * the style's item panel, and then one line of text. Column 0 first draws a state picture, taken
 * from StatusPictures by the row's StateIndex, and a second picture from RowImages, and then shows
 * the row's Caption. Every other column shows the row's Text. Row colours come from the
 * application palette rather than the list's palette. A preference colour that ToQColor turns into
 * an invalid QColor falls back to the system base or text colour, each one on its own.
 */
#include "StatusRowDelegate.h"

#include <QApplication>
#include <QPainter>

#include "DrawnText.h"
#include "EmojiFace.h"
#include "ImageList.h"
#include "Pictures.h"
#include "QtConvert.h"
#include "QuorbelPrefs.h"
#include "RowColors.h"
#include "StatusListModel.h"
#include "StatusListView.h"

namespace {

// Used both as the inset at either end of the cell and as the space between the two row pictures.
constexpr int PictureGap = 2;
// Between the row pictures and the user ID, which would seem to touch them at less.
constexpr int CaptionGap = 5;

struct TColorPair {
    QColor Background;
    QColor Text;
};

// Returns fallback for an invalid colour, so a preference that yields no colour still leaves the
// row readable.
QColor OrDefault(const QColor& color, const QColor& fallback) {
    return color.isValid() ? color : fallback;
}

} // namespace

TStatusRowDelegate::TStatusRowDelegate(TStatusListView* view, const TQuorbelPrefs& prefs,
                                       const QList<QImage>& statusPictures,
                                       const TImageList& rowImages)
    : QStyledItemDelegate(view), View(view), Prefs(prefs), StatusPictures(statusPictures),
      RowImages(rowImages) {}

void TStatusRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The static_cast assumes the index comes from a TStatusListModel; passing any other model is
    // undefined.
    const auto* model = static_cast<const TStatusListModel*>(index.model());
    const TListRow& row = model->Row(index.row());
    const QPalette& palette = option.palette;
    // The system's window colours, not the list's: the list font's colour
    // is no row colour.
    const QPalette system = QApplication::palette(View);
    const TColorPair normal{system.color(QPalette::Base), system.color(QPalette::Text)};

    QStyleOptionViewItem cell = option;
    QColor textColor = normal.Text;
    // A selected row keeps the style's highlight and takes only the active highlighted-text
    // colour; colour rules apply to unselected rows alone.
    if (cell.state & QStyle::State_Selected) {
        textColor = palette.color(QPalette::Active, QPalette::HighlightedText);
    } else {
        TColorPair pair = normal;
        // The rule compares this row with the view's selected row; each case swaps in a background
        // and text pair from the preferences, and Default keeps the system pair.
        switch (RowColorRuleFor(row, View->SelectedRow())) {
        case TRowColorRule::Status:
            pair = {ToQColor(Prefs.ListStatusColor, system),
                    ToQColor(Prefs.ListStatusTextColor, system)};
            break;
        case TRowColorRule::Reply:
            pair = {ToQColor(Prefs.ListReplyColor, system),
                    ToQColor(Prefs.ListReplyTextColor, system)};
            break;
        case TRowColorRule::ReplyTo:
            pair = {ToQColor(Prefs.ListReplyToColor, system),
                    ToQColor(Prefs.ListReplyToTextColor, system)};
            break;
        case TRowColorRule::Default:
            break;
        }
        // Background and text fall back separately: a rule with a valid background but an invalid
        // text colour still draws the system text colour.
        cell.backgroundBrush = OrDefault(pair.Background, normal.Background);
        textColor = OrDefault(pair.Text, normal.Text);
    }
    // With HasFocus cleared, the style draws no focus frame around the cell.
    cell.state &= ~QStyle::State_HasFocus;
    // The active highlight is copied into the inactive group, so a selected row looks the same
    // after the list loses focus.
    cell.palette.setColor(QPalette::Inactive, QPalette::Highlight,
                          palette.color(QPalette::Active, QPalette::Highlight));
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);

    // Inset horizontally on both sides; the full cell height is kept so the pictures and text can
    // be centred in it.
    QRect area = option.rect.adjusted(PictureGap, 0, -PictureGap, 0);
    // Server text: drawn with standard emoji and without bidi controls.
    QString text = DrawnText(row.Text);
    if (index.column() == 0) {
        // Centres the pictures vertically; for example, a 20-pixel row with 13-pixel pictures
        // gives top = area.top() + 3, using integer division.
        const int top = area.top() + (area.height() - RowPictureSize) / 2;
        const QImage none;
        // A negative or out-of-range StateIndex selects an empty image, so the first slot stays
        // blank rather than reading past the list.
        const QImage& state = row.StateIndex >= 0 && row.StateIndex < StatusPictures.size()
                                  ? StatusPictures.at(row.StateIndex)
                                  : none;
        // Pictures carry more pixels than their logical 13x13: drawn into
        // that square they use the device's pixels.
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        if (!state.isNull())
            painter->drawImage(QRect(area.left(), top, RowPictureSize, RowPictureSize), state);
        // The second picture sits one picture and one gap to the right of the first; a null image
        // leaves its slot empty.
        const QImage& small = RowImages.At(row.ImageIndex);
        if (!small.isNull())
            painter->drawImage(QRect(area.left() + RowPictureSize + PictureGap, top, RowPictureSize,
                                     RowPictureSize),
                               small);
        painter->restore();
        // The caption starts after both slots whether or not they were drawn: with 13-pixel
        // pictures that is 2*13 + 2 + 5 = 33 pixels past the inset.
        area.setLeft(area.left() + 2 * RowPictureSize + PictureGap + CaptionGap);
        text = DrawnText(row.Caption);
    }
    // Saving and restoring the painter around the font and pen leaves its state unchanged for the
    // next cell.
    painter->save();
    painter->setFont(option.font);
    painter->setPen(textColor);
    DrawLineWithEmoji(*painter, area, text, option.fontMetrics);
    painter->restore();
}

// The width is ten advances of 'M'. The height is the taller of a text line and a picture, plus 3:
// a 15-pixel font with 13-pixel pictures gives 18.
QSize TStatusRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.fontMetrics.horizontalAdvance(QLatin1Char('M')) * 10,
            qMax(option.fontMetrics.height() + 3, RowPictureSize + 3)};
}
