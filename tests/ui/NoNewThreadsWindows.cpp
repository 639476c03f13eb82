/*
 * Has no way to block threads, so Available reports false and the object does nothing.
 */
#include "NoNewThreads.h"

struct TNoNewThreads::TSaved {};

bool TNoNewThreads::Available() {
    return false;
}

TNoNewThreads::TNoNewThreads() = default;

TNoNewThreads::~TNoNewThreads() = default;
