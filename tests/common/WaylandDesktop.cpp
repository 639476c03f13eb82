/*
 * Lays out a private desktop under a temporary directory, started as root. There is a root-owned
 * bus folder, a "user" runtime folder and a home folder that belong to uid 65534, and an "own"
 * runtime folder for this process. The constructor starts dbus-daemon, reads its address, then
 * starts sway as that user through setpriv and polls until swaymsg answers. Only then does it
 * point this process's Wayland, runtime and session-bus variables at the desktop. Any failed step
 * stops there and leaves its reason in FFailure. Later calls start waybar or mako the same way, or
 * run swaymsg, makoctl or wltoken and return their output.
 */
#include "WaylandDesktop.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include "TestPaths.h"

namespace {

// StartMsecs bounds each wait for a daemon to come up, and ToolMsecs bounds one run of a query
// tool. With PollMsecs between checks, a full wait polls about 500 times.
constexpr int StartMsecs = 10000;
constexpr int ToolMsecs = 5000;
constexpr int PollMsecs = 20;
constexpr uid_t UserId = 65534; // nobody

// Anyone may connect: the desktop's user and the test's root.
const QByteArray BusConfig = R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
// Its default only marks the workspace of a window asking for focus urgent.
const QByteArray SwayConfig = "focus_on_window_activation focus\n"
                              "output HEADLESS-1 resolution 1024x768 scale 1\n";
const QByteArray PanelConfig = R"({"layer": "top", "modules-right": ["tray"]})";

// True only if the file opens and every byte is written; a short write counts as a failure.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Only root may change a file's owner, which is one reason the constructor insists on euid 0.
bool GiveToUser(const QString& path) {
    return ::chown(QFile::encodeName(path).constData(), UserId, UserId) == 0;
}

template <typename Ready>
bool WaitFor(Ready ready) {
    // On timeout this returns false and leaves whatever was started running; the caller only
    // records the failure.
    const QDeadlineTimer deadline(StartMsecs);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        // The window, once there, answers the desktop meanwhile.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        QThread::msleep(PollMsecs);
    }
    return true;
}

// A session bus that cannot be reached has no interface, and counts as the name not being there.
bool OnBus(const QString& name) {
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(name);
}

} // namespace

