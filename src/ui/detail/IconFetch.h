#pragma once

#include <QImage>
#include <QString>

#include "Worker.h"

inline constexpr int DetailIconSize = 64;

// Downloads the picture of the detail pane's icon view: one GET of the
// author's profile image through the proxy settings, decoded and stretched to
// 64x64 on the worker thread, with as many pixels as the screen shows it with
// (pixelRatio per logical pixel). Picture stays null when the address does
// not answer or the bytes are no picture.
class TIconFetch final : public TWorkerOf<TIconFetch> {
public:
    TIconFetch(TRequestSettings prefs, QString url, qreal pixelRatio)
        : TWorkerOf(std::move(prefs)), Url(std::move(url)), PixelRatio(pixelRatio) {}

    const QString Url;
    const qreal PixelRatio;
    QImage Picture;

    // The 64x64 picture of image bytes at the pixel ratio; null when they
    // are no BMP, JPEG, GIF or PNG.
    static QImage PictureFromBytes(const QByteArray& bytes, qreal pixelRatio);

protected:
    void Execute() override;
};
