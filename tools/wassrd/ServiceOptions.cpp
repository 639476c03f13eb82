/*
 * Turns the service's command-line arguments into a TServiceOptions and supplies the usage text.
 * Parsing starts from the struct's defaults and overwrites one field for each recognised option.
 * Each option name maps to a setter lambda that stores the converted value and reports whether it
 * was acceptable. Parsing stops at the first missing value, unknown name or rejected value, and
 * reports which one through the error string.
 */
#include "ServiceOptions.h"

#include <functional>
#include <map>

namespace {

// "\r", "\n", "\t" and "\\" in --version-text, so a test can serve any line ending.
QByteArray Unescape(const QString& text) {
    // Works on the UTF-8 bytes, so a backslash is always one byte and multibyte characters pass
    // through unchanged.
    const QByteArray raw = text.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // A lone backslash at the very end has no byte after it, so the else branch copies it as
        // it is.
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char next = raw[++i];
            switch (next) {
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            // Any other escaped byte stands for itself, so "\\\\" yields one backslash and "\\q"
            // yields "q".
            default:
                out += next;
            }
        } else {
            out += raw[i];
        }
    }
    return out;
}

// Succeeds only for a whole integer within [low, high], both ends included. On failure out is left
// untouched, so the default stays.
bool ToInt(const QString& text, int low, int high, int& out) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace

std::optional<TServiceOptions> ParseServiceOptions(const QStringList& args, QString& error) {
    TServiceOptions options;
    using TSetter = std::function<bool(const QString&)>;
    // The lambdas capture options by reference, so each successful call writes straight into the
    // result. A repeated option simply overwrites the earlier value.
    const std::map<QString, TSetter> setters{
        {"--port", [&](const QString& v) { return ToInt(v, 0, 65535, options.Port); }},
        {"--user",
         [&](const QString& v) {
             // The value is stored before it is checked. A rejected value makes the parse return
             // nothing, so the stored value never reaches a caller. An empty name, or one that
             // holds ':', is rejected.
             options.User = v;
             return !v.isEmpty() && !v.contains(':');
         }},
        {"--password",
         [&](const QString& v) {
             options.Password = v;
             return true;
         }},
        {"--rate",
         [&](const QString& v) {
             bool ok = false;
             // Any non-negative double is accepted, fractional seconds such as 0.5 included.
             options.SecondsPerStatus = v.toDouble(&ok);
             return ok && options.SecondsPerStatus >= 0;
         }},
        {"--initial", [&](const QString& v) { return ToInt(v, 0, 1000, options.Initial); }},
        {"--seed",
         [&](const QString& v) {
             bool ok = false;
             options.Seed = v.toUInt(&ok);
             return ok;
         }},
        {"--fault-rate", [&](const QString& v) { return ToInt(v, 0, 100, options.FaultRate); }},
        {"--hostile-rate", [&](const QString& v) { return ToInt(v, 0, 100, options.HostileRate); }},
        {"--silent-icons", [&](const QString& v) { return ToInt(v, 0, 100, options.SilentIcons); }},
        {"--rotating-icons",
         [&](const QString& v) {
             // Only "0" and "1" pass. For any other text the flag is set to false before the
             // failure is reported.
             int on = 0;
             const bool ok = ToInt(v, 0, 1, on);
             options.RotatingIcons = on == 1;
             return ok;
         }},
        {"--short-url-delay",
         [&](const QString& v) { return ToInt(v, 0, 600000, options.ShortUrlDelayMs); }},
        {"--hourly-limit",
         [&](const QString& v) { return ToInt(v, 1, 1000000, options.HourlyLimit); }},
        {"--version-text",
         [&](const QString& v) {
             options.VersionText = Unescape(v);
             return true;
         }},
    };
    // Both "--name=value" and "--name value" are accepted.
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args[i];
        QString value;
        const qsizetype eq = name.indexOf('=');
        // The test is eq > 0, so an argument that starts with '=' is not split. It is treated as a
        // whole name and takes the next argument as its value.
        if (eq > 0) {
            value = name.mid(eq + 1);
            name.truncate(eq);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even if it starts with "--". For example,
            // "--user --port" sets the user to "--port".
            value = args[++i];
        } else {
            error = QStringLiteral("missing value for %1").arg(name);
            return std::nullopt;
        }
        const auto setter = setters.find(name);
        if (setter == setters.end()) {
            error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
        if (!setter->second(value)) {
            error = QStringLiteral("bad value for %1: %2").arg(name, value);
            return std::nullopt;
        }
    }
    return options;
}

QString ServiceUsage() {
    return QStringLiteral(
        "usage: wassrd [--port N] [--user U] [--password P] [--rate SECONDS_PER_NEW_STATUS]\n"
        "              [--initial N] [--seed N] [--fault-rate PERCENT] [--hourly-limit N]\n"
        "              [--hostile-rate PERCENT] [--version-text TEXT]\n"
        "              [--silent-icons N] [--rotating-icons 0|1] [--short-url-delay MS]\n"
        "Listens on 127.0.0.1 and prints the port on the first line.\n");
}
