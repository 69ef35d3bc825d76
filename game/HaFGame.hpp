#pragma once

#include "framework/base/GpuGameBase.hpp"
#include "framework/flan/export/ClipsAhead.hpp"
#include "game/BuiltInPictures.hpp"
#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

/// The game as such, whichever the build: its size, input, save, sound, first screen, and pausing.
/// A build's root derives from it and says where the assets are.
class HaFGame : public base::GpuGameBase {
public:
    /// The cursor for a list that scrolls sideways.
    static constexpr std::string_view CURSOR_SCROLL_H = "cursorScrollH";

    HaFGame();

protected:
    void init() override;
    void setupControls() override;
    /// Raises an error: every build must replace it.
    void setupAssets() override;
    void setupAudio() override;
    void setupScreenManager() override;
    virtual void firstScreen();

    void onDeactivate() override;
    void onReactivate() override;

private:
    void setupWindow();
    void createTracker() const;
    static void createRatePrompt();

    static void saveScorePicture(const Bitmap& picture);
    static void postStatus(std::string_view text);

    flan::ClipsAhead _keptClips;
    /// A card is a large picture: decoded in the tick that opens it, it would hold that tick up.
    BuiltInPicturesAhead _cards;
};

} // namespace com::marrowjet::haf
