#pragma once

#include "framework/flan/export/FlAnFormatter.hpp"
#include "tests/support/TempFolder.hpp"
#include "tools/bake/clips/AtlasJobs.hpp"
#include "tools/bake/jobs/Bake.hpp"
#include "tools/bake/jobs/Files.hpp"

namespace test {

/// A small art folder and the assets baked from it.
class Studio {
public:
    [[nodiscard]] std::filesystem::path art() const { return _folder.path() / "art"; }
    [[nodiscard]] std::filesystem::path assets() const { return _folder.path() / "assets"; }

    /// Writes a file below art/; an XML file gets its `<source>`, on the first line.
    void write(const std::string& file, const std::string& content) const {
        _folder.write("art/" + file, file.ends_with(".xml") ? "<source>" + content + "</source>" : content);
    }

    /// Writes the atlas `name` with one clip of that name.
    void writeClip(const std::string& name, const std::string& content, int frames = 1) const {
        write("clips/" + name + "/main.xml",
              "<clip id='" + name + "' frames='" + std::to_string(frames) + "'>" + content + "</clip>");
    }

    bake::BakeOutcome bake(bake::BakeSettings settings = {}) const {
        settings.artFolder = art();
        settings.assetsFolder = assets();
        return bake::runJobs(bake::atlasJobs(art()), settings);
    }

    /// Bakes everything and raises the first mistake.
    void bakeCleanly() const {
        if (const bake::BakeOutcome outcome = bake(); !outcome.errors.empty()) {
            throw std::runtime_error(outcome.errors.front());
        }
    }

    [[nodiscard]] std::optional<std::string> asset(const std::string& id) const {
        return bake::readFile(assets() / bake::assetFile(id));
    }

    [[nodiscard]] std::shared_ptr<com::pellbrook::flan::FlAnClip> clip(const std::string& name) const {
        namespace flan = com::pellbrook::flan;
        return flan::FlAnFormatter::getFromAmfBytes(platform::asBytes(asset(flan::clipAssetId(name)).value()));
    }

private:
    TempFolder _folder;
};

} // namespace test
