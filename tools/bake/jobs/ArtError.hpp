#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A place in the sources. `file` is relative to art/; line 0 stands for the file as a whole.
struct Where {
    std::string file;
    int line = 0;

    /// "art/parts/buttons.xml:12"
    [[nodiscard]] std::string text() const { return "art/" + file + (line > 0 ? ":" + std::to_string(line) : ""); }
};

/// A mistake in art/. It ends the job and is reported as "art/FILE:LINE: reason".
class ArtError : public std::runtime_error {
public:
    ArtError(const Where& where, const std::string& reason) : std::runtime_error(where.text() + ": " + reason) {}
    /// The same mistake, with a further line on how the baker came to it.
    ArtError(const ArtError& cause, const std::string& note) : std::runtime_error(cause.what() + ("\n  " + note)) {}
};

} // namespace bake
