#pragma once

#include <QString>

#include "ListRow.h"

// What a screen reader says for a row, as one text: the author, the display
// text, the time and the marks the row draws as pictures, in words
// ("taro、こんにちは、2009/04/01 12:34:56、新着、注目語").
QString RowSpeech(const TListRow& row);

// The names of the two columns, which the lists show without a header:
// "ユーザ" and "ヒトコト"; empty for any other column.
QString ColumnName(int column);
