/*
 * Releases unused heap memory through the C runtime's _heapmin.
 */
#include "FreeMemory.h"

#include <malloc.h>

void ReturnFreeMemory() {
    _heapmin();
}
