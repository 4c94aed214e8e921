#include "bench/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {
// Per thread: a frame benchmark counts its own thread's allocations, not a worker's.
thread_local long g_allocations = 0;
}  // namespace

long VNT::Bench::Allocations() { return g_allocations; }

// g++ sees malloc behind new and free behind delete and warns of a mismatch it made itself.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