TWaylandDesktop::TWaylandDesktop() {
    const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (::geteuid() != 0 || sway.isEmpty() || daemon.isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        FFailure = QStringLiteral("needs root, sway, dbus-daemon and setpriv (Debian packages "
                                  "sway, dbus, util-linux)");
        return;
    }
    const QDir root(Root.path());
    root.mkdir(QStringLiteral("user"));
    root.mkdir(QStringLiteral("home"));
    root.mkdir(QStringLiteral("own"));
    root.mkdir(QStringLiteral("bus"));
    // Owner access plus execute for everyone: the desktop's user can pass through to its own
    // folders and the bus socket without being able to list the directory.
    QFile::setPermissions(Root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ExeGroup | QFile::ExeOther);
    QFile::setPermissions(root.filePath(QStringLiteral("bus")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup |
                              QFile::ExeOther);
    // A runtime directory is expected to be 0700 and owned by the user who uses it. "user" is
    // handed to uid 65534 below for sway, while "own" stays root's for this process.
    QFile::setPermissions(root.filePath(QStringLiteral("user")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(root.filePath(QStringLiteral("own")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // mkpath creates each level as root, so each level is handed over separately below.
    root.mkpath(QStringLiteral("home/.config/waybar"));
    // The %1 in the bus configuration becomes the bus folder, where dbus-daemon creates its
    // listening socket.
    if (!WriteFile(root.filePath(QStringLiteral("bus.conf")),
                   QByteArray(BusConfig).replace("%1", QFile::encodeName(root.filePath("bus")))) ||
        !WriteFile(root.filePath(QStringLiteral("sway.conf")), SwayConfig) ||
        !WriteFile(root.filePath(QStringLiteral("home/.config/waybar/config")), PanelConfig) ||
        !GiveToUser(root.filePath(QStringLiteral("user"))) ||
        !GiveToUser(root.filePath(QStringLiteral("home"))) ||
        !GiveToUser(root.filePath(QStringLiteral("home/.config"))) ||
        !GiveToUser(root.filePath(QStringLiteral("home/.config/waybar")))) {
        FFailure = QStringLiteral("cannot lay out the desktop's folders");
        return;
    }

    // --print-address=1 makes the daemon write its address as the first line of its output. An
    // empty read means no address came within StartMsecs.
    Bus = std::make_unique<TChildProcess>(
        daemon, QStringList{"--config-file=" + root.filePath(QStringLiteral("bus.conf")),
                            "--nofork", "--nopidfile", "--print-address=1"});
    BusAddress = QString::fromUtf8(Bus->ReadLine(StartMsecs));
    if (BusAddress.isEmpty()) {
        FFailure = QStringLiteral("dbus-daemon did not start a session bus");
        return;
    }
    Compositor = StartAsUser(sway, {"-c", root.filePath(QStringLiteral("sway.conf"))});
    const QDir user(root.filePath(QStringLiteral("user")));
    if (!WaitFor([&] {
            const QStringList sockets =
                user.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            if (!sockets.isEmpty() && user.exists(QStringLiteral("wayland-1")))
                SwaySocket = user.filePath(sockets.first());
            // Its sockets exist before its event loop runs, and a SIGTERM
            // that comes before the loop is lost: it would outlive a test
            // that crashes and hold the test runner's output open.
            return !SwaySocket.isEmpty() &&
                   !Sway({QStringLiteral("-t"), QStringLiteral("get_version")}).isEmpty();
        })) {
        FFailure = QStringLiteral("sway did not start");
        return;
    }
    // An absolute path lets this process reach sway's socket in "user", even though its own
    // XDG_RUNTIME_DIR is "own".
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(user.filePath(QStringLiteral("wayland-1"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("own"))));
    // These variables are set last, so only a desktop that fully started changes the environment.
    // From here on, this process's session bus (and so OnBus) is the private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", BusAddress.toUtf8());
}

// Members are destroyed in reverse order: the child processes end before Root, the temporary
// directory, is removed with everything in it.
TWaylandDesktop::~TWaylandDesktop() = default;

// setpriv switches the real and effective ids to the desktop's user and clears its supplementary
// groups. It also has the kernel send SIGTERM to the program when its parent dies. The WLR_
// entries make sway use a headless output, no input devices and software rendering.
std::unique_ptr<TChildProcess> TWaylandDesktop::StartAsUser(const QString& program,
                                                            const QStringList& args) {
    const QDir root(Root.path());
    return std::make_unique<TChildProcess>(
        QStandardPaths::findExecutable(QStringLiteral("setpriv")),
        QStringList{QStringLiteral("--reuid=%1").arg(UserId),
                    QStringLiteral("--regid=%1").arg(UserId), "--clear-groups", "--pdeathsig=TERM",
                    program} +
            args,
        QStringList{"HOME=" + root.filePath(QStringLiteral("home")),
                    "XDG_RUNTIME_DIR=" + root.filePath(QStringLiteral("user")),
                    "WAYLAND_DISPLAY=wayland-1", "DBUS_SESSION_BUS_ADDRESS=" + BusAddress,
                    "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman",
                    "DISPLAY=", "XDG_CURRENT_DESKTOP=sway"});
}

// An empty string if the tool is not installed; otherwise whatever it wrote to standard output
// within ToolMsecs.
QString TWaylandDesktop::Tool(const QString& name, const QStringList& args) const {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return {};
    TChildProcess tool(program, args);
    return QString::fromUtf8(tool.ReadAll(ToolMsecs));
}

QString TWaylandDesktop::Sway(const QStringList& args) const {
    return Tool(QStringLiteral("swaymsg"), QStringList{"-s", SwaySocket} + args);
}

// -r asks swaymsg for raw JSON. A missing tool or empty output parses to a null document.
QJsonDocument TWaylandDesktop::SwayJson(const QString& type) const {
    return QJsonDocument::fromJson(
        Tool(QStringLiteral("swaymsg"), {"-s", SwaySocket, "-r", "-t", type}).toUtf8());
}

bool TWaylandDesktop::StartPanel() {
    const QString waybar = QStandardPaths::findExecutable(QStringLiteral("waybar"));
    if (waybar.isEmpty())
        return false;
    Panel = StartAsUser(waybar, {});
    // The panel counts as ready once its tray's watcher name shows up on the private bus, which
    // this process reaches since the constructor set its session address.
    return WaitFor([] { return OnBus(QStringLiteral("org.kde.StatusNotifierWatcher")); });
}

bool TWaylandDesktop::StartNotifications() {
    const QString mako = QStandardPaths::findExecutable(QStringLiteral("mako"));
    if (mako.isEmpty())
        return false;
    Notifier = StartAsUser(mako, {});
    return WaitFor([] { return OnBus(QStringLiteral("org.freedesktop.Notifications")); });
}

QString TWaylandDesktop::Notifications() const {
    return Tool(QStringLiteral("makoctl"), {QStringLiteral("list")});
}

QString TWaylandDesktop::NewActivationToken() const {
    // wltoken is a helper built with the tests; trimming drops its trailing line end.
    return Tool(BuildPath(QStringLiteral("tests/wltoken")), {}).trimmed();
}
