/*
 * Divides images among pages by group and finds their places with stb_rect_pack. layOutPages
 * offers each group to the existing pages in order, addTo packs a page afresh with the group
 * added, and Cells does the packing after merging equal pictures. Groups, cells and slots hold
 * pointers into the caller's vector of images, so that vector must stay alive and unchanged while
 * the pages are in use.
 */
#include "tools/bake/atlas/Packing.hpp"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace bake {
namespace {

using Images = std::vector<const AtlasImage*>;

// From 2048 down to 128 there are 16 widths, each tried with two heuristics, so offering a group
// to a page costs at most 32 packings.
constexpr int WIDTH_STEP = 128;
constexpr std::size_t CULPRITS_NAMED = 8;

double cellArea(const AtlasImage& image) {
    return static_cast<double>(cellSize(image.texels.width())) * cellSize(image.texels.height());
}

/// The distinct pictures among some images.
class Cells {
public:
    explicit Cells(const Images& images) : _images(images) {
        for (const AtlasImage* image : images) {
            const auto same =
                std::ranges::find_if(_pictures, [&](auto* each) { return each->texels == image->texels; });
            // Taken before the picture is added: for a new one this is the size of _pictures,
            // which is the index it is about to get. Only texels were compared, so images of
            // different density can share a cell.
            _cellOfImage.push_back(static_cast<std::size_t>(same - _pictures.begin()));
            if (same == _pictures.end()) {
                _pictures.push_back(image);
                _used += cellArea(*image);
            }
        }
    }

    /// The layout on the page of least area; none when they fit on no page.
    [[nodiscard]] std::optional<PageLayout> smallestLayout() const {
        std::optional<PageLayout> best;
        // Widths whose full-height page has less area than the cells are skipped: for 1,000,000
        // texels the last one tried is 512, as 384 * 2048 is only 786,432. On a tie the layout
        // found first stays.
        for (int width = PAGE_SIZE; width > 0 && width * PAGE_SIZE >= _used; width -= WIDTH_STEP) {
            for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
                auto layout = pack(width, heuristic);
                if (layout && (!best || layout->width * layout->height < best->width * best->height)) {
                    best = std::move(layout);
                }
            }
        }
        return best;
    }

    /// Says how full the page would be, and which sources take most of it.
    [[nodiscard]] std::string overflowReport() const {
        std::map<std::string, std::pair<double, int>> bySource;
        for (const AtlasImage* picture : _pictures) {
            bySource[picture->source.text()].first += cellArea(*picture);
            bySource[picture->source.text()].second += 1;
        }
        std::vector<std::pair<std::string, std::pair<double, int>>> sources(bySource.begin(), bySource.end());
        // The pairs compare by area first and by number of pictures second, so the sources that
        // take most room survive the cut below.
        std::ranges::sort(sources, [](const auto& a, const auto& b) { return a.second > b.second; });
        sources.resize(std::min(sources.size(), CULPRITS_NAMED));

        constexpr double PER_CENT = PAGE_SIZE * PAGE_SIZE / 100.0;
        std::string report =
            fmt::format("its images take {:.0f} % (about 90 % can be packed). The largest:", _used / PER_CENT);
        for (const auto& [source, share] : sources) {
            report += fmt::format("\n  {:3.0f} % in {} image(s) from {}", share.first / PER_CENT, share.second, source);
        }
        return report;
    }

private:
    [[nodiscard]] std::optional<PageLayout> pack(int width, int heuristic) const {
        std::vector<stbrp_rect> cells(_pictures.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i].w = cellSize(_pictures[i]->texels.width());
            cells[i].h = cellSize(_pictures[i]->texels.height());
        }
        // With as many nodes as the page is wide, the packer has no need to round widths up to
        // save nodes.
        std::vector<stbrp_node> nodes(width);
        stbrp_context packer;
        stbrp_init_target(&packer, width, PAGE_SIZE, nodes.data(), width);
        stbrp_setup_heuristic(&packer, heuristic);
        if (stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size())) == 0) {
            return std::nullopt;
        }
        PageLayout layout{.used = _used};
        for (std::size_t i = 0; i < _images.size(); ++i) {
            // The packer hands the rectangles back in the order given, so a picture's index still
            // finds its cell. The page's size comes from the far edges of the cells and can be
            // less than the width tried.
            const stbrp_rect& cell = cells[_cellOfImage[i]];
            layout.slots.push_back({_images[i], cell.x, cell.y});
            layout.width = std::max(layout.width, cell.x + cell.w);
            layout.height = std::max(layout.height, cell.y + cell.h);
        }
        return layout;
    }

    Images _images;
    Images _pictures;
    // Parallel to _images: the index in _pictures, and so among the packed cells, of each image's
    // picture.
    std::vector<std::size_t> _cellOfImage;
    double _used = 0;
};

std::vector<Images> grouped(const std::vector<AtlasImage>& images) {
    std::vector<Images> groups;
    for (const AtlasImage& image : images) {
        // Looking at each[0] is sound because a new group receives its first image in the same
        // statement that creates it.
        const auto found =
            std::ranges::find_if(groups, [&](const Images& each) { return each[0]->group == image.group; });
        (found == groups.end() ? groups.emplace_back() : *found).push_back(&image);
    }
    return groups;
}

// Images already on the page may move, since everything is packed again. When the group does not
// fit, the page is left as it was and false comes back.
bool addTo(PageLayout& page, const Images& group) {
    Images images;
    for (const PageLayout::Slot& slot : page.slots) {
        images.push_back(slot.image);
    }
    images.insert(images.end(), group.begin(), group.end());
    auto layout = Cells(images).smallestLayout();
    if (layout) {
        page = std::move(*layout);
    }
    return layout.has_value();
}

} // namespace

std::vector<PageLayout> layOutPages(const std::vector<AtlasImage>& images) {
    std::vector<PageLayout> pages;
    for (const Images& group : grouped(images)) {
        // The test does the adding itself, and any_of stops at the first page that takes the
        // group, so no group lands on two pages.
        const bool added = std::ranges::any_of(pages, [&group](PageLayout& page) { return addTo(page, group); });
        if (!added && !addTo(pages.emplace_back(), group)) {
            const AtlasImage& largest =
                **std::ranges::max_element(group, {}, [](auto* each) { return cellArea(*each); });
            throw ArtError(largest.source, fmt::format("\"{}\" does not fit on a page: {}", largest.group,
                                                       Cells(group).overflowReport()));
        }
    }
    return pages;
}

} // namespace bake
