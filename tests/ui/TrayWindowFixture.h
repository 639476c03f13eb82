#pragma once

#include <QString>

#include "WassrdServer.h"
#include "WindowFixture.h"

// The window with the desktop's real tray icon and balloons, against wassrd.
class TTrayWindowFixture : public TWindowFixture {
protected:
    // Opens the window, settled after one fetch into the filled timeline, so
    // that the next news is marked; closing and minimising go to the tray.
    // iniExtra: more lines of the [Windows] section, and sections after it.
    void OpenWithSystemTray(const QString& iniExtra = {});
    // A timeline fetch bringing the given number of statuses.
    void Fetch(int expected);
    // A status with markup-like text posted, then fetched.
    void FetchNews();

    TWassrdServer Server;
};

// A status with what a markup reader would take for markup.
inline const QString NewsStatus = QStringLiteral("<b>窓</b>の外に猫 & <3");
inline const QString NewsTitle = QStringLiteral("Wassr:新着フレンド・タイムライン (1件)");
