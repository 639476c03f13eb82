#pragma once

#include <QString>

// The installed colour emoji face, asked of the platform's font system; empty
// when there is none. One source file per platform implements it.
QString FindColorEmojiFamily();
