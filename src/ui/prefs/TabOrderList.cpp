/*
 * Implements the tab order list. SetRows makes one checkable item per tab and keeps the tab's name
 * in a data role; Rows reads the items back in their current order. Reordering is a hand-made
 * drag. A left press on a row arms it, and moving past the system drag distance starts the drag
 * and tracks the row under the pointer. Painting draws a line on that row, and release moves the
 * selected item there. A delegate greys rows that cannot be ticked and gives every row room for
 * its check box.
 */
#include "TabOrderList.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include "Names.h"

namespace {

// The tab's name is kept under this role beside the caption, so Rows returns it unchanged after
// any move.
constexpr int RoleName = Qt::UserRole;
const QColor DropLineColor(0x00, 0x80, 0x00);
constexpr int DropLineInset = 2;
// Space kept between the check boxes of neighbouring rows.
constexpr int CheckBoxGap = 4;

// Draws a row that cannot be ticked greyed out, check box included; it can
// still be selected and dragged like the others. Rows are tall enough that
// the check boxes of neighbouring rows stay apart.
class TLockedRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row's height is at least the style's check box height plus CheckBoxGap. With a 13-pixel
    // box and a 12-pixel text row, the row is 17 high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QWidget* view = option.widget;
        const int box = view->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, view);
        size.setHeight(std::max(size.height(), box + CheckBoxGap));
        return size;
    }

protected:
    // Only the drawing changes: the state and palette are set to disabled. The item's flags keep
    // it selectable and draggable.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(index.flags() & Qt::ItemIsUserCheckable)) {
            option->state &= ~QStyle::State_Enabled;
            option->palette.setCurrentColorGroup(QPalette::Disabled);
        }
    }
};

} // namespace

// Built-in drag and drop is off, so only the mouse overrides below move rows. Single selection
// lets SelectedRow name the dragged row.
TTabOrderList::TTabOrderList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setItemDelegate(new TLockedRowDelegate(this));
}

// The message tab's row loses its checkable flag but keeps the check state given by row.Shown.
// updateGeometry is called because sizeHint depends on the rows.
void TTabOrderList::SetRows(const QList<TTabRow>& rows) {
    clear();
    for (const TTabRow& row : rows) {
        auto* item = new QListWidgetItem(row.Caption, this);
        item->setData(RoleName, row.Name);
        item->setCheckState(row.Shown ? Qt::Checked : Qt::Unchecked);
        // The message tab is never shown.
        if (row.Name == TabSheetNames[TabMessage])
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
    updateGeometry();
}

QSize TTabOrderList::sizeHint() const {
    // An empty list gets one font line, so it does not shrink to its frame. Otherwise the height
    // is the sum of each row's own hint.
    int height = count() > 0 ? 0 : fontMetrics().height();
    // Rows in a fallback face can be taller than the first one.
    for (int r = 0; r < count(); ++r)
        height += sizeHintForRow(r);
    return {QListWidget::sizeHint().width(), height + 2 * frameWidth()};
}

// The minimum height is the full height, so a layout cannot hide any row.
QSize TTabOrderList::minimumSizeHint() const {
    return {QListWidget::minimumSizeHint().width(), sizeHint().height()};
}

QList<TTabRow> TTabOrderList::Rows() const {
    QList<TTabRow> rows;
    for (int r = 0; r < count(); ++r) {
        const QListWidgetItem* row = item(r);
        rows.append(
            {row->data(RoleName).toString(), row->text(), row->checkState() == Qt::Checked});
    }
    return rows;
}

// The base handler runs first, so the press selects the row to be dragged. Pressed is set only for
// a left press on an item.
void TTabOrderList::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    Pressed = event->button() == Qt::LeftButton && itemAt(event->position().toPoint());
    PressPos = event->position().toPoint();
}

// Moves without an armed left press go to the base class. If startDragDistance is 10, a move of
// (6,3) sums to 9 and is ignored, while (6,4) reaches 10 and starts the drag. After that,
// DropTarget is repainted only when it changes, and it is -1 off any row.
void TTabOrderList::mouseMoveEvent(QMouseEvent* event) {
    if (!Pressed || !(event->buttons() & Qt::LeftButton)) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (!Dragging && (pos - PressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    Dragging = true;
    viewport()->setCursor(Qt::DragMoveCursor);
    // A drop is possible only over a row.
    const QModelIndex target = indexAt(pos);
    const int row = target.isValid() ? target.row() : -1;
    if (row != DropTarget) {
        DropTarget = row;
        viewport()->update();
    }
}

// The target is read before EndDrag clears the state. A release off every row moves nothing. The
// base handler is skipped once a drag ran.
void TTabOrderList::mouseReleaseEvent(QMouseEvent* event) {
    if (!Dragging) {
        Pressed = false;
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    const QModelIndex target = indexAt(event->position().toPoint());
    EndDrag();
    if (target.isValid())
        DropOn(target.row());
}

// The line is painted over the items. With rows A,B,C,D, dragging B onto D draws it under D;
// DropOn then gives A,C,D,B. Dragging D onto B draws it over B and gives A,D,B,C.
void TTabOrderList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    const int from = SelectedRow();
    if (!Dragging || DropTarget < 0 || DropTarget == from)
        return;
    const QRect rect = visualItemRect(item(DropTarget));
    const int y = from < DropTarget ? rect.bottom() : rect.top();
    QPainter painter(viewport());
    painter.setPen(QPen(DropLineColor, 1));
    painter.drawLine(rect.left() + DropLineInset, y, rect.right() - DropLineInset, y);
}

// Nothing moves when no row is selected or the target is the row itself.
void TTabOrderList::DropOn(int target) {
    const int from = SelectedRow();
    if (from < 0 || from == target)
        return;
    // The item itself travels: its text, check mark, flags and tab go with it.
    QListWidgetItem* moved = takeItem(from);
    insertItem(target, moved);
    setCurrentItem(moved);
}

// Resets every drag field, restores the cursor and repaints to erase the line.
void TTabOrderList::EndDrag() {
    Pressed = false;
    Dragging = false;
    DropTarget = -1;
    viewport()->unsetCursor();
    viewport()->update();
}

// Row of the first selected item, or -1 when none is selected.
int TTabOrderList::SelectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}
