#include "ColorEmojiFace.h"

#include <QFontDatabase>

// Windows' colour emoji face, present since Windows 8.1.
QString FindColorEmojiFamily() {
    const QString family = QStringLiteral("Segoe UI Emoji");
    return QFontDatabase::hasFamily(family) ? family : QString();
}
