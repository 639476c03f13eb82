/*
 * NeedsShaping walks the UTF-16 text, skips every code unit below U+0300 at once, joins each valid
 * surrogate pair into one code point, and asks CodePointNeedsShaping about the rest, stopping at
 * the first that needs the shaper. WithShaping turns the PreferNoShaping bit of a font copy on or
 * off, and SetShaping puts that font on a widget.
 */
#include "TextShaping.h"

#include <QWidget>

namespace {

// Below the combining diacritical marks every character stands alone.
constexpr char32_t FirstCombining = 0x0300;

bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool IsSkinTone(char32_t c) {
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

// Categories are checked before scripts, so a combining mark or joiner counts even where its
// script would pass as plain.
bool CodePointNeedsShaping(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: // joiners, bidi controls, tags
        return true;
    default:
        break;
    }
    if (IsRegionalIndicator(c) || IsSkinTone(c))
        return true;
    switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return false;
    default:
        return true;
    }
}

} // namespace

bool NeedsShaping(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < FirstCombining)
            continue;
        // A lone or trailing high surrogate is checked as the code unit itself.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (CodePointNeedsShaping(c))
            return true;
    }
    return false;
}

QFont WithShaping(QFont font, bool shaped) {
    const int strategy = font.styleStrategy();
    // Only the PreferNoShaping bit changes; every other style-strategy bit of the font is kept.
    font.setStyleStrategy(QFont::StyleStrategy(shaped ? strategy & ~QFont::PreferNoShaping
                                                      : strategy | QFont::PreferNoShaping));
    return font;
}

void SetShaping(QWidget& widget, bool shaped) {
    const QFont& font = widget.font();
    // Set once on the widget itself, so that what it inherits no longer counts.
    const bool own =
        widget.testAttribute(Qt::WA_SetFont) && (font.resolveMask() & QFont::StyleStrategyResolved);
    // Nothing is set when the widget's own font already says the same, so a repeated call leaves
    // the widget untouched.
    if (own && !(font.styleStrategy() & QFont::PreferNoShaping) == shaped)
        return;
    widget.setFont(WithShaping(font, shaped));
}
