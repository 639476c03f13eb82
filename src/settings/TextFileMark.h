#pragma once

#include <QByteArray>

// The UTF-8 byte-order mark. Reading, every settings and list file may begin
// with one (an editor put it there). Writing, the files begin with one on
// Windows only, where Notepad before Windows 10 1903 (and Wine's) reads a
// file without it in the ANSI code page and every Japanese character turns
// to garbage; an INI file that exists keeps its own choice. Elsewhere
// editors take UTF-8 as it comes. QUORBEL_NEW_FILE_BOM is set by the build
// for the platform.
inline const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
inline constexpr bool NewFilesStartWithBom = QUORBEL_NEW_FILE_BOM;
