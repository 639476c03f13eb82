#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The image type the bytes begin with: "BMP", "JPEG", "GIF", "PNG", or "" for
// anything else (short buffers included).
QString ImageTypeOf(const QByteArray& buffer);

// The picture the bytes hold, read by the decoder of their type alone: asked
// with a format but left to detect it, Qt loads every image-format plug-in to
// ask each one. A null picture for bytes of no known type or a broken picture.
QImage ImageFromBytes(const QByteArray& bytes);
