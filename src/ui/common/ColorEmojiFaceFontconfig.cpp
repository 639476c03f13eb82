#include "ColorEmojiFace.h"

#include <fontconfig/fontconfig.h>

// Asks fontconfig for its "emoji" family and keeps the answer only when it is
// a colour face, not a text face standing in for it.
QString FindColorEmojiFamily() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("emoji"));
    FcPatternAddBool(pattern, FC_COLOR, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString family;
    FcBool color = FcFalse;
    FcChar8* name = nullptr;
    if (match && FcPatternGetBool(match, FC_COLOR, 0, &color) == FcResultMatch && color &&
        FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match)
        FcPatternDestroy(match);
    return family;
}
