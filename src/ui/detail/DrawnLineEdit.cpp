/*
 * Shows a stored text in a read-only QLineEdit as TDrawnText draws it, and maps a selection back
 * through TDrawnText::CopyText when copying. Without the focus, a text that needs eliding or has
 * emoji formats is painted here over the standard frame; otherwise QLineEdit paints it.
 */
#include "DrawnLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "EmojiFace.h"

namespace {
// The line's own space between its contents edge and the text.
constexpr int TextMargin = 2;
} // namespace

TDrawnLineEdit::TDrawnLineEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

void TDrawnLineEdit::SetSourceText(const QString& text) {
    // Shown keeps the stored text for CopyText, while the line itself holds only the drawn form.
    Shown = TDrawnText(text);
    setText(Shown.Text());
    // A name wider than the line shows its start, not its end.
    setCursorPosition(0);
}

QString TDrawnLineEdit::SelectedCopyText() const {
    if (!hasSelectedText())
        return {};
    return Shown.CopyText(selectionStart(), selectionEnd());
}

void TDrawnLineEdit::CopySelection() const {
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(SelectedCopyText());
}

void TDrawnLineEdit::keyPressEvent(QKeyEvent* event) {
    // The copy shortcut is taken here, so QLineEdit's own copy, which would put the drawn
    // characters on the clipboard, never runs.
    if (event == QKeySequence::Copy) {
        CopySelection();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QRect TDrawnLineEdit::TextRect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The style's contents rectangle, less the widget's textMargins and TextMargin on each side;
    // e.g. a 100-pixel-wide contents area with no margins gives 96 pixels for the text.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(TextMargin, 0, -TextMargin, 0);
}

QString TDrawnLineEdit::ElidedText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width());
}

void TDrawnLineEdit::paintEvent(QPaintEvent* event) {
    // While it has the focus the line edit draws itself, caret and selection.
    if (hasFocus() || (ElidedText() == text() && EmojiFormats(text()).isEmpty())) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame uses the same style option QLineEdit would use, and the pen comes from the enabled
    // or disabled palette group.
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    DrawLineWithEmoji(painter, TextRect(), text(), fontMetrics());
}
