#include <cstdlib>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "ColourPixels.h"
#include "EmojiFace.h"
#include "RichEditText.h"
#include "StatusListView.h"
#include "TextShaping.h"
#include "WindowFixture.h"

namespace {

TEST(TextShapingTest, OnlyTextWhoseGlyphsJoinOrPairGoesThroughTheShaper) {
    const struct {
        const char16_t* Text;
        bool Shaped;
    } cases[] = {
        {u"", false},
        {u"今日は在宅勤務。http://example.com/?q=1 ＡＢＣ ｶﾀｶﾅ", false},
        {u"Ελληνικά Русский café", false},
        {u"\U00020BB7野家", false},      // a kanji beyond the first plane
        {u"晴れ😀❤", false},              // emoji that stand alone
        {u"が", false},                  // the composed kana
        {u"か\u3099", true},             // the combining voiced mark
        {u"cafe\u0301", true},           // a combining accent
        {u"葛\U000E0100城", true},       // an ideographic variation
        {u"\U0001F1EF\U0001F1F5", true}, // a flag: two letters paired
        {u"👍\U0001F3FD", true},          // a skin tone
        {u"👨\u200D👩\u200D👧", true},      // a family joined
        {u"☀\uFE0F", true},              // a picture asked for
        {u"مرحبا", true},                // joined letters
        {u"שלום", true},
        {u"สวัสดี", true},
        {u"नमस्ते", true},
        {u"한국어", true},
        {u"\u202Eevil", true},  // a direction control
        {u"\xD800 lone", true}, // half a pair
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        EXPECT_EQ(c.Shaped, NeedsShaping(text)) << text.toStdString();
    }
}

// A flag is two letters the shaper joins into one picture. The window draws
// its Japanese without the shaper; a flag must stay one flag in a row, in
// the detail pane and in the input line.
class TextShapingWindowTest : public TWindowFixture {};

TEST_F(TextShapingWindowTest, AFlagStaysOneFlagWhereverItIsDrawn) {
    if (ColorEmojiFamily().isEmpty())
        GTEST_SKIP() << "no colour emoji face installed";
    Open(QuietAccount());
    ASSERT_TRUE(WaitUntilIdle());
    const char* json = R"([
      {"id":"3","rid":"r3","user_login_id":"a","reply_user_login_id":"","text":"top","html":"","link":"","epoch":3},
      {"id":"2","rid":"r2","user_login_id":"b","reply_user_login_id":"","text":"旗\ud83c\udde7\ud83c\uddf7","html":"","link":"","epoch":2},
      {"id":"1","rid":"r1","user_login_id":"c","reply_user_login_id":"","text":"顔\ud83d\ude00","html":"","link":"","epoch":1}
    ])";
    TStatusListView* view = MergeIntoTimeline(json);
    ASSERT_EQ(3, view->RowCount());
    // One picture is as wide as one emoji standing alone; the two letters
    // left apart are wider.
    const auto onePicture = [](int flag, int face) { return std::abs(flag - face) <= face / 5; };

    view->SelectRow(0);
    QTest::qWait(20);
    const QImage rows = view->viewport()->grab().toImage();
    const auto row = [&](int i) {
        return ColourColumns(rows.copy(view->visualRect(view->model()->index(i, 1))));
    };
    EXPECT_TRUE(onePicture(row(1), row(2))) << row(1) << " against " << row(2);

    const auto* text = Main().findChild<TRichEditText*>(QStringLiteral("RichEditText"));
    const auto detail = [&](int i) {
        view->SelectRow(i);
        QTest::qWait(20);
        return ColourColumns(text->viewport()->grab().toImage());
    };
    const int flagDetail = detail(1);
    const int faceDetail = detail(2);
    EXPECT_TRUE(onePicture(flagDetail, faceDetail)) << flagDetail << " against " << faceDetail;

    // The user pastes a flag. The line's face draws a lone emoji without
    // colour; the row's, at the same size, draws the one to compare with.
    auto* edit = Main().findChild<QLineEdit*>(QStringLiteral("EditStatus"));
    edit->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("\U0001F1E7\U0001F1F7"));
    QTest::keySequence(edit, QKeySequence::Paste);
    QTest::qWait(20);
    // Inside the frame, which the focus colours.
    const int flagTyped = ColourColumns(edit->grab(edit->rect().adjusted(3, 3, -3, -3)).toImage());
    EXPECT_TRUE(onePicture(flagTyped, row(2))) << flagTyped << " against " << row(2);
}

} // namespace
