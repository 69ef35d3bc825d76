#pragma once

#include "platform/core/Diagnostics.hpp"

#include <algorithm>
#include <mutex>

namespace test {

/// Collects every diagnostic line, the verbose ones too, for as long as it lives. Workers may write while a test
/// asks `mention` or calls `clear`; touch `lines` itself only when none is at work.
struct CapturedLines {
    CapturedLines() {
        platform::Diagnostics::setVerbose(true);
        platform::Diagnostics::setSink([this](std::string_view line) {
            const std::scoped_lock lock(adding);
            lines.emplace_back(line);
        });
    }
    CapturedLines(const CapturedLines&) = delete;
    CapturedLines& operator=(const CapturedLines&) = delete;
    ~CapturedLines() {
        platform::Diagnostics::setVerbose(false);
        platform::Diagnostics::setSink({});
    }

    /// Forgets what was collected; workers may be writing meanwhile.
    void clear() {
        const std::scoped_lock lock(adding);
        lines.clear();
    }

    [[nodiscard]] bool mention(std::string_view text) const {
        const std::scoped_lock lock(adding);
        return std::any_of(lines.begin(), lines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    /// How many lines mention it.
    [[nodiscard]] std::size_t count(std::string_view text) const {
        const std::scoped_lock lock(adding);
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    std::vector<std::string> lines;
    mutable std::mutex adding;
};

} // namespace test
