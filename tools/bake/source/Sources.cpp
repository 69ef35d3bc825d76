/*
 * Turns the XML files of a folder and the shared ones into one flat list of expanded elements, in
 * two passes. The first reads files depth first and expands their defining elements into a scope
 * per file, which the shared or folder scope then adopts. The second expands everything else in
 * the scope of its own file. Shared files go first, since the folder's scope has the shared one as
 * its parent.
 */
#include "tools/bake/source/Sources.hpp"

#include "tools/bake/source/Expander.hpp"
#include "tools/bake/source/Words.hpp"

#include <algorithm>
#include <deque>

namespace bake {
namespace {

// `include` belongs here although load() handles it itself: expandContent() has to pass over it
// too.
constexpr std::string_view DEFINING_TAGS = "include let part table";
constexpr std::string_view PALETTE = "parts/palette.xml";

class Loader {
public:
    Loader(JobContext& context, const TableSource& tables) : _context(context), _tableSource(tables) {
        // The closure keeps `this`, so a loader must stay where it was constructed.
        _shared.builtInTable = [this](std::string_view name) { return builtInTable(name); };
    }

    void loadShared() {
        std::vector<std::string> files = _context.list(std::string(SHARED_FOLDER), ".xml");
        // The palette is expanded before the other shared files, which keep their order: a,
        // palette, z becomes palette, a, z.
        std::stable_partition(files.begin(), files.end(), [](const std::string& file) { return file == PALETTE; });
        for (const std::string& file : files) {
            load(file, {}, _shared);
        }
    }

    void loadFolder(const std::string& folder) {
        for (const std::string& file : _context.list(folder, ".xml")) {
            load(file, {}, _folder);
        }
    }

    /// Comes after all definitions, so that a clip may use a part from a later file.
    std::vector<Element> expandContent() {
        std::vector<Element> output;
        // A file comes before those it includes, because load() stores it before following them.
        for (File& file : _files) {
            for (const Element& element : file.root.children) {
                if (!isAmong(element.tag, DEFINING_TAGS)) {
                    _expander.expand(element, file.scope, output);
                }
            }
        }
        return output;
    }

private:
    struct File {
        Element root;
        Scope scope;
    };

    void load(const std::string& name, const Where& wantedBy, Scope& outer) {
        // The name is noted before the file is read, so files that include each other in a circle
        // end here.
        if (!_loaded.insert(name).second) {
            return;
        }
        File& file = _files.emplace_back(File{readElement(_context, name, wantedBy), Scope(&outer)});
        if (file.root.tag != "source") {
            file.root.fail("the root element should be <source>");
        }
        std::vector<Element> nothing;
        for (const Element& element : file.root.children) {
            if (element.tag == "include") {
                // Passes `outer`, not the file's own scope: the included file becomes a sibling,
                // adopted before the includer's next element is expanded.
                load(element.text("file"), element.where, outer);
            } else if (isAmong(element.tag, DEFINING_TAGS)) {
                _expander.expand(element, file.scope, nothing);
            }
        }
        outer.adopt(file.scope);
    }

    const Table* builtInTable(std::string_view name) {
        auto known = _builtInTables.find(name);
        if (known == _builtInTables.end()) {
            // A miss is stored as well, so the source is asked once per name at most.
            known = _builtInTables.emplace(name, _tableSource ? _tableSource(_context, name) : std::nullopt).first;
        }
        // Map entries stay in place when others are added, so the pointer lasts as long as the
        // loader.
        return known->second ? &*known->second : nullptr;
    }

    JobContext& _context;
    const TableSource& _tableSource;
    std::map<std::string, std::optional<Table>, std::less<>> _builtInTables;
    Scope _shared;
    Scope _folder{&_shared};
    /// Scopes point into it, so its entries must not move.
    std::deque<File> _files;
    std::set<std::string> _loaded;
    Expander _expander;
};

} // namespace

std::vector<Element> loadSources(JobContext& context, const std::string& folder, const TableSource& tables) {
    Loader loader(context, tables);
    loader.loadShared();
    loader.loadFolder(folder);
    return loader.expandContent();
}

} // namespace bake
