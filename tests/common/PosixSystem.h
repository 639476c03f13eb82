#pragma once

#include <QSysInfo>

// Unix permission bits, inode numbers and the C library's words for a failed
// write exist on Linux; on Windows (and under Wine) a file has none of them,
// and the tests that look at them check less there.
inline bool OnPosixSystem() {
    return QSysInfo::kernelType() != QLatin1String("winnt");
}
