#pragma once

#include <algorithm>

#include <QImage>

// True when a picture holds a clearly coloured pixel: text in a text face,
// black or grey on white, holds none; a colour emoji does.
inline bool HasColourPixels(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int spread =
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            if (spread > 80)
                return true;
        }
    }
    return false;
}

// How many columns of the picture hold a clearly coloured pixel: about the
// width of each colour emoji drawn in it.
inline int ColourColumns(const QImage& picture) {
    int columns = 0;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (HasColourPixels(picture.copy(x, y, 1, 1))) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}
