#pragma once

#include <thread>

#include <QByteArray>

// What the program sets up on Linux around making the application object:
// the allocator, the launcher's activation token, and the font configuration
// read while the application connects to the display.
class TProcessSetup final {
public:
    // Before the application object is made.
    TProcessSetup();
    // Once it exists.
    void ApplicationMade();

    // The launcher's leave to bring a window forward; a second start hands it
    // to the running copy. Empty when none came.
    QByteArray ActivationToken() const { return Token; }

private:
    QByteArray Token;
    std::thread FontConfig;
};
