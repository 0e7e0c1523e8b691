#pragma once
// Counts every heap allocation of the benchmark program, so that a
// benchmark can report allocations per frame beside the time. Include it in
// exactly one file of a program: it replaces the global allocation
// functions.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocations{0};

// Heap allocations so far.
inline long allocationCount() { return g_allocations.load(std::memory_order_relaxed); }

// Kept out of line so that the compiler does not pair the malloc inside
// with frees at inlined call sites and warn.
__attribute__((noinline)) void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
