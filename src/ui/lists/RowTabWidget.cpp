#include "RowTabWidget.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "TabRows.h"

TRowTabWidget::TRowTabWidget(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &TRowTabWidget::SyncRows);
}

TRowTabWidget::~TRowTabWidget() {
    // The rows go while this widget is whole: with the focus, they would lose
    // it in QWidget's destructor and ask a half-destroyed widget for its tab.
    delete std::exchange(Rows, nullptr);
}

void TRowTabWidget::SetMultiLine() {
    if (Rows)
        return;
    tabBar()->hide();
    Rows = new TTabRows(*this);
    setFocusProxy(Rows);
    SyncRows();
}

void TRowTabWidget::SyncRows() {
    if (Rows)
        Rows->Sync();
}

QSize TRowTabWidget::sizeHint() const {
    if (!Rows)
        return QTabWidget::sizeHint();
    // The rows span the whole width.
    const QSize pages =
        QTabWidget::minimumSizeHint() - QSize(0, tabBar()->minimumSizeHint().height());
    const int width = std::max(pages.width(), Rows->minimumSizeHint().width());
    return {width, pages.height() + Rows->heightForWidth(width)};
}

QSize TRowTabWidget::minimumSizeHint() const {
    QSize hint = QTabWidget::minimumSizeHint();
    if (!Rows)
        return hint;
    // The rows in place of the bar's one; before the first layout there is no
    // width to wrap at, so one row.
    const QSize bar = tabBar()->minimumSizeHint();
    const int rows = isVisible() ? Rows->heightForWidth(width()) : Rows->sizeHint().height();
    return hint +
           QSize(std::max(0, Rows->minimumSizeHint().width() - bar.width()), rows - bar.height());
}

int TRowTabWidget::heightForWidth(int width) const {
    const int height = QTabWidget::heightForWidth(width);
    if (!Rows)
        return height;
    return height - tabBar()->sizeHint().height() + Rows->heightForWidth(width);
}

bool TRowTabWidget::event(QEvent* event) {
    const bool handled = QTabWidget::event(event);
    // Each of these lays out the bar and the pages again.
    if (Rows && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                 event->type() == QEvent::LayoutRequest))
        PlaceRows();
    return handled;
}

void TRowTabWidget::initStyleOption(QStyleOptionTabWidgetFrame* option) const {
    QTabWidget::initStyleOption(option);
    if (!Rows)
        return;
    // The frame of the pages starts below the rows, open under the active tab.
    option->tabBarSize = QSize(width(), Rows->heightForWidth(width()));
    option->selectedTabRect = Rows->CurrentTabRect().translated(Rows->pos());
}

void TRowTabWidget::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    SyncRows();
}

void TRowTabWidget::tabRemoved(int index) {
    QTabWidget::tabRemoved(index);
    SyncRows();
}

void TRowTabWidget::PlaceRows() {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    Rows->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
}
