#pragma once

#include <functional>

#include <QRect>
#include <QString>

class QWidget;

// Texts the text shaper draws differently from glyph-for-glyph drawing: a
// flag (two letters paired into one picture), Thai with stacked marks, Arabic
// with its letters joined, and a letter with two combining marks.
QStringList ShapedSamples();

// True when the widget draws its text through the shaper: the pixels of the
// area change once the widget's font asks for drawing without it. area is
// asked again after that change, for a widget that lays itself out anew.
bool DrawnThroughShaper(QWidget& widget, const std::function<QRect()>& area);
