#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QUrl>

// Hands web addresses to the user's browser. Only http and https addresses
// leave the program: a link in a status must not start a local program or
// open a file. A browser that cannot be started is reported, naming the
// address, also when the desktop's opener finds none after it started. Tests
// derive from it and record the addresses instead.
class TUrlOpener {
public:
    using TReport = std::function<void(const QString& text)>;

    virtual ~TUrlOpener() = default;

    // Where a failure to open an address is told (the window's status bar).
    void SetFailureReport(TReport report) { Report = std::move(report); }

    // False when the address is no web address or the browser could not be
    // asked to open it.
    bool Open(const QString& url);

protected:
    // Starts the desktop's opener; a failure that shows only later is told
    // through Failed.
    virtual bool Launch(const QUrl& url);
    void Failed(const QString& url) const;

private:
    TReport Report;
    // Ends the reports of openers still running when this object goes.
    QObject Guard;
};
