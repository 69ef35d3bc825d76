#include "platform/host/Desktop.hpp"

#include "platform/codec/Url.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Environment.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/host/ChildProcess.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform::host {
namespace {

namespace fs = std::filesystem;

constexpr int DIALOG_CANCELLED = 1;
constexpr std::string_view DEFAULT_NAME = "untitled";

struct OpenDialog {
    std::unique_ptr<ChildProcess> process;
    Bytes bytes;
    std::string name;
    Lifetime lifetime;
};

/// A browser on its way to a page.
struct Opening {
    std::unique_ptr<ChildProcess> process;
    std::string url;
    Lifetime lifetime;
};

/// All that the desktop keeps from one call to the next, in one place, so that a reset cannot pass over any of it.
struct State {
    std::optional<fs::path> confinement;
    std::unique_ptr<OpenDialog> openDialog;
    std::vector<std::unique_ptr<Opening>> openings;

    bool operator==(const State&) const = default;
};

State state;

/// The desktop names it in the user's language, in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path picturesFolder() {
    if (state.confinement) {
        return *state.confinement;
    }
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HOME = "$HOME/";
    const fs::path home = environmentValue("HOME", ".");
    const fs::path settingsFolder = environmentValue("XDG_CONFIG_HOME", (home / ".config").native());
    std::ifstream settings(settingsFolder / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (line.starts_with(KEY)) {
            const std::string value = line.substr(KEY.size(), line.find('"', KEY.size()) - KEY.size());
            return home / (value.starts_with(HOME) ? value.substr(HOME.size()) : value);
        }
    }
    return home / "Pictures";
}

/// The last part of a suggested name, which so cannot lead out of its folder.
fs::path plainName(std::string_view suggestion) {
    const fs::path name = fs::path(suggestion).filename();
    return name.empty() ? DEFAULT_NAME : name;
}

enum class Existing { Replace, Refuse };

/// 0, or the number of the system's error. A new file that could not be finished is taken away again.
int writeFile(const fs::path& path, ByteView bytes, Existing existing) {
    std::FILE* file = std::fopen(path.c_str(), existing == Existing::Refuse ? "wbx" : "wb");
    if (file == nullptr) {
        return errno;
    }
    const int writeError = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 0 : errno;
    const int error = std::fclose(file) == 0 ? writeError : errno;
    if (error != 0 && existing == Existing::Refuse) {
        std::remove(path.c_str());
    }
    return error;
}

void reportFailure(const fs::path& path, int error) {
    warn("Couldn't save", path.string() + ":", std::strerror(error));
    Desktop::onNotice.dispatch(Desktop::Subject::Picture,
                               "The picture could not be saved: " + std::string(std::strerror(error)));
}

/// Names the file by its folder and itself, which the player can find again.
void reportSaved(const fs::path& path) {
    Desktop::onNotice.dispatch(Desktop::Subject::Picture,
                               "Saved as " + (path.parent_path().filename() / path.filename()).string());
}

/// A page among the game's own files by its path, which is shorter, with the part of the page that was asked for: the
/// links of the credits lead to one page, and each notice must say which part could not be shown.
std::string readableAddress(const std::string& url) {
    constexpr std::string_view FILE_SCHEME = "file://";
    if (!url.starts_with(FILE_SCHEME)) {
        return url;
    }
    const std::size_t section = std::min(url.find('#'), url.size());
    return codec::percentDecode(url.substr(FILE_SCHEME.size(), section - FILE_SCHEME.size())) + url.substr(section);
}

/// The player is left with the address, to open by other means.
void reportUnopened(const std::string& url, const std::string& why) {
    warn("Couldn't open", url + ":", why);
    Desktop::onNotice.dispatch(Desktop::Subject::Page,
                               "The page could not be opened. Its address:\n" + readableAddress(url));
}

/// The opener ends at once when it has found a browser, or when there is none; in some desktops only when the browser
/// has closed. Either way only a failure is worth telling.
void pollOpening(Opening* opening) {
    const auto outcome = opening->process->poll();
    if (!outcome) {
        return;
    }
    if (outcome->status != 0) {
        reportUnopened(opening->url, "no browser answered");
    }
    std::erase_if(state.openings, [opening](const auto& each) { return each.get() == opening; });
}

void pollDialog() {
    auto outcome = state.openDialog->process->poll();
    if (!outcome) {
        return;
    }
    const auto dialog = std::move(state.openDialog);
    if (outcome->status == DIALOG_CANCELLED) {
        return;
    }
    if (outcome->output.ends_with('\n')) {
        outcome->output.pop_back();
    }
    if (outcome->status != 0 || outcome->output.empty()) {
        Desktop::saveToPictures(dialog->bytes, dialog->name);
    } else if (const int error = writeFile(outcome->output, dialog->bytes, Existing::Replace)) {
        reportFailure(outcome->output, error);
    } else {
        reportSaved(outcome->output);
    }
}

std::unique_ptr<ChildProcess> startDialog(const std::string& suggestion) {
    auto process = ChildProcess::start(
        {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + suggestion});
    return process ? std::move(process) : ChildProcess::start({"kdialog", "--getsavefilename", suggestion});
}

} // namespace

void Desktop::openUrl(const std::string& url) {
    onOpenUrl.dispatch(url);
    if (state.confinement) {
        return;
    }
    // The desktop's own opener, which finds the user's browser; an argument list, so the address is only an address.
    auto process = ChildProcess::launch({"xdg-open", url});
    if (!process) {
        reportUnopened(url, "there is no xdg-open");
        return;
    }
    auto& opening = *state.openings.emplace_back(std::make_unique<Opening>());
    opening.process = std::move(process);
    opening.url = url;
    Ticker::onBetweenFrames.add(opening.lifetime, [pointer = &opening] { pollOpening(pointer); });
}

void Desktop::saveFile(Bytes bytes, std::string_view suggestedName) {
    if (state.openDialog) {
        return;
    }
    const fs::path name = plainName(suggestedName);
    auto process = state.confinement ? nullptr : startDialog(fs::absolute(picturesFolder() / name));
    if (!process) {
        saveToPictures(bytes, suggestedName);
        return;
    }
    state.openDialog = std::make_unique<OpenDialog>();
    state.openDialog->process = std::move(process);
    state.openDialog->bytes = std::move(bytes);
    state.openDialog->name = name;
    Ticker::onBetweenFrames.add(state.openDialog->lifetime, pollDialog);
}

void Desktop::saveToPictures(ByteView bytes, std::string_view name) {
    const fs::path folder = picturesFolder();
    std::error_code ignored; // the write will tell
    fs::create_directories(folder, ignored);

    const fs::path wanted = plainName(name);
    fs::path path = folder / wanted;
    int error = 0;
    for (int number = 2; (error = writeFile(path, bytes, Existing::Refuse)) == EEXIST; ++number) {
        path = folder / (wanted.stem().string() + " " + std::to_string(number) + wanted.extension().string());
    }
    if (error != 0) {
        reportFailure(path, error);
        return;
    }
    reportSaved(path);
}

void Desktop::confineTo(std::filesystem::path folder) {
    state.confinement = std::move(folder);
}

void Desktop::reset() {
    state = {};
    onNotice.removeAll();
    onOpenUrl.removeAll();
}

bool Desktop::isAsAtLaunch() {
    return state == State{} && !onNotice.hasListeners() && !onOpenUrl.hasListeners();
}

} // namespace platform::host
