#pragma once

#include "platform/core/Bytes.hpp"

namespace fuzz {

/// An input that the target accepts whole. Each target defines its own, and the fuzzer starts over from it now and
/// then: chance alone would never get past a signature or spell out a class name.
[[nodiscard]] platform::Bytes soundInput();

} // namespace fuzz
