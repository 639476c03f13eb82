/*
 * Tests TQuorbelPrefs, which loads settings from and saves them to an INI file and keeps its word
 * and ID lists in separate files, named from a base path plus an extension. The fixture gives each
 * test a fresh temporary folder with quorbel.ini and the quorbel list base. Loaded builds an
 * object and calls LoadFromIni, and UseFixture copies a prepared INI into place. The tests cover
 * defaults, lenient parsing of hand-written values, saves that keep foreign lines, round trips,
 * list files, failures reported through TWriteError, window placement and single-key access.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ChangedPrefs.h"
#include "FileHelpers.h"
#include "IniFile.h"
#include "OrdinaryRights.h"
#include "Password.h"
#include "PosixSystem.h"
#include "QuorbelPrefs.h"
#include "TestPaths.h"
#include "WriteError.h"

namespace {

class QuorbelPrefsTest : public testing::Test {
protected:
    QString IniPath() const { return Dir.filePath(QStringLiteral("quorbel.ini")); }
    QString ListBase() const { return Dir.filePath(QStringLiteral("quorbel")); }
    TQuorbelPrefs Prefs() const { return TQuorbelPrefs(IniPath(), ListBase()); }
    // Returns by value, so each call reads the file afresh; tests call it again after a save to
    // see what the file now holds.
    TQuorbelPrefs Loaded() const {
        TQuorbelPrefs prefs = Prefs();
        prefs.LoadFromIni();
        return prefs;
    }
    void UseFixture(const QString& name) {
        QFile::copy(TestDataPath(QStringLiteral("settings/") + name), IniPath());
        // Owner read and write make the copied fixture writable for the saves that follow.
        QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString IniText() const { return QString::fromUtf8(ReadBytes(IniPath())); }

    QTemporaryDir Dir;
};

// Every field away from its default, the ones only the file holds too, with
// values the file must take care with.
TQuorbelPrefs Edited(TQuorbelPrefs prefs) {
    // The password mixes a blank, '=', ';' and brackets, all of which mean something in INI
    // syntax. A round trip shows they are stored so that they read back unchanged. The empty NG
    // word shows that an empty list entry survives too.
    ChangeEverySetting(prefs);
    prefs.Password = QStringLiteral("pass word=;[x]");
    prefs.ListFont.Style = TFontDesc::Bold | TFontDesc::Underline;
    prefs.NGWords = {QStringLiteral("広告"), QString(), QStringLiteral("spam")};
    prefs.EnableSort = false;
    prefs.StatusDiaplayHeight = 120;
    prefs.PanelLayout = 3;
    prefs.TabPosition = 3;
    prefs.SoundSet = QStringLiteral("猫");
    return prefs;
}

TEST_F(QuorbelPrefsTest, AFreshObjectAndAMissingFileGiveTheDefaults) {
    const TQuorbelPrefs fresh = Prefs();
    EXPECT_EQ(fresh.Interval, 60);
    EXPECT_EQ(fresh.ProxyPort, 8080);
    EXPECT_EQ(fresh.ListStatusColor, 0x00E8FFE8u);
    EXPECT_EQ(fresh.QuorbelMark, "*Qb*");
    EXPECT_EQ(fresh.PickupLabel[0], "注目");
    EXPECT_EQ(fresh.PickupLabel[4], "注目5");
    EXPECT_EQ(fresh.FavIDLabel[2], "お気に入り3");
    // Default tab visibility by tab index.
    const std::array<bool, TabCount> shown{true,  true, true,  true,  false, false, false,
                                           false, true, false, false, false, false, true};
    EXPECT_EQ(fresh.TabDisp, shown);
    // Every TabIndex entry starts equal to its own index.
    for (int j = 0; j < TabCount; ++j)
        EXPECT_EQ(fresh.TabIndex[j], j);
    EXPECT_EQ(fresh.Server.ApiURL, "http://api.wassr.jp");

    TQuorbelPrefs expected = Prefs();
    expected.TabDisp[TabMessage] = false; // never shown, whatever the default
    // Loading with no file differs from a fresh object only in the message tab flag, and it leaves
    // both credentials empty.
    EXPECT_EQ(Loaded(), expected);
    EXPECT_TRUE(Loaded().Username.isEmpty());
    EXPECT_TRUE(Loaded().Password.isEmpty());
}

// A font size no dialog offers is taken as the largest one it does.
TEST_F(QuorbelPrefsTest, AHugeListFontSizeIsTheLargestTheDialogTakes) {
    // Every size from 512 up to the int maximum loads as TFontDesc::MaxSize, so the largest value
    // causes no overflow on the way.
    for (const char* size : {"512", "513", "100000", "2147483647"}) {
        SCOPED_TRACE(size);
        WriteBytes(IniPath(), QByteArray("[Option]\nListFontSize=") + size + "\n");
        EXPECT_EQ(Loaded().ListFont.Size, TFontDesc::MaxSize);
    }
}

TEST_F(QuorbelPrefsTest, ReadsAHandEditedFile) {
    UseFixture(QStringLiteral("hand-edited.ini"));
    // The fixture writes its values in several forms. Numbers come in 0x and $ hex. A port that is
    // no number falls back to 8080. A 2 counts as true for a flag, while yes falls back to the
    // flag's default. Colours come as names or hex, and an unknown name falls back as well.
    const TQuorbelPrefs prefs = Loaded();
    EXPECT_EQ(prefs.Username, "taro");
    EXPECT_EQ(prefs.Password, "plain-secret"); // PasswordC is not read
    EXPECT_EQ(prefs.ProxyPass, "proxy-pw");    // scrambled only
    EXPECT_EQ(prefs.Interval, 30);             // 0x1E
    EXPECT_EQ(prefs.MesInterval, 30);          // $1E
    EXPECT_EQ(prefs.ProxyPort, 8080);          // abc
    EXPECT_TRUE(prefs.EnableBalloon);          // 2
    EXPECT_FALSE(prefs.ShowUsername);          // yes: the default
    EXPECT_TRUE(prefs.VisibleIcon);            // yes: the default
    EXPECT_FALSE(prefs.EnableSort);
    EXPECT_FALSE(prefs.EnableHeart);
    EXPECT_EQ(prefs.QuorbelMark, "*Qb*");
    EXPECT_TRUE(prefs.UseProxy);
    EXPECT_EQ(prefs.ProxyServer, "proxy.example.jp");
    EXPECT_EQ(prefs.ListStatusColor, 0x000000FFu); // clred
    EXPECT_EQ(prefs.ListReplyColor, 0x00123456u);
    EXPECT_EQ(prefs.ListReplyToColor, 0x00C5EDFCu);    // chartreuse: the default
    EXPECT_EQ(prefs.ListStatusTextColor, 0xFF000008u); // CLWINDOWTEXT
    EXPECT_EQ(prefs.IDWidth, 120);
    EXPECT_EQ(prefs.ListFont,
              (TFontDesc{QStringLiteral("VL ゴシック"), 11, 0x00800000, 3, 128, 0}));
    EXPECT_EQ(prefs.PickupLabel[0], "ニュース");
    EXPECT_EQ(prefs.PickupLabel[1], "注目2");
    EXPECT_EQ(prefs.PickupLabel[2], "猫😺");
    EXPECT_FALSE(prefs.FavIDPopup[3]);
    EXPECT_TRUE(prefs.FavIDPopup[2]);
    EXPECT_EQ(prefs.TabPosition, 2);
    EXPECT_FALSE(prefs.TabDisp[TabMessage]); // TabSheetMessage=1 in the file
    // TabFavID + 1 and TabPickupWord + 1 index the second tab of each group, so the tabs of a
    // group take consecutive indices.
    EXPECT_TRUE(prefs.TabDisp[TabFavID + 1]);
    EXPECT_FALSE(prefs.TabDisp[TabSearch]);
    EXPECT_FALSE(prefs.TabDisp[TabPickupWord + 1]);
    // TabIndex keeps its identity order after the load.
    for (int j = 0; j < TabCount; ++j)
        EXPECT_EQ(prefs.TabIndex[j], j);
    // Zedadi and the [Server] addresses are read from the file, but the round-trip test below
    // shows a save never writes them.
    EXPECT_TRUE(prefs.Zedadi);
    EXPECT_EQ(prefs.Server.ApiURL, "http://127.0.0.1:8080");
    EXPECT_EQ(prefs.Server.MakerURL, "http://127.0.0.1:8081");
    EXPECT_EQ(prefs.Server.WebURL, "http://wassr.jp");
}

// A user copies the README's example into the settings file as it stands.
TEST_F(QuorbelPrefsTest, TheReadmeServerExampleGivesItsAddresses) {
    // Reads the README from the source tree and cuts out, as it stands, the first ini fence that
    // opens with a [Server] line.
    const QString readme = QString::fromUtf8(ReadBytes(SourcePath(QStringLiteral("README.md"))));
    const QString fence = QStringLiteral("```ini\n");
    // When the fence is missing, indexOf gives -1, so start becomes 7 - 1 = 6 for the
    // seven-character fence; the assertion below rejects anything under 7.
    const qsizetype start = readme.indexOf(fence + QStringLiteral("[Server]\n")) + fence.size();
    ASSERT_GE(start, fence.size());
    // The closing fence is searched for from the start of the body, so only the section's own text
    // is written.
    const qsizetype end = readme.indexOf(QStringLiteral("```"), start);
    ASSERT_GT(end, start);
    WriteBytes(IniPath(), readme.mid(start, end - start).toUtf8());

    const TServerEndpoints server = Loaded().Server;
    EXPECT_EQ(server.ApiURL, "http://api.example.jp");
    EXPECT_EQ(server.TwitterApiURL, "http://api.example.jp");
    EXPECT_EQ(server.WebURL, "http://example.jp");
    EXPECT_EQ(server.ShortURLPrefix, "http://tinyurl.com/");
    EXPECT_EQ(server.MakerURL, "http://quorbel.example.jp");
}

TEST_F(QuorbelPrefsTest, ASaveKeepsForeignLinesAndRewritesThePasswords) {
    UseFixture(QStringLiteral("hand-edited.ini"));
    TQuorbelPrefs prefs = Loaded();
    // Saves straight after loading with no edits, so any change in the file comes from the save
    // itself.
    prefs.SaveToIni();
    const QString text = IniText();

    // Comment lines, a foreign section with its own spacing and comment style, and the [Secret]
    // and [Server] sections must all stay as they were, CRLF line ends included.
    for (const char* kept : {
             "; Quorbel settings, edited by hand\r\n[Account]\r\n",
             "; the old plain password wins over PasswordC\r\n",
             "[MyPlugin]\r\n# a foreign tool keeps its own keys here\r\nColour=blue\r\nCount = "
             "3\r\n\r\n",
             "[Secret]\r\nZedadi=1\r\n\r\n[Server]\r\nApiURL=http://127.0.0.1:8080\r\n"
             "MakerURL=http://127.0.0.1:8081\r\n",
         })
        EXPECT_TRUE(text.contains(QString::fromUtf8(kept))) << kept;
    EXPECT_TRUE(text.contains(QStringLiteral("PickupLabel2=猫😺\r\n")));
    // The save must not add a second Zedadi key beside the one it kept.
    EXPECT_EQ(text.count(QStringLiteral("Zedadi")), 1);

    const TIniFile ini(IniPath());
    // The plain passwords are blanked. Each is stored instead under its C key in scrambled form,
    // which unscrambles to the loaded value.
    EXPECT_EQ(ini.ReadString("Account", "Password", "x"), "");
    EXPECT_EQ(UnscramblePassword(ini.ReadString("Account", "PasswordC", {})), "plain-secret");
    EXPECT_EQ(ini.ReadString("Proxy", "ProxyPass", "x"), "");
    EXPECT_EQ(UnscramblePassword(ini.ReadString("Proxy", "ProxyPassC", {})), "proxy-pw");
    // TabSheetMessage is written as 0 although the file had 1, following the load's rule that the
    // message tab is never shown.
    EXPECT_EQ(ini.ReadString("TabDisp", "TabSheetMessage", {}), "0");
    // Colours that have a name are written by name in this casing. Others are written as $
    // followed by eight hex digits.
    EXPECT_EQ(ini.ReadString("UI", "ListReplyToColor", {}), "$00C5EDFC");
    EXPECT_EQ(ini.ReadString("UI", "ListStatusColor", {}), "clRed");
    EXPECT_EQ(ini.ReadString("UI", "ListStatusTextColor", {}), "clWindowText");
    EXPECT_EQ(ini.ReadString("UI", "ListReplyTextColor", {}), "clBlack");

    // Load and save again: nothing moves.
    TQuorbelPrefs again = Loaded();
    // Loading the saved file gives an equal object, and saving that again gives identical bytes,
    // so one save is enough to bring the file into its final form.
    EXPECT_EQ(again, prefs);
    again.SaveToIni();
    EXPECT_EQ(IniText(), text);
}

TEST_F(QuorbelPrefsTest, EveryFieldRoundTripsButTheReadOnlyOnes) {
    WriteBytes(IniPath(), "[Account]\r\nUsername=old\r\n");
    // Group and others may read the file before the save; the end of the test expects mode 0600
    // after it.
    QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::ReadOther);
    TQuorbelPrefs edited = Edited(Prefs());
    // Zedadi and Server are changed, but they are expected back at their defaults because the save
    // leaves them out of the file.
    edited.Zedadi = true;
    edited.Server.ApiURL = QStringLiteral("http://elsewhere");
    edited.SaveToIni();

    TQuorbelPrefs expected = edited;
    expected.Zedadi = false;
    expected.Server = TServerEndpoints();
    EXPECT_EQ(Loaded(), expected);

    const QString text = IniText();
    EXPECT_FALSE(text.contains(QStringLiteral("Zedadi")));
    EXPECT_FALSE(text.contains(QStringLiteral("[Server]")));
    EXPECT_FALSE(text.contains(QStringLiteral("花子=")));
    // It holds the password: the owner alone may read it.
    if (OnPosixSystem()) {
        // Only the nine permission bits of st_mode are compared, so the file type bits do not
        // matter.
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(IniPath()).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

TEST_F(QuorbelPrefsTest, ListFilesAreReadWhenPresentAndAllWrittenOnSave) {
    // Both files use CRLF lines, and one holds an empty entry that the load must keep.
    const QByteArray ngWords = "広告\r\n\r\nスパム😺\r\n";
    const QByteArray favIDs = "taro\r\nhanako\r\n";
    WriteBytes(ListBase() + ".ban", ngWords);
    WriteBytes(ListBase() + ".fav3", favIDs);
    TQuorbelPrefs prefs = Loaded();
    EXPECT_EQ(prefs.NGWords, (QStringList{"広告", "", "スパム😺"}));
    EXPECT_EQ(prefs.FavIDs[3], (QStringList{"taro", "hanako"}));
    // A list whose file does not exist loads as an empty list.
    EXPECT_TRUE(prefs.PickupWords[0].isEmpty());

    // Confirming the preferences writes the lists alone.
    prefs.NGWords.append(QStringLiteral("追加"));
    // SaveLists writes the list files alone; the INI still does not exist afterwards.
    prefs.SaveLists();
    EXPECT_FALSE(QFile::exists(IniPath()));
    EXPECT_EQ(ReadBytes(ListBase() + ".ban"), AsWritten(ngWords + "追加\r\n"));

    prefs.NGWords.removeLast();
    // SaveToIni writes every list as well. Each list that had no file gets an empty one.
    prefs.SaveToIni();
    EXPECT_EQ(ReadBytes(ListBase() + ".ban"), AsWritten(ngWords));
    EXPECT_EQ(ReadBytes(ListBase() + ".fav3"), AsWritten(favIDs));
    // The samples cover the unnumbered name and numbered ones up to 4 in each group.
    for (const char* ext : {".pic", ".pic1", ".pic4", ".fav", ".fav4"}) {
        EXPECT_TRUE(QFile::exists(ListBase() + ext)) << ext;
        EXPECT_TRUE(ReadBytes(ListBase() + ext).isEmpty()) << ext;
    }
}

TEST_F(QuorbelPrefsTest, AZeroByteInAListFileCostsNoEntryAtTheNextSave) {
    // The fixture has a zero byte inside one entry. The read drops that byte and joins the bytes
    // around it, so the list keeps four entries and the next save writes them without it.
    QFile::copy(TestDataPath(QStringLiteral("settings/nul-byte.fav1")), ListBase() + ".fav1");
    TQuorbelPrefs prefs = Loaded();
    EXPECT_EQ(prefs.FavIDs[1], (QStringList{"good1", "good2", "badjunk", "good3"}));
    prefs.SaveToIni();
    EXPECT_EQ(ReadBytes(ListBase() + ".fav1"), AsWritten("good1\r\ngood2\r\nbadjunk\r\ngood3\r\n"));
}

TEST_F(QuorbelPrefsTest, ASaveWhereNothingCanBeWrittenNamesEveryFile) {
    // A regular file stands where the folder should be, so every path under it fails with ENOTDIR.
    WriteBytes(Dir.filePath("plain-file"), "not a folder");
    const QString iniPath = Dir.filePath("plain-file/quorbel.ini");
    TQuorbelPrefs prefs(iniPath, Dir.filePath("plain-file/quorbel"));
    try {
        prefs.SaveToIni();
        ADD_FAILURE() << "no error raised";
    } catch (const TWriteError& error) {
        const QString reason = QStringLiteral(" に書き込めません: ") + SystemReason(ENOTDIR);
        const QStringList lines = error.Lines();
        // The INI is named first and quorbel.fav4 last. The save therefore tries every file after
        // the first failure and reports them in the order it tried them.
        EXPECT_EQ(lines.first(), iniPath + reason);
        EXPECT_EQ(lines.last(), Dir.filePath("plain-file/quorbel.fav4") + reason);
        for (const QString& line : lines)
            EXPECT_TRUE(line.endsWith(reason)) << line.toStdString();
    }
}

// A read-only settings file and folders standing where two list files go:
// every file that cannot be written is named with the system's reason, in
// order, and the others are written all the same.
TEST_F(QuorbelPrefsTest, ASaveNamesEveryFileThatCannotBeWritten) {
    // The INI is made read-only, and folders take the .ban and .fav2 names. The expected errors
    // are EACCES for the INI and EISDIR for those two lists.
    WriteBytes(IniPath(), "[Account]\r\nUsername=taro\r\n");
    ASSERT_TRUE(QFile::setPermissions(IniPath(), QFile::ReadOwner));
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("quorbel.ban")));
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("quorbel.fav2")));
    ASSERT_TRUE(TOrdinaryRights::Own(Dir.path()));
    ASSERT_TRUE(TOrdinaryRights::Own(IniPath()));
    TQuorbelPrefs prefs = Edited(Loaded());
    // A new entry for FavIDs[1] shows through its file that writing went on past the failures.
    prefs.FavIDs[1] = QStringList{QStringLiteral("hanako")};
    try {
        const TOrdinaryRights rights;
        prefs.SaveToIni();
        ADD_FAILURE() << "no error raised";
    } catch (const TWriteError& error) {
        const QString cannot = QStringLiteral(" に書き込めません: ");
        EXPECT_EQ(error.Lines(),
                  (QStringList{IniPath() + cannot + SystemReason(EACCES),
                               ListBase() + ".ban" + cannot + SystemReason(EISDIR),
                               ListBase() + ".fav2" + cannot + SystemReason(EISDIR)}));
    }
    // The read-only INI keeps its bytes, while the .fav1 list was written with its single entry.
    EXPECT_EQ(ReadBytes(IniPath()), QByteArray("[Account]\r\nUsername=taro\r\n"));
    EXPECT_EQ(ReadBytes(ListBase() + ".fav1"), QByteArray("hanako\r\n"));
}

TEST_F(QuorbelPrefsTest, AFailedSaveLeavesTheOldFilesIntact) {
    if (!TFileSizeLimit::Available())
        GTEST_SKIP() << "no file size limit here";
    UseFixture(QStringLiteral("hand-edited.ini"));
    const QByteArray oldIni = ReadBytes(IniPath());
    const QByteArray oldNGWords = "広告\r\nスパム\r\n";
    WriteBytes(ListBase() + ".ban", oldNGWords);
    TQuorbelPrefs prefs = Edited(Loaded());
    // Under the limit both the INI and the lengthened .ban file fail with EFBIG, and they are
    // reported in that order.
    prefs.NGWords.append(QString(40, QLatin1Char('x'))); // too long for the limit
    try {
        const TFileSizeLimit limit;
        prefs.SaveToIni();
        ADD_FAILURE() << "no error raised";
    } catch (const TWriteError& error) {
        const QString cannot = QStringLiteral(" に書き込めません: ") + SystemReason(EFBIG);
        EXPECT_EQ(error.Lines(), (QStringList{IniPath() + cannot, ListBase() + ".ban" + cannot}));
    }
    // Both files keep their old bytes, so a failed save must leave no truncated or partly written
    // file behind.
    EXPECT_EQ(ReadBytes(IniPath()), oldIni);
    EXPECT_EQ(ReadBytes(ListBase() + ".ban"), oldNGWords);
}

TEST_F(QuorbelPrefsTest, OnlyTheNormalStateWritesTheBounds) {
    const TQuorbelPrefs prefs = Prefs();
    TFormPlacement placement;
    // With no INI file the placement object is left at its default.
    prefs.LoadFormPlacement(placement, QStringLiteral("FormMain"));
    EXPECT_EQ(placement, TFormPlacement()); // no file: the window system places it

    const TFormPlacement normal{10, 20, 500, 600, TFormPlacement::Normal};
    // A save in the normal state first stores the reference bounds.
    prefs.SaveFormPlacement(normal, "FormMain");
    for (const int state :
         {TFormPlacement::Minimized, TFormPlacement::Maximized, TFormPlacement::Normal}) {
        // Other bounds, which only the normal state may store.
        const TFormPlacement saved{11, 21, 501, 601, state};
        prefs.SaveFormPlacement(saved, "FormMain");
        TFormPlacement restored;
        // The lower-case section name reads the same entries, so section lookup ignores case.
        prefs.LoadFormPlacement(restored, QStringLiteral("formmain"));
        // A minimized or maximized save changes only WinState and keeps the bounds from the
        // earlier normal save; a normal save replaces the bounds as well.
        TFormPlacement expected = state == TFormPlacement::Normal ? saved : normal;
        expected.WinState = state;
        EXPECT_EQ(restored, expected) << "WinState=" << state;
    }
}

TEST_F(QuorbelPrefsTest, SingleKeyAccessorsWorkOnTheFileAtOnce) {
    UseFixture(QStringLiteral("hand-edited.ini"));
    const QByteArray before = ReadBytes(IniPath());
    const TQuorbelPrefs prefs = Prefs();
    // Each accessor works on the file directly, with no LoadFromIni or SaveToIni, and is callable
    // on a const object.
    prefs.WriteIniInt("Update", "Interval", 90);
    prefs.WriteIniBool("New", "Flag", true);
    prefs.WriteIniString("Tabs", "PickupLabel", "速報");
    // Lower-case section and key names find the values just written.
    EXPECT_EQ(prefs.ReadIniInt("update", "interval", 0), 90);
    EXPECT_TRUE(prefs.ReadIniBool("new", "flag", false));
    EXPECT_EQ(prefs.ReadIniString("Tabs", "PickupLabel", {}), "速報");
    // A foreign section of the fixture is still readable after the single-key writes.
    EXPECT_EQ(prefs.ReadIniString("MyPlugin", "Colour", {}), "blue");
    // Three lines changed or added, no other.
    EXPECT_EQ(IniText().count(QStringLiteral("\r\n")),
              QString::fromUtf8(before).count(QStringLiteral("\r\n")) + 2);
}

} // namespace
