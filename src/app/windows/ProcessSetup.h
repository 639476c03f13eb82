#pragma once

#include <QByteArray>

// What the program sets up on Windows around making the application object:
// nothing yet; a launcher hands no activation token there, the second start
// lends the first its leave to come forward instead (TSingleInstance).
class TProcessSetup final {
public:
    void ApplicationMade() {}
    QByteArray ActivationToken() const { return {}; }
};
