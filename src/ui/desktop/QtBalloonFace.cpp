/*
 * Makes Qt's balloon readable to assistive tools. A factory gives widgets of the balloon class the
 * notification role. NameQtBalloon, called after the balloon is shown, names each visible balloon
 * and its buttons and swaps the plain text for the emoji rich text.
 */
#include "QtBalloonFace.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>

#include "EmojiFace.h"

namespace {

const char* const BalloonClass = "QBalloonTip";

// Any other class, or an object that is not a widget, gets null and is left to Qt's other
// factories.
QAccessibleInterface* BalloonFace(const QString& className, QObject* object) {
    if (className != QLatin1String(BalloonClass) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

void InstallQtBalloonFace() {
    // The static initializer runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(BalloonFace);
        return true;
    }();
    Q_UNUSED(installed);
}

void NameQtBalloon(const QString& title, const QString& text) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->inherits(BalloonClass) || !window->isVisible())
            continue;
        window->setAccessibleName(title);
        window->setAccessibleDescription(text);
        for (QAbstractButton* close : window->findChildren<QAbstractButton*>())
            close->setAccessibleName(QStringLiteral("閉じる"));
        const QString rich = EmojiRichText(text);
        // On an empty result the labels keep their plain text.
        if (rich.isEmpty())
            continue;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // Only labels whose text equals text are swapped, so a title label showing a different
            // string is left alone.
            if (label->text() == text) {
                label->setTextFormat(Qt::RichText);
                label->setText(rich);
            }
        }
    }
}
