#pragma once

#include <QList>
#include <QStringView>

#include "LinkFinder.h"

// The stretches of a text a colour emoji face should draw, in UTF-16
// positions: characters shown as pictures by default (😊 🍣), the
// pictographs from U+2600 on that text faces also carry in outline (☀ ❤),
// and any emoji followed by the picture selector U+FE0F (©️ 1️⃣), each with
// what joins it into one picture (selectors, skin tones, joiners, keycap,
// tags). The text selector U+FE0E keeps a character in the text face.
QList<TTextRange> EmojiRuns(QStringView text);
