// Run by ctest on a screen scaled twice (QT_SCALE_FACTOR=2); elsewhere these
// tests skip themselves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "MessageBoxes.h"

namespace {

TEST(ScaledScreenTest, QuestionAndErrorBoxesDrawTheirPicturesForTheScreen) {
    if (qApp->devicePixelRatio() < 2)
        GTEST_SKIP() << "needs a screen scaled twice";
    TMessageBoxes boxes;
    for (const bool question : {true, false}) {
        SCOPED_TRACE(question ? "question" : "error");
        QPixmap shown;
        QMessageBox::Icon kind = QMessageBox::NoIcon;
        // The zero-delay timer fires only once Question or Error has entered the box's modal loop,
        // so the box is the active modal widget by then. Clicking its first button ends that loop
        // and lets the call return. ASSERT_NE inside the lambda leaves only the lambda, not the
        // test.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            kind = box->icon();
            shown = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))->pixmap();
            box->buttons().constFirst()->click();
        });
        if (question)
            boxes.Question(nullptr, QStringLiteral("確認"), QStringLiteral("よろしいですか？"));
        else
            boxes.Error(nullptr, QStringLiteral("エラー"), QStringLiteral("だめでした"));
        EXPECT_EQ(kind, question ? QMessageBox::Question : QMessageBox::Critical);
        // One picture pixel per device pixel, not a picture magnified.
        EXPECT_EQ(shown.devicePixelRatio(), 2);
        // At ratio 2 a picture 32 logical pixels wide must hold 64 device pixels; a small pixmap
        // magnified to fit would keep ratio 1 and fail the check above.
        EXPECT_EQ(shown.size(), shown.deviceIndependentSize().toSize() * 2);
        EXPECT_GE(shown.deviceIndependentSize().width(), 32);
    }
}

} // namespace
