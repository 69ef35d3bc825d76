#pragma once

/// The platform's and the framework's everyday names, as game code spells them. Every game header includes this.

#include "framework/Prelude.hpp"

namespace platform::physics {}

namespace com::pellbrook {
namespace apis {}
namespace assets {}
namespace audio {}
namespace base {}
namespace control {}
namespace files {}
namespace flan {}
namespace maths {}
namespace resize {}
namespace save {}
namespace screens {}
namespace texture {}
namespace utils {}
namespace web {}
} // namespace com::pellbrook

namespace com::marrowjet::haf {

namespace amf = platform::amf;
namespace classic = platform::classic;
namespace codec = platform::codec;
namespace gpu = platform::gpu;
namespace host = platform::host;
namespace physics = platform::physics;
namespace services = platform::services;

namespace apis = pellbrook::apis;
namespace assets = pellbrook::assets;
namespace audio = pellbrook::audio;
namespace base = pellbrook::base;
namespace control = pellbrook::control;
namespace files = pellbrook::files;
namespace flan = pellbrook::flan;
namespace maths = pellbrook::maths;
namespace resize = pellbrook::resize;
namespace save = pellbrook::save;
namespace screens = pellbrook::screens;
namespace texture = pellbrook::texture;
namespace utils = pellbrook::utils;
namespace web = pellbrook::web;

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

} // namespace com::marrowjet::haf
