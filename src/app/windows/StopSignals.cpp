/*
 * Turns the session end's commit-data request into one Received signal; later requests are
 * ignored.
 */
#include "StopSignals.h"

#include <QGuiApplication>
#include <QSessionManager>

TStopSignals::TStopSignals(QObject* parent) : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (Arrived)
            return;
        Arrived = true;
        emit Received();
    });
}
