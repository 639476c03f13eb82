/*
 * Turns image bytes into a row icon by scaling the picture smoothly onto a white square of
 * RowIconSize times RowIconPixelRatio pixels, so transparent parts become white. Bytes that do not
 * decode give a null image.
 */
#include "RowIcon.h"

#include <QPainter>

#include "ImageType.h"

QImage RowIconFromBytes(const QByteArray& bytes) {
    const QImage picture = ImageFromBytes(bytes);
    if (picture.isNull())
        return {};
    constexpr int pixels = RowIconSize * RowIconPixelRatio;
    QImage icon(pixels, pixels, QImage::Format_RGB32);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(icon.rect(), picture);
    painter.end();
    icon.setDevicePixelRatio(RowIconPixelRatio);
    return icon;
}
