/*
 * Replaces the tab's horizontal space with the line height of the widget's font whenever a widget
 * is given; every other metric, and any call without a widget, goes to the wrapped style.
 */
#include "TabStripStyle.h"

#include <QWidget>

int TTabStripStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace && widget)
        return widget->fontMetrics().height();
    return QProxyStyle::pixelMetric(metric, option, widget);
}
