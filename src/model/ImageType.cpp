/*
 * Recognises BMP, JPEG, GIF and PNG by their leading bytes and then decodes the bytes only with
 * the matching reader. ImageTypeOf tests BMP first and returns an uppercase name; ImageFromBytes
 * lowers that name to pick the Qt reader and turns off format detection.
 */
#include "ImageType.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

bool IsBmp(const QByteArray& buffer) {
    // "BM", then the size of the bitmap information header at offset 14:
    // 40 (Windows) or 12 (OS/2 core header).
    constexpr qsizetype InfoHeaderSizeAt = 14;
    // A buffer under 18 bytes cannot hold the four-byte header size at offset 14, so it is refused
    // before that read.
    if (!buffer.startsWith("BM") || buffer.size() < InfoHeaderSizeAt + 4)
        return false;
    const quint32 infoSize = qFromLittleEndian<quint32>(buffer.constData() + InfoHeaderSizeAt);
    return infoSize == 40 || infoSize == 12;
}

bool IsGif(const QByteArray& buffer) {
    if (buffer.size() < 6)
        return false;
    const char* b = buffer.constData();
    // Accepts either case for G, I, F and A, so "gif89A" passes; the digits must be exactly 87 or
    // 89.
    const auto either = [](char c, char upper) { return c == upper || c == upper + ('a' - 'A'); };
    return either(b[0], 'G') && either(b[1], 'I') && either(b[2], 'F') && b[3] == '8' &&
           (b[4] == '7' || b[4] == '9') && either(b[5], 'A');
}

} // namespace

QString ImageTypeOf(const QByteArray& buffer) {
    if (IsBmp(buffer))
        return QStringLiteral("BMP");
    if (buffer.startsWith("\xFF\xD8"))
        return QStringLiteral("JPEG");
    if (IsGif(buffer))
        return QStringLiteral("GIF");
    if (buffer.startsWith("\x89PNG"))
        return QStringLiteral("PNG");
    return {};
}

QImage ImageFromBytes(const QByteArray& bytes) {
    const QString type = ImageTypeOf(bytes);
    if (type.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, type.toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
