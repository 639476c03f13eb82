#include "MessageBoxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>

#include "Pictures.h"

namespace {

// A box with its picture drawn for the screen it shows on: the style's own
// pictures are too coarse for a scaled screen. The box keeps its kind (its
// sound, what a screen reader announces); only the picture changes.
int Show(QWidget* parent, QMessageBox::Icon kind, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons) {
    QMessageBox box(kind, title, text, buttons, parent);
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        const qreal ratio = box.devicePixelRatio();
        picture->setPixmap(QPixmap::fromImage(kind == QMessageBox::Question
                                                  ? QuestionPicture(size, ratio)
                                                  : ErrorPicture(size, ratio)));
    }
    return box.exec();
}

} // namespace

#include "EmojiFace.h"

void TMessageBoxes::Error(QWidget* parent, const QString& title, const QString& text) {
    Show(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

bool TMessageBoxes::Question(QWidget* parent, const QString& title, const QString& text) {
    return Show(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void TMessageBoxes::Message(QWidget* parent, const QString& title, const QString& text) {
    // Lines may end in CR LF; the box breaks at LF alone.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Emoji in the text are drawn in colour, which only rich text can ask for.
    const QString rich = EmojiRichText(shown);
    QMessageBox box(QMessageBox::NoIcon, title, rich.isEmpty() ? shown : rich, QMessageBox::Ok,
                    parent);
    box.setTextFormat(rich.isEmpty() ? Qt::PlainText : Qt::RichText);
    box.exec();
}
