#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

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
