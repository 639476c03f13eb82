/*
 * Holds one status list as a two-column Qt table model over a deque of owned rows. The insertion
 * methods keep SortState true by checking each new row against its neighbours with CompareByDate.
 * Sort reorders the rows and carries the views' persistent indexes along with them, and the
 * setters change one row and notify the views. TrackState keeps NewRows, the rows marked new, in
 * step on insertion and on state changes. When OwnsItems is set, Clear and the destructor delete
 * the rows' records.
 */
#include "StatusListModel.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "CompareByDate.h"
#include "RowSpeech.h"

namespace {
constexpr int ColumnCount = 2;

// Ascending is CompareByDate's reverse order, so reverse true maps to Ascending and false to
// Descending, as in Sort.
bool IsReverse(TStatusListModel::TSortState state) {
    return state == TStatusListModel::TSortState::Ascending;
}
} // namespace

TStatusListModel::TStatusListModel(bool ownsItems, QObject* parent)
    : QAbstractTableModel(parent), OwnsItems(ownsItems) {}

TStatusListModel::~TStatusListModel() {
    if (OwnsItems) {
        for (const auto& row : Rows)
            delete row->Item;
    }
}

int TStatusListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

int TStatusListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TStatusListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return {};
    const TListRow& row = Row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? row.Caption : row.Text;
    case Qt::AccessibleTextRole:
        return RowSpeech(row, index.column());
    case ItemRole:
        // The pointer travels as an integer for views to read back; a row without a record gives
        // 0.
        return QVariant::fromValue(reinterpret_cast<quintptr>(row.Item));
    case ImageIndexRole:
        return row.ImageIndex;
    case StateIndexRole:
        return row.StateIndex;
    default:
        return {};
    }
}

QVariant TStatusListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headers have a name, and only for display or accessible text; ColumnName
    // gives an empty name for columns other than 0 and 1.
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return ColumnName(section);
}

int TStatusListModel::InsertRow(int pos, TListRow row) {
    // Out-of-range positions are clamped, so -5 inserts at the top and Count() + 3 at the bottom.
    // The clamped position is the one returned.
    pos = std::clamp(pos, 0, Count());
    if (SortState != TSortState::Unsorted) {
        // The list stays sorted when the new row fits between its neighbours.
        const bool reverse = IsReverse(SortState);
        // A row whose key lies between its neighbours' keys (previous ≤ row ≤ next by
        // CompareByDate) keeps SortState. Anywhere else the list is marked Unsorted, and the next
        // Sort or InsertSorted sorts it again.
        const bool afterPrevious =
            pos == 0 || CompareByDate(ItemAt(pos - 1), row.Item, reverse) <= 0;
        const bool beforeNext =
            pos == Count() || CompareByDate(row.Item, ItemAt(pos), reverse) <= 0;
        if (!afterPrevious || !beforeNext)
            SortState = TSortState::Unsorted;
    }
    // What can fail comes before the views hear of the row.
    auto owned = std::make_unique<TListRow>(std::move(row));
    TListRow* added = owned.get();
    // The row is tracked as new before it joins Rows, so the catch below must take it back out of
    // NewRows.
    TrackState(added, StateNone, added->StateIndex);
    beginInsertRows({}, pos, pos);
    try {
        Rows.insert(Rows.begin() + pos, std::move(owned));
    } catch (...) {
        // Storage that cannot grow leaves the rows as they were; the views,
        // told of a row to come, are made to read the list afresh.
        NewRows.erase(added);
        endInsertRows();
        beginResetModel();
        endResetModel();
        throw;
    }
    endInsertRows();
    return pos;
}

void TStatusListModel::AppendRows(std::vector<TListRow> rows) {
    if (rows.empty())
        return;
    // What can fail comes before the views hear of the rows.
    std::vector<std::unique_ptr<TListRow>> owned;
    owned.reserve(rows.size());
    for (TListRow& row : rows)
        owned.push_back(std::make_unique<TListRow>(std::move(row)));
    // Each new row is compared with the row before it, starting from the current last row, so one
    // out-of-order pair marks the whole list Unsorted.
    const TQuorbelItem* previous = Rows.empty() ? nullptr : Rows.back()->Item;
    const bool reverse = IsReverse(SortState);
    for (const auto& row : owned) {
        if (SortState != TSortState::Unsorted && previous &&
            CompareByDate(previous, row->Item, reverse) > 0)
            SortState = TSortState::Unsorted;
        previous = row->Item;
    }
    const int first = Count();
    // One notice covers rows first to first + n - 1. The range is never empty, because an empty
    // vector returned above.
    beginInsertRows({}, first, first + int(owned.size()) - 1);
    try {
        for (auto& row : owned) {
            TrackState(row.get(), StateNone, row->StateIndex);
            Rows.push_back(std::move(row));
        }
    } catch (...) {
        // Rows that could not be taken in leave the list as it was; the views,
        // told of rows to come, are made to read it afresh.
        while (Count() > first) {
            // Each row already in Rows was tracked, so it leaves NewRows before it is dropped.
            // Rows not yet moved stay in owned and are freed with it.
            NewRows.erase(Rows.back().get());
            Rows.pop_back();
        }
        endInsertRows();
        beginResetModel();
        endResetModel();
        throw;
    }
    endInsertRows();
}

