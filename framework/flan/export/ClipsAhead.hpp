#pragma once

#include "framework/flan/data/FlAnClip.hpp"

#include <memory>
#include <string_view>

namespace com::pellbrook::flan {

/// Clips that are decoded on workers before they are wanted. `FlAnFormatter` takes one that is ready
/// in place of reading its file, so this changes only when the work is done. Those not taken go with their owner.
///
/// Workers answer in order: a clip asked for before an atlas starts to load is ready when the atlas is.
class ClipsAhead {
public:
    ClipsAhead() = default;
    ClipsAhead(const ClipsAhead&) = delete;
    ClipsAhead& operator=(const ClipsAhead&) = delete;
    ~ClipsAhead() { clear(); }

    /// Serves one later read of the clip of that name, as `clipAssetId` takes it.
    void read(std::string_view clipName);
    /// The same, unless one is ready already, and calls back once it is: at once, or in a later tick. It calls back
    /// too when the clip cannot be read, and the read that follows says why.
    void read(std::string_view clipName, Callback onReady);
    /// Serves every later read of that clip, until `clear`, with the one decoded copy: for a page that is shown
    /// again and again. Keeping a clip that is kept already changes nothing.
    void keep(std::string_view clipName);
    void clear();

    /// Null when nobody has it ready. One that is kept stays, and is shared with every player that shows it.
    [[nodiscard]] static std::shared_ptr<FlAnClip> take(std::string_view assetId);

private:
    Lifetime _lifetime;
};

} // namespace com::pellbrook::flan
