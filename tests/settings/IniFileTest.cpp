/*
 * Tests TIniFile, which reads an INI file into memory, answers lookups by section and key, and
 * writes changes back with UpdateFile. The fixture gives each test its own temporary directory,
 * and Write drops raw bytes into test.ini there so a test can start from an exact file. The cases
 * cover name matching, value trimming and length limits, and keeping unrelated lines and the
 * file's own line breaks and byte-order mark. They also cover owner-only creation and a failed
 * write that must leave the old file in place.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

#include "FileHelpers.h"
#include "IniFile.h"
#include "PosixSystem.h"
#include "WriteError.h"

namespace {

class IniFileTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return Dir.filePath(name); }
    QString Write(const QByteArray& text) {
        const QString path = PathOf(QStringLiteral("test.ini"));
        WriteBytes(path, text);
        return path;
    }

    QTemporaryDir Dir;
};

TEST_F(IniFileTest, ReadsNamesInAnyCaseAndValuesTrimmed) {
    const TIniFile ini(Write("[Account]\r\n  UserName  =   taro  \r\n[update]\r\nInterval=$1E\r\n"
                             "EnableBalloon=2\r\nEnableSort=yes\r\nBig=4294967296\r\n"));
    // Section and key names match in any case, and spaces around the name and the value are
    // dropped.
    EXPECT_EQ(ini.ReadString("account", "USERNAME", "x"), "taro");
    // $1E is read as hexadecimal: 0x1E is 30.
    EXPECT_EQ(ini.ReadInteger("Update", "interval", 0), 30);
    // A value of 2, not just 1, reads as true.
    EXPECT_TRUE(ini.ReadBool("Update", "EnableBalloon", false));
    // "yes" is no number, so the default comes back, whether true or false.
    EXPECT_TRUE(ini.ReadBool("Update", "EnableSort", true));
    EXPECT_FALSE(ini.ReadBool("Update", "EnableSort", false));
    // 4294967296 is one past the 32-bit unsigned range, so the default 7 is returned.
    EXPECT_EQ(ini.ReadInteger("Update", "Big", 7), 7);
    EXPECT_EQ(ini.ReadString("Update", "Missing", "def"), "def");
    EXPECT_EQ(ini.ReadString("Nowhere", "Username", "def"), "def");
    EXPECT_TRUE(ini.ValueExists("UPDATE", "enablesort"));
    EXPECT_FALSE(ini.ValueExists("Account", "Interval"));
}

TEST_F(IniFileTest, CommentsAndKeysOutsideTheSectionAreNotValues) {
    const TIniFile ini(Write("Username=outside\n[Account]\n;Username=commented\n#Password=x\n"
                             "[Other]\nUsername=other\n"));
    // The Username above every section belongs to none, and lines starting with ';' or '#' are
    // comments, so Account has no value.
    EXPECT_EQ(ini.ReadString("Account", "Username", "none"), "none");
    // The commented line cannot be found by naming the key with its comment mark either.
    EXPECT_EQ(ini.ReadString("Account", ";Username", "none"), "none");
    EXPECT_EQ(ini.ReadString("Other", "Username", "none"), "other");
}

TEST_F(IniFileTest, AValueKeepsALeadingFeffAndEndsAtAZeroByte) {
    TIniFile ini(PathOf("marks.ini"));
    // A leading U+FEFF in a value is kept through a write and a reread, not taken for a byte-order
    // mark.
    ini.WriteString("S", "Marked", QStringLiteral("\uFEFFword"));
    ini.UpdateFile();
    EXPECT_EQ(TIniFile(PathOf("marks.ini")).ReadString("S", "Marked", {}),
              QStringLiteral("\uFEFFword"));

    // The length 29 is given so the embedded zero byte stays: 5 bytes for the header, 16 for the
    // Password line and 8 for Next.
    const TIniFile zero(Write(QByteArray("[S]\r\nPassword=ab\0cd\r\nNext=1\r\n", 29)));
    // The value stops at the zero byte, yet the next line is still read.
    EXPECT_EQ(zero.ReadString("S", "Password", {}), QStringLiteral("ab"));
    EXPECT_EQ(zero.ReadInteger("S", "Next", 0), 1);
}

TEST_F(IniFileTest, ValuesAreCutAt2047Characters) {
    const QString longValue = QString(3000, QChar(u'あ'));
    TIniFile ini(PathOf("long.ini"));
    ini.WriteString("S", "Long", longValue);
    // 2046 x's plus one emoji, a surrogate pair, make 2048 UTF-16 units; cutting at 2047 would
    // split the pair, so the whole emoji goes.
    ini.WriteString("S", "Emoji", QString(2046, QLatin1Char('x')) + QStringLiteral("😺"));
    ini.UpdateFile();
    const TIniFile reread(PathOf("long.ini"));
    EXPECT_EQ(reread.ReadString("S", "Long", {}), longValue.left(TIniFile::MaxValueLength));
    // The cut never leaves half of a surrogate pair behind.
    EXPECT_EQ(reread.ReadString("S", "Emoji", {}), QString(2046, QLatin1Char('x')));
}

TEST_F(IniFileTest, AWriteChangesOneLineAndKeepsEverythingElse) {
    const QByteArray before = "; header comment\r\n"
                              "[Account]\r\n"
                              "Username=taro\r\n"
                              "  ; note inside\r\n"
                              "Password = old \r\n"
                              "\r\n"
                              "[Foreign]\r\n"
                              "weird line without equals\r\n"
                              "Key=Value\r\n";
    TIniFile ini(Write(before));
    // The existing line is rewritten with the key spelled as in the call, and its spaces go.
    ini.WriteString("ACCOUNT", "password", "new");
    ini.WriteString("Account", "ShowUsername", "1");
    ini.WriteString("Update", "Interval", "60");
    ini.WriteString("Foreign", "Added", "x");
    ini.UpdateFile();
    // A new key in a known section lands after that section's last line that is not blank, and a
    // new section is added at the end. Comments and lines without '=' stay as they were.
    EXPECT_EQ(ReadBytes(PathOf("test.ini")), QByteArray("; header comment\r\n"
                                                        "[Account]\r\n"
                                                        "Username=taro\r\n"
                                                        "  ; note inside\r\n"
                                                        "password=new\r\n"
                                                        "ShowUsername=1\r\n"
                                                        "\r\n"
                                                        "[Foreign]\r\n"
                                                        "weird line without equals\r\n"
                                                        "Key=Value\r\n"
                                                        "Added=x\r\n"
                                                        "[Update]\r\n"
                                                        "Interval=60\r\n"));
}

TEST_F(IniFileTest, KeepsTheLineBreaksAndByteOrderMarkOfTheFile) {
    TIniFile ini(Write("\xEF\xBB\xBF[A]\nKey=1\n"));
    EXPECT_EQ(ini.ReadInteger("A", "Key", 0), 1);
    ini.WriteInteger("A", "Key", 2);
    // Text() gives the bytes without writing; the LF breaks and the BOM of the read file remain.
    EXPECT_EQ(ini.Text(), QByteArray("\xEF\xBB\xBF[A]\nKey=2\n"));
}

TEST_F(IniFileTest, ALineBreakInAValueCannotAddKeys) {
    TIniFile ini(PathOf("inject.ini"));
    ini.WriteString("Tabs", "PickupLabel", "a\r\n[Account]\r\nPassword=evil");
    ini.UpdateFile();
    const TIniFile reread(PathOf("inject.ini"));
    EXPECT_FALSE(reread.SectionExists("Account"));
    // Each CR and LF in the value becomes a space, so the text stays on one line and adds no
    // section.
    EXPECT_EQ(reread.ReadString("Tabs", "PickupLabel", {}), "a  [Account]  Password=evil");
}

TEST_F(IniFileTest, JapaneseTextRoundTripsByteForByte) {
    const QByteArray text = "[Tabs]\r\nPickupLabel=注目ワード★\r\nFavIDLabel=お気に入り😺\r\n";
    TIniFile ini(Write(text));
    // Reading a value and writing it back leaves the file's bytes unchanged, multibyte characters
    // and the emoji included.
    ini.WriteString("Tabs", "FavIDLabel", ini.ReadString("Tabs", "FavIDLabel", {}));
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(PathOf("test.ini")), text);
}

TEST_F(IniFileTest, AMissingFileReadsAsEmptyAndIsCreatedOwnerOnly) {
    if (!OnPosixSystem())
        GTEST_SKIP() << "no Unix file modes on this system";
    const QString path = PathOf("new.ini");
    TIniFile ini(path, true);
    // The missing file reads as having no sections.
    EXPECT_FALSE(ini.SectionExists("Account"));
    ini.WriteString("Account", "PasswordC", "secret");
    ini.UpdateFile();
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // The file is created with mode 0600, readable and writable by the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(IniFileTest, AFailedWriteThrowsAndLeavesTheOldFile) {
    if (!TFileSizeLimit::Available())
        GTEST_SKIP() << "no file size limit here";
    const QByteArray old = "[Account]\r\nUsername=taro\r\n";
    const QString path = Write(old);
    TIniFile ini(path);
    // 100 characters go past the 16-byte limit set below.
    ini.WriteString("Account", "Username", QString(100, QLatin1Char('x')));
    try {
        // The limit lives only inside the try block, so it is lifted before the checks read the
        // file.
        const TFileSizeLimit limit;
        ini.UpdateFile();
        ADD_FAILURE() << "no error raised";
    } catch (const TWriteError& error) {
        // The message joins the path, a fixed text and the system's reason for EFBIG.
        EXPECT_EQ(error.Message(),
                  path + QStringLiteral(" に書き込めません: ") + SystemReason(EFBIG));
        EXPECT_EQ(error.Reason(), SystemReason(EFBIG));
        EXPECT_EQ(error.Path(), path);
    }
    // The old bytes are intact, and test.ini is the only file left in the directory.
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"test.ini"});
}

} // namespace
