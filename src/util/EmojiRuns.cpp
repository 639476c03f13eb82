/*
 * Finds the stretches of a UTF-16 text that a colour emoji face should draw. EmojiRuns walks the
 * text one code point at a time with CodePointAt and looks up each one's emoji properties with
 * PropertiesOf. StartsPicture then decides whether the code point opens a picture, and
 * ContinuesPicture whether it extends one. Consecutive picture code points are merged into a
 * single run. The only state carried from one step to the next is whether the previous code point
 * was part of a picture and whether it was a joiner.
 */
#include "EmojiRuns.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

enum TEmojiProperty : std::uint8_t {
    None = 0,
    Emoji = 1,
    Presentation = 2, // shown as a picture by default
    Modifier = 4,     // a skin tone
    Pictographic = 8,
};

struct TEmojiRange {
    char32_t First;
    std::uint8_t Properties;
};

// Sorted; each range runs up to the next one's first code point.
constexpr TEmojiRange EmojiRanges[] = {
#include "EmojiProperties.inc"
};

// upper_bound finds the first range that starts after c, so the range before it holds c. This
// requires that no c lies below the first range's start.
std::uint8_t PropertiesOf(char32_t c) {
    const auto after = std::upper_bound(
        std::begin(EmojiRanges), std::end(EmojiRanges), c,
        [](char32_t value, const TEmojiRange& range) { return value < range.First; });
    return std::prev(after)->Properties;
}

constexpr char32_t TextSelector = 0xFE0E;
constexpr char32_t PictureSelector = 0xFE0F;
constexpr char32_t Joiner = 0x200D;
constexpr char32_t Keycap = 0x20E3;
// Below this, pictographs (arrows, ©, ™, geometric shapes) read as text.
constexpr char32_t FirstPictograph = 0x2600;

// The text selector is checked first, so ☀ (U+2600) followed by U+FE0E stays text even though it
// is pictographic.
bool StartsPicture(char32_t c, std::uint8_t properties, char32_t next) {
    if (next == TextSelector)
        return false;
    if (properties & Presentation)
        return true;
    if ((next == PictureSelector || next == Keycap) && (properties & Emoji))
        return true;
    return c >= FirstPictograph && (properties & Pictographic);
}

// Characters that belong to the picture before them.
bool ContinuesPicture(char32_t c, std::uint8_t properties) {
    return c == PictureSelector || c == Joiner || c == Keycap || (properties & Modifier) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

struct TCodePoint {
    char32_t Value = 0;
    qsizetype Start = 0;
    qsizetype End = 0;
};

// An unpaired surrogate comes back as its own code point. Past the end, the result has value 0 and
// Start equal to End, which ends the loop in EmojiRuns.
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
    // At the last code point, next has value 0, which matches no selector or keycap.
    for (TCodePoint c = CodePointAt(text, 0); c.Start < text.size();) {
        const TCodePoint next = CodePointAt(text, c.End);
        const std::uint8_t properties = PropertiesOf(c.Value);
        // A joiner binds the next pictograph whatever its own default.
        const bool picture =
            (inPicture && (ContinuesPicture(c.Value, properties) || afterJoiner)) ||
            StartsPicture(c.Value, properties, next.Value);
        if (picture) {
            // This extends the open run up to the end of the current code point, which covers both
            // surrogates of a pair.
            if (inPicture)
                runs.last().Length = c.End - runs.last().Start;
            else
                runs.append(TTextRange{c.Start, c.End - c.Start});
        }
        // A joiner only binds the next code point when the joiner itself was inside a picture.
        afterJoiner = picture && c.Value == Joiner;
        inPicture = picture;
        c = next;
    }
    return runs;
}
