// The program's window icon as a window manager reads it on X11.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QThread>

#include <xcb/xcb.h>

#include "ProgramCopy.h"
#include "WassrdServer.h"
#include "X11Connection.h"

namespace {

constexpr int WaitMsecs = 15000;

struct TFree {
    void operator()(void* reply) const { std::free(reply); }
};
using TPropertyReply = std::unique_ptr<xcb_get_property_reply_t, TFree>;

TPropertyReply Property(xcb_connection_t* connection, xcb_window_t window, const char* name,
                        uint32_t type) {
    return TPropertyReply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, Atom(connection, name), type, 0, 1 << 20),
        nullptr));
}

// The sizes of the _NET_WM_ICON of the top-level window of the process; none
// until it has one.
QList<QSize> IconSizes(xcb_connection_t* connection, qint64 pid) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::unique_ptr<xcb_query_tree_reply_t, TFree> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* windows = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const TPropertyReply owner =
            Property(connection, windows[i], "_NET_WM_PID", XCB_ATOM_CARDINAL);
        if (!owner || xcb_get_property_value_length(owner.get()) != 4 ||
            *static_cast<const uint32_t*>(xcb_get_property_value(owner.get())) != pid)
            continue;
        const TPropertyReply icon =
            Property(connection, windows[i], "_NET_WM_ICON", XCB_ATOM_CARDINAL);
        if (!icon)
            continue;
        // Width, height and the pixels, for each size in turn.
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(icon.get()));
        const int count = xcb_get_property_value_length(icon.get()) / 4;
        QList<QSize> sizes;
        for (int k = 0; k + 2 <= count; k += 2 + int(data[k] * data[k + 1]))
            sizes.append(QSize(int(data[k]), int(data[k + 1])));
        if (!sizes.isEmpty())
            return sizes;
    }
    return {};
}

} // namespace

// The icon goes to the window manager after the window's first paint, each
// size the program carries, not one magnified.
TEST(WindowIconTest, TheWindowCarriesEverySizeOfTheProgramIcon) {
    xcb_connection_t* own = X11Connection();
    if (!own)
        GTEST_SKIP() << "no X server";
    const TWassrdServer service;
    const TProgramCopy program(service.IniLines().toUtf8());
    QProcess process;
    program.Start(process, {}, {QStringLiteral("QT_QPA_PLATFORM=xcb")});
    ASSERT_TRUE(process.waitForStarted(WaitMsecs));

    QList<QSize> sizes;
    for (const QDeadlineTimer deadline(WaitMsecs); sizes.isEmpty() && !deadline.hasExpired();
         QThread::msleep(50))
        sizes = IconSizes(own, process.processId());
    EXPECT_EQ(sizes, QList<QSize>(
                         {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(WaitMsecs));
}
