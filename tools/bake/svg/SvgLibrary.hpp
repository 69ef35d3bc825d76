#pragma once

#include "tools/bake/jobs/Job.hpp"
#include "tools/bake/source/Element.hpp"
#include "tools/bake/svg/Definitions.hpp"

#include <map>
#include <string>

namespace bake {

/// The SVG files below art/ that one job draws from. Each is read once.
class SvgLibrary {
public:
    explicit SvgLibrary(JobContext& context) : _context(context) {}

    /// The markup of "fossils/rex.svg#head", or of the whole file without a "#": the element with the styles that it
    /// inherits and the definitions that it refers to. Its own `transform` and those of its parents only say where it
    /// lies on the sheet, and are left out. Ids and classes are made unique, so markup from several files can be
    /// joined.
    [[nodiscard]] std::string markup(const std::string& reference, const Where& wantedBy);

private:
    struct File {
        Element root;
        /// Stands in front of each of the file's ids and classes.
        std::string prefix;
        std::string styleSheets;
        Definitions definitions;
    };

    const File& file(const std::string& name, const Where& wantedBy);

    JobContext& _context;
    std::map<std::string, File> _files;
};

} // namespace bake
