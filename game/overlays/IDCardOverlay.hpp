#pragma once

#include "game/overlays/AbstractOverlay.hpp"

namespace platform::gpu {
class Image;
}

namespace com::marrowjet::haf {

/// The identity card of one of the two archaeologists. It slides up from the bottom edge, waits for a tap and slides
/// down again, all without `update`.
class IDCardOverlay : public AbstractOverlay {
public:
    explicit IDCardOverlay(bool dodo = false, Callback onCloseCallback = {});

    /// The built-in picture of a card; see `BuiltInPicturesAhead`.
    [[nodiscard]] static std::string_view cardName(bool dodo);

private:
    void slide(double y, Ease curve, Callback then);
    void release() override;

    std::shared_ptr<gpu::Image> _idCard;
};

} // namespace com::marrowjet::haf
