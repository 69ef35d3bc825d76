#pragma once

#include "game/overlays/ClipOverlay.hpp"

namespace com::marrowjet::haf {

/// A message about a sign-in or a video, with one button.
class ErrorOverlay : public ClipOverlay {
public:
    /// Each is a frame of the instance "error".
    enum class Code { ERROR_SIGN_IN = 1, ERROR_EARNED = 3, ERROR_AD_FAILED = 4 };
    using enum Code;

    explicit ErrorOverlay(Code code, Callback onCloseCallback = {});
};

} // namespace com::marrowjet::haf
