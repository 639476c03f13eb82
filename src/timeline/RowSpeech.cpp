/*
 * Turns a list row into what a screen reader says for one of its cells, and gives the two column
 * names.
 */
#include "RowSpeech.h"

#include <array>

#include <QStringList>

#include "DateText.h"
#include "DrawnText.h"

namespace {

// The state marks by index, as words.
const std::array<QString, 6> StateWords = {
    QStringLiteral("新着"),       QStringLiteral("自分への返信"), QStringLiteral("自分の発言"),
    QStringLiteral("メッセージ"), QStringLiteral("削除済み"),     QStringLiteral("ハート"),
};

} // namespace

QString RowSpeech(const TListRow& row, int column) {
    QStringList parts;
    if (column == 0) {
        parts << DrawnText(row.Caption);
        // A state index outside the six words, such as -1 for none, adds no word.
        if (row.StateIndex >= 0 && row.StateIndex < int(StateWords.size()))
            parts << StateWords[size_t(row.StateIndex)];
        if (row.ImageIndex == ImageHitMark)
            parts << QStringLiteral("注目語");
    } else {
        // Read as drawn: standard emoji for a carrier's, no control characters.
        parts << DrawnText(row.Text);
        if (row.Item)
            parts << LocaleDateTimeText(row.Item->Date);
    }
    // Drops empty parts, such as an empty caption or the empty text LocaleDateTimeText gives for
    // an out-of-range date, so no separator is doubled.
    parts.removeAll(QString());
    return parts.join(u'、');
}

QString ColumnName(int column) {
    switch (column) {
    case 0:
        return QStringLiteral("ユーザ");
    case 1:
        return QStringLiteral("ヒトコト");
    default:
        return {};
    }
}
