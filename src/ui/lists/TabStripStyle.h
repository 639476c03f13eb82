#pragma once

#include <QProxyStyle>

// The tab strip's style: the desktop's, with the room beside each caption
// made for the window. Desktop styles keep two ems beside a caption, made for
// wide windows; at the window's default 370 pixels the five tabs shown by
// default, two of them marked "(*)", would need scroll buttons and cut the
// last caption. Half a line on either side keeps captions apart and grows
// with a larger desktop font.
class TTabStripStyle final : public QProxyStyle {
    Q_OBJECT
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
