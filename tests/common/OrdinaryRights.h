#pragma once

#include <cstdlib>

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

// While alive, a test process that runs as root acts as the ordinary user
// "nobody" (uid and gid 65534), so permission bits stop its writes as they
// stop any user's; for another user nothing changes. Root's rights come back
// at the end: the saved user ID stays root's.
class TOrdinaryRights final {
public:
    static constexpr unsigned Id = 65534;

    // Gives the path and everything below it to the user the rights are
    // dropped to, so that it may write there; call it before.
    static bool Own(const QString& path) {
        if (::geteuid() != 0)
            return true;
        const auto give = [](const QString& entry) {
            return ::chown(QFile::encodeName(entry).constData(), Id, Id) == 0;
        };
        bool given = give(path);
        QDirIterator below(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        while (below.hasNext())
            given = give(below.next()) && given;
        return given;
    }

    TOrdinaryRights() : WasRoot(::geteuid() == 0) {
        if (WasRoot && (::setresgid(Id, Id, 0) != 0 || ::setresuid(Id, Id, 0) != 0))
            std::abort();
    }
    ~TOrdinaryRights() {
        // A process left without root's rights would fail every later test.
        if (WasRoot && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0))
            std::abort();
    }
    TOrdinaryRights(const TOrdinaryRights&) = delete;
    TOrdinaryRights& operator=(const TOrdinaryRights&) = delete;

private:
    const bool WasRoot;
};
