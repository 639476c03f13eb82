// The window on a native Wayland desktop: sway headless with waybar's tray as
// the StatusNotifier host and mako as the notification server, each run by
// the test as an ordinary user (see TWaylandDesktop).
#include <algorithm>

#include <gtest/gtest.h>

#include <unistd.h>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include "BehaviourPage.h"
#include "InstanceKey.h"
#include "Pictures.h"
#include "SingleInstance.h"
#include "TestPaths.h"
#include "TrayWindowFixture.h"
#include "WaylandDesktop.h"

namespace {

constexpr int WaitMsecs = 10000;

// A call on the bus, answered while the window's events run: the tray item
// the panel talks to lives in this process.
QList<QVariant> Call(const QString& service, const QString& path, const QString& interface,
                     const QString& method, const QVariantList& args = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    QDBusPendingReply<> reply = QDBusConnection::sessionBus().asyncCall(message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply.isFinished(); }, WaitMsecs));
    EXPECT_FALSE(reply.isError()) << method.toStdString() << ": "
                                  << reply.error().message().toStdString();
    return reply.reply().arguments();
}

QVariant Property(const QString& service, const QString& path, const QString& interface,
                  const QString& name) {
    return Call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"), {interface, name})
        .value(0)
        .value<QDBusVariant>()
        .variant();
}

// The items the panel shows, as "service/path".
QStringList PanelItems() {
    return Property(QStringLiteral("org.kde.StatusNotifierWatcher"),
                    QStringLiteral("/StatusNotifierWatcher"),
                    QStringLiteral("org.kde.StatusNotifierWatcher"),
                    QStringLiteral("RegisteredStatusNotifierItems"))
        .toStringList();
}

// The program's tray item, driven as the panel drives it.
class TPanelItem final {
public:
    explicit TPanelItem(const QString& registered)
        : Service(registered.section(QLatin1Char('/'), 0, 0)),
          Path(QLatin1Char('/') + registered.section(QLatin1Char('/'), 1)) {}

    QString Status() const {
        return Property(Service, Path, Interface, QStringLiteral("Status")).toString();
    }
    // A click; with a token first when the panel has one to give.
    void Activate(const QString& activationToken = {}) const {
        if (!activationToken.isEmpty())
            Call(Service, Path, Interface, QStringLiteral("ProvideXdgActivationToken"),
                 {activationToken});
        Call(Service, Path, Interface, QStringLiteral("Activate"), {0, 0});
    }

private:
    const QString Interface = QStringLiteral("org.kde.StatusNotifierItem");
    QString Service;
    QString Path;
};

// The sway node of this process's window.
QJsonObject OwnWindow(const QJsonObject& node) {
    if (node[QStringLiteral("pid")].toInt() == int(::getpid()))
        return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node[QLatin1String(children)].toArray()) {
            if (const QJsonObject found = OwnWindow(child.toObject()); !found.isEmpty())
                return found;
        }
    }
    return {};
}

// Whether the picture's opaque pixels appear unchanged somewhere in the shot.
bool Contains(const QImage& shot, const QImage& picture) {
    const QImage big = shot.convertToFormat(QImage::Format_ARGB32);
    const QImage small = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y + small.height() <= big.height(); ++y) {
        for (int x = 0; x + small.width() <= big.width(); ++x) {
            bool same = true;
            for (int v = 0; same && v < small.height(); ++v) {
                for (int u = 0; same && u < small.width(); ++u) {
                    const QRgb p = small.pixel(u, v);
                    same = qAlpha(p) < 255 || big.pixel(x + u, y + v) == p;
                }
            }
            if (same)
                return true;
        }
    }
    return false;
}

class WaylandSessionTest : public TTrayWindowFixture {
protected:
    void SetUp() override {
        if (!TWaylandDesktop::Current())
            GTEST_SKIP() << "no Wayland desktop: sway, waybar and mako as an ordinary user";
    }
    TWaylandDesktop& Desktop() const { return *TWaylandDesktop::Current(); }

    bool WindowFocused() const {
        return OwnWindow(Desktop().SwayJson(QStringLiteral("get_tree")).object())[QStringLiteral(
                                                                                      "focused")]
            .toBool();
    }
    // The user turns to another workspace: the window is out of sight.
    void LookElsewhere() const {
        Desktop().Sway({QStringLiteral("workspace"), QStringLiteral("2")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !WindowFocused(); }, WaitMsecs));
    }
    QString WaitForPanelItem() const {
        QStringList items;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                items = PanelItems();
                return !items.isEmpty();
            },
            WaitMsecs))
            << "no tray item in the panel";
        return items.value(0);
    }
};

