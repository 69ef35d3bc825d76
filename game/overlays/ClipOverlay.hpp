#pragma once

#include "framework/flan/control/FlAnClick.hpp"
#include "framework/flan/export/ClipsAhead.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "game/overlays/AbstractOverlay.hpp"
#include "game/overlays/AtlasLease.hpp"

namespace com::marrowjet::haf {

/// An overlay that plays one clip from the atlas of the same name.
///
///     NoteOverlay::NoteOverlay(int page, Callback onCloseCallback) : ClipOverlay(std::move(onCloseCallback)) {
///         loadClip("note", [this, page] {
///             player().gotoAndStop(page);
///             addButton("okBtn", {-105, 210, 215, 215}, [this] { dismiss(); });
///         });
///     }
class ClipOverlay : public AbstractOverlay {
public:
    /// Handles the click areas, renders the clip and sets the cursor.
    void update() override;

    /// True from the moment the clip shows until the overlay has closed.
    [[nodiscard]] bool hasLoaded() const { return _flAnPlayer != nullptr; }

protected:
    using AbstractOverlay::AbstractOverlay;

    /// Loads the atlas; then puts the clip on top, calls `setUp` and renders. All that may happen before this returns,
    /// so call it last in the constructor; it never happens once the overlay has closed or gone.
    /// The atlas is unloaded when the last overlay that uses it closes or goes.
    void loadClip(const std::string& name, Callback setUp, const std::string& prefix = "i");
    /// The same at once, from an atlas that somebody else keeps loaded.
    void showClip(const std::string& name, const Callback& setUp, const std::string& prefix = "i");

    /// Only while `hasLoaded`.
    [[nodiscard]] flan::FlAnPlayer& player() const;
    /// Made at its first use; only while `hasLoaded`.
    [[nodiscard]] flan::FlAnClick& clickHandler();

    /// A click area that plays the menu click and then acts.
    void addButton(std::string_view path, const Rect& area, Callback action);

    /// The two halves of `update`, for an override that has something to do between them.
    /// A button may close the overlay, so check `hasLoaded` after the first.
    void handleClicks();
    void render();

    void release() override;

private:
    // In this order, so that each goes before what it stands on.
    flan::ClipsAhead _clipsAhead;
    std::optional<AtlasLease> _atlas;
    std::unique_ptr<flan::FlAnPlayer> _flAnPlayer;
    std::unique_ptr<flan::FlAnClick> _flAnClick;
};

} // namespace com::marrowjet::haf
