#pragma once

#include "platform/core/Geometry.hpp"
#include "tools/bake/jobs/Job.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// An XML element of a source file that knows where it stands, so that every complaint about it can say so.
/// A run of characters is an element with an empty tag.
struct Element {
    using Attribute = std::pair<std::string, std::string>;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string characters;
    Where where;

    /// The value of an attribute, or null.
    [[nodiscard]] const std::string* find(std::string_view name) const;
    void set(std::string_view name, std::string value);
    /// Removes an attribute and gives its value.
    std::optional<std::string> take(std::string_view name);

    // Each of these raises an `ArtError` when the attribute is malformed, or missing and without a fallback.
    [[nodiscard]] const std::string& text(std::string_view name) const;
    [[nodiscard]] std::string text(std::string_view name, std::string_view fallback) const;
    [[nodiscard]] double number(std::string_view name, std::optional<double> fallback = {}) const;
    /// Exactly `count` numbers, apart by blanks or commas.
    [[nodiscard]] std::vector<double> numbers(std::string_view name, std::size_t count) const;
    /// "X Y", or one number for both.
    [[nodiscard]] platform::Point pair(std::string_view name, std::optional<platform::Point> fallback = {}) const;
    /// "X Y WIDTH HEIGHT", not empty.
    [[nodiscard]] platform::Rect area(std::string_view name = "area") const;

    /// Raises an `ArtError` for an attribute that is not among the blank-separated `names`.
    void allowOnly(std::string_view names) const;

    [[noreturn]] void fail(const std::string& reason) const;

    /// The element and all below it as XML.
    [[nodiscard]] std::string markup() const;
};

/// The root element of an XML file below art/.
[[nodiscard]] Element readElement(JobContext& context, const std::string& file, const Where& wantedBy = {});

} // namespace bake
