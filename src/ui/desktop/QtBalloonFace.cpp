#include "QtBalloonFace.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

const char* const BalloonClass = "QBalloonTip";

QAccessibleInterface* BalloonFace(const QString& className, QObject* object) {
    if (className != QLatin1String(BalloonClass) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

void InstallQtBalloonFace() {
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
    }
}
