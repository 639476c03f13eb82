#include "EmojiRuns.h"

#include <gtest/gtest.h>

#include "DrawnText.h"

namespace {

using Ranges = QList<TTextRange>;

struct EmojiCase {
    const char* text;
    Ranges expected;
};

class EmojiRunsTest : public testing::TestWithParam<EmojiCase> {};

TEST_P(EmojiRunsTest, FindsWholePictures) {
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(EmojiRuns(text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, EmojiRunsTest,
                         testing::Values(
                             // Pictographs a text face also carries, and pictures by default.
                             EmojiCase{"晴れ☀のち☁、傘☂", {{2, 1}, {5, 1}, {8, 1}}},
                             EmojiCase{"好き❤😊", {{2, 3}}}, EmojiCase{"🍣🍺", {{0, 4}}},
                             // The text selector keeps the text face; the picture selector joins.
                             EmojiCase{"☀\uFE0E", {}}, EmojiCase{"☀\uFE0F", {{0, 2}}},
                             // Arrows, marks and shapes read as text unless asked to be pictures.
                             EmojiCase{"→ © ™ ▶ 1", {}}, EmojiCase{"©\uFE0F", {{0, 2}}},
                             // A keycap, a skin tone, a family joined by joiners, a flag.
                             EmojiCase{"1\uFE0F\u20E3!", {{0, 3}}}, EmojiCase{"👍🏽", {{0, 4}}},
                             EmojiCase{"👨\u200D👩\u200D👧 x", {{0, 8}}}, EmojiCase{"🇯🇵", {{0, 4}}},
                             EmojiCase{"ただの文です", {}}, EmojiCase{"", {}}));

// A carrier's emoji is drawn as the standard one, and so is found.
TEST(EmojiRuns, FindsCarrierEmojiAsDrawn) {
    const QString drawn = DrawnText(QStringLiteral("晴れ\uE63E"));
    ASSERT_NE(QStringLiteral("晴れ\uE63E"), drawn);
    EXPECT_EQ(Ranges({{2, drawn.size() - 2}}), EmojiRuns(drawn));
}

} // namespace
