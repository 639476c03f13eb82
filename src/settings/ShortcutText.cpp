#include "ShortcutText.h"

#include <array>

#include <QMetaEnum>

namespace {

struct TKeyName {
    Qt::Key Key;
    const char* Name;
};

// Names of the shortcut file that differ from Qt's own.
constexpr std::array<TKeyName, 9> OwnNames{{
    {Qt::Key_Backspace, "BkSp"},
    {Qt::Key_Escape, "Esc"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "NumEnter"},
    {Qt::Key_PageUp, "PgUp"},
    {Qt::Key_PageDown, "PgDn"},
    {Qt::Key_Insert, "Ins"},
    {Qt::Key_Delete, "Del"},
    {Qt::Key_Space, "Space"},
}};

struct TModifierPrefix {
    const char* Text;
    Qt::KeyboardModifier Modifier;
};

// In the order they are written.
constexpr std::array<TModifierPrefix, 4> WrittenPrefixes{{
    {"Shift+", Qt::ShiftModifier},
    {"Ctrl+", Qt::ControlModifier},
    {"Alt+", Qt::AltModifier},
    {"Meta+", Qt::MetaModifier},
}};

const QString UnnamedPrefix = QStringLiteral("U+");

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The file's own name for a key, or null.
const char* OwnName(int key) {
    for (const TKeyName& own : OwnNames) {
        if (own.Key == key)
            return own.Name;
    }
    return nullptr;
}

const QMetaEnum& QtKeys() {
    static const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    return keys;
}

// Qt's name ("Key_" and the rest) for a key the file writes by it, or null:
// the first of the enumeration's names for it, when the file has no name of
// its own for it and it is neither unknown nor a modifier key.
const char* QtName(int key) {
    if (key == Qt::Key_unknown || IsModifierKey(key) || OwnName(key))
        return nullptr;
    return QtKeys().valueToKey(key);
}

// The key a name stands for: the file's own names first, then Qt's in the
// order of the enumeration; Qt::Key_unknown for none. Scanned on each call
// rather than kept in tables: the names are read a few dozen times, when the
// shortcuts are loaded.
int KeyNamed(QStringView name, Qt::CaseSensitivity cs) {
    for (const TKeyName& own : OwnNames) {
        if (name.compare(QLatin1String(own.Name), cs) == 0)
            return own.Key;
    }
    const QMetaEnum& keys = QtKeys();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const QLatin1String qtName(keys.key(i));
        if (name.compare(qtName.sliced(4), cs) == 0 &&
            qstrcmp(QtName(keys.value(i)), keys.key(i)) == 0)
            return keys.value(i);
    }
    return Qt::Key_unknown;
}

} // namespace

QString ShortcutToText(QKeyCombination shortcut) {
    const int key = shortcut.key();
    if (key == Qt::Key_unknown || key == 0 || IsModifierKey(key))
        return {};
    QString text;
    for (const TModifierPrefix& prefix : WrittenPrefixes) {
        if (shortcut.keyboardModifiers() & prefix.Modifier)
            text += QLatin1String(prefix.Text);
    }
    if (const char* own = OwnName(key))
        return text + QLatin1String(own);
    if (const char* qtName = QtName(key))
        return text + QLatin1String(qtName).sliced(4);
    return text + UnnamedPrefix + QString::number(key, 16).toUpper();
}

QKeyCombination ShortcutFromText(const QString& text) {
    static const std::array<TModifierPrefix, 5> ReadPrefixes{{
        {"Shift+", Qt::ShiftModifier},
        {"Ctrl+", Qt::ControlModifier},
        {"^", Qt::ControlModifier},
        {"Alt+", Qt::AltModifier},
        {"Meta+", Qt::MetaModifier},
    }};
    Qt::KeyboardModifiers modifiers;
    QStringView rest(text);
    for (bool found = true; found;) {
        found = false;
        for (const TModifierPrefix& prefix : ReadPrefixes) {
            const QLatin1String prefixText(prefix.Text);
            if (rest.startsWith(prefixText, Qt::CaseInsensitive)) {
                modifiers |= prefix.Modifier;
                rest = rest.mid(prefixText.size());
                found = true;
            }
        }
    }
    if (rest.isEmpty())
        return Qt::Key_unknown;

    int key = KeyNamed(rest, Qt::CaseSensitive);
    if (key == Qt::Key_unknown)
        key = KeyNamed(rest, Qt::CaseInsensitive);
    if (key == Qt::Key_unknown && rest.startsWith(UnnamedPrefix, Qt::CaseInsensitive)) {
        bool ok = false;
        const uint code = rest.sliced(UnnamedPrefix.size()).toUInt(&ok, 16);
        // Only codes that carry no modifier bits and that the names above
        // do not cover; anything else would not read back the same.
        if (ok && code != 0 && code <= uint(Qt::Key_unknown) &&
            !(code & Qt::KeyboardModifierMask) && !OwnName(int(code)) && !QtName(int(code)) &&
            !IsModifierKey(int(code)))
            key = int(code);
    }
    if (key == Qt::Key_unknown)
        return Qt::Key_unknown;
    return QKeyCombination(modifiers, Qt::Key(key));
}
