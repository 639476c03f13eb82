/*
 * Hands free heap memory back to the system through glibc's malloc_trim.
 */
#include "FreeMemory.h"

#include <malloc.h>

void ReturnFreeMemory() {
    malloc_trim(0);
}
