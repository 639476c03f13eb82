#pragma once

#include <QString>

// Qt's own balloon, drawn when the tray shows news without a notification
// server, as a screen reader meets it: left alone an unnamed filler with an
// unnamed close button. Once installed it is a notification; naming it after
// it is shown gives it the title as its name and the text as its description,
// and draws the text's emoji in the colour face.
void InstallQtBalloonFace();
void NameQtBalloon(const QString& title, const QString& text);
