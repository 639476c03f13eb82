/*
 * Loads and saves one font's settings as six keys in the Option section; each key name is the
 * caller's prefix followed by FontStyle, FontPitch, FontColor, FontName, FontSize or FontCharset.
 * Loading works on an existing TFontDesc. Style, Pitch, Color and Size keep their current value
 * when their key is missing or unusable, while Name and Charset fall back to the TFontDesc
 * defaults. The path overloads open the file themselves, and the saving one writes it back with
 * UpdateFile.
 */
#include "FontIni.h"

#include <algorithm>

#include "IniFile.h"

namespace {

const QString Section = QStringLiteral("Option");

} // namespace

void LoadFontFromIni(const TIniFile& ini, const QString& prefix, TFontDesc& font) {
    const int style = ini.ReadInteger(Section, prefix + QStringLiteral("FontStyle"), 0);
    // A stored 0 or a missing key leaves the style as it was. Other values keep only the four
    // style bits, so 19 (16+2+1) becomes 3.
    if (style != 0)
        font.Style = style & (TFontDesc::Bold | TFontDesc::Italic | TFontDesc::Underline |
                              TFontDesc::StrikeOut);
    const int pitch = ini.ReadInteger(Section, prefix + QStringLiteral("FontPitch"), 0);
    // DefaultPitch (0) and unknown numbers leave the current pitch alone.
    if (pitch == TFontDesc::VariablePitch || pitch == TFontDesc::FixedPitch)
        font.Pitch = pitch;
    const QString color =
        ini.ReadString(Section, prefix + QStringLiteral("FontColor"), QStringLiteral("clBlack"));
    // A colour text that ColorFromText rejects keeps the current colour.
    font.Color = ColorFromText(color).value_or(font.Color);
    font.Name = ini.ReadString(Section, prefix + QStringLiteral("FontName"), TFontDesc().Name);
    const int size =
        ini.ReadInteger(Section, prefix + QStringLiteral("FontSize"), TFontDesc().Size);
    // A zero or negative size is ignored, and 1000 is capped to MaxSize, 512.
    if (size > 0)
        font.Size = std::min(size, TFontDesc::MaxSize);
    font.Charset =
        ini.ReadInteger(Section, prefix + QStringLiteral("FontCharset"), TFontDesc().Charset);
}

void LoadFontFromIni(const QString& path, const QString& prefix, TFontDesc& font) {
    LoadFontFromIni(TIniFile(path), prefix, font);
}

void SaveFontToIni(TIniFile& ini, const QString& prefix, const TFontDesc& font) {
    ini.WriteInteger(Section, prefix + QStringLiteral("FontStyle"), font.Style);
    ini.WriteInteger(Section, prefix + QStringLiteral("FontPitch"), font.Pitch);
    ini.WriteString(Section, prefix + QStringLiteral("FontColor"), ColorToText(font.Color));
    ini.WriteString(Section, prefix + QStringLiteral("FontName"), font.Name);
    ini.WriteInteger(Section, prefix + QStringLiteral("FontSize"), font.Size);
    ini.WriteInteger(Section, prefix + QStringLiteral("FontCharset"), font.Charset);
}

void SaveFontToIni(const QString& path, const QString& prefix, const TFontDesc& font) {
    TIniFile ini(path);
    SaveFontToIni(ini, prefix, font);
    ini.UpdateFile();
}
