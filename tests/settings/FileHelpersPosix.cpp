/*
 * Lowers the soft file size limit to 16 bytes while the object lives, ignoring SIGXFSZ so an
 * oversize write fails with EFBIG instead of ending the process.
 */
#include "FileHelpers.h"

#include <csignal>

#include <sys/resource.h>

bool TFileSizeLimit::Available() {
    return true;
}

TFileSizeLimit::TFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    Saved = limit.rlim_cur;
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TFileSizeLimit::~TFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = Saved;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, OldHandler);
}
