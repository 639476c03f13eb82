#include <gtest/gtest.h>

#include <QFile>

#include "ImageType.h"
#include "PosixSystem.h"
#include "TestPaths.h"

namespace {

QByteArray BmpHeader(quint32 infoSize, qsizetype length = 18) {
    QByteArray header("BM");
    header.resize(length, '\0');
    for (int i = 0; i < 4 && 14 + i < length; ++i)
        header[14 + i] = char((infoSize >> (8 * i)) & 0xFF);
    return header;
}

TEST(ImageTypeOf, Signatures) {
    const std::vector<std::pair<QByteArray, const char*>> cases = {
        {BmpHeader(40), "BMP"},
        {BmpHeader(12), "BMP"},
        {BmpHeader(108), ""},      // only the two classic info headers count
        {BmpHeader(40 + 256), ""}, // all four bytes of the size are read
        {BmpHeader(40, 17), ""},   // size field cut short
        {"BM", ""},
        {"\xFF\xD8", "JPEG"},
        {"\xFF\xD8\xFF\xE0", "JPEG"},
        {"\xFF", ""},
        {"GIF89a", "GIF"},
        {"GIF87a", "GIF"},
        {"gif89a", "GIF"},
        {"GiF87A", "GIF"},
        {"GIF88a", ""},
        {"GIF89b", ""},
        {"GIF89", ""},
        {"\x89PNG", "PNG"},
        {"\x89PNG\r\n\x1A\n", "PNG"},
        {"\x89PN", ""},
        {"PNG", ""},
        {"", ""},
        {"<html>", ""},
    };
    for (const auto& [buffer, type] : cases)
        EXPECT_EQ(ImageTypeOf(buffer), type) << buffer.toHex().toStdString();
}

TEST(ImageTypeOf, RealFiles) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"model/icon_48x48.bmp", "BMP"}, {"model/icon_48x48.jpg", "JPEG"},
        {"model/icon_1x1.gif", "GIF"},   {"model/icon_48x48.png", "PNG"},
        {"model/error_page.html", ""},
    };
    for (const auto& [name, type] : cases) {
        QFile file(TestDataPath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(ImageTypeOf(file.readAll()), type) << name;
    }
}

// The image-format plug-ins mapped into the process, by file name.
QStringList MappedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        const QString name = QString::fromLatin1(line.mid(at + 14));
        if (at >= 0 && !plugins.contains(name))
            plugins << name;
    }
    plugins.sort();
    return plugins;
}

// Each picture is read by its own decoder: Qt's built-in ones for PNG and BMP
// map no plug-in, and a JPEG or GIF maps its one plug-in, not every one. The
// mapped plug-ins are seen in Linux's /proc; elsewhere only the pictures are
// checked.
TEST(ImageFromBytes, ReadsEachTypeWithItsOwnDecoderOnly) {
    const struct {
        const char* name;
        QSize size;
        QStringList plugins;
    } cases[] = {
        {"model/icon_48x48.png", {48, 48}, {}},
        {"model/icon_48x48.bmp", {48, 48}, {}},
        {"model/icon_48x48.jpg", {48, 48}, {QStringLiteral("libqjpeg.so")}},
        {"model/icon_1x1.gif",
         {1, 1},
         {QStringLiteral("libqgif.so"), QStringLiteral("libqjpeg.so")}},
        {"model/error_page.html",
         {0, 0},
         {QStringLiteral("libqgif.so"), QStringLiteral("libqjpeg.so")}},
    };
    const bool seen = OnPosixSystem();
    ASSERT_TRUE(MappedImagePlugins().isEmpty());
    for (const auto& c : cases) {
        QFile file(TestDataPath(c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(c.size, ImageFromBytes(file.readAll()).size()) << c.name;
        if (seen) {
            EXPECT_EQ(c.plugins, MappedImagePlugins()) << c.name;
        }
    }
    // Bytes cut short are no picture.
    QFile png(TestDataPath("model/icon_48x48.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ImageFromBytes(png.read(40)).isNull());
}

} // namespace
