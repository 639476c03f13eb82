/*
 * Tests the pane that shows one status and the main window around it. The rich text field colours
 * mentions and web addresses as links, opens them on a double-click or on Return, and converts
 * emoji to standard ones. The name line, the date label and the icon are covered too. The helpers
 * read back what the widgets draw: LinkRuns collects linked runs from character formats, CharPoint
 * turns a text position into a click point, and FaceAt names the font a glyph is drawn from.
 * DetailPaneTest builds a bare pane whose OpenUrl signals collect in Opened, while
 * DetailWindowTest drives the whole window through the navigation fixture. TIconProxy serves one
 * PNG from a background thread and records the icon requests under a lock.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <httplib.h>

#include "ColourPixels.h"
#include "DetailPane.h"
#include "DrawnLineEdit.h"
#include "EmojiFace.h"
#include "Friends.h"
#include "IconView.h"
#include "NavigationFixture.h"
#include "QuorbelPrefs.h"
#include "RichEditText.h"
#include "ScopedLocale.h"
#include "StatusBarMain.h"
#include "StatusListModel.h"
#include "StatusLists.h"
#include "StatusListView.h"
#include "TestPaths.h"
#include "TextFields.h"
#include "Worker.h"

namespace {

// The default link colour that LinkRuns looks for; a dark palette replaces it with the palette's
// link colour.
const QColor Navy(0x00, 0x00, 0x80);

// The runs of characters drawn as links: in the colour given, underlined.
QStringList LinkRuns(const TRichEditText& edit, const QColor& color = Navy) {
    const QString text = edit.Text();
    QStringList runs;
    QString run;
    // Runs one step past the end so that a run reaching the last character still gets flushed.
    for (int i = 0; i <= text.size(); ++i) {
        QTextCursor at(edit.document());
        // A cursor reports the format of the character before it, so position i+1 gives character
        // i. For "ab", i=0 reads position 1, which is 'a'; on the extra step i=2 the position is
        // clamped to 2 and the run is flushed.
        at.setPosition(std::min(i + 1, int(text.size())));
        const QTextCharFormat format = at.charFormat();
        // Both the underline and the colour must match: a character that is coloured but not
        // underlined, or underlined in another colour, ends the run.
        if (i < text.size() && format.fontUnderline() && format.foreground().color() == color) {
            run += text[i];
        } else if (!run.isEmpty()) {
            runs << run;
            run.clear();
        }
    }
    return runs;
}

// The middle of the character at the 0-based position, in viewport coordinates.
QPoint CharPoint(const TRichEditText& edit, int i) {
    QTextCursor at(edit.document());
    at.setPosition(i);
    // The caret rectangles before and after the character bracket it, so the midpoint of their
    // left edges is its middle; i+1 must still lie within the text.
    const QRect left = edit.cursorRect(at);
    at.setPosition(i + 1);
    const QRect right = edit.cursorRect(at);
    return {(left.left() + right.left()) / 2, left.center().y()};
}

// 12 + 300 = 312 characters, longer than the 256 that a double-click opens.
const QString LongUrl = QStringLiteral("http://a.jp/") + QString(300, u'x');

// One text and the exact runs, in order, that LinkRuns must find in it.
struct TColourCase {
    QString Text;
    QStringList Links;
};

TEST(RichEditTextTest, DrawsMentionsAndWebAddressesAsLinks) {
    // A full-width ＠ and a lone @ start no mention.
    const TColourCase cases[] = {
        // Only the ID of a mention: neither the "@" nor the colon.
        {QStringLiteral("@taro: こんにちは"), {QStringLiteral("taro")}},
        // A comma or full stop after an address belongs to it.
        {QStringLiteral("見て http://a.jp/x, http://b.jp/y. あ"),
         {QStringLiteral("http://a.jp/x,"), QStringLiteral("http://b.jp/y.")}},
        {QStringLiteral("＠taro と @ だけ"), {}},
        {QStringLiteral("mail @"), {}},
        {QStringLiteral("ah"), {}},
        // Longer than the 256 characters a double-click opens: coloured whole.
        {LongUrl, {LongUrl}},
    };
    TRichEditText edit;
    for (const TColourCase& c : cases) {
        edit.SetText(c.Text);
        EXPECT_EQ(c.Links, LinkRuns(edit)) << c.Text.toStdString();
        // Setting a text leaves the caret at the start with nothing selected.
        EXPECT_EQ(0, edit.textCursor().position());
        EXPECT_FALSE(edit.textCursor().hasSelection());
    }
    // A new text starts plain again.
    edit.SetText(QStringLiteral("@taro"));
    edit.SetText(QStringLiteral("plain"));
    EXPECT_TRUE(LinkRuns(edit).isEmpty());
}

// Each line of a status is a line of the pane, whichever line end it has; a
// separator breaks the line too; other control characters are not drawn.
TEST(RichEditTextTest, EachLineOfTheTextIsALineOfItsOwn) {
    TRichEditText edit;
    for (const QString& text :
         {QStringLiteral("一行目\r\n二行目\r\n三行目"), QStringLiteral("一行目\n二行目\r三行目"),
          QStringLiteral("一行目\u2029二行目\n\x07三行目")}) {
        SCOPED_TRACE(text.toStdString());
        edit.SetText(text);
        // The three texts cover CRLF, a mix of LF and CR, and U+2029 followed by a bell character.
        // Each one yields three blocks, and the bell never reaches the plain text.
        EXPECT_EQ(3, edit.document()->blockCount());
        EXPECT_EQ(QStringLiteral("一行目\n二行目\n三行目"), edit.document()->toPlainText());
    }
}

// The family of the face the character at position is drawn from.
QString FaceAt(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    // Asking for the bounding rectangle forces the block to be laid out; without it block.layout()
    // has no glyph runs yet.
    document.documentLayout()->blockBoundingRect(block); // lays the block out
    // Reads the glyph run of the one character, at its offset within the block; with no run the
    // family is empty.
    const QList<QGlyphRun> runs = block.layout()->glyphRuns(position - block.position(), 1);
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

// A text face that carries ☀ and ❤ in outline would win over the fallback.
TEST(RichEditTextTest, DrawsEmojiFromTheColourFace) {
    const QString emojiFace = ColorEmojiFamily();
    // When no colour emoji font is found there is nothing to compare against, so the test is
    // skipped.
    if (emojiFace.isEmpty())
        GTEST_SKIP() << "no colour emoji face installed";
    TRichEditText edit;
    edit.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    edit.resize(400, 100);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    // DoCoMo's sun, drawn as the standard one; a mention keeps its link.
    edit.SetText(QStringLiteral("晴れ\uE63E ❤ @taro 😊 ok"));
    const QString drawn = edit.Text();
    // Text() returns what is drawn, so the private-use U+E63E already shows as the standard ☀.
    ASSERT_EQ(QStringLiteral("晴れ☀ ❤ @taro 😊 ok"), drawn);
    for (const QString& emoji : {QStringLiteral("☀"), QStringLiteral("❤"), QStringLiteral("😊")})
        EXPECT_EQ(emojiFace, FaceAt(*edit.document(), int(drawn.indexOf(emoji))))
            << emoji.toStdString();
    // A plain Latin letter must come from another face; otherwise a field drawn entirely in the
    // emoji face would pass.
    EXPECT_NE(emojiFace, FaceAt(*edit.document(), int(drawn.indexOf(u'o'))));
    EXPECT_EQ(QStringList{QStringLiteral("taro")}, LinkRuns(edit));
}

// The name line draws its emoji in colour too, whole or cut short.
TEST(DrawnLineEditTest, DrawsEmojiFromTheColourFace) {
    if (ColorEmojiFamily().isEmpty())
        GTEST_SKIP() << "no colour emoji face installed";
    // At 300 pixels the name fits whole; at 70 it is cut short.
    for (const int width : {300, 70}) {
        SCOPED_TRACE(width);
        TDrawnLineEdit edit;
        edit.setReadOnly(true);
        edit.setFocusPolicy(Qt::NoFocus); // with the focus the line edit draws itself
        edit.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        edit.setText(QStringLiteral("\u2600さくら / sakura88"));
        edit.resize(width, 30);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        // Coloured pixels in the grab show that the emoji was painted from the colour face and not
        // as an outline.
        EXPECT_TRUE(HasColourPixels(edit.grab().toImage()));
    }
}

TEST(RichEditTextTest, NavyGivesWayToThePalettesLinkColourOnADarkBackground) {
    TRichEditText edit;
    edit.SetText(QStringLiteral("@taro http://a.jp/"));
    const QStringList links{QStringLiteral("taro"), QStringLiteral("http://a.jp/")};
    EXPECT_EQ(links, LinkRuns(edit));
    QPalette dark = edit.palette();
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x80, 0xC0, 0xFF));
    edit.setPalette(dark);
    // After the palette change the same runs are found, now in the palette's link colour.
    EXPECT_EQ(links, LinkRuns(edit, dark.color(QPalette::Link)));
}

class DetailPaneTest : public testing::Test {
protected:
    void SetUp() override {
        // The base of user pages: a mention of hanako opens this address followed by /user/hanako.
        Prefs.Server.WebURL = QStringLiteral("http://wassr.example");
        Pane.resize(700, 120);
        Pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Pane));
        // Every OpenUrl is appended, so the tests compare the whole list and catch both a second
        // open and a missing one.
        QObject::connect(&Pane, &TDetailPane::OpenUrl,
                         [this](const QString& url) { Opened << url; });
    }
    template <typename T>
    T* Control(const char* name) {
        // The child is looked up by object name; Text() dereferences the result, so a child with
        // that name must exist.
        return Pane.findChild<T*>(QLatin1String(name));
    }
    TRichEditText& Text() { return *Control<TRichEditText>("RichEditText"); }
    // A row with no item pointer, the user ID taro and the given text.
    void Show(const QString& text) { Pane.ShowRow({nullptr, QStringLiteral("taro"), text}); }

    // Pane is constructed from Prefs, so Prefs is declared first; members are initialised in
    // declaration order.
    TQuorbelPrefs Prefs{QStringLiteral("unused.ini"), QStringLiteral("unused")};
    TDetailPane Pane{Prefs};
    QStringList Opened;
};

struct TOpenCase {
    QString Text;
    int At; // 0-based position of the character double-clicked
    QString Opened;
    int Caret; // where the caret stays afterwards: where the selection began
};

TEST_F(DetailPaneTest, ADoubleClickOnALinkOpensItsPage) {
    const QString reply = QStringLiteral("@hanako: おはよう http://example.jp/a, b");
    const QString userPage = QStringLiteral("http://wassr.example/user/hanako");
    const TOpenCase cases[] = {
        {reply, 0, userPage, 1}, // on the "@"
        {reply, 4, userPage, 1},
        {reply, 7, {}, 7},                                       // the colon
        {reply, 10, {}, 9},                                      // in the word おはよう
        {reply, 35, {}, 35},                                     // a plain word
        {reply, 33, QStringLiteral("http://example.jp/a,"), 14}, // the comma
        {LongUrl, 10, LongUrl.left(256), 0},
    };
    for (const TOpenCase& c : cases) {
        Show(c.Text);
        Opened.clear();
        // Double-clicks the middle of the character, in viewport coordinates.
        DoubleClick(Text().viewport(), CharPoint(Text(), c.At));
        const std::string where =
            (c.Text.left(20) + QStringLiteral(" at %1").arg(c.At)).toStdString();
        // An empty expected address means nothing may be opened at all.
        EXPECT_EQ(c.Opened.isEmpty() ? QStringList() : QStringList{c.Opened}, Opened) << where;
        // Whatever the double-click met, nothing stays selected.
        EXPECT_EQ(c.Caret, Text().textCursor().position()) << where;
        EXPECT_FALSE(Text().textCursor().hasSelection()) << where;
    }
}

TEST_F(DetailPaneTest, ASingleClickOrTheRightButtonOpensNothing) {
    Show(QStringLiteral("見て http://example.jp/ と @taro"));
    // Position 5 lies inside the address, which spans 3–20, and 25 lies inside the mention taro,
    // which spans 25–28.
    for (const int at : {5, 25}) {
        QTest::mouseClick(Text().viewport(), Qt::LeftButton, {}, CharPoint(Text(), at));
        QTest::mouseDClick(Text().viewport(), Qt::RightButton, {}, CharPoint(Text(), at));
    }
    EXPECT_TRUE(Opened.isEmpty()) << Opened.join(' ').toStdString();
}

TEST_F(DetailPaneTest, ThePointerIsAHandOverLinksOnly) {
    Show(QStringLiteral("見て http://example.jp/ と @taro です"));
    QWidget* viewport = Text().viewport();
    // The shape before any hover is the one expected off links.
    const Qt::CursorShape text = viewport->cursor().shape();
    ASSERT_NE(Qt::PointingHandCursor, text);
    // Character 20 is the address's closing slash, 23 is the space before @, 24 is the @ itself,
    // which turns the pointer to a hand just as a double-click on it opens the page, and 30 is で.
    const struct {
        int At;
        bool Hand;
    } moves[] = {{0, false}, {5, true},  {20, true}, {23, false},
                 {25, true}, {24, true}, {30, false}};
    for (const auto& move : moves) {
        QTest::mouseMove(viewport, CharPoint(Text(), move.At));
        EXPECT_EQ(move.Hand ? Qt::PointingHandCursor : text, viewport->cursor().shape())
            << "at " << move.At;
    }
}

TEST_F(DetailPaneTest, ShowsTheAuthorTheLocalDateAndTheText) {
    // 2009-05-01 12:00:00 and midnight of the same day.
    const TDateTime noon = QDate(1899, 12, 30).daysTo(QDate(2009, 5, 1)) + 0.5;
    TQuorbelItem item{
        .Date = noon, .UserID = QStringLiteral("taro"), .ScreenName = QStringLiteral("太郎")};
    const TListRow row{&item, QStringLiteral("taro"), QStringLiteral("こんにちは @hanako")};
    auto* name = Control<QLineEdit>("EditName");
    auto* date = Control<QLabel>("LabelDateTime");

    Pane.ShowRow(row);
    // The name line shows the screen name, a slash and the user ID; without a screen name it shows
    // the user ID alone.
    EXPECT_EQ(QStringLiteral("太郎 / taro"), name->text());
    EXPECT_EQ(QStringLiteral("2009/05/01 12:00:00"), date->text());
    EXPECT_EQ(QStringLiteral("こんにちは @hanako"), Text().toPlainText());
    EXPECT_EQ(QStringList{QStringLiteral("hanako")}, LinkRuns(Text()));

    item.ScreenName.clear();
    // floor drops the time, and the date alone is shown.
    item.Date = std::floor(noon);
    Pane.ShowRow(row);
    EXPECT_EQ(QStringLiteral("taro"), name->text());
    EXPECT_EQ(QStringLiteral("2009/05/01"), date->text());
    EXPECT_FALSE(date->isHidden());
    {
        // The date follows the current locale's short format, and the US form puts the time after
        // the date with AM or PM.
        const TScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        item.Date = noon;
        Pane.ShowRow(row);
        EXPECT_EQ(QStringLiteral("5/1/09 12:00:00 PM"), date->text());
    }

    // A time no calendar shows hides the date; the blank pane leaves it hidden.
    item.Date = std::numeric_limits<double>::quiet_NaN();
    Pane.ShowRow(row);
    EXPECT_TRUE(date->isHidden());
    // Clear empties every field and leaves the date hidden.
    Pane.Clear();
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(date->text().isEmpty());
    EXPECT_TRUE(Text().toPlainText().isEmpty());
    EXPECT_TRUE(date->isHidden());
}

// Whether the line is laid out in stored order, left to right: no position is
// drawn left of the one before it.
bool DrawnInStoredOrder(const QString& text, const QFont& font) {
    // A layout with no width set keeps the whole text on one line.
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (int i = 0; i < text.size(); ++i) {
        // If the caret after character i lies left of the caret before it, that character was
        // reordered.
        if (line.cursorToX(i + 1) < line.cursorToX(i))
            return false;
    }
    return true;
}

TEST_F(DetailPaneTest, BidiControlsFromTheServerReorderNothing) {
    // Not "ufoops / live" and "bidi exe.png".
    TQuorbelItem item{.UserID = QStringLiteral("spoofu"),
                      .ScreenName = QStringLiteral("\u202Eevil")};
    const QString stored = QStringLiteral("bidi \u202Egnp.exe\u202C");
    Pane.ShowRow({&item, QStringLiteral("spoofu"), stored});
    auto* name = Control<QLineEdit>("EditName");
    // The override control is dropped from the name as shown.
    EXPECT_EQ(name->text(), QStringLiteral("evil / spoofu"));
    EXPECT_TRUE(DrawnInStoredOrder(name->text(), name->font()));
    EXPECT_EQ(Text().toPlainText(), QStringLiteral("bidi gnp.exe"));
    EXPECT_TRUE(DrawnInStoredOrder(Text().toPlainText(), Text().font()));

    // Copying, by the window's command or by the field's own key, gives what is stored.
    QClipboard* clipboard = QGuiApplication::clipboard();
    Text().selectAll();
    Text().copy();
    // Copying the field's selection gives the stored text with its controls.
    EXPECT_EQ(clipboard->text(), stored);
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C in the name line copies the stored name, control included.
    EXPECT_EQ(clipboard->text(), QStringLiteral("\u202Eevil / spoofu"));
    name->setSelection(0, 4);
    // The four shown characters "evil" map back to five stored ones, the control among them.
    EXPECT_EQ(SelectedText(name), QStringLiteral("\u202Eevil"));
}

TEST_F(DetailPaneTest, LinksLandOnTheirCharactersWhenEmojiAreDrawnWider) {
    // The flag is drawn in four code units for one stored, the keycap "1⃣"
    // in two; the keycap's digit is not part of the mention stored before it.
    Show(QStringLiteral("\uE50B@ab\uE6E2 http://a.jp/\uE63E"));
    EXPECT_EQ(Text().toPlainText(), QStringLiteral("🇯🇵@ab1⃣ http://a.jp/☀"));
    EXPECT_EQ(LinkRuns(Text()),
              (QStringList{QStringLiteral("ab"), QStringLiteral("http://a.jp/")}));

    DoubleClick(Text().viewport(), CharPoint(Text(), 6)); // "b"
    EXPECT_EQ(Opened, QStringList{QStringLiteral("http://wassr.example/user/ab")});
    // The caret returns to where the double-click's selection began: the a of ab, at 5.
    EXPECT_EQ(Text().textCursor().position(), 5);
    Opened.clear();
    DoubleClick(Text().viewport(), CharPoint(Text(), 14)); // inside the address
    EXPECT_EQ(Opened, QStringList{QStringLiteral("http://a.jp/")});
    EXPECT_EQ(Text().textCursor().position(), 10);

    // A selection copies the characters it shows, with standard emoji.
    QTextCursor selection(Text().document());
    selection.setPosition(4);
    selection.setPosition(9, QTextCursor::KeepAnchor);
    Text().setTextCursor(selection);
    // The drawn positions 4 up to 9 cover the @, the mention and the whole keycap.
    EXPECT_EQ(SelectedText(&Text()), QStringLiteral("@ab1⃣"));
}

TEST_F(DetailPaneTest, ALongNameShowsItsStart) {
    TQuorbelItem item{.UserID = QStringLiteral("kumagoro"),
                      .ScreenName = QStringLiteral("くまごろうのながいながいなまえ")};
    Pane.resize(300, 120);
    Pane.ShowRow({&item, QStringLiteral("kumagoro"), QStringLiteral("やあ")});
    auto* name = Control<QLineEdit>("EditName");
    // A repaint makes the field settle its scroll before the position is read.
    name->repaint();
    // A precondition: the name must be wider than the field, or there would be nothing to cut.
    ASSERT_GT(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    // The character at the left edge is the first one.
    EXPECT_EQ(name->cursorPositionAt(QPoint(3, name->height() / 2)), 0);
}

TEST(UrlOpenerTest, HandsOnlyWebAddressesToTheBrowser) {
    QStringList opened;
    TRecordingOpener opener(opened);
    for (const char* url :
         {"http://wassr.example/user/taro", "HTTPS://a.jp/x,", "file:///etc/passwd",
          "javascript:alert(1)", "mailto:a@b.jp", "http://"})
        opener.Open(QString::fromLatin1(url));
    EXPECT_EQ((QStringList{"http://wassr.example/user/taro", "https://a.jp/x,"}), opened);
}

class DetailWindowTest : public TNavigationFixture {};

// The program's path as the test found it, put back at the end.
class TScopedPath final {
public:
    // PATH is saved here and restored in the destructor, so it comes back even when an assertion
    // leaves the scope early.
    explicit TScopedPath(const QString& path) : Saved(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(path));
    }
    ~TScopedPath() { qputenv("PATH", Saved); }

private:
    QByteArray Saved;
};

TEST_F(DetailWindowTest, ALinkNoBrowserCanOpenIsNamedInTheStatusBar) {
    OpenWithRows();
    // A real opener instead of the fixture's recording one, so launching a browser is actually
    // attempted.
    Main().SetUrlOpener(std::make_unique<TUrlOpener>());
    auto* text = Main().findChild<TRichEditText*>(QStringLiteral("RichEditText"));
    auto* bar = Main().findChild<TStatusBarMain*>();
    const QString failed =
        QStringLiteral("「http://example.jp/a,」を開けませんでした。ブラウザを起動できません");
    // No opener on the path at all, and the desktop's own opener finding no
    // browser on a path that holds nothing else.
    QTemporaryDir empty;
    QTemporaryDir onlyOpener;
    // xdg-open is linked into a directory of its own, so on that PATH it finds no browser.
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/xdg-open"), onlyOpener.filePath("xdg-open")));
    for (const QTemporaryDir* dir : {&empty, &onlyOpener}) {
        SCOPED_TRACE(dir == &empty ? "no opener" : "no browser");
        const TScopedPath path(dir->path());
        // Clearing the status first makes the wait below see this pass's message, not the one left
        // by the previous pass.
        Main().ShowStatus({});
        DoubleClick(text->viewport(), CharPoint(*text, 20));
        // Opening happens asynchronously, so the status bar is polled for up to ten seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->PanelText(0) == failed; }, 10000))
            << bar->PanelText(0).toStdString();
    }
}

TEST_F(DetailWindowTest, TheWindowOpensAMentionOnTheServicesUserPage) {
    OpenWithRows();
    auto* text = Main().findChild<TRichEditText*>(QStringLiteral("RichEditText"));
    ASSERT_EQ(QStringLiteral("@hanako: おはよう http://example.jp/a, b"), text->toPlainText());
    // Position 2 is inside hanako.
    DoubleClick(text->viewport(), CharPoint(*text, 2));
    EXPECT_EQ(QStringList{QStringLiteral("http://wassr.example/user/hanako")}, Opened);
}

TEST_F(DetailWindowTest, TheKeyboardSelectsInTheTextAndOpensItsLinks) {
    OpenWithRows();
    auto* text = Main().findChild<TRichEditText*>(QStringLiteral("RichEditText"));
    ASSERT_EQ(QStringLiteral("@hanako: おはよう http://example.jp/a, b"), text->toPlainText());
    text->setFocus(Qt::TabFocusReason);
    // Shift+End selects from the caret to the end, which here is the whole text.
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(text->toPlainText(), text->textCursor().selectedText());

    // Home clears the selection and moves the caret back to the start, so the first Tab reaches
    // the first link.
    QTest::keyClick(text, Qt::Key_Home);
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Selected;
        const char* Opened;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "hanako", "http://wassr.example/user/hanako"},
        {Qt::Key_Tab, Qt::NoModifier, "http://example.jp/a,", "http://example.jp/a,"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "hanako", "http://wassr.example/user/hanako"},
    };
    // Each Tab or Backtab must keep the focus in the text and select a link, and Return then opens
    // what is selected.
    for (const auto& step : steps) {
        QTest::keyClick(text, step.Key, step.Modifiers);
        ASSERT_EQ(text, QApplication::focusWidget()) << step.Selected;
        EXPECT_EQ(QLatin1String(step.Selected), text->textCursor().selectedText());
        Opened.clear();
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_EQ(QStringList{QLatin1String(step.Opened)}, Opened) << step.Selected;
    }
    // Past the last link Tab leaves the text.
    QTest::keyClick(text, Qt::Key_Tab);
    // From the mention that Backtab left selected, the first Tab reaches the address and the
    // second leaves the text.
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_NE(text, QApplication::focusWidget());
}

TEST_F(DetailWindowTest, EmptyTabsAndClicksBelowTheRowsBlankThePane) {
    OpenWithRows();
    EXPECT_EQ(QStringLiteral("太郎 / taro"), Shown("EditName"));
    // The reply tab holds nothing.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    EXPECT_TRUE(Shown("EditName").isEmpty());
    EXPECT_TRUE(Shown("RichEditText").isEmpty());
    // Back on the timeline its selected row shows again.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
    EXPECT_EQ(QStringLiteral("太郎 / taro"), Shown("EditName"));

    TStatusListView* list = Timeline();
    const QRect last = list->visualRect(list->model()->index(list->RowCount() - 1, 1));
    // A precondition: there must be empty space below the last row for the click to land in.
    ASSERT_LT(last.bottom() + 5, list->viewport()->height());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, last.bottom() + 5));
    // A click below the rows leaves no row selected and blanks the pane.
    EXPECT_EQ(-1, list->SelectedIndex());
    EXPECT_TRUE(Shown("EditName").isEmpty());
    EXPECT_TRUE(Shown("RichEditText").isEmpty());
}

TEST_F(DetailWindowTest, TheUnreadManagerTakesTheNewMarkOfTheRowShown) {
    for (const bool manager : {false, true}) {
        // Each pass runs first without the unread manager and then with it.
        OpenWithRows(QStringLiteral("[Update]\nEnableUnreadManager=%1\n").arg(manager));
        // News is marked from the fetch after the one that followed the first load.
        Main().MergeStatuses(TFriends(), KindTimeline);
        Merge(QStringLiteral("ui/navigation_news.json"));
        const TStatusListModel& rows = *Timeline()->Model();
        ASSERT_EQ(StateNew, rows.Row(0).StateIndex);
        ASSERT_EQ(StateNew, rows.Row(1).StateIndex);

        // A double-click on row 1 shows it in the pane.
        DoubleClick(Timeline()->viewport(), Timeline()->visualRect(rows.index(1, 1)).center());
        EXPECT_EQ(QStringLiteral("その次"), Shown("RichEditText"));
        EXPECT_EQ(manager ? StateNone : StateNew, rows.Row(1).StateIndex) << manager;
        EXPECT_EQ(StateNew, rows.Row(0).StateIndex) << "a row never shown keeps its mark";

        // Deselected without another selection, the row stays in the pane.
        QTest::mouseClick(Timeline()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          Timeline()->visualRect(rows.index(1, 1)).center());
        EXPECT_EQ(-1, Timeline()->SelectedIndex());
        EXPECT_EQ(QStringLiteral("その次"), Shown("RichEditText"));
        // Tearing down ends this pass's window, so the next pass opens a fresh one with its own
        // settings.
        TearDown();
    }
}

// A proxy on loopback that answers every request with the same picture and
// remembers the icon requests.
class TIconProxy final {
public:
    TIconProxy() {
        QFile file(TestDataPath(QStringLiteral("service/icon48.png")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string png = file.readAll().toStdString();
        // Every path gets the same PNG; the handler runs on the server thread, so Seen is reached
        // only under Lock.
        Server.Get(".*", [this, png](const httplib::Request& request, httplib::Response& response) {
            // A request sent to a proxy carries the full address as its target, so the host name
            // shows in it.
            if (request.target.find("icons.invalid") != std::string::npos) {
                const std::lock_guard guard(Lock);
                Seen << QString::fromStdString(request.target);
            }
            response.set_content(png, "image/png");
        });
        // The system picks the port, and binding before listening makes the port known before the
        // thread starts.
        FPort = Server.bind_to_any_port("127.0.0.1");
        Thread = std::thread([this] { Server.listen_after_bind(); });
        // Waits until the server is listening, so the first request is not refused.
        while (!Server.is_running())
            std::this_thread::yield();
    }
    // listen_after_bind blocks until stop is called, so stop must come before join.
    ~TIconProxy() {
        Server.stop();
        Thread.join();
    }
    int Port() const { return FPort; }
    // Returns a copy taken under the lock.
    QStringList Targets() {
        const std::lock_guard guard(Lock);
        return Seen;
    }

private:
    httplib::Server Server;
    std::thread Thread;
    int FPort = 0;
    std::mutex Lock;
    QStringList Seen;
};

TEST_F(DetailWindowTest, TheIconArrivesThroughTheProxyAndStaysAtHand) {
    TIconProxy proxy;
    // The host .invalid never resolves, so the picture can only arrive through this loopback
    // proxy.
    OpenWithRows(QStringLiteral("[Proxy]\nUseProxy=1\nProxyServer=127.0.0.1\nProxyPort=%1\n")
                     .arg(proxy.Port()));
    auto* icon = Main().findChild<TIconView*>(QStringLiteral("WebBrowserIcon"));
    ASSERT_TRUE(QTest::qWaitFor([icon] { return !icon->Picture().isNull(); }, 10000));
    EXPECT_EQ(QSizeF(64, 64), icon->Picture().deviceIndependentSize());
    // One picture pixel per device pixel: 64x64 on a plain screen, 128x128 on
    // one scaled twice (the ScaledScreenIcon run).
    EXPECT_EQ(QSize(64, 64) * icon->devicePixelRatioF(), icon->Picture().size());
    // A single request: showing the picture did not fetch it twice.
    EXPECT_EQ(QStringList{QStringLiteral("http://icons.invalid/taro.png")}, proxy.Targets());

    // A status without an icon address shows no picture, nor does the blank pane.
    Timeline()->SelectRow(1);
    EXPECT_TRUE(icon->Picture().isNull());
    Timeline()->SelectRow(0);
    EXPECT_FALSE(icon->Picture().isNull());
    // The empty reply tab blanks the pane and its picture.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    EXPECT_TRUE(icon->Picture().isNull());
    // Back to taro: the picture is at hand without another request.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
    Timeline()->SelectRow(0);
    EXPECT_FALSE(icon->Picture().isNull());
    // Still one request: the picture came from what was already at hand.
    EXPECT_EQ(1, proxy.Targets().size());
}

TEST_F(DetailWindowTest, ALongNameEndsInAnEllipsisBeforeTheDate) {
    OpenWithRows();
    TQuorbelItem item{.Date = QDate(1899, 12, 30).daysTo(QDate(2009, 5, 1)) + 0.5,
                      .UserID = QStringLiteral("ramen_taro"),
                      .ScreenName = QStringLiteral("ラーメン太郎")};
    auto* name = Main().findChild<TDrawnLineEdit*>(QStringLiteral("EditName"));
    auto* date = Main().findChild<QLabel*>(QStringLiteral("LabelDateTime"));
    // The default width, then the smallest.
    for (const int width : {370, 1}) {
        Main().resize(width, Main().height());
        // Settle lets the resize and the layout finish before the name is shown and measured.
        Settle();
        Main().findChild<TDetailPane*>()->ShowRow({&item, item.UserID, QStringLiteral("やあ")});
        Settle();
        SCOPED_TRACE(Main().width());
        EXPECT_EQ(QStringLiteral("ラーメン太郎 / ramen_taro"), name->text());
        const QString shown = name->ElidedText();
        // At either width the name is cut and ends in an ellipsis.
        EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
        if (width == 370) {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("ラーメン"))) << shown.toStdString();
        }
        EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), name->width());
        // The name's right edge stays at least five pixels left of the date.
        EXPECT_LE(name->geometry().right() + 4, date->geometry().left() - 1);
        EXPECT_EQ(QStringLiteral("2009/05/01 12:00:00"), date->text());
        // The date never shrinks below its size hint, so it stays whole.
        EXPECT_GE(date->width(), date->sizeHint().width());
    }
}

TEST_F(DetailWindowTest, TheStoredPaneHeightIsAppliedDownTo56) {
    for (const char* icon : {"1", "0"}) {
        SCOPED_TRACE(icon);
        // StatusDiaplayHeight is the key as the settings file spells it; each pass runs with the
        // icon panel shown and then hidden.
        OpenWithRows(QStringLiteral("[Windows]\nStatusDiaplayHeight=60\n[Update]\nVisibleIcon=%1\n")
                         .arg(QLatin1String(icon)));
        auto* pane = Main().findChild<TDetailPane*>();
        EXPECT_EQ(60, pane->height());
        auto* splitter = Main().findChild<QSplitter*>(QStringLiteral("SplitterMain"));
        // Asks the splitter for sizes 0 and 1000; the pane ends at 56 and goes no lower.
        splitter->setSizes({0, 1000});
        Settle();
        EXPECT_EQ(56, pane->height());
        TearDown();
    }
}

TEST_F(DetailWindowTest, NoIconIsFetchedWhenIconsAreOff) {
    OpenWithRows(QStringLiteral("[Update]\nVisibleIcon=0\n"));
    EXPECT_TRUE(Main().findChild<QWidget*>(QStringLiteral("PanelIcon"))->isHidden());
    // An empty address shows that no load was even begun.
    EXPECT_TRUE(Main().findChild<TIconView*>(QStringLiteral("WebBrowserIcon"))->Url().isEmpty());
}

TEST(IconViewTest, FetchesOnlyWebAddresses) {
    const TQuorbelPrefs prefs(QStringLiteral("unused.ini"), QStringLiteral("unused"));
    TIconView icon(prefs);
    // file, ftp and data addresses, none of them http or https.
    for (const char* url :
         {"file:///etc/hostname", "ftp://127.0.0.1/x.png", "data:image/png;base64,AA"})
        icon.Load(QString::fromLatin1(url));
    // No worker thread was started or is still running, so none of these addresses was fetched.
    EXPECT_EQ(0, LiveWorkerCount());
    EXPECT_TRUE(icon.Picture().isNull());
}

} // namespace