TEST_F(WaylandSessionTest,
       NewsReachesTheNotificationServerAndALatePanelShowsAnItemThatStaysActive) {
    ASSERT_TRUE(Desktop().StartNotifications()) << "mako did not start";
    OpenWithSystemTray();
    FetchNews();
    QString shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shown = Desktop().Notifications();
            return shown.contains(NewsTitle);
        },
        WaitMsecs))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\"Quorbel\""))) << shown.toStdString();

    // The panel starts after the program, then again.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "late start" : "restart");
        Desktop().StopPanel();
        ASSERT_TRUE(Desktop().StartPanel()) << "waybar did not start";
        const TPanelItem item(WaitForPanelItem());
        FetchNews();
        EXPECT_EQ(QStringLiteral("Active"), item.Status());
    }
}

TEST_F(WaylandSessionTest, ASecondStartAndTheTrayBringTheWindowFromAnotherWorkspace) {
    ASSERT_TRUE(Desktop().StartPanel()) << "waybar did not start";
    OpenWithSystemTray();
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowFocused(); }, WaitMsecs));
    TSingleInstance running(
        InstanceName(QFileInfo(BuildPath(QStringLiteral("quorbel"))).canonicalFilePath()));
    ASSERT_EQ(TSingleInstance::TAcquired::Acquired, running.Acquire());
    QObject::connect(&running, &TSingleInstance::ShowRequested, QuorbelMain.get(),
                     &TFormQuorbelMain::ShowMainForm);

    // A second start from a launcher that gave it a token.
    LookElsewhere();
    const QString token = Desktop().NewActivationToken();
    ASSERT_FALSE(token.isEmpty()) << "no activation token from the compositor";
    TChildProcess second(BuildPath(QStringLiteral("quorbel")), {},
                         {"XDG_ACTIVATION_TOKEN=" + token, "QT_QPA_PLATFORM=wayland"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return WindowFocused(); }, WaitMsecs)) << "second start";

    // The tray, with a token from the panel and without one.
    const TPanelItem item(WaitForPanelItem());
    for (const bool withToken : {true, false}) {
        SCOPED_TRACE(withToken ? "tray with a token" : "tray without a token");
        LookElsewhere();
        item.Activate(withToken ? Desktop().NewActivationToken() : QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return WindowFocused(); }, WaitMsecs));
    }
}

// Wayland hides the position from the program and keeps no window above the
// others at its request: the stored position stays, TopMost does nothing and
// the preferences say so, and say how the window reaches the tray.
TEST_F(WaylandSessionTest, ThePositionStaysTopMostIsLeftToTheDesktopAndThePreferencesSaySo) {
    OpenWithSystemTray(QStringLiteral("TopMost=1\n[FormMain]\nTop=123\nLeft=45\nWidth=500\n"
                                      "Height=400\n"));
    // The program loses the focus (said here for the desktop, which has no
    // keyboard to move it with).
    LookElsewhere();
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(Main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const int width = Main().width();
    QuorbelMain->Close();
    const QString ini = QString::fromUtf8(ReadFile(QStringLiteral("quorbel.ini")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Top=123\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("Left=45\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("Width=%1\n").arg(width))) << ini.toStdString();

    TCheckBoxes checks;
    const TBehaviourPage page(checks);
    const QCheckBox* topMost = checks.value(QStringLiteral("CheckBoxTopMost"));
    EXPECT_FALSE(topMost->isEnabled());
    EXPECT_TRUE(topMost->toolTip().contains(QStringLiteral("常に最前面")));
    const auto* note = page.findChild<QLabel*>(QStringLiteral("LabelWaylandTray"));
    ASSERT_NE(nullptr, note);
    EXPECT_TRUE(note->text().contains(QStringLiteral("終了ボタンで最小化")));
}

TEST_F(WaylandSessionTest, TheStateMarksAreDrawnAgainForAnOutputWithAnotherScale) {
    OpenWithSystemTray();
    FetchNews(); // a row with the "N" mark
    Desktop().Sway({QStringLiteral("create_output")});
    Desktop().Sway({"output", "HEADLESS-2", "scale", "2", "pos", "1024", "0"});
    Desktop().Sway({QStringLiteral("[pid=%1]").arg(::getpid()), "move", "container", "to", "output",
                    "HEADLESS-2"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main().devicePixelRatioF() == 2; }, WaitMsecs));
    auto* list = Main().findChild<QAbstractScrollArea*>(QStringLiteral("ListViewFriends"));
    ASSERT_NE(nullptr, list);
    QTest::qWait(200);
    const QImage shot = list->viewport()->grab().toImage();
    ASSERT_EQ(2, shot.devicePixelRatio());
    const QList<QImage> sharp = StatusPictures(2);
    EXPECT_TRUE(std::any_of(sharp.begin(), sharp.end(), [&](const QImage& mark) {
        return Contains(shot, mark);
    })) << "no state mark drawn for the new scale";
}

} // namespace
