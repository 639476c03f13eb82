/*
 * Tests of the status composer in the main window, driven through its fixture by typing into the
 * edit line, pressing keys and clicking, then reading the counter, update button, reply check box
 * and status panel. Posts go to the fixture's server, whose recorded requests are read back to
 * check the form body; faults can be set on it through an admin call before a send. Each test
 * first opens the window, sometimes with settings text in sections and keys. It then acts and
 * waits for the panel caption that reports how the post ended.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "ComposeFixture.h"
#include "Composer.h"
#include "Names.h"
#include "StatusListModel.h"

namespace {

// Captions shown in panel 0 while posting, after success, after a server error and after an error
// read as the API limit; tests wait on them to know that a post has finished.
const QString Sending = QStringLiteral("ステータス送信中...");
const QString Sent = QStringLiteral("ステータス送信終了");
const QString SendError = QStringLiteral("ステータス送信エラー");
const QString SendLimit = QStringLiteral("ステータス送信エラー(API制限)");
const QString ReplyCaption = QStringLiteral("発言へのレス");

// The name a screen reader announces for the widget, taken from its accessible interface.
QString Spoken(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class ComposerTest : public TComposeFixture {
protected:
    // Each accessor finds its widget in the main window by object name, so a renamed widget yields
    // null.
    QLabel* Counter() const {
        return Main().findChild<QLabel*>(QStringLiteral("LabelStatusLength"));
    }
    QPushButton* ButtonUpdate() const {
        return Main().findChild<QPushButton*>(QStringLiteral("ButtonUpdate"));
    }
    QCheckBox* CheckBoxRes() const {
        return Main().findChild<QCheckBox*>(QStringLiteral("CheckBoxRes"));
    }
    // Counts every recorded request to the update path, failed ones included.
    qsizetype PostCount() const { return RequestsTo(QStringLiteral("/statuses/update")).size(); }
    QByteArray LastPostBody() const {
        const QJsonArray posts = RequestsTo(QStringLiteral("/statuses/update"));
        // An empty array gives an empty body, so comparisons fail plainly instead of reading past
        // the end.
        return posts.isEmpty() ? QByteArray()
                               : posts.last()[QStringLiteral("body")].toString().toUtf8();
    }
    // Types the text, presses Enter and waits for the outcome.
    bool Send(const QString& text, const QString& outcome = Sent) {
        EditStatus()->setFocus();
        Type(EditStatus(), text);
        QTest::keyClick(EditStatus(), Qt::Key_Return);
        // Returns false if the panel never shows the outcome. The default expects success; failing
        // sends pass SendError or SendLimit.
        return WaitForPanel(outcome);
    }
    // The status as the service decodes the form field.
    static QString DecodedStatus(QByteArray body) {
        const qsizetype end = body.indexOf('&');
        // Assumes the body starts with "status=" and the field ends at the first '&'. For example,
        // "status=abc+*Qb*&source=…" has '&' at index 15, so this takes 8 bytes, "abc+*Qb*".
        QByteArray value = body.mid(7, end - 7); // after "status="
        // '+' is turned into a space before percent-decoding, so a plus that was sent as %2B comes
        // out as a plus.
        value.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    }
};

TEST_F(ComposerTest, CounterTurnsRedBeepsAndStopsSendingFrom141) {
    OpenWindow();
    QLineEdit* edit = EditStatus();
    edit->setFocus();
    // 139 Latin letters plus one kana make exactly 140, the longest text that can still be sent.
    Type(edit, QString(139, u'a') + QStringLiteral("あ"));
    // Captured at 140 so the test can check that the colour comes back once the text shrinks.
    const QColor normal = Counter()->palette().color(QPalette::WindowText);

    EXPECT_EQ(QStringLiteral("140"), Counter()->text());
    EXPECT_EQ(QStringLiteral("文字数 140"), Spoken(Counter()));
    EXPECT_TRUE(ButtonUpdate()->isEnabled());
    EXPECT_EQ(0, Beeps);

    Type(edit, QStringLiteral("b"));
    EXPECT_EQ(QStringLiteral("141"), Counter()->text());
    EXPECT_EQ(QColor(255, 0, 0), Counter()->palette().color(QPalette::WindowText));
    EXPECT_EQ(QStringLiteral("文字数 141、長すぎて送れません"), Spoken(Counter()));
    EXPECT_FALSE(ButtonUpdate()->isEnabled());
    EXPECT_EQ(1, Beeps);
    // Enter is swallowed and sends nothing.
    QTest::keyClick(edit, Qt::Key_Return);
    Type(edit, QStringLiteral("c"));
    // Beeps go 'b' to 141 (1), 'c' to 142 (2), the first Backspace to 141 (3); the second
    // Backspace reaches 140 and is silent, hence 3 at the end.
    EXPECT_EQ(2, Beeps) << "every change of a text that is too long beeps";
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);

    EXPECT_EQ(QStringLiteral("140"), Counter()->text());
    EXPECT_EQ(normal, Counter()->palette().color(QPalette::WindowText));
    EXPECT_TRUE(ButtonUpdate()->isEnabled());
    EXPECT_EQ(3, Beeps);
    EXPECT_EQ(0, PostCount());
    EXPECT_EQ(140, edit->text().size());
}

// On an empty edit, both Enter and the button start a friends timeline fetch instead of a post.
// Each is waited to idle, so the count rises by exactly two.
TEST_F(ComposerTest, EmptyEditRefreshesTheTimelineInsteadOfPosting) {
    OpenWindow();
    const qsizetype fetches = RequestsTo(QStringLiteral("/statuses/friends_timeline")).size();
    EditStatus()->setFocus();
    QTest::keyClick(EditStatus(), Qt::Key_Return);
    EXPECT_EQ(QStringLiteral("フレンド・タイムライン取得中..."), Panel(0));
    ASSERT_TRUE(WaitUntilIdle());
    QTest::mouseClick(ButtonUpdate(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntilIdle());

    EXPECT_EQ(fetches + 2, RequestsTo(QStringLiteral("/statuses/friends_timeline")).size());
    EXPECT_EQ(0, PostCount());
}

// One send: whether Japanese spacing is on, what is typed, and the status field the server should
// decode.
struct TPostCase {
    bool Japanize;
    QString Typed;
    QString OnTheWire; // the status field, decoded
};

// Cases show the rules. With Japanize on, a space is put at each change between Latin and kana and
// around the whole text. The "*Qb*" mark is appended after a space, except when the text ends in
// "<3". The history keeps the typed text, not the text sent.
TEST_F(ComposerTest, PostsTheTextWithSpacingSignAndHeartRule) {
    OpenWindow();
    // The form field as the service receives it.
    ASSERT_TRUE(Send(QStringLiteral("abc")));
    EXPECT_EQ(QByteArray("status=abc+*Qb*&source=Quorbel&"), LastPostBody());

    const TPostCase cases[] = {
        {true, QStringLiteral("aあb"), QStringLiteral(" a あ b *Qb* ")},
        {true, QStringLiteral("あa"), QStringLiteral("  あ a *Qb* ")},
        {true, QStringLiteral("あ い"), QStringLiteral("  あ い *Qb* ")},
        {false, QStringLiteral("see you <3"), QStringLiteral("see you <3")},
        {false, QStringLiteral("<3 too"), QStringLiteral("<3 too *Qb*")},
        {false, QStringLiteral("絵文字 😀 & 100%"), QStringLiteral("絵文字 😀 & 100% *Qb*")},
    };
    for (const TPostCase& c : cases) {
        // The preference is changed between sends and takes effect on the next one.
        Main().Prefs().EnableJapanize = c.Japanize;
        ASSERT_TRUE(Send(c.Typed)) << c.Typed.toStdString() << ": " << Panel(0).toStdString();
        const QByteArray body = LastPostBody();
        EXPECT_EQ(c.OnTheWire, DecodedStatus(body)) << body.toStdString();
        EXPECT_TRUE(body.endsWith("&source=Quorbel&")) << body.toStdString();
        // A successful post empties the edit, ready for the next case.
        EXPECT_TRUE(EditStatus()->text().isEmpty());
    }
    EXPECT_EQ(QStringList({QStringLiteral("abc"), QStringLiteral("aあb"), QStringLiteral("あa"),
                           QStringLiteral("あ い"), QStringLiteral("see you <3"),
                           QStringLiteral("<3 too"), QStringLiteral("絵文字 😀 & 100%")}),
              Composer().PostHistory().Texts());
}

// With UpdateWithCTRL=1, neither plain Return nor keypad Enter sends; only Ctrl+Return does.
TEST_F(ComposerTest, UpdateWithCtrlSendsOnlyOnCtrlEnter) {
    OpenWindow(QStringLiteral("[UI]\nUpdateWithCTRL=1\n"));
    QLineEdit* edit = EditStatus();
    edit->setFocus();
    Type(edit, QStringLiteral("ctrl"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(QStringLiteral("ctrl"), edit->text());
    EXPECT_NE(Sending, Panel(0));

    Hit(Qt::CTRL | Qt::Key_Return);
    ASSERT_TRUE(WaitForPanel(Sent)) << Panel(0).toStdString();
    EXPECT_EQ(1, PostCount());
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(ComposerTest, TextTypedWhilePostingStaysAndTheSentTextGoesToTheHistory) {
    // EnableUpdateBlock=0 keeps the edit usable while a post is under way.
    OpenWindow(QStringLiteral("[Update]\nEnableUpdateBlock=0\n"));
    QLineEdit* edit = EditStatus();
    edit->setFocus();
    Type(edit, QStringLiteral("first"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Sending, Panel(0));
    // The answer is handed back only once the event loop runs again.
    edit->selectAll();
    Type(edit, QStringLiteral("second"));
    ASSERT_TRUE(WaitForPanel(Sent));

    // The edit is cleared only if it still holds the sent text, so a replacement typed meanwhile
    // survives, while "first" goes to the history.
    EXPECT_EQ(QStringLiteral("second"), edit->text());
    EXPECT_EQ(QStringList{QStringLiteral("first")}, Composer().PostHistory().Texts());
}

TEST_F(ComposerTest, ATextGrownTooLongDuringAPostStaysUnsendable) {
    OpenWindow(QStringLiteral("[Update]\nEnableUpdateBlock=0\n"));
    QLineEdit* edit = EditStatus();
    edit->setFocus();
    Type(edit, QStringLiteral("first"));
    QTest::keyClick(edit, Qt::Key_Return);
    edit->selectAll();
    // 141 characters typed while the first post is still running.
    Type(edit, QString(141, u'x'));
    ASSERT_TRUE(WaitForPanel(Sent));

    // When the post finishes, the update button stays disabled and Enter is ignored, so only the
    // first post was made.
    EXPECT_FALSE(ButtonUpdate()->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return);
    RunEventLoop(50);
    EXPECT_EQ(1, PostCount());
}

// By default, sending disables the edit and the button until the outcome arrives, then gives both
// back and returns focus to the edit.
TEST_F(ComposerTest, BlockedComposerWaitsForThePost) {
    OpenWindow();
    EditStatus()->setFocus();
    Type(EditStatus(), QStringLiteral("wait"));
    QTest::keyClick(EditStatus(), Qt::Key_Return);
    EXPECT_FALSE(EditStatus()->isEnabled());
    EXPECT_FALSE(ButtonUpdate()->isEnabled());
    ASSERT_TRUE(WaitForPanel(Sent));
    EXPECT_TRUE(EditStatus()->isEnabled());
    EXPECT_TRUE(EditStatus()->hasFocus());
    EXPECT_TRUE(ButtonUpdate()->isEnabled());
}

TEST_F(ComposerTest, TheReplyTargetsTipShowsServerTextAsDrawnAndIsHeardAsPlainText) {
    // The stored text holds direction controls and a private-use character.
    const QString stored = QStringLiteral("bidi \u202Egnp.exe\u202C\uE63E");
    AddStatus(QStringLiteral("taro"), stored);
    OpenWindow();
    SelectStatus(stored);
    Hit(Qt::CTRL | Qt::Key_T);
    const QString drawn = QStringLiteral("bidi gnp.exe☀");
    // The tooltip holds the text as it is drawn, with the direction controls gone and the
    // private-use character shown as ☀. It is escaped as plain text so markup in a status is not
    // read as markup. The accessible description is the same drawn text without escaping.
    EXPECT_EQ(Qt::convertFromPlainText(drawn), CheckBoxRes()->toolTip());
    EXPECT_EQ(drawn,
              QAccessible::queryAccessibleInterface(CheckBoxRes())->text(QAccessible::Description));
}

TEST_F(ComposerTest, FailedPostsKeepTextTargetAndHistoryUntilOneSucceeds) {
    AddStatus(QStringLiteral("taro"), QStringLiteral("hello there"));
    OpenWindow();
    SelectStatus(QStringLiteral("hello there"));
    const QByteArray rid =
        List(TabTimeline).ItemAt(RowOf(TabTimeline, QStringLiteral("hello there")))->Rid;
    ASSERT_FALSE(rid.isEmpty());
    Hit(Qt::CTRL | Qt::Key_T);
    ASSERT_EQ(QStringLiteral("@taro "), EditStatus()->text());
    Type(EditStatus(), QStringLiteral("ok"));

    // A 500 must end in the plain send error and a 400 in the API-limit caption. A fault is set
    // before each failing send.
    for (const auto& [fault, outcome] : {std::pair{"500", SendError}, {"400", SendLimit}}) {
        ASSERT_TRUE(Server.Admin(QStringLiteral("/admin/fault"),
                                 {{QStringLiteral("kind"), QLatin1String(fault)}}));
        // An empty string types nothing, so the same "@taro ok" is sent again.
        ASSERT_TRUE(Send({}, outcome)) << Panel(0).toStdString();
        EXPECT_EQ(QStringLiteral("@taro ok"), EditStatus()->text());
        EXPECT_TRUE(CheckBoxRes()->isChecked());
        EXPECT_EQ(ReplyCaption + QStringLiteral(" @taro"), CheckBoxRes()->text());
        EXPECT_EQ(QStringLiteral("taro"), Composer().ReplyUserID());
        // The history stays empty until a post succeeds.
        EXPECT_TRUE(Composer().PostHistory().Texts().isEmpty());
    }

    ASSERT_TRUE(Send({}));
    // A checked reply box adds the target's rid after the source field.
    EXPECT_TRUE(LastPostBody().endsWith("&source=Quorbel&reply_status_rid=" + rid + "&"))
        << LastPostBody().toStdString();
    EXPECT_TRUE(EditStatus()->text().isEmpty());
    EXPECT_FALSE(CheckBoxRes()->isChecked());
    EXPECT_EQ(ReplyCaption, CheckBoxRes()->text());
    // Success clears the reply target: the box, its caption, its tooltip and the stored rid.
    EXPECT_TRUE(CheckBoxRes()->toolTip().isEmpty());
    EXPECT_TRUE(Composer().ReplyRid().isEmpty());
    EXPECT_EQ(QStringList{QStringLiteral("@taro ok")}, Composer().PostHistory().Texts());
}

TEST_F(ComposerTest, AnUncheckedReplyBoxSendsNoRid) {
    AddStatus(QStringLiteral("taro"), QStringLiteral("hello there"));
    OpenWindow();
    SelectStatus(QStringLiteral("hello there"));
    Hit(Qt::CTRL | Qt::Key_T);
    // The click lands near the box's left edge and unchecks it, while the "@taro " prefix stays in
    // the edit.
    QTest::mouseClick(CheckBoxRes(), Qt::LeftButton, {}, QPoint(5, 8));
    ASSERT_FALSE(CheckBoxRes()->isChecked());
    ASSERT_TRUE(Send(QStringLiteral("no rid")));
    // With the box unchecked, no reply_status_rid field is sent.
    EXPECT_EQ(QByteArray("status=@taro+no+rid+*Qb*&source=Quorbel&"), LastPostBody());
}

TEST_F(ComposerTest, CtrlUpAndDownWalkThePostHistory) {
    OpenWindow();
    ASSERT_TRUE(Send(QStringLiteral("a")));
    ASSERT_TRUE(Send(QStringLiteral("b")));
    QLineEdit* edit = EditStatus();
    Type(edit, QStringLiteral("draft"));

    // Ctrl+Up saves the unsent draft at the end of the history and shows the newest post, with the
    // cursor at the start.
    Hit(Qt::CTRL | Qt::Key_Up);
    EXPECT_EQ(QStringLiteral("b"), edit->text());
    EXPECT_EQ(0, edit->cursorPosition());
    EXPECT_EQ(QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("draft")}),
              Composer().PostHistory().Texts());
    Hit(Qt::CTRL | Qt::Key_Up);
    EXPECT_EQ(QStringLiteral("a"), edit->text());
    Hit(Qt::CTRL | Qt::Key_Up);
    EXPECT_EQ(QStringLiteral("a"), edit->text()) << "nothing is older";
    Hit(Qt::CTRL | Qt::Key_Down);
    Hit(Qt::CTRL | Qt::Key_Down);
    EXPECT_EQ(QStringLiteral("draft"), edit->text());
    // Coming back to the draft puts the cursor at its end, 5.
    EXPECT_EQ(5, edit->cursorPosition());
    // Going past the newest entry empties the edit.
    Hit(Qt::CTRL | Qt::Key_Down);
    EXPECT_TRUE(edit->text().isEmpty());
    // Up or Down without Ctrl leaves the text alone.
    Type(edit, QStringLiteral("B"));
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(QStringLiteral("B"), edit->text());
    Hit(Qt::CTRL | Qt::Key_Down);
    // The typed "B" matches the history entry "b" without regard to case, so Ctrl+Down moves to
    // the entry after it, "draft".
    EXPECT_EQ(QStringLiteral("draft"), edit->text()) << "found without regard to case";
}

TEST_F(ComposerTest, ReplyFromCtrlTPrependsTheAuthorAndFromTheMenuClears) {
    AddStatus(QStringLiteral("taro"), QStringLiteral("hello <b>there</b>"));
    AddStatus(QStringLiteral("hana"), QStringLiteral("I <3 cats"));
    OpenWindow();
    SelectStatus(QStringLiteral("hello <b>there</b>"));
    EditStatus()->setText(QStringLiteral("hello"));
    // Ctrl+T puts "@taro " before the text already typed, moves the caret to the end and checks
    // the reply box. The tooltip carries the status text, with its markup kept as text.
    Hit(Qt::CTRL | Qt::Key_T);
    EXPECT_EQ(QStringLiteral("@taro hello"), EditStatus()->text());
    EXPECT_TRUE(EditStatus()->hasFocus());
    EXPECT_EQ(EditStatus()->text().size(), EditStatus()->cursorPosition());
    EXPECT_FALSE(EditStatus()->hasSelectedText());
    EXPECT_TRUE(CheckBoxRes()->isChecked());
    EXPECT_EQ(ReplyCaption + QStringLiteral(" @taro"), CheckBoxRes()->text());
    EXPECT_EQ(QStringLiteral("hello <b>there</b>"),
              QTextDocumentFragment::fromHtml(CheckBoxRes()->toolTip()).toPlainText());

    // The menu entry runs without Ctrl held.
    EditStatus()->setText(QStringLiteral("hello"));
    // Triggered from the menu, the action clears the edit but still sets the reply target.
    Action(QStringLiteral("ActionReply"))->trigger();
    EXPECT_TRUE(EditStatus()->text().isEmpty());
    EXPECT_EQ(QStringLiteral("taro"), Composer().ReplyUserID());

    EditStatus()->setText(QStringLiteral("D someone hi"));
    Hit(Qt::CTRL | Qt::Key_T);
    // Text starting "D " is a direct message, so Ctrl+T clears it instead of adding a name.
    EXPECT_TRUE(EditStatus()->text().isEmpty()) << "a direct message is not answered as @";

    SelectStatus(QStringLiteral("I <3 cats"));
    // Checks first that the row is in the heart state, which the expected "<3" relies on.
    ASSERT_EQ(StateHeart,
              List(TabTimeline).Row(RowOf(TabTimeline, QStringLiteral("I <3 cats"))).StateIndex);
    Hit(Qt::CTRL | Qt::Key_T);
    // Replying to a heart status fills in "<3" instead of the author, while the caption still
    // names the author.
    EXPECT_EQ(QStringLiteral("<3"), EditStatus()->text());
    EXPECT_EQ(ReplyCaption + QStringLiteral(" @hana"), CheckBoxRes()->text());
}

TEST_F(ComposerTest, DirectMessageAndAddPeriodFillTheEdit) {
    AddStatus(QStringLiteral("taro"), QStringLiteral("hello there"));
    OpenWindow();
    SelectStatus(QStringLiteral("hello there"));
    Hit(Qt::CTRL | Qt::Key_D);
    // Ctrl+D fills in a direct message to the selected author and leaves the reply box alone.
    EXPECT_EQ(QStringLiteral("D taro "), EditStatus()->text());
    EXPECT_TRUE(EditStatus()->hasFocus());
    EXPECT_FALSE(CheckBoxRes()->isChecked()) << "the reply target is not touched";

    EditStatus()->setText(QStringLiteral("@taro hi"));
    Refresh();
    Hit(Qt::CTRL | Qt::ALT | Qt::Key_U);
    // Ctrl+Alt+U puts a period in front of a text that starts with '@'.
    EXPECT_EQ(QStringLiteral(".@taro hi"), EditStatus()->text());
    Action(QStringLiteral("ActionAddPeriod"))->trigger();
    // A second request through the menu action adds no further period.
    EXPECT_EQ(QStringLiteral(".@taro hi"), EditStatus()->text()) << "one period only";
}

TEST_F(ComposerTest, ASuccessfulPostFetchesTheTimelineAgainWhenAsked) {
    // EnableUpdateReload=1 starts a timeline fetch after each successful post.
    OpenWindow(QStringLiteral("[Update]\nEnableUpdateReload=1\n"));
    const qsizetype fetches = RequestsTo(QStringLiteral("/statuses/friends_timeline")).size();
    EditStatus()->setFocus();
    Type(EditStatus(), QStringLiteral("reload"));
    QTest::keyClick(EditStatus(), Qt::Key_Return);
    // The fetch starts after the post, with its own start delay.
    ASSERT_TRUE(WaitForPanel(QStringLiteral("フレンド・タイムライン取得中...")))
        << Panel(0).toStdString();
    EXPECT_EQ(QStringList{QStringLiteral("reload")}, Composer().PostHistory().Texts());
    // The fetch has its own start delay, so the test waits up to ten seconds for its request to
    // reach the server.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RequestsTo(QStringLiteral("/statuses/friends_timeline")).size() > fetches; },
        10000));
}

TEST_F(ComposerTest, TheLayoutFollowsTheWindowWidth) {
    OpenWindow();
    // At a width of 700, the bottom panel places the button 8 pixels from its right edge and the
    // counter 6 pixels left of the button. The edit grows to end 32 pixels left of the button, and
    // the panel is 50 pixels high.
    Main().resize(700, 500);
    QTest::qWait(10);
    auto* panel = Main().findChild<QWidget*>(QStringLiteral("PanelBottom"));
    const int buttonLeft = panel->width() - ButtonUpdate()->width() - 8;
    EXPECT_EQ(buttonLeft, ButtonUpdate()->x());
    EXPECT_EQ(buttonLeft - Counter()->width() - 6, Counter()->x());
    EXPECT_EQ(buttonLeft - EditStatus()->x() - 32, EditStatus()->width());
    EXPECT_EQ(50, panel->height());
}

} // namespace
