/*
 * Moves glibc's mmap threshold down for the life of an object and up afterwards. Setting it by
 * hand switches off glibc's own adjustment, so the destructor must raise it itself.
 */
#include "platform/app/LargeBlockMapping.hpp"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

LargeBlockMapping::LargeBlockMapping() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

LargeBlockMapping::~LargeBlockMapping() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, KEPT_BLOCK_BYTES);
#endif
    trim();
}

void LargeBlockMapping::trim() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
