#pragma once

#include <QFont>
#include <QStringView>

class QWidget;

// Japanese and Western text is drawn glyph for glyph from the face's
// character map: shaping it changes nothing, yet the shaper's code and the
// face's layout tables are read the first time any text is shaped. The
// window's own captions are drawn without it; text from the service or the
// user goes through it when it needs it.

// True when the text needs the shaper: a script that joins, reorders or
// stacks its letters (Arabic, Hebrew, Thai, the Indic scripts, Hangul and the
// like), combining marks, joiners and variation selectors, and the emoji that
// pair up (flags, skin tones).
bool NeedsShaping(QStringView text);

// The font, drawing through the shaper or without it.
QFont WithShaping(QFont font, bool shaped);

// Whether the widget draws its text through the shaper; a widget set here no
// longer follows its parent in this.
void SetShaping(QWidget& widget, bool shaped);
