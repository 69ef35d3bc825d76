#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Signal.hpp"

#include <filesystem>
#include <string>

namespace platform::host {

/// The user's browser and file dialog. Nothing here makes a frame wait.
class Desktop {
public:
    /// Opens the page in the user's browser. When no browser will, the notice gives the address instead.
    static void openUrl(const std::string& url);

    /// Asks the user where to save the bytes, suggesting a name. On a desktop without a dialog program they go into
    /// the Pictures folder. A cancelled dialog saves nothing and says nothing.
    static void saveFile(Bytes bytes, std::string_view suggestedName);
    /// Saves a new file in the Pictures folder, never over an old one.
    static void saveToPictures(ByteView bytes, std::string_view name);

    /// From now on no browser or dialog opens, and the Pictures folder is this one. For scripted runs.
    static void confineTo(std::filesystem::path folder);
    /// Drops a dialog that is open, unanswered, forgets the pages on their way to a browser, lifts the confinement and
    /// removes the listeners: as at launch.
    static void reset();
    /// Whether nothing is set, open, under way or listened to, as at launch.
    [[nodiscard]] static bool isAsAtLaunch();

    /// What a notice is about, which decides the picture beside it.
    enum class Subject { Picture, Page };
    /// A sentence to show to the player: where a file went, that it could not be saved, or that a page could not be
    /// opened.
    static inline Signal<Subject, const std::string&> onNotice;
    /// Every address asked for, also when confined.
    static inline Signal<const std::string&> onOpenUrl;
};

} // namespace platform::host
