/*
 * Creates every sheet once and finds it again by pointer, so j stays fixed while indexOf(Sheet(j))
 * gives its current tab position. Caption, news and sign are stored per j, and UpdateTab rebuilds
 * the tab's text and icon from them, then calls SyncRows. Arrow keys on the bar (through the event
 * filter) and Ctrl+Tab (through keyPressEvent) both move through NextShownTab, which skips hidden
 * and disabled tabs. SheetShowing comes from the bar before the sheet shows, and SheetChanged
 * comes from the tab widget afterwards.
 */
#include "PageControlList.h"

#include <algorithm>
#include <numeric>

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Pictures.h"
#include "TabStripStyle.h"

namespace {

// The plain picture of each sheet: timeline, message, reply, pickup, favourite, search.
int PlainPicture(int j) {
    // Each numbered range of NumberedTabCount sheets shares one picture.
    if (j >= TabPickupWord && j < TabPickupWord + NumberedTabCount)
        return 3;
    if (j >= TabFavID && j < TabFavID + NumberedTabCount)
        return 4;
    return j == TabSearch ? 5 : j; // timeline 0, message 1, reply 2
}

const QString NewsMark = QStringLiteral("(*)");

} // namespace

TPageControlList::TPageControlList(QWidget* parent) : TRowTabWidget(parent) {
    setObjectName(QStringLiteral("PageControlList"));
    // Every change of tab, by click, key or code, passes the bar. This bar
    // tells of it before the tab widget shows the sheet.
    auto* bar = new QTabBar;
    auto* style = new TTabStripStyle;
    // The bar does not own a style set on it; parenting it to the bar deletes it with the bar.
    style->setParent(bar);
    bar->setStyle(style);
    connect(bar, &QTabBar::currentChanged, this, [this](int index) {
        // index is -1 when no tab is left; TabSheetIndex maps the sheet's object name back to j.
        if (index >= 0)
            emit SheetShowing(TabSheetIndex(widget(index)->objectName()));
    });
    setTabBar(bar);
    setIconSize(QSize(TabPictureSize, TabPictureSize));
    // Captionless: each insertion lays out every tab, which costs little
    // until they have text to measure.
    for (int j = 0; j < TabCount; ++j) {
        auto* sheet = new QWidget;
        // TabSheetIndex relies on this name to recover j from a tab.
        sheet->setObjectName(TabSheetNames[size_t(j)]);
        (new QVBoxLayout(sheet))->setContentsMargins(0, 0, 0, 0);
        Sheets[size_t(j)] = sheet;
        addTab(sheet, QString());
    }
    // ShownPictures starts at -1, which matches a tab without an icon, so tabs with no picture yet
    // skip setTabIcon.
    ShownPictures.fill(-1);
    // Arrow keys on the bar reach eventFilter first.
    tabBar()->installEventFilter(this);
    // The bar's scroll buttons repeat what its arrow keys do: no stop of their own.
    for (QToolButton* scroll : tabBar()->findChildren<QToolButton*>())
        scroll->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0)
            emit SheetChanged(TabSheetIndex(widget(index)->objectName()));
    });
}

void TPageControlList::FillSheet(int j, QWidget* content) {
    // Names the list that was just added, using whatever caption the sheet has by now.
    Sheet(j)->layout()->addWidget(content);
    NameList(j);
}

int TPageControlList::ActiveSheet() const {
    const QWidget* sheet = currentWidget();
    return sheet ? TabSheetIndex(sheet->objectName()) : -1;
}

void TPageControlList::ActivateSheet(int j) {
    setCurrentWidget(Sheet(j));
}

void TPageControlList::SetCaption(int j, const QString& caption) {
    Captions[size_t(j)] = caption;
    // A new caption is shown plain until the next merge marks the sheet again;
    // the news picture stays.
    Signed[size_t(j)] = false;
    NameList(j);
    UpdateTab(j);
}

