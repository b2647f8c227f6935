// While a LargeBlockMapping exists large blocks are mapped from the system; afterwards
// the allocator keeps them in its arenas again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/app/LargeBlockMapping.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define TANTRUM_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TANTRUM_UNDER_ASAN 1
#endif
#endif

#if defined(__GLIBC__) && !defined(TANTRUM_UNDER_ASAN)
#include <malloc.h>
#define TANTRUM_GLIBC_ALLOCATOR 1
#endif

namespace platform {
namespace {

constexpr std::size_t BLOCK_BYTES = 4 * 1024 * 1024;

#ifdef TANTRUM_GLIBC_ALLOCATOR
/// Whether a new block of `bytes` is mapped from the system (the mapped total grows by it).
bool mapsABlockOf(std::size_t bytes) {
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    // Volatile, so that the compiler cannot leave out the allocation it sees freed unused.
    void* volatile block = std::malloc(bytes);
    std::memset(block, 0x5A, bytes);
    const bool mapped = mallinfo2().hblkhd >= mappedBefore + bytes;
    std::free(block);
    return mapped;
}
#endif

TEST(LargeBlockMappingTest, MapsLargeBlocksWhileItExistsAndKeepsThemInTheArenasAfter) {
#ifndef TANTRUM_GLIBC_ALLOCATOR
    GTEST_SKIP() << "only the GNU C library's own allocator is tuned";
#else
    // A larger block freed first, as a decode buffer is, raises the allocator's own
    // threshold, so that it would keep blocks of this size in its arenas.
    void* volatile first = std::malloc(2 * BLOCK_BYTES);
    std::free(first);
    {
        const LargeBlockMapping mapping;
        EXPECT_TRUE(mapsABlockOf(BLOCK_BYTES));
        EXPECT_TRUE(mapsABlockOf(128 * 1024));  // mapped from 128 KiB while it exists
    }
    EXPECT_FALSE(mapsABlockOf(BLOCK_BYTES));
    EXPECT_TRUE(mapsABlockOf(32 * 1024 * 1024));  // and from 32 MiB after
#endif
}

}  // namespace
}  // namespace platform
