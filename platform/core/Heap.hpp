#pragma once

namespace platform {

/// Makes large blocks of memory cheap to get. Call it before any thread starts.
///
/// Left alone, the C library takes each texture's memory fresh from the kernel, at a page fault for every 4 KB: up to
/// four thousand in one tick. After this it keeps what is freed, and grows in huge pages where there are any.
void prepareHeap();

} // namespace platform
