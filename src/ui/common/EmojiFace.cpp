/*
 * Gives the emoji runs of a text the colour emoji family, as layout formats. These formats serve
 * labels, as rich text, and drawn single lines, through QTextLayout. The family is looked up once,
 * on first use, and kept for the program's life. Texts without emoji, or systems without the face,
 * take the plain path each time.
 */
#include "EmojiFace.h"

#include <QFontMetrics>
#include <QPainter>

#include "ColorEmojiFace.h"
#include "EmojiRuns.h"

namespace {

QTextCharFormat EmojiFormat(const QString& family) {
    // Only the family is set, so size, weight and colour still come from the surrounding text.
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    return format;
}

// Text laid out on one line with the given formats.
QTextLine LaidOut(QTextLayout& layout, const QString& text,
                  QList<QTextLayout::FormatRange> formats) {
    layout.setText(text);
    QTextOption option;
    // NoWrap keeps the whole text on the single line created below, whose width the elision
    // measures.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

} // namespace

QString ColorEmojiFamily() {
    // A function-local static, so the platform is asked once. An empty answer is kept too, so a
    // missing face is never searched for again.
    static const QString family = FindColorEmojiFamily();
    return family;
}

QList<QTextLayout::FormatRange> EmojiFormats(const QString& text) {
    QList<QTextLayout::FormatRange> formats;
    // Most texts have no emoji: they never ask fontconfig.
    const QList<TTextRange> runs = EmojiRuns(text);
    const QString family = runs.isEmpty() ? QString() : ColorEmojiFamily();
    if (family.isEmpty())
        return formats;
    const QTextCharFormat format = EmojiFormat(family);
    for (const TTextRange& run : runs)
        formats.append(QTextLayout::FormatRange{int(run.Start), int(run.Length), format});
    return formats;
}

QString EmojiRichText(const QString& text) {
    const QList<QTextLayout::FormatRange> formats = EmojiFormats(text);
    if (formats.isEmpty())
        return {};
    const QString open = QStringLiteral("<span style=\"font-family:'%1'\">")
                             .arg(formats.first().format.fontFamilies().toStringList().first());
    const auto escaped = [&text](qsizetype from, qsizetype to) {
        return text.mid(from, to - from).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    };
    QString html = QStringLiteral("<p style=\"white-space:pre-wrap\">");
    qsizetype at = 0;
    // The runs are taken in order, and at marks where the last one ended. For "a☀b" with one run
    // at 1 of length 1, this gives "a", a span with "☀", then "b" after the loop.
    for (const QTextLayout::FormatRange& run : formats) {
        html += escaped(at, run.start) + open + escaped(run.start, run.start + run.length) +
                QStringLiteral("</span>");
        at = run.start + run.length;
    }
    return html + escaped(at, text.size()) + QStringLiteral("</p>");
}

void DrawLineWithEmoji(QPainter& painter, const QRect& area, const QString& text,
                       const QFontMetrics& metrics) {
    QList<QTextLayout::FormatRange> emoji = EmojiFormats(text);
    // Without emoji or the face, ordinary elided drawText does the work.
    if (emoji.isEmpty()) {
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, area.width()));
        return;
    }
    QTextLayout layout(text, painter.font());
    QTextLine line = LaidOut(layout, text, std::move(emoji));
    // Too wide: cut at the character boundary that leaves room for the ellipsis. Formats are
    // recomputed for the shorter text, since a run may have been cut.
    if (line.naturalTextWidth() > area.width()) {
        const QString ellipsis(QChar(0x2026));
        const int cut = line.xToCursor(area.width() - metrics.horizontalAdvance(ellipsis),
                                       QTextLine::CursorBetweenCharacters);
        const QString elided = text.left(cut) + ellipsis;
        line = LaidOut(layout, elided, EmojiFormats(elided));
    }
    // The baseline is centred from the font's own metrics, so a taller fallback face does not move
    // the line. The line is placed at that baseline less its own ascent.
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    painter.save();
    // Clipping keeps taller emoji glyphs inside area, and save and restore hand the caller's clip
    // back.
    painter.setClipRect(area, Qt::IntersectClip);
    line.draw(&painter, QPointF(area.left(), baseline - line.ascent()));
    painter.restore();
}
