/*
 * Makes a job for each file in the pages folder, which puts the drawings that the page names into
 * the page itself.
 */
#include "tools/bake/pages/PageJobs.hpp"

#include "platform/codec/Url.hpp"

namespace bake {
namespace {

constexpr std::string_view OPEN = "{{";
constexpr std::string_view CLOSE = "}}";

void ship(JobContext& context, const std::string& file) {
    std::string page = context.read(file);
    // The search goes on from the data address just put in, not from behind it.
    for (std::size_t start = page.find(OPEN); start != std::string::npos; start = page.find(OPEN, start)) {
        const std::size_t end = page.find(CLOSE, start);
        if (end == std::string::npos) {
            throw ArtError(Where{file}, "a {{ is never closed");
        }
        // For "{{a.svg}}" at 10 the end is 17: five characters are taken from 12, and nine are
        // replaced from 10.
        const std::string drawing = page.substr(start + OPEN.size(), end - start - OPEN.size());
        // Reading through the context makes the drawing an input of the page's job, so a changed
        // drawing renews the page.
        page.replace(start, end + CLOSE.size() - start,
                     "data:image/svg+xml," + platform::codec::percentEncode(context.read(drawing, Where{file})));
    }
    context.write(file, page);
}

} // namespace

std::vector<Job> pageJobs(const std::filesystem::path& artFolder) {
    std::vector<Job> jobs;
    for (const std::string& name : namesIn(artFolder / "pages")) {
        const std::string file = "pages/" + name;
        jobs.push_back({.name = file, .run = [file](JobContext& context) { ship(context, file); }});
    }
    return jobs;
}

} // namespace bake
