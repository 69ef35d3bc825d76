/*
 * Gathers the platform's core headers and brings their names into `com::pellbrook`, so that
 * framework code can write `Rect` or `gpu::` without the `platform` prefix. The sub-namespaces are
 * opened empty because an alias may only name a namespace that is already declared. Each alias
 * then also reaches whatever other headers add to that namespace.
 */
#pragma once

/// The platform's everyday names, as framework code spells them. Every framework header includes this.

#include "platform/core/Bytes.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Tween.hpp"

namespace platform {
// Only declared here: pointers and references to it work, but code that uses its members needs the
// full header.
class Bitmap;
namespace amf {}
namespace classic {}
namespace codec {}
namespace gpu {}
namespace host {}
namespace services {}
namespace sound {}
namespace storage {}
} // namespace platform

namespace com::pellbrook {

namespace amf = platform::amf;
namespace classic = platform::classic;
namespace codec = platform::codec;
namespace gpu = platform::gpu;
namespace host = platform::host;
namespace services = platform::services;
namespace sound = platform::sound;
namespace storage = platform::storage;

using platform::Bitmap;
using platform::Bytes;
using platform::ByteView;
using platform::Callback;
using platform::Clock;
using platform::Connection;
using platform::Ease;
using platform::Error;
using platform::Lifetime;
using platform::Matrix;
using platform::Milliseconds;
using platform::Point;
using platform::Random;
using platform::Rect;
using platform::releaseLater;
using platform::Result;
using platform::Seconds;
using platform::Signal;
using platform::Timer;
using platform::trace;
using platform::Tween;
using platform::warn;

} // namespace com::pellbrook
