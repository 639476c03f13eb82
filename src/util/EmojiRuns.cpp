#include "EmojiRuns.h"

#include <unicode/uchar.h>

namespace {

constexpr char32_t TextSelector = 0xFE0E;
constexpr char32_t PictureSelector = 0xFE0F;
constexpr char32_t Joiner = 0x200D;
constexpr char32_t Keycap = 0x20E3;
// Below this, pictographs (arrows, ©, ™, geometric shapes) read as text.
constexpr char32_t FirstPictograph = 0x2600;

bool Has(char32_t c, UProperty property) {
    return u_hasBinaryProperty(UChar32(c), property);
}

bool StartsPicture(char32_t c, char32_t next) {
    if (next == TextSelector)
        return false;
    if (Has(c, UCHAR_EMOJI_PRESENTATION))
        return true;
    if ((next == PictureSelector || next == Keycap) && Has(c, UCHAR_EMOJI))
        return true;
    return c >= FirstPictograph && Has(c, UCHAR_EXTENDED_PICTOGRAPHIC);
}

// Characters that belong to the picture before them.
bool ContinuesPicture(char32_t c) {
    return c == PictureSelector || c == Joiner || c == Keycap || Has(c, UCHAR_EMOJI_MODIFIER) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

struct TCodePoint {
    char32_t Value = 0;
    qsizetype Start = 0;
    qsizetype End = 0;
};

TCodePoint CodePointAt(QStringView text, qsizetype i) {
    if (i >= text.size())
        return {0, i, i};
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), i, i + 2};
    return {c.unicode(), i, i + 1};
}

} // namespace

QList<TTextRange> EmojiRuns(QStringView text) {
    QList<TTextRange> runs;
    bool inPicture = false;
    bool afterJoiner = false;
    for (TCodePoint c = CodePointAt(text, 0); c.Start < text.size();) {
        const TCodePoint next = CodePointAt(text, c.End);
        // A joiner binds the next pictograph whatever its own default.
        const bool picture = (inPicture && (ContinuesPicture(c.Value) || afterJoiner)) ||
                             StartsPicture(c.Value, next.Value);
        if (picture) {
            if (inPicture)
                runs.last().Length = c.End - runs.last().Start;
            else
                runs.append(TTextRange{c.Start, c.End - c.Start});
        }
        afterJoiner = picture && c.Value == Joiner;
        inPicture = picture;
        c = next;
    }
    return runs;
}
