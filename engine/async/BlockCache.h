#pragma once
// Recycled memory for coroutine frames and task states. Not for direct use.
//
// A Task coroutine needs two blocks (its frame and the shared outcome); taking them from the heap
// each time was most of a short coroutine's cost. Freed blocks of up to kLargest bytes are kept on
// a free list of the freeing thread, by size class, and handed out again by that thread; a block
// may be freed on another thread than the one that took it (it then joins that thread's list).
// Each list keeps at most kKeepBytes of blocks (256 of the largest, more of the smaller, so a
// screen's hundreds of parts are taken again when the next one is made), and a thread's lists are
// released when it ends.
//
// Sanitizer builds take every block from the heap, so use-after-free and leaks of frames stay
// visible to them.
#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VNT_BLOCK_CACHE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VNT_BLOCK_CACHE 0
#endif
#endif
#ifndef VNT_BLOCK_CACHE
#define VNT_BLOCK_CACHE 1
#endif

namespace Engine::internal {

struct BlockCache {
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kClasses = 16;
  static constexpr std::size_t kLargest = kGrain * kClasses;
  static constexpr std::size_t kKeepBytes = 256 * 1024;
  // The blocks a size class keeps.
  static constexpr std::uint32_t Keep(std::size_t index) { return static_cast<std::uint32_t>(kKeepBytes / ((index + 1) * kGrain)); }

  struct FreeBlock {
    FreeBlock* next;
  };
  FreeBlock* lists[kClasses];
  std::uint32_t counts[kClasses];
  bool cleanupRegistered;
};

// Constant-initialised and trivially destructible, so reaching it costs no guard; the release at
// thread end is registered on the first block kept (Task.cpp).
inline thread_local BlockCache t_blockCache{};
void RegisterBlockCacheCleanup() noexcept;

inline void* AllocateBlock(std::size_t size) {
#if VNT_BLOCK_CACHE
  if (size != 0 && size <= BlockCache::kLargest) {
    const std::size_t index = (size - 1) / BlockCache::kGrain;
    BlockCache& cache = t_blockCache;
    if (BlockCache::FreeBlock* block = cache.lists[index]) {
      cache.lists[index] = block->next;
      --cache.counts[index];
      return block;
    }
    return ::operator new((index + 1) * BlockCache::kGrain);
  }
#endif
  return ::operator new(size);
}

inline void FreeBlock(void* pointer, std::size_t size) noexcept {
#if VNT_BLOCK_CACHE
  if (size != 0 && size <= BlockCache::kLargest) {
    const std::size_t index = (size - 1) / BlockCache::kGrain;
    BlockCache& cache = t_blockCache;
    if (cache.counts[index] < BlockCache::Keep(index)) {
      if (!cache.cleanupRegistered) RegisterBlockCacheCleanup();
      auto* block = static_cast<BlockCache::FreeBlock*>(pointer);
      block->next = cache.lists[index];
      cache.lists[index] = block;
      ++cache.counts[index];
      return;
    }
  }
#endif
  (void)size;
  ::operator delete(pointer);
}

// An allocator over the block cache, for std::allocate_shared.
template <class T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() noexcept = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const BlockAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace Engine::internal
