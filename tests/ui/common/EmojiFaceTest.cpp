#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTimer>

#include "ColourPixels.h"
#include "EmojiFace.h"
#include "MessageBoxes.h"

namespace {

// What the box shows must stay the text: markup in a status is text, and its
// lines and runs of blanks are kept.
TEST(EmojiFaceTest, RichTextKeepsTheTextAsItIs) {
    if (ColorEmojiFamily().isEmpty())
        GTEST_SKIP() << "no colour emoji face installed";
    for (const QString& text : {QStringLiteral("<b>太字</b> & ☀"),
                                QStringLiteral("一行目\n二行目  ❤ 😊\n"), QStringLiteral("😊")}) {
        QTextDocument shown;
        shown.setHtml(EmojiRichText(text));
        EXPECT_EQ(text.trimmed(), shown.toPlainText().trimmed()) << text.toStdString();
    }
    EXPECT_TRUE(EmojiRichText(QStringLiteral("絵文字なし <b>")).isEmpty());
}

// The property box of a status with a sun draws it in colour.
TEST(EmojiFaceTest, PropertyBoxDrawsEmojiInColour) {
    if (ColorEmojiFamily().isEmpty())
        GTEST_SKIP() << "no colour emoji face installed";
    QImage label;
    QTimer::singleShot(0, [&label] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label = text->grab().toImage();
        box->close();
    });
    TMessageBoxes().Message(nullptr, QStringLiteral("Quorbel"),
                            QStringLiteral("ID: taro\r\n本文: 晴れ☀"));
    ASSERT_FALSE(label.isNull());
    EXPECT_TRUE(HasColourPixels(label));
}

} // namespace
