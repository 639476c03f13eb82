#pragma once

#include <QString>

// Windows (and Wine) stop a write to a read-only file whoever asks: there is
// no root whose rights a test must drop. The same interface as the Linux one.
class TOrdinaryRights final {
public:
    static bool Own(const QString&) { return true; }
    // Made and ended as on Linux, where it does the work.
    TOrdinaryRights() {}
    ~TOrdinaryRights() {}
    TOrdinaryRights(const TOrdinaryRights&) = delete;
    TOrdinaryRights& operator=(const TOrdinaryRights&) = delete;
};
