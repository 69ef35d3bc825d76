#pragma once

#include "game/services/ServiceView.hpp"

namespace com::marrowjet::haf {

/// A strip that drops in at the top for a few seconds. It takes no input.
class NoticeView : public ServiceView {
public:
    /// Frames 1 to 9 announce the achievements; this one has room for a text about a picture or a page, which may
    /// have a second line.
    static constexpr int PICTURE_FRAME = 10;
    /// And this one for a text about progress that cannot be saved,
    static constexpr int SAVE_TROUBLE_FRAME = 11;
    /// and this one for a page that could not be opened.
    static constexpr int PAGE_FRAME = 12;

    /// Each line of the text is shrunk to fit its share of the strip.
    NoticeView(int frame, std::string text, Callback onCloseCallback);

private:
    void show(int frame, const std::string& text);
};

} // namespace com::marrowjet::haf
