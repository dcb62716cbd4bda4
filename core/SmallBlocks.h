#pragma once

#include <cstddef>

// Recycles the small blocks that list nodes and value elements are made of: every array
// statement of the Life game makes and drops thousands of them, and the general heap made
// that the largest cost of a run. Blocks are kept for reuse, never returned; the system
// runs on one thread. Under AddressSanitizer every block goes to the heap, so that a use
// after release is still caught.
void* allocateSmall(std::size_t size);
void releaseSmall(void* block, std::size_t size) noexcept;

// Class-level allocation through the small blocks, for classes that derive from it.
struct SmallBlockAllocated {
    static void* operator new(std::size_t size) { return allocateSmall(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        releaseSmall(block, size);
    }
};
