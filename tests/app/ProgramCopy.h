#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A copy of the program in a folder of its own with the settings given; by
// default an account whose server refuses at once. Started offscreen, it
// reports what its instance key does.
class TProgramCopy final {
public:
    explicit TProgramCopy(const QByteArray& settings = RefusedAccount);

    QString Program() const;
    QByteArray Settings() const;

    // environment: "NAME=value" entries added to the test's own; they win
    // over the copy's own (offscreen, the instance log).
    void Start(QProcess& process, const QString& runtimeFolder = {},
               const QStringList& environment = {}) const;

    static inline const QByteArray RefusedAccount =
        "[Account]\nUsername=demo\nPassword=demo\n[Server]\n"
        "ApiURL=http://127.0.0.1:1\nTwitterApiURL=http://127.0.0.1:1\n"
        "WebURL=http://127.0.0.1:1\nMakerURL=http://127.0.0.1:1\n";

private:
    QTemporaryDir Folder;
};
