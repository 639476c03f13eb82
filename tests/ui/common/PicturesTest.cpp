#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "Pictures.h"
#include "TestPaths.h"

namespace {

// What an icon paints into a square of side logical pixels on a device with
// the pixel ratio given.
QImage Painted(const QIcon& icon, int side, qreal ratio) {
    QImage device(qRound(side * ratio), qRound(side * ratio), QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::transparent);
    QPainter painter(&device);
    icon.paint(&painter, QRect(0, 0, side, side));
    return device;
}

TEST(Pictures, RowPicturesCarryADevicePixelForEachAtRatioTwo) {
    QList<QImage> pictures = StatusPictures(2);
    pictures.append(HitMarkPicture(2));
    const QList<QImage> plain = StatusPictures(1);
    ASSERT_EQ(6, plain.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QSize(26, 26), pictures[i].size());
        EXPECT_EQ(QSizeF(13, 13), pictures[i].deviceIndependentSize());
    }
    // Drawn anew, not the 13x13 picture magnified.
    EXPECT_NE(plain[0].scaled(26, 26).convertToFormat(pictures[0].format()), [&] {
        QImage sharp = pictures[0];
        sharp.setDevicePixelRatio(1);
        return sharp;
    }());
}

// Tabs and the tray paint their pictures: at ratio 2 each picture pixel is
// one device pixel, the same as the picture asked for at twice the size.
TEST(Pictures, TabAndTrayPicturesPaintSharpAtRatioTwo) {
    QList<QIcon> icons = TabPictures();
    icons.append(ProgramIcons());
    for (qsizetype i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage painted = Painted(icons[i], 16, 2);
        EXPECT_EQ(QSize(32, 32), painted.size());
        const QImage sharp = icons[i]
                                 .pixmap(QSize(32, 32), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage same = painted;
        same.setDevicePixelRatio(1);
        EXPECT_EQ(sharp, same);
    }
}

// The largest difference of one channel of one pixel between two pictures of one size.
int Difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return most;
}

QImage MenuIcon(int side) {
    QSvgRenderer svg(SourcePath(QStringLiteral("data/desktop/quorbel.svg")));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// The window and the tray show the menu's picture, drawn for each size the
// desktop asks for rather than a small one magnified.
TEST(Pictures, ProgramIconIsTheMenuIconAtEverySize) {
    const QList<QIcon> icons = ProgramIcons();
    ASSERT_EQ(3, icons.size());
    const QIcon& program = icons.first();
    for (const int side : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(program.availableSizes().contains(QSize(side, side)));
        EXPECT_LE(Difference(MenuIcon(side), program.pixmap(QSize(side, side), 1.0).toImage()), 8);
    }
    const QImage magnified = MenuIcon(16).scaled(32, 32);
    EXPECT_GT(Difference(magnified, program.pixmap(QSize(32, 32), 1.0).toImage()), 64);
    // The badged pictures are the same picture under their badge, which sits
    // low on the right.
    const QRect clear(0, 0, 32, 14);
    const QImage plain = program.pixmap(QSize(32, 32), 1.0).toImage().copy(clear);
    for (const QIcon& badged : icons.mid(1)) {
        const QImage picture = badged.pixmap(QSize(32, 32), 1.0).toImage();
        EXPECT_LE(Difference(plain, picture.copy(clear)), 8);
        EXPECT_GT(Difference(MenuIcon(32), picture), 64);
    }
}

} // namespace
