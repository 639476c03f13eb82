/*
 * Tests the about box on its own, without the main window. TAboutBox builds a TFormAbout for a
 * given maker URL, replaces its URL opener with one that records into Opened, and shows the box.
 * The tests read labels by object name, check the logo image, close the box with Return, and click
 * the logo for a set of URLs.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "FormAbout.h"

namespace {

struct TAboutBox {
    explicit TAboutBox(const QString& makerURL) : Box(makerURL) {
        // The lambda captures this, so a TAboutBox must stay in place while its box is alive.
        Box.SetUrlOpener([this](const QUrl& url) { Opened.append(url); });
        Box.show();
    }
    QString Text(const char* name) const {
        return Box.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    void ClickLogo() {
        QTest::mouseClick(Box.findChild<QLabel*>(QStringLiteral("ImageLogo")), Qt::LeftButton);
    }

    TFormAbout Box;
    QList<QUrl> Opened;
};

TEST(FormAboutTest, ShowsTheProgramAndClosesWithOK) {
    TAboutBox about(QStringLiteral("http://127.0.0.1:8080/quorbel/"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about.Box));
    EXPECT_EQ(about.Box.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(about.Text("LabelAppName"), QStringLiteral("Quorbel"));
    EXPECT_TRUE(about.Box.findChild<QLabel*>(QStringLiteral("LabelAppName"))->font().bold());
    EXPECT_EQ(about.Text("LabelAppVersion"), QStringLiteral("Ver0.52"));
    EXPECT_FALSE(about.Text("LabelCopyright").isEmpty());
    // Japanese throughout: no Latin word but the names of the program and the service.
    const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
    for (QString text :
         {about.Text("LabelCopyright"),
          about.Box.findChild<QLabel*>(QStringLiteral("ImageLogo"))->accessibleName()}) {
        text.remove(QStringLiteral("Quorbel")).remove(QStringLiteral("Wassr"));
        EXPECT_FALSE(text.contains(english)) << text.toStdString();
    }
    // The logo is a picture, not a blank.
    const QImage logo = TFormAbout::Logo().toImage();
    // The logo must be 266 by 83 pixels, and one pixel inside the picture must differ from the
    // corner pixel, so a blank or single-colour image fails.
    EXPECT_EQ(logo.size(), QSize(266, 83));
    EXPECT_NE(logo.pixelColor(40, 36), logo.pixelColor(2, 2));

    // Return accepts the dialog, which hides it and sets its result to Accepted.
    QTest::keyClick(&about.Box, Qt::Key_Return);
    EXPECT_FALSE(about.Box.isVisible());
    EXPECT_EQ(about.Box.result(), QDialog::Accepted);
}

TEST(FormAboutTest, LogoOpensOnlyAWebHomePage) {
    const struct {
        const char* MakerURL;
        bool Opens;
    } cases[] = {
        {"http://127.0.0.1:8080/quorbel/", true},
        {"https://quorbel.example.jp/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    // Only the http and https URLs reach the opener; the file, javascript and empty ones leave
    // Opened empty. In every case the box stays open after the click.
    for (const auto& c : cases) {
        TAboutBox about(QString::fromLatin1(c.MakerURL));
        about.ClickLogo();
        const QList<QUrl> expected =
            c.Opens ? QList<QUrl>{QUrl(QString::fromLatin1(c.MakerURL))} : QList<QUrl>{};
        EXPECT_EQ(about.Opened, expected) << c.MakerURL;
        EXPECT_TRUE(about.Box.isVisible()) << c.MakerURL;
    }
}

} // namespace