int TStatusListModel::InsertSorted(TListRow row, bool reverse) {
    // Sort returns at once when SortState already matches, so a list kept sorted costs only the
    // two end checks and, at most, one binary search.
    Sort(reverse);
    // News usually belongs at one end: skip the search there.
    if (Rows.empty() || CompareByDate(row.Item, Rows.front()->Item, reverse) < 0)
        return InsertRow(0, std::move(row));
    if (CompareByDate(row.Item, Rows.back()->Item, reverse) >= 0)
        return InsertRow(Count(), std::move(row));
    // upper_bound finds the first row that sorts after the new one, so a row with an equal key
    // lands after those already present. InsertRow then sees neighbours in order and keeps
    // SortState.
    const auto at = std::upper_bound(Rows.begin(), Rows.end(), row.Item,
                                     [reverse](const TQuorbelItem* item, const auto& other) {
                                         return CompareByDate(item, other->Item, reverse) < 0;
                                     });
    return InsertRow(int(at - Rows.begin()), std::move(row));
}

void TStatusListModel::Sort(bool reverse) {
    const TSortState wanted = reverse ? TSortState::Ascending : TSortState::Descending;
    if (SortState == wanted)
        return;
    // Opens the layout change before the views' persistent indexes are read. Every path after it,
    // including the failing one, emits layoutChanged to close it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The views keep their rows (the selection) as persistent indexes. What
    // can fail comes before a row moves, and then the layout ends unchanged.
    QModelIndexList before;
    QList<const TListRow*> rowsBefore;
    QModelIndexList after;
    std::vector<std::pair<const TListRow*, int>> positions;
    try {
        before = persistentIndexList();
        rowsBefore.reserve(before.size());
        for (const QModelIndex& index : before)
            rowsBefore.append(Rows[size_t(index.row())].get());
        after.reserve(before.size());
        positions.reserve(before.isEmpty() ? 0 : Rows.size());
    } catch (...) {
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        throw;
    }
    // stable_sort keeps rows with equal keys in their present order.
    std::stable_sort(Rows.begin(), Rows.end(), [reverse](const auto& a, const auto& b) {
        return CompareByDate(a->Item, b->Item, reverse) < 0;
    });
    if (!before.isEmpty()) {
        for (int i = 0; i < Count(); ++i)
            positions.emplace_back(Rows[size_t(i)].get(), i);
        const auto byRow = [](const auto& a, const auto& b) {
            return std::less<const TListRow*>()(a.first, b.first);
        };
        // Sorting the (row, new position) pairs by pointer lets each persistent index find its
        // row's new position by binary search rather than a scan.
        std::sort(positions.begin(), positions.end(), byRow);
        for (qsizetype k = 0; k < before.size(); ++k) {
            const auto moved = std::lower_bound(positions.begin(), positions.end(),
                                                std::pair(rowsBefore[k], 0), byRow);
            after.append(index(moved->second, before[k].column()));
        }
        changePersistentIndexList(before, after);
    }
    SortState = wanted;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TStatusListModel::Clear() {
    beginResetModel();
    if (OwnsItems) {
        for (const auto& row : Rows)
            delete row->Item;
    }
    Rows.clear();
    NewRows.clear();
    SortState = TSortState::Descending;
    endResetModel();
}

void TStatusListModel::SetStateIndex(int i, int state) {
    TListRow& row = *Rows[size_t(i)];
    if (row.StateIndex == state)
        return;
    // NewRows changes before the row does; the old state tells TrackState whether the row leaves
    // the set.
    TrackState(&row, row.StateIndex, state);
    row.StateIndex = state;
    EmitRowChanged(i);
}

void TStatusListModel::SetImageIndex(int i, int image) {
    TListRow& row = *Rows[size_t(i)];
    if (row.ImageIndex == image)
        return;
    row.ImageIndex = image;
    EmitRowChanged(i);
}

void TStatusListModel::SetText(int i, const QString& text) {
    TListRow& row = *Rows[size_t(i)];
    if (row.Text == text)
        return;
    row.Text = text;
    EmitRowChanged(i);
}

int TStatusListModel::ClearNewMarks(bool skipMessages) {
    int changed = 0;
    // Only the rows in NewRows are visited. erase returns the next position, so the walk continues
    // safely past removals.
    for (auto it = NewRows.begin(); it != NewRows.end();) {
        TListRow* row = *it;
        if (skipMessages && row->Item && row->Item->IsMessage) {
            ++it;
            continue;
        }
        row->StateIndex = StateNone;
        it = NewRows.erase(it);
        ++changed;
    }
    // One notice for the whole list: views repaint only what they show.
    if (changed > 0)
        emit dataChanged(index(0, 0), index(Count() - 1, ColumnCount - 1), {StateIndexRole});
    return changed;
}

int TStatusListModel::IndexOfItem(const TQuorbelItem* item) const {
    for (int i = 0; i < Count(); ++i) {
        // A linear scan from the top, so the first of several rows showing the same record wins.
        if (ItemAt(i) == item)
            return i;
    }
    return -1;
}

void TStatusListModel::EmitRowChanged(int i) {
    emit dataChanged(index(i, 0), index(i, ColumnCount - 1));
}

void TStatusListModel::TrackState(TListRow* row, int oldState, int newState) {
    // Taking the new state adds the row and leaving it removes the row; a change between two other
    // states touches nothing.
    if (newState == StateNew)
        NewRows.insert(row);
    else if (oldState == StateNew)
        NewRows.erase(row);
}
