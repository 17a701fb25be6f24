// Live heap bytes of the test program, counted by its own operator new and
// delete, so that growth shows under any allocator (AddressSanitizer's too).
#pragma once
#include <cstdint>

namespace glimdra::testing {

int64_t LiveHeapBytes();
int64_t HeapAllocations();

}  // namespace glimdra::testing
