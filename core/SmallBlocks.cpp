/*
 * Serves small requests from free lists, one per size class, and hands the others to the global
 * heap. A block enters a list only on release, and the last one released is reused first. Blocks
 * carry no size, so a release must name a size of the class it was allocated with.
 */
#include "SmallBlocks.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KORVI_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVI_HEAP_ONLY 1
#endif
#endif

namespace {

constexpr std::size_t grain = 8;
constexpr std::size_t largestPooled = 64;

struct FreeBlock {
    FreeBlock* next;
};

// One free list per size class: 8, 16, ..., 64 bytes.
FreeBlock* freeLists[largestPooled / grain];

// 1 to 8 bytes give class 0; 9 gives (9 + 7) / 8 - 1 = 1.
std::size_t classOf(std::size_t size) {
    return (size + grain - 1) / grain - 1;
}

bool pooled(std::size_t size) {
#ifdef KORVI_HEAP_ONLY
    (void)size;
    return false;
#else
    return size > 0 && size <= largestPooled;
#endif
}

} // namespace

void* allocateSmall(std::size_t size) {
    if (!pooled(size))
        return ::operator new(size);
    FreeBlock*& head = freeLists[classOf(size)];
    // A fresh block has its class's full size, 16 bytes for a request of 9, so that it fits every
    // later request of the class.
    if (!head)
        return ::operator new((classOf(size) + 1) * grain);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void releaseSmall(void* block, std::size_t size) noexcept {
    if (!block)
        return;
    if (!pooled(size)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = freeLists[classOf(size)];
    head = new (block) FreeBlock{head};
}
