/*
 * Tells whether a widget shapes its text by comparing two grabs of an area: one taken with the
 * widget's font, and one taken after switching the font to PreferNoShaping. The original font is
 * put back before returning.
 */
#include "ShapedText.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

QStringList ShapedSamples() {
    return {QStringLiteral("\U0001F1EF\U0001F1F5"), QStringLiteral("ที่นี่"), QStringLiteral("مرحبا"),
            QStringLiteral("a\u0323\u0302")};
}

bool DrawnThroughShaper(QWidget& widget, const std::function<QRect()>& area) {
    const auto picture = [&] {
        // Pending events are processed first, so the grab shows the widget laid out and painted
        // with its current font.
        QApplication::processEvents();
        return widget.grab(area()).toImage();
    };
    const QImage drawn = picture();
    const QFont font = widget.font();
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    widget.setFont(unshaped);
    const QImage without = picture();
    widget.setFont(font);
    // A failed first grab counts as not shaped.
    return !drawn.isNull() && drawn != without;
}
