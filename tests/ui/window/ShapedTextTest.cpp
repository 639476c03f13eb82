#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

#include "ModalDriver.h"
#include "PageControlList.h"
#include "RichEditText.h"
#include "ShapedText.h"
#include "StatusBarMain.h"
#include "StatusListView.h"
#include "WindowFixture.h"

namespace {

// Text from the service or the user goes through the text shaper wherever the
// window shows it: a flag stays one picture, Thai marks stack, Arabic letters
// join. A control that drew it glyph for glyph would show them apart.
class ShapedTextTest : public TWindowFixture {
protected:
    // The window with the samples as the captions of the four numbered
    // pickup tabs and as the texts and names of four statuses.
    void OpenWithSamples() {
        QString ini = QuietAccount() + QStringLiteral("[Tabs]\n");
        QString tabs = QStringLiteral("[TabDisp]\n");
        for (int i = 0; i < Samples.size(); ++i) {
            ini += QStringLiteral("PickupLabel%1=%2\n").arg(i + 1).arg(Samples[i]);
            tabs += QStringLiteral("TabSheetPickupWord%1=1\n").arg(i + 1);
        }
        Open(ini + tabs);
        ASSERT_TRUE(WaitUntilIdle());
        QByteArray json = "[";
        for (int i = 0; i < Samples.size(); ++i) {
            json += QStringLiteral(R"(%1{"id":"%2","rid":"r%2","user_login_id":"u%2",)"
                                   R"("reply_user_login_id":"","text":"%3","html":"",)"
                                   R"("link":"","epoch":%2,"user":{"screen_name":"%3",)"
                                   R"("profile_image_url":""}})")
                        .arg(i ? QStringLiteral(",") : QString())
                        .arg(i + 1)
                        .arg(Samples[i])
                        .toUtf8();
        }
        json += "]";
        View = MergeIntoTimeline(json.constData());
        ASSERT_EQ(Samples.size(), View->RowCount());
    }

    const QStringList Samples = ShapedSamples();
    TStatusListView* View = nullptr;
};

TEST_F(ShapedTextTest, EveryControlThatShowsServerOrUserTextShapesIt) {
    OpenWithSamples();
    auto& tabs = *Main().findChild<TPageControlList*>(QStringLiteral("PageControlList"));
    auto* text = Main().findChild<TRichEditText*>(QStringLiteral("RichEditText"));
    auto* name = Main().findChild<QLineEdit*>(QStringLiteral("EditName"));
    auto* panel = Main().findChild<QLabel*>(QStringLiteral("StatusBarMainPanel0"));
    Main().ListView(TabSearch); // made on first use
    auto* search = Main().findChild<QLineEdit*>(QStringLiteral("EditSearch"));
    ASSERT_TRUE(text && name && panel && search);
    const auto whole = [](QWidget* widget) { return [widget] { return widget->rect(); }; };

    for (int i = 0; i < Samples.size(); ++i) {
        const QString& sample = Samples[i];
        SCOPED_TRACE(sample.toStdString());
        // The newest status is on top: sample i is in row count - 1 - i.
        const int row = int(Samples.size()) - 1 - i;
        View->SelectRow(row == 0 ? 1 : 0); // the row itself unselected
        EXPECT_TRUE(DrawnThroughShaper(*View, [&] {
            const QRect cell = View->visualRect(View->model()->index(row, 1));
            return QRect(View->viewport()->mapTo(View, cell.topLeft()), cell.size());
        })) << "row";

        View->SelectRow(row);
        EXPECT_TRUE(DrawnThroughShaper(*text, whole(text))) << "detail text";
        EXPECT_TRUE(DrawnThroughShaper(*name, whole(name))) << "detail name";

        Main().ShowStatus(sample);
        EXPECT_TRUE(DrawnThroughShaper(*panel, whole(panel))) << "status bar";

        QTabBar& bar = *tabs.tabBar();
        const int tab = tabs.indexOf(tabs.Sheet(TabPickupWord + 1 + i));
        EXPECT_TRUE(DrawnThroughShaper(bar, [&] { return bar.tabRect(tab); })) << "tab caption";

        tabs.ActivateSheet(TabSearch);
        search->setText(sample);
        search->clearFocus(); // no caret blinking in the picture
        EXPECT_TRUE(DrawnThroughShaper(*search, whole(search))) << "search line";
        tabs.ActivateSheet(TabTimeline);

        View->SelectRow(row);
        bool shown = false;
        TWhenModal<QMessageBox> property([&](QMessageBox& box) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown = label && DrawnThroughShaper(*label, whole(label));
            box.accept();
        });
        Main().findChild<QAction*>(QStringLiteral("ActionProperty"))->trigger();
        EXPECT_TRUE(property.HasRun());
        EXPECT_TRUE(shown) << "property box";
    }
}

} // namespace
