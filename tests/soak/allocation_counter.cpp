#include "allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#ifdef _WIN32
// The C runtime of Windows names the size of a heap block so.
#define malloc_usable_size _msize
#endif

namespace {

std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> allocations{0};

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  // The usable size, not the requested one: the release only knows the block.
  liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
  allocations.fetch_add(1, std::memory_order_relaxed);
  return block;
}

void Release(void* block) noexcept {
  if (!block) return;
  liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace glimdra::testing {

int64_t LiveHeapBytes() { return liveBytes.load(std::memory_order_relaxed); }
int64_t HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace glimdra::testing
