#pragma once

// Gives the heap's free pages back to the system: the program spends most of
// its day waiting for the next fetch. One source file per platform.
void ReturnFreeMemory();
