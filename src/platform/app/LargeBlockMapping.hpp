#pragma once
// A burst of large buffers made and freed on many threads, with the memory of every freed
// one going straight back to the system.

namespace platform {

/// While it exists, the C allocator maps every block of LARGE_BLOCK_BYTES or more from the
/// system and unmaps it when it is freed, instead of keeping it in the arena of the thread
/// that freed it, where no other thread would reuse it. When it goes, large blocks are kept
/// for reuse again (as the allocator does once it has seen big blocks freed) and the free
/// memory the arenas still hold goes back to the system. Meant for one at a time; does
/// nothing where the C library has no such controls.
class LargeBlockMapping {
  public:
    /// Blocks from this size on are mapped while the mapping exists (the allocator's own
    /// starting threshold).
    static constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
    /// Blocks below this size come from the arenas once the mapping has gone (the
    /// allocator's own ceiling for the threshold it raises by itself).
    static constexpr int KEPT_BLOCK_BYTES = 32 * 1024 * 1024;

    /// Starts mapping large blocks.
    LargeBlockMapping();
    /// Keeps large blocks for reuse again and trims the arenas.
    ~LargeBlockMapping();
    LargeBlockMapping(const LargeBlockMapping&) = delete;
    LargeBlockMapping& operator=(const LargeBlockMapping&) = delete;

    /// Gives the free memory the allocator holds in its arenas back to the system.
    static void trim();
};

}  // namespace platform
