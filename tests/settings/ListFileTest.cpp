/*
 * Tests reading and writing list files that hold one entry per line. A table of raw byte strings
 * is written with WriteBytes and read back through ReadListFile. A round trip checks the exact
 * CRLF bytes WriteListFile produces. A case under a file size limit checks that a failing write
 * raises TWriteError and keeps the previous content. Every case goes through the one path Path
 * gives inside the fixture's fresh temporary folder, so each case overwrites the bytes of the one
 * before.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FileHelpers.h"
#include "ListFile.h"
#include "WriteError.h"

namespace {

class ListFileTest : public testing::Test {
protected:
    QString Path() const { return Dir.filePath(QStringLiteral("quorbel.pic")); }
    QTemporaryDir Dir;
};

TEST_F(ListFileTest, ReadsEveryLineEndAndKeepsEmptyLines) {
    // CR LF, a lone LF and a lone CR each end a line, and a final terminator adds no empty entry.
    // Zero bytes are dropped from the entry they sit in: the ten-byte case reads "b\0c" as "bc",
    // and its trailing zero after "d" adds nothing. A leading U+FEFF mark in UTF-8 is removed
    // once, at the start of the file only.
    const struct {
        QByteArray Bytes;
        QStringList Entries;
    } cases[] = {
        {"", {}},
        {"abc", {"abc"}},
        {"abc\r\n", {"abc"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"猫\r\n\r\n犬\r\n", {"猫", "", "犬"}},
        {"\r\n", {""}},
        {"a\n\n", {"a", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {" spaced \r\n", {" spaced "}},
        {QByteArray("a\r\nb\0c\r\nd\0", 10), {"a", "bc", "d"}},
        {"\xEF\xBB\xBF"
         "first\r\n",
         {"first"}},
        // Only the file's own mark is taken off; U+FEFF inside the list stays.
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\r\n\xEF\xBB\xBF"
         "b",
         {QStringLiteral("\uFEFFa"), QStringLiteral("\uFEFFb")}},
    };
    for (const auto& c : cases) {
        WriteBytes(Path(), c.Bytes);
        EXPECT_EQ(ReadListFile(Path()), c.Entries) << c.Bytes.toStdString();
    }
    // A file that does not exist reads as an empty list rather than failing.
    EXPECT_TRUE(ReadListFile(Dir.filePath("missing.ban")).isEmpty());
}

TEST_F(ListFileTest, WritesCrLfAfterEveryEntryByteForByte) {
    const QStringList entries{"ニュース", "", "emoji😺", " x "};
    WriteListFile(Path(), entries);
    EXPECT_EQ(ReadBytes(Path()), AsWritten("ニュース\r\n\r\nemoji😺\r\n x \r\n"));
    EXPECT_EQ(ReadListFile(Path()), entries);

    // A first entry that begins with U+FEFF is not taken for the file's mark.
    const QStringList marked{QStringLiteral("\uFEFFfirst"), QStringLiteral("\uFEFFsecond")};
    WriteListFile(Path(), marked);
    EXPECT_EQ(ReadListFile(Path()), marked);

    // An empty list still creates the file, and the file has zero bytes.
    WriteListFile(Path(), {});
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_EQ(QFileInfo(Path()).size(), 0);
}

TEST_F(ListFileTest, AFailedWriteThrowsAndLeavesTheOldList) {
    // The size limit exists only on some platforms. The 64-character entry does not fit under it,
    // so the expected message ends in the EFBIG reason.
    if (!TFileSizeLimit::Available())
        GTEST_SKIP() << "no file size limit here";
    WriteBytes(Path(), "old\r\n");
    try {
        const TFileSizeLimit limit;
        WriteListFile(Path(), {QString(64, QLatin1Char('n'))});
        ADD_FAILURE() << "no error raised";
    } catch (const TWriteError& error) {
        EXPECT_EQ(error.Message(),
                  Path() + QStringLiteral(" に書き込めません: ") + SystemReason(EFBIG));
    }
    // The target must be left untouched when the write fails, not truncated or half written.
    EXPECT_EQ(ReadBytes(Path()), QByteArray("old\r\n"));
}

} // namespace
