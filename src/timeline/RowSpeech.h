#pragma once

#include <QString>

#include "ListRow.h"

// What a screen reader says for a cell of a row. A reader reads the cells of
// a row in turn, so each says its own part once: the author's cell the
// author and the marks the row draws as pictures, in words ("taro、新着、注目
// 語"); the text's cell the text as drawn and the time ("こんにちは、
// 2009/04/01 12:34:56").
QString RowSpeech(const TListRow& row, int column);

// The names of the two columns, which the lists show without a header:
// "ユーザ" and "ヒトコト"; empty for any other column.
QString ColumnName(int column);
