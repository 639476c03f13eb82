#pragma once

#include <algorithm>

#include <QImage>

// Text in a text face, black or grey on white, has no clearly coloured pixel;
// a colour emoji has.
inline bool IsClearlyColoured(const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
}

// True when the column of the picture holds a clearly coloured pixel.
inline bool HasColourPixelInColumn(const QImage& picture, int x) {
    for (int y = 0; y < picture.height(); ++y) {
        if (IsClearlyColoured(picture.pixelColor(x, y)))
            return true;
    }
    return false;
}

// True when a picture holds a clearly coloured pixel.
inline bool HasColourPixels(const QImage& picture) {
    for (int x = 0; x < picture.width(); ++x) {
        if (HasColourPixelInColumn(picture, x))
            return true;
    }
    return false;
}

// How many columns of the picture hold a clearly coloured pixel: about the
// width of each colour emoji drawn in it.
inline int ColourColumns(const QImage& picture) {
    int columns = 0;
    for (int x = 0; x < picture.width(); ++x)
        columns += HasColourPixelInColumn(picture, x);
    return columns;
}
