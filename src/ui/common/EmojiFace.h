#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QFontMetrics;
class QPainter;

// Emoji in colour: a text face that carries ☀ or ❤ draws them in outline and
// wins over the fallback, so the emoji runs of a text are given the colour
// emoji face outright. Where no colour emoji face is installed nothing changes.

// The family of the installed colour emoji face; empty when there is none.
QString ColorEmojiFamily();

// The colour emoji face for each emoji run of text; none without the face.
QList<QTextLayout::FormatRange> EmojiFormats(const QString& text);

// Plain text as rich text for a label, its lines kept and its emoji runs in
// the colour face; empty when the text has no run to change or the face is missing.
QString EmojiRichText(const QString& text);

// Draws text on one line in area with the painter's font and pen, elided at
// the right, on the baseline the font alone would use; its emoji runs come
// from the colour face.
void DrawLineWithEmoji(QPainter& painter, const QRect& area, const QString& text,
                       const QFontMetrics& metrics);
