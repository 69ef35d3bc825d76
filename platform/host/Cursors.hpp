/*
 * Holds cursor pictures by name, the name now selected and whether the cursor is visible. It only
 * keeps this state: whoever shows the cursor looks up `current` with `find`.
 */
#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Geometry.hpp"

#include <map>
#include <string>
#include <string_view>

namespace platform::host {

/// The mouse cursor, chosen by name. An unknown name shows the arrow.
class Cursors {
public:
    static constexpr std::string_view AUTO = "auto";
    static constexpr std::string_view BUTTON = "button";
    static constexpr std::string_view HAND = "hand";

    struct Picture {
        Bitmap bitmap;
        Point hotspot;
    };

    // Adding a name again replaces its picture in place, so pointers from `find` stay valid but
    // see the new one.
    void add(std::string name, Picture picture) { _pictures[std::move(name)] = std::move(picture); }
    [[nodiscard]] const Picture* find(std::string_view name) const {
        const auto found = _pictures.find(name);
        return found == _pictures.end() ? nullptr : &found->second;
    }

    [[nodiscard]] const std::string& current() const { return _current; }
    // The name is not checked, so it may be selected before its picture is added.
    void select(std::string_view name) { _current = name; }

    [[nodiscard]] bool isVisible() const { return _isVisible; }
    void setVisible(bool visible) { _isVisible = visible; }

private:
    std::map<std::string, Picture, std::less<>> _pictures;
    std::string _current{AUTO};
    bool _isVisible = true;
};

} // namespace platform::host
