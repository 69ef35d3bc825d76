/*
 * Keeps one table per option, keyed by instance path, and answers each query with one of two
 * lookups. `exact` sees the entry of the path itself or a default, while `inherited` walks from
 * the root entry down to the path and folds what it meets. The constructor fills the root entries
 * on which that walk depends, so a new inherited option needs one there too. Adding an entry for a
 * path that has one replaces it.
 */
#include "framework/flan/export/FlAnExportOptions.hpp"

#include <algorithm>
#include <limits>

namespace com::pellbrook::flan::exporter {
namespace {

const std::string ROOT;

// Nothing is taken from the parents: a path without an entry gets `otherwise`, whatever the root's
// entry says.
template <typename Table>
auto exact(const Table& table, std::string_view path, typename Table::mapped_type otherwise) {
    const auto entry = table.find(path);
    return entry == table.end() ? otherwise : entry->second;
}

/// Folds the entries met on the way from the root down to `path`.
template <typename Table, typename Apply>
auto inherited(const Table& table, std::string_view path, Apply apply) {
    // `at` throws when the root entry is missing.
    auto value = table.at(ROOT);
    // A single entry can only be the root's, so there is nothing to meet on the way.
    if (table.size() == 1) {
        return value;
    }
    // For "a.b.c" the rounds look up "a", then "a.b" or else "a.*", then "a.b.c" or else "a.b.*".
    // After the last name `find` gives `npos`, which `min` turns into the path's length, and the
    // loop ends. An empty path takes no round and gets the root's value.
    for (std::size_t nameStart = 0; nameStart < path.size();) {
        const std::size_t nameEnd = std::min(path.find('.', nameStart), path.size());
        auto entry = table.find(path.substr(0, nameEnd));
        // The prefix up to `nameStart` still has its dot, so adding a star gives "a.*". The first
        // name has no such prefix and is looked up by its own name alone.
        if (entry == table.end() && nameStart > 0) {
            entry = table.find(std::string(path.substr(0, nameStart)) + '*');
        }
        if (entry != table.end()) {
            value = apply(value, entry->second);
        }
        nameStart = nameEnd + 1;
    }
    return value;
}

// The deepest entry wins, since each one met replaces the value from above.
template <typename Table>
auto inherited(const Table& table, std::string_view path) {
    return inherited(table, path, [](auto /*above*/, auto entry) { return entry; });
}

} // namespace

FlAnExportOptions::FlAnExportOptions(double exportScale, double quality, int startFrame, int endFrame,
                                     bool flattenLayers, bool optimiseScale, int edge, bool optimiseRotation)
    : scale(exportScale), pngEdge(edge) {
    _quality[ROOT] = quality;
    // Start and end frame are read with `exact`, so these two reach the root alone; a child
    // without entries runs from 1 to 0, its last frame.
    _startFrame[ROOT] = startFrame;
    _endFrame[ROOT] = endFrame;
    _flattenLayers[ROOT] = flattenLayers;
    // Also read with `exact`: the root is broken apart by default, and a child only when it has an
    // entry.
    _breakApart[ROOT] = true;
    _optimiseScale[ROOT] = optimiseScale;
    _optimiseRotation[ROOT] = optimiseRotation;
    _depthLimit[ROOT] = std::numeric_limits<int>::max();
    _trim[ROOT] = false;
    _allowAlpha[ROOT] = false;
}

void FlAnExportOptions::addQuality(const std::string& path, double quality) {
    _quality[path] = quality;
}

void FlAnExportOptions::addStartFrame(const std::string& path, int startFrame) {
    _startFrame[path] = startFrame;
}

void FlAnExportOptions::addEndFrame(const std::string& path, double endFrame) {
    _endFrame[path] = static_cast<int>(endFrame);
}

void FlAnExportOptions::addFlattenLayers(const std::string& path) {
    _flattenLayers[path] = true;
}

void FlAnExportOptions::addBreakApart(const std::string& path) {
    _breakApart[path] = true;
}

void FlAnExportOptions::addOptimiseScale(const std::string& path, bool value) {
    _optimiseScale[path] = value;
}

void FlAnExportOptions::addOptimiseRotation(const std::string& path, bool value) {
    _optimiseRotation[path] = value;
}

void FlAnExportOptions::addDepthLimit(const std::string& path, int limit) {
    _depthLimit[path] = limit;
}

void FlAnExportOptions::addIgnore(const std::string& path) {
    _ignore[path] = true;
}

void FlAnExportOptions::addTrim(const std::string& path) {
    _trim[path] = true;
}

void FlAnExportOptions::addFrameShift(const std::string& path, int shift) {
    _frameShift[path] = shift;
}

void FlAnExportOptions::addAllowAlpha(const std::string& path, bool allow) {
    _allowAlpha[path] = allow;
}

double FlAnExportOptions::getQuality(std::string_view path) const {
    // Here a deeper entry scales the value from above instead of replacing it. With 1.5 at the
    // root, 2 at "a" and 3 at "a.b", the path "a.b" gets 1.5 × 2 × 3 = 9, and so does "a.b.c"
    // without an entry.
    return inherited(_quality, path, std::multiplies<>());
}

int FlAnExportOptions::getStartFrame(std::string_view path) const {
    return exact(_startFrame, path, 1);
}

int FlAnExportOptions::getEndFrame(std::string_view path) const {
    return exact(_endFrame, path, 0);
}

bool FlAnExportOptions::getFlattenLayers(std::string_view path) const {
    return inherited(_flattenLayers, path);
}

bool FlAnExportOptions::getBreakApart(std::string_view path) const {
    return exact(_breakApart, path, false);
}

bool FlAnExportOptions::getOptimiseScale(std::string_view path) const {
    return inherited(_optimiseScale, path);
}

bool FlAnExportOptions::getOptimiseRotation(std::string_view path) const {
    return inherited(_optimiseRotation, path);
}

int FlAnExportOptions::getDepthLimit(std::string_view path) const {
    return inherited(_depthLimit, path);
}

bool FlAnExportOptions::getIgnore(std::string_view path) const {
    return exact(_ignore, path, false);
}

bool FlAnExportOptions::getTrim(std::string_view path) const {
    return inherited(_trim, path);
}

int FlAnExportOptions::getFrameShift(std::string_view path) const {
    return exact(_frameShift, path, 0);
}

bool FlAnExportOptions::getAllowAlpha(std::string_view path) const {
    return inherited(_allowAlpha, path);
}

} // namespace com::pellbrook::flan::exporter
