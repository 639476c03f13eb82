#include "IconFetch.h"

#include <QUrl>
#include <QtMath>

#include "ImageType.h"

QImage TIconFetch::PictureFromBytes(const QByteArray& bytes, qreal pixelRatio) {
    QImage picture = ImageFromBytes(bytes);
    if (picture.isNull())
        return {};
    // The page showed it at 64x64 whatever its own size. The cache keeps up
    // to 128 of them: at twice the pixels on a plain screen they would take
    // four times the memory for nothing seen.
    const int pixels = qCeil(DetailIconSize * pixelRatio);
    picture = picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(qreal(pixels) / DetailIconSize);
    return picture;
}

void TIconFetch::Execute() {
    const THttpClient client = MakeClient({.BodyCap = IconBodyCap, .SideRequest = true});
    try {
        Picture = PictureFromBytes(client.Get(QUrl(Url).toEncoded()).Body, PixelRatio);
    } catch (const THttpError& error) {
        NotifyResult(OutcomeOf(error));
        return;
    }
    NotifyResult(Picture.isNull() ? TOutcome::ParseError : TOutcome::Done);
}
