/*
 * No file size limit here: Available() is false and both constructor and destructor do nothing.
 */
#include "FileHelpers.h"

bool TFileSizeLimit::Available() {
    return false;
}

TFileSizeLimit::TFileSizeLimit() = default;

TFileSizeLimit::~TFileSizeLimit() = default;