QString TPageControlList::ShownCaption(int j) const {
    // "Home" with news and sign shows "Home(*)"; with news but no sign it shows "Home".
    return Captions[size_t(j)] + (News[size_t(j)] && Signed[size_t(j)] ? NewsMark : QString());
}

void TPageControlList::SetNews(int j, bool news, bool sign) {
    News[size_t(j)] = news;
    Signed[size_t(j)] = sign;
    UpdateTab(j);
}

int TPageControlList::PictureIndex(int j) const {
    // The news pictures follow the plain ones at an offset of TabPictureCount: search with news
    // gives 5 + TabPictureCount.
    return PlainPicture(j) + (News[size_t(j)] ? TabPictureCount : 0);
}

void TPageControlList::SetPictures(QList<QIcon> pictures) {
    Pictures = std::move(pictures);
    for (int j = 0; j < TabCount; ++j)
        UpdateTab(j);
}

void TPageControlList::SetSheetVisible(int j, bool visible) {
    setTabVisible(indexOf(Sheet(j)), visible);
    SyncRows();
}

bool TPageControlList::IsSheetVisible(int j) const {
    return isTabVisible(indexOf(Sheet(j)));
}

void TPageControlList::ArrangeSheets(const std::array<int, TabCount>& keys) {
    std::array<int, TabCount> order;
    std::iota(order.begin(), order.end(), 0);
    // order lists j values by ascending key: with keys 2, 0, 1, order becomes 1, 2, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    // Positions before the current one are already final, so a move only shifts tabs at or after
    // position.
    for (int position = 0; position < TabCount; ++position) {
        const int from = indexOf(Sheet(order[size_t(position)]));
        if (from != position)
            tabBar()->moveTab(from, position);
    }
    SyncRows();
}

bool TPageControlList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tabBar() || event->type() != QEvent::KeyPress)
        return QTabWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning false lets every other key reach the bar as usual.
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    // Under right-to-left layout, Right moves backward.
    const bool forward = (key == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
    // No wrapping here. The key is consumed even at the last shown tab, so the bar never makes its
    // own move onto a hidden tab.
    if (const int next = NextShownTab(currentIndex(), forward ? 1 : -1, false); next >= 0)
        setCurrentIndex(next);
    return true;
}

void TPageControlList::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!tab || !(event->modifiers() & Qt::ControlModifier)) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    // Shift+Tab may arrive as Backtab or as Tab with Shift; either one goes back.
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    if (const int next = NextShownTab(currentIndex(), back ? -1 : 1, true); next >= 0)
        setCurrentIndex(next);
}

int TPageControlList::NextShownTab(int index, int step, bool wrap) const {
    // Passes 1 to count()-1 visit every other tab once and never the current one; a single tab
    // gives -1.
    for (int pass = 1; pass < count(); ++pass) {
        int k = index + pass * step;
        if (wrap)
            k = (k % count() + count()) % count();
        else if (k < 0 || k >= count())
            return -1;
        if (isTabVisible(k) && isTabEnabled(k))
            return k;
    }
    return -1;
}

void TPageControlList::UpdateTab(int j) {
    const int index = indexOf(Sheet(j));
    QString shown = ShownCaption(j);
    // "Q&A" becomes "Q&&A".
    shown.replace(QLatin1Char('&'), QStringLiteral("&&")); // a caption, not a mnemonic
    if (tabText(index) != shown)
        setTabText(index, shown);
    // An index past the list, or any index into an empty list, shows no picture.
    const int picture = PictureIndex(j) < Pictures.size() ? PictureIndex(j) : -1;
    if (ShownPictures[size_t(j)] != picture) {
        ShownPictures[size_t(j)] = picture;
        setTabIcon(index, picture >= 0 ? Pictures.at(picture) : QIcon());
    }
    SyncRows();
}

void TPageControlList::NameList(int j) {
    // Finds the first item view inside the sheet; a sheet without one, such as an unfilled sheet,
    // is left alone.
    if (auto* list = Sheets[size_t(j)]->findChild<QAbstractItemView*>())
        list->setAccessibleName(Captions[size_t(j)]);
}
