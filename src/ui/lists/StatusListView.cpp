/*
 * Shows a TStatusListModel in a QTreeView set up as a flat, single-selection list. Selected is a
 * persistent index refreshed in selectionChanged; it follows its row through model changes and
 * feeds SelectedIndex, SelectedRow, RestorePosition and KeyboardMenuPos. HoldPosition must run
 * before the model's rows change and RestorePosition after, with the TScrollHold passed between
 * them. A dotted frame drawn in drawRow marks the current row of the focused list, and each focus
 * change repaints the viewport to add or remove it.
 */
#include "StatusListView.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include "StatusListModel.h"

TStatusListView::TStatusListView(const QString& name, TStatusListModel* model, QWidget* parent)
    : QTreeView(parent), StatusModel(model) {
    setObjectName(name);
    setModel(model);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    // Column 0 starts at 100 px and can be resized; the last column takes the remaining width.
    setColumnWidth(0, 100);
    // Single-letter commands reach the list instead of an input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);

    // The selection stays highlighted when the list loses the focus.
    QPalette colors = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
    setPalette(colors);
}

int TStatusListView::RowCount() const {
    return StatusModel->Count();
}

int TStatusListView::SelectedIndex() const {
    return Selected.isValid() ? Selected.row() : -1;
}

const TListRow* TStatusListView::SelectedRow() const {
    const int i = SelectedIndex();
    // A row past Count yields null rather than an out-of-range Row.
    return i >= 0 && i < StatusModel->Count() ? &StatusModel->Row(i) : nullptr;
}

void TStatusListView::SelectRow(int index) {
    // An out-of-range index changes nothing.
    if (index < 0 || index >= StatusModel->Count())
        return;
    const QModelIndex row = StatusModel->index(index, 0);
    // ClearAndSelect with Rows makes this the whole selection; selectionChanged then updates
    // Selected and emits SelectItem.
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
    scrollTo(row);
}

TScrollHold TStatusListView::HoldPosition(bool newestAtBottom) {
    // The view lays rows out lazily; what is in view must be up to date.
    executeDelayedItemsLayout();
    TScrollHold hold;
    hold.NewestAtBottom = newestAtBottom;
    const QScrollBar* bar = verticalScrollBar();
    // Newest rows at the bottom means the bar at its maximum; otherwise it must be at its minimum.
    hold.AtNewest =
        newestAtBottom ? bar->value() == bar->maximum() : bar->value() == bar->minimum();
    hold.SelectedInView = Selected.isValid() && RowInView(Selected);
    // The selected row is the one the user works with; else the top row.
    const QModelIndex anchor = hold.SelectedInView ? QModelIndex(Selected) : indexAt(QPoint(0, 0));
    if (anchor.isValid()) {
        hold.Anchor = anchor;
        // The top is negative when the row is partly scrolled above the viewport.
        hold.AnchorTop = visualRect(anchor).top();
    }
    return hold;
}

void TStatusListView::RestorePosition(const TScrollHold& hold) {
    executeDelayedItemsLayout();
    QScrollBar* bar = verticalScrollBar();
    if (hold.AtNewest) {
        // Keeps the newest end pinned so the new rows show.
        bar->setValue(hold.NewestAtBottom ? bar->maximum() : bar->minimum());
    } else if (hold.Anchor.isValid()) {
        const int drift = visualRect(hold.Anchor).top() - hold.AnchorTop;
        const int step =
            verticalScrollMode() == ScrollPerItem ? qMax(1, rowHeight(hold.Anchor)) : 1;
        // Anchor held at top 40 and found at 100 after three 20 px rows arrive above: drift is 60,
        // so pixel scrolling adds 60 and per-item scrolling adds 60 / 20 = 3.
        bar->setValue(bar->value() + drift / step);
    }
    // This runs after the scroll adjustment, so it corrects only what that left out of view.
    if (hold.SelectedInView && Selected.isValid() && !RowInView(Selected))
        scrollTo(Selected, EnsureVisible);
}

bool TStatusListView::RowInView(const QModelIndex& row) const {
    const QRect rect = visualRect(row);
    // An empty rect, for example from an invalid index, counts as out of view.
    return rect.isValid() && viewport()->rect().intersects(rect);
}

void TStatusListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Single selection leaves at most one row, and the first one is kept.
    Selected = rows.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(rows.first());
    viewport()->update();
    // Selections cover every column, so filtering on column 0 emits once per row. Deselections
    // come before selections.
    for (const QModelIndex& index : deselected.indexes()) {
        if (index.column() == 0)
            emit SelectItem(index.row(), false);
    }
    for (const QModelIndex& index : selected.indexes()) {
        if (index.column() == 0)
            emit SelectItem(index.row(), true);
    }
}

void TStatusListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QTreeView::drawRow(painter, option, index);
    if (!hasFocus() || index.row() != currentIndex().row())
        return;
    // The pen contrasts with the row: highlighted text colour on the selected row, text colour
    // otherwise.
    const bool selected = selectionModel()->isRowSelected(index.row(), index.parent());
    painter->save();
    painter->setPen(QPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text), 1,
                         Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // The frame spans the full viewport width, not just the cells; shrinking by 1 keeps the right
    // and bottom edges inside the row.
    painter->drawRect(QRect(0, option.rect.top(), viewport()->width(), option.rect.height())
                          .adjusted(0, 0, -1, -1));
    painter->restore();
}

void TStatusListView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // Repaints so the current-row frame appears.
    viewport()->update();
}

void TStatusListView::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    // Repaints so the frame disappears.
    viewport()->update();
}

QPoint TStatusListView::KeyboardMenuPos() const {
    const QRect row = Selected.isValid() ? visualRect(Selected) : QRect();
    // Uses the bottom-left of the selected row when it is in view, else the viewport's top-left.
    const QPoint local = row.isValid() && viewport()->rect().intersects(row)
                             ? QPoint(row.left(), row.bottom())
                             : QPoint(0, 0);
    return viewport()->mapToGlobal(local);
}
