// The main window at its smallest, in each arrangement of its panes: every
// part whole and apart, also with the splitter pushed to either end.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSplitter>
#include <QTest>

#include "DetailPane.h"
#include "LayoutCheck.h"
#include "NavigationFixture.h"

namespace {

const char* const Arrangements[] = {
    "", // the detail pane above one row of tabs, the icon shown
    "[UI]\nPanelLayout=1\n[Tabs]\nTabMultiLine=1\n",
    "[UI]\nPanelLayout=2\n[Update]\nVisibleIcon=0\n",
};

using WindowLayoutTest = TNavigationFixture;

TEST_F(WindowLayoutTest, AtItsMinimumSizeNoPartLeavesItsPanelOrCoversAnother) {
    for (const char* arrangement : Arrangements) {
        SCOPED_TRACE(arrangement);
        OpenWithRows(QString::fromUtf8(arrangement));
        Main().resize(1, 1);
        Settle();
        EXPECT_EQ(Main().minimumWidth(), Main().width());
        EXPECT_EQ(Main().minimumHeight(), Main().height());

        auto* splitter = Main().findChild<QSplitter*>(QStringLiteral("SplitterMain"));
        ASSERT_NE(nullptr, splitter);
        const int detail = splitter->indexOf(Main().findChild<TDetailPane*>());
        for (const int detailShare : {0, 1}) {
            SCOPED_TRACE(detailShare ? "the detail pane at its largest" : "at its smallest");
            QList<int> sizes{1, 1};
            sizes[detail] = detailShare ? 1000 : 0;
            splitter->setSizes(sizes);
            Settle();
            EXPECT_EQ(QStringList(), LayoutFaults(&Main()));
        }
        TearDown();
    }
}

// At the default width the first status-bar panel shows the longest texts
// the program writes there whole, and the item count stays whole beside them.
TEST_F(WindowLayoutTest, AtTheDefaultWidthTheFirstStatusTextIsWhole) {
    OpenWithRows({});
    Main().resize(370, Main().height());
    const auto panel = [this](int i) {
        return Main().findChild<QLabel*>(QStringLiteral("StatusBarMainPanel%1").arg(i));
    };
    for (const QString& text : {QStringLiteral("フレンド・タイムライン取得終了 (8件)"),
                                QStringLiteral("このステータスは扱えません（IDが不正です）")}) {
        SCOPED_TRACE(text.toStdString());
        Main().ShowStatus(text);
        QTest::qWait(10);
        EXPECT_EQ(text, panel(0)->text());
        EXPECT_FALSE(panel(1)->text().isEmpty());
        EXPECT_FALSE(panel(1)->text().contains(QStringLiteral("…")));
        EXPECT_LE(panel(0)->geometry().right(), panel(1)->geometry().left());
        EXPECT_LE(panel(1)->geometry().right(), panel(1)->parentWidget()->width());
    }
    // A short text leaves the panels as they were laid out.
    Main().ShowStatus(QStringLiteral("返信取得中..."));
    EXPECT_EQ(100, panel(1)->width());
}

} // namespace
