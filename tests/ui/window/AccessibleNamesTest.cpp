// What a screen reader announces: every control a user can reach by keyboard
// has a name of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include "ColorPickerButton.h"
#include "FindDialog.h"
#include "FormAbout.h"
#include "FormPrefs.h"
#include "StatusListView.h"
#include "WindowFixture.h"

namespace {

// A combo box's popup list: its box is named, and the list is met only open.
bool InComboPopup(const QWidget* control) {
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up))
            return true;
    }
    return false;
}

// The controls under root that take the keyboard focus but have no accessible name.
QStringList Unnamed(const QWidget& root) {
    QStringList unnamed;
    for (QWidget* control : root.findChildren<QWidget*>()) {
        const bool reachable =
            qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QAbstractItemView*>(control) || qobject_cast<QTextEdit*>(control);
        if (!reachable || control->focusPolicy() == Qt::NoFocus ||
            qobject_cast<QAbstractSpinBox*>(control->parentWidget()) || InComboPopup(control))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                         control->metaObject()->className()));
    }
    return unnamed;
}

class AccessibleNamesTest : public TWindowFixture {};

TEST_F(AccessibleNamesTest, EveryControlOfTheMainWindowHasAName) {
    Open(QuietAccount());
    EXPECT_EQ("", Unnamed(Main()).join(u", ").toStdString());
    // The lists are announced by the caption of their tab.
    auto* timeline = Main().ListView(TabTimeline);
    EXPECT_EQ(QStringLiteral("タイムライン"),
              QAccessible::queryAccessibleInterface(timeline)->text(QAccessible::Name));
}

TEST(AccessibleNames, EveryControlOfTheDialogsHasAName) {
    const QTemporaryDir folder;
    const TFormPrefs prefs({folder.path()});
    const TFindDialog find;
    const TFormAbout about(QStringLiteral("http://127.0.0.1:1"));
    for (const QWidget* dialog :
         {static_cast<const QWidget*>(&prefs), static_cast<const QWidget*>(&find),
          static_cast<const QWidget*>(&about)})
        EXPECT_EQ("", Unnamed(*dialog).join(u", ").toStdString())
            << dialog->objectName().toStdString();
}

// What the preferences say of themselves: Japanese words, not the field's
// group, the box's value or the colour's code in the settings file.
TEST(AccessibleNames, ThePreferencesSpeakInWords) {
    const QTemporaryDir folder;
    TFormPrefs prefs({folder.path()});
    const auto face = [&prefs](const char* name) {
        return QAccessible::queryAccessibleInterface(
            prefs.findChild<QWidget*>(QLatin1String(name)));
    };
    EXPECT_EQ(QStringLiteral("Quorbelマーク"), face("EditQuorbelMark")->text(QAccessible::Name));

    // A box is named by its label through the labelled-by relation.
    QStringList labels;
    for (const auto& [other, relation] : face("ComboBoxDubbleClick")->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains(QStringLiteral("リストをダブルクリックしたときの動作：")))
        << labels.join(u'|').toStdString();

    auto* picker = prefs.findChild<TColorPickerButton*>(QStringLiteral("ColorPickerButtonStatus"));
    ASSERT_NE(nullptr, picker);
    const struct {
        TColor Color;
        const char* Words;
    } colors[] = {
        {0x00000000, "黒"},
        {0x00E8FFE8, "赤 232、緑 255、青 232"},
        {ColorNone, "なし"},
    };
    for (const auto& c : colors) {
        picker->SetColor(c.Color);
        EXPECT_EQ(QString::fromUtf8(c.Words),
                  QAccessible::queryAccessibleInterface(picker)->text(QAccessible::Description));
    }
}

} // namespace
