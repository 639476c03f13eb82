/*
 * Parses an INI file into a list of lines, each keeping its raw bytes with its kind and
 * case-folded name, and rebuilds the text from those raw bytes. A read finds the first matching
 * section line, then searches only up to the next section line for the first matching key, so
 * later duplicates are never seen. A write replaces the key's line, inserts it into its section,
 * or appends a new section, and leaves every other line byte for byte. Text restores the
 * byte-order mark and line break style the file was read with.
 */
#include "IniFile.h"

#include <QFile>

#include "FileReplace.h"
#include "MbText.h"
#include "Numbers.h"
#include "TextFileMark.h"

namespace {

bool IsCommentLine(const QByteArray& trimmed) {
    return trimmed.startsWith(';') || trimmed.startsWith('#');
}

// A value is one line of the file: a line break inside it would let the
// value write keys of its own, so each one becomes a blank.
QByteArray OneLine(const QString& value) {
    QByteArray bytes = value.toUtf8();
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

} // namespace

// When the file can't be opened, HasBom and LineBreak keep their defaults, so a new file gets
// NewFilesStartWithBom and \r\n.
TIniFile::TIniFile(QString path, bool ownerOnly) : Path(std::move(path)), OwnerOnly(ownerOnly) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray text = file.readAll();
    // A file that exists keeps its own choice.
    HasBom = text.startsWith(Utf8Bom);
    if (HasBom)
        text.remove(0, Utf8Bom.size());
    // The first break decides for the whole file: a bare \n there, or a file starting with \n,
    // makes every line end in \n on save, and a file with no break keeps \r\n.
    const qsizetype firstBreak = text.indexOf('\n');
    if (firstBreak >= 0 && (firstBreak == 0 || text[firstBreak - 1] != '\r'))
        LineBreak = QByteArrayLiteral("\n");
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        // Lines end at \r, at \n, or at the pair \r\n, which counts as one break. So "a\r\n" gives
        // the single line "a", because the loop stops at the end of the text rather than adding an
        // empty line.
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        Lines.push_back(ParseLine(text.mid(start, end - start)));
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

TIniFile::TLine TIniFile::ParseLine(QByteArray raw) {
    TLine line;
    const QByteArray trimmed = raw.trimmed();
    // A section line without a closing bracket takes the rest of the line as its name, so
    // "[Option" still names Option.
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        line.Kind = LineKind::Section;
        line.Name = Fold(QString::fromUtf8(trimmed.mid(1, close < 0 ? -1 : close - 1)));
    } else if (!IsCommentLine(trimmed)) {
        const qsizetype equals = trimmed.indexOf('=');
        if (equals >= 0) {
            line.Kind = LineKind::Key;
            line.Name = Fold(QString::fromUtf8(trimmed.left(equals)));
        }
    }
    line.Raw = std::move(raw);
    return line;
}

QString TIniFile::Fold(const QString& name) {
    return name.trimmed().toCaseFolded();
}

qsizetype TIniFile::FindSection(const QString& folded) const {
    for (qsizetype i = 0; i < qsizetype(Lines.size()); ++i) {
        if (Lines[i].Kind == LineKind::Section && Lines[i].Name == folded)
            return i;
    }
    return -1;
}

qsizetype TIniFile::SectionEnd(qsizetype sectionIndex) const {
    qsizetype end = sectionIndex + 1;
    while (end < qsizetype(Lines.size()) && Lines[end].Kind != LineKind::Section)
        ++end;
    return end;
}

qsizetype TIniFile::FindKey(qsizetype sectionIndex, const QString& folded) const {
    const qsizetype end = SectionEnd(sectionIndex);
    for (qsizetype i = sectionIndex + 1; i < end; ++i) {
        if (Lines[i].Kind == LineKind::Key && Lines[i].Name == folded)
            return i;
    }
    return -1;
}

const TIniFile::TLine* TIniFile::FindValueLine(const QString& section, const QString& key) const {
    const qsizetype sectionIndex = FindSection(Fold(section));
    if (sectionIndex < 0)
        return nullptr;
    const qsizetype keyIndex = FindKey(sectionIndex, Fold(key));
    return keyIndex < 0 ? nullptr : &Lines[keyIndex];
}

bool TIniFile::SectionExists(const QString& section) const {
    return FindSection(Fold(section)) >= 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return FindValueLine(section, key) != nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const TLine* line = FindValueLine(section, key);
    if (!line)
        return def;
    const QByteArray& raw = line->Raw;
    QByteArrayView bytes = QByteArrayView(raw).sliced(raw.indexOf('=') + 1);
    // A zero byte ends the value, as it ends a password when it is scrambled:
    // what follows it would not survive the next save.
    if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
        bytes.truncate(zero);
    QString value = Utf8ToString(bytes).trimmed();
    // For example, a 2050-character value is cut to 2047 characters, or to 2046 when character
    // 2047 opens a surrogate pair.
    if (value.size() > MaxValueLength) {
        // Never cut a surrogate pair in half.
        const bool splitsPair = value[MaxValueLength - 1].isHighSurrogate();
        value.truncate(MaxValueLength - (splitsPair ? 1 : 0));
    }
    return value;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    // A missing key reads as an empty string, and whatever ParseInteger rejects yields def.
    return ParseInteger(ReadString(section, key, QString())).value_or(def);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    const std::optional<qint32> value = ParseInteger(ReadString(section, key, QString()));
    return value ? *value != 0 : def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // The key is written as given, not folded. A later write that spells it in another case
    // replaces the same line and takes the new spelling.
    const QByteArray keyLine = OneLine(key) + '=' + OneLine(value);
    const qsizetype sectionIndex = FindSection(Fold(section));
    if (sectionIndex < 0) {
        // The new section goes at the very end of the file, with no blank line before it.
        Lines.push_back(ParseLine('[' + OneLine(section) + ']'));
        Lines.push_back(ParseLine(keyLine));
        return;
    }
    const qsizetype keyIndex = FindKey(sectionIndex, Fold(key));
    if (keyIndex >= 0) {
        Lines[keyIndex] = ParseLine(keyLine);
        return;
    }
    // After the section's last non-blank line, so the blank lines that part
    // it from the next section stay where they are.
    qsizetype insertAt = SectionEnd(sectionIndex);
    // For example, with lines [A], x=1, a blank line, then [B]: SectionEnd gives 3, the blank line
    // moves insertAt back to 2, and the new key lands right after x=1. The loop never goes before
    // the line after the section header.
    while (insertAt > sectionIndex + 1 && Lines[insertAt - 1].Raw.trimmed().isEmpty())
        --insertAt;
    Lines.insert(Lines.begin() + insertAt, ParseLine(keyLine));
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray TIniFile::Text() const {
    QByteArray text;
    if (HasBom)
        text += Utf8Bom;
    // Every line, the last included, ends in LineBreak, so a file read without a final break gains
    // one on save.
    for (const TLine& line : Lines)
        text += line.Raw + LineBreak;
    return text;
}

void TIniFile::UpdateFile() const {
    ReplaceFile(Path, Text(), OwnerOnly);
}
