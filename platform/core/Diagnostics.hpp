#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// The shortest text that reads back as the same number: "3", "0.25".
[[nodiscard]] std::string numberText(double number);

/// Texts, numbers and truth values on one line, with a blank between each two.
template <typename... Values>
[[nodiscard]] std::string joinWords(const Values&... values) {
    const auto word = []<typename Value>(const Value& value) -> std::string {
        if constexpr (std::is_same_v<Value, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<Value>) {
            return numberText(static_cast<double>(value));
        } else {
            return std::string(value);
        }
    };
    std::string line;
    ((line += word(values), line += ' '), ...);
    line.pop_back();
    return line;
}

/// Where the program's lines go: standard error, unless a test listens.
class Diagnostics {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void setVerbose(bool verbose);
    [[nodiscard]] static bool isVerbose();
    /// An empty sink means standard error again.
    static void setSink(Sink sink);
    /// Any thread may write, as workers do when they read files; the sink is called by one at a time.
    static void write(std::string_view line);
};

/// A line for developers, printed only with --verbose: `trace("[Class.operation] What happened:", value)`.
template <typename... Values>
void trace(const Values&... values) {
    if (Diagnostics::isVerbose()) {
        Diagnostics::write(joinWords(values...));
    }
}

/// A line that is always printed: something failed that the user may be able to mend.
template <typename... Values>
void warn(const Values&... values) {
    Diagnostics::write(joinWords(values...));
}

enum class Missing { Sound, Texture, Path };

/// Records that something was asked for by name and not found. Allocates only the first time for each name.
void noteMissing(Missing kind, std::string_view name);

/// Every name recorded of that kind, sorted.
[[nodiscard]] std::vector<std::string> missingNames(Missing kind);

/// Forgets every name recorded, of all kinds.
void forgetMissing();

} // namespace platform
