#pragma once

#include <memory>

// While alive, no thread can be made: every new one would need a stack
// larger than the address space. glibc lets a test set that default; where
// nothing can (Windows), Available() is false and the test skips.
class TNoNewThreads final {
public:
    static bool Available();
    TNoNewThreads();
    ~TNoNewThreads();
    TNoNewThreads(const TNoNewThreads&) = delete;
    TNoNewThreads& operator=(const TNoNewThreads&) = delete;

private:
    struct TSaved;
    std::unique_ptr<TSaved> Saved;
};
