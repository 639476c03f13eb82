/*
 * Blocks thread creation for the life of the object by raising the process-wide default thread
 * stack size to 2^60 bytes. The attributes in force beforehand are saved, then put back by the
 * destructor.
 */
#include "NoNewThreads.h"

#include <pthread.h>

struct TNoNewThreads::TSaved {
    pthread_attr_t Attributes{};
};

bool TNoNewThreads::Available() {
    return true;
}

TNoNewThreads::TNoNewThreads() : Saved(std::make_unique<TSaved>()) {
    // The previous defaults are saved first so that the destructor can restore them.
    pthread_getattr_default_np(&Saved->Attributes);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    pthread_attr_setstacksize(&huge, std::size_t(1) << 60);
    pthread_setattr_default_np(&huge);
    pthread_attr_destroy(&huge);
}

TNoNewThreads::~TNoNewThreads() {
    pthread_setattr_default_np(&Saved->Attributes);
    pthread_attr_destroy(&Saved->Attributes);
}
