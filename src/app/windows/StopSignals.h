#pragma once

#include <QObject>

// The end of the Windows session ends the program the regular way, so the
// settings are saved as on "終了(&X)": Qt's request to save the session's
// data becomes Received.
class TStopSignals final : public QObject {
    Q_OBJECT
public:
    explicit TStopSignals(QObject* parent = nullptr);

    // The session ends (and Received was emitted).
    bool WasReceived() const { return Arrived; }

signals:
    void Received();

private:
    bool Arrived = false;
};
