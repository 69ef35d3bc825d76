#pragma once

namespace bench {

/// How many times this thread has called `new` so far.
[[nodiscard]] long allocationCount();

} // namespace bench
