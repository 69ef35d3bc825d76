/*
 * Reads a script line by line, splits each line into words, looks the first up in a table of
 * commands and runs it against the driver. The table also holds how many arguments each command
 * takes, and this is checked before the command runs, so the handlers may index their words
 * without checking again. Errors are thrown as exceptions; `runScript` adds the line number and
 * the game's state, and the script ends there.
 */
#include "tools/drive/Script.hpp"

#include "platform/codec/Png.hpp"
#include "platform/host/Keys.hpp"
#include "platform/storage/Files.hpp"
#include "tools/drive/Autodig.hpp"
#include "tools/drive/Autoplay.hpp"
#include "tools/drive/Home.hpp"
#include "tools/drive/Monkey.hpp"
#include "tools/drive/State.hpp"

#include <charconv>
#include <iterator>
#include <map>
#include <sstream>

namespace drive {
namespace {

constexpr int UNTIL_LIMIT = 3600;
constexpr int LARGEST_STAGE = 8192;

/// One line of the script: a command and its arguments.
struct Call {
    Driver& driver;
    std::ostream& output;
    std::vector<std::string> words;

    // Words are counted with the command itself at 0, so arguments begin at 1. The whole word must
    // be a number of the wanted type: "12px" stops the parser early and is refused, as are "1.5"
    // for an int and a value too large for it.
    template <typename Number>
    [[nodiscard]] Number number(std::size_t index) const {
        const std::string& word = words.at(index);
        Number value{};
        const auto parsed = std::from_chars(word.data(), word.data() + word.size(), value);
        if (parsed.ec != std::errc{} || parsed.ptr != word.data() + word.size()) {
            throw std::runtime_error("not a number: " + word);
        }
        return value;
    }

    // A missing optional argument gives the fallback. `until screen MenuScreen` has no word at
    // index 3, so the default limit of 3600 ticks applies.
    [[nodiscard]] int count(std::size_t index, int fallback = 0) const {
        const int value = index < words.size() ? number<int>(index) : fallback;
        if (value < 0) {
            throw std::runtime_error("not a count: " + words.at(index));
        }
        return value;
    }
    [[nodiscard]] Point point() const { return {number<double>(1), number<double>(2)}; }
};

void until(const Call& call) {
    const std::string& key = call.words[1];
    const std::string& value = call.words[2];
    // A screen can be current before it runs. Waiting for both keeps the script's next command
    // from reaching a screen that is not yet running.
    const auto holds = [&] { return stateIs(key, value) && (key != "screen" || stateIs("running", "true")); };
    if (!call.driver.tickUntil(holds, call.count(3, UNTIL_LIMIT))) {
        throw std::runtime_error(key + " did not become " + value);
    }
}

void key(const Call& call) {
    const auto code = platform::host::keyCodeOf(call.words[1]);
    if (!code) {
        throw std::runtime_error("no such key: " + call.words[1]);
    }
    call.driver.key(*code);
}

void resize(const Call& call) {
    // Larger sizes are cut down, not refused: 20000 becomes 8192.
    call.driver.stage().resize(std::min(call.count(1), LARGEST_STAGE), std::min(call.count(2), LARGEST_STAGE));
}

void shot(const Call& call) {
    const auto written =
        platform::storage::writeFile(call.words[1], platform::codec::encodePng(call.driver.host().capture()));
    if (!written) {
        throw std::runtime_error(written.error().message);
    }
}

// The numbers of arguments leave out the command's own name.
struct Command {
    std::size_t leastArguments;
    std::size_t mostArguments;
    void (*run)(const Call&);
};

// `move` raises a tick count of 0 to 1, because `Driver::move` with no ticks would not move the
// pointer at all.
const std::map<std::string, Command> COMMANDS{
    {"wait", {1, 1, [](const Call& call) { call.driver.tick(call.count(1)); }}},
    {"until", {2, 3, until}},
    {"tap", {2, 2, [](const Call& call) { call.driver.tap(call.point()); }}},
    {"down", {2, 2, [](const Call& call) { call.driver.down(call.point()); }}},
    {"move", {2, 3, [](const Call& call) { call.driver.move(call.point(), std::max(call.count(3, 1), 1)); }}},
    {"up", {0, 0, [](const Call& call) { call.driver.up(); }}},
    {"key", {1, 1, key}},
    {"resize", {2, 2, resize}},
    {"deactivate", {0, 0, [](const Call& call) { call.driver.stage().setActive(false); }}},
    {"activate", {0, 0, [](const Call& call) { call.driver.stage().setActive(true); }}},
    {"autoplay", {1, 1, [](const Call& call) { autoplay(call.driver, call.count(1)); }}},
    {"autodig", {1, 1, [](const Call& call) { autodig(call.driver, call.count(1), call.output); }}},
    {"monkey", {1, 1, [](const Call& call) { monkey(call.driver, call.count(1), call.output); }}},
    {"home", {0, 0, [](const Call& call) { goHome(call.driver); }}},
    {"shot", {1, 1, shot}},
    {"state", {0, 0, [](const Call& call) { call.output << stateText() << std::endl; }}},
};

void runLine(Driver& driver, const std::string& line, std::ostream& output) {
    // Without a "#", `find` gives `npos` and the whole line is kept. The mark cuts wherever it
    // stands, even inside a word, so a file name cannot hold one.
    std::istringstream text(line.substr(0, line.find('#')));
    const Call call{driver, output, {std::istream_iterator<std::string>(text), {}}};
    // Blank lines and lines with only a comment do nothing, though they still count towards the
    // line number.
    if (call.words.empty()) {
        return;
    }
    const auto found = COMMANDS.find(call.words.front());
    if (found == COMMANDS.end()) {
        throw std::runtime_error("no such command: " + call.words.front());
    }
    const Command& command = found->second;
    const std::size_t arguments = call.words.size() - 1;
    if (arguments < command.leastArguments || arguments > command.mostArguments) {
        throw std::runtime_error("wrong number of arguments for " + call.words.front());
    }
    command.run(call);
}

} // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine(driver, line, output);
        } catch (const std::exception& error) {
            // The state is read at once, before another tick can change it, so the message shows
            // the game as it was when the line failed.
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what() + "\n" + stateText());
        }
    }
}

} // namespace drive
