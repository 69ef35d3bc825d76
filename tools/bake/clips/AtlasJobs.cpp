/*
 * Makes one job for each folder under the clips folder, and each job bakes that folder's sources
 * into one atlas, the clip files that refer to its images, and any separate pictures. AtlasBaker
 * first reads the elements, collecting clips as scenes and textures and fonts as images. It then
 * exports the clips, which numbers their images around the names already taken, and hands the
 * images of both kinds to writeAtlas. The order matters, because exporting a clip may also change
 * the group of a texture.
 */
#include "tools/bake/clips/AtlasJobs.hpp"

#include "framework/flan/export/FlAnExporter.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "platform/codec/Png.hpp"
#include "tools/bake/atlas/Packing.hpp"
#include "tools/bake/clips/AuthoredClip.hpp"
#include "tools/bake/clips/BitmapFont.hpp"
#include "tools/bake/fossils/FossilTables.hpp"
#include "tools/bake/source/Sources.hpp"
#include "tools/bake/svg/Drawing.hpp"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

namespace flan = com::pellbrook::flan;
using platform::Point;
using platform::Rect;

constexpr int VERSION = 2;
const std::string FOLDER = "clips/";

// Replaces the exporter's image ids, which index the numbers, with the atlas numbers. This happens
// in place, so it must run once per clip: a second pass would map ids that are already mapped.
// Frames count from 1.
void renumberImages(flan::FlAnClip& clip, const std::vector<int>& numbers) {
    for (flan::FlAnTimeline& timeline : clip.timelineLibrary) {
        for (int frame = 1; frame <= timeline.framesNum; ++frame) {
            for (flan::FlAnLayer& layer : timeline.frames[frame]->layers) {
                if (layer.type == flan::FlAnLayer::IMAGE) {
                    layer.libraryID = numbers[layer.libraryID];
                }
            }
        }
    }
}

TextureFormat formatOf(const Element& atlas) {
    atlas.allowOnly("format");
    const std::string& format = atlas.text("format");
    if (format != "atf" && format != "png") {
        atlas.fail("the format must be atf or png");
    }
    return format == "atf" ? TextureFormat::Atf : TextureFormat::Png;
}

class AtlasBaker {
public:
    AtlasBaker(JobContext& context, std::string name) : _context(context), _name(std::move(name)), _stills(context) {}

    void bake() {
        const std::vector<Element> elements = atlasSources(_context, _name);
        // A first pass over the whole source lets an element use definitions that stand in a later
        // one.
        for (const Element& element : elements) {
            _stills.learnDefinitions(element);
        }
        for (const Element& element : elements) {
            // Where two clips use one id, each gets its own.
            _stills.learnDefinitions(element);
            read(element);
        }
        // Clips wait until the whole source is read, because numberImages must know the names of
        // the textures and fonts wherever they stand.
        for (const auto& [element, scene] : _clips) {
            exportClip(*element, scene);
        }
        // Copied only now, since numberImages may have moved a texture into a clip's group.
        _images.insert(_images.end(), _textures.begin(), _textures.end());
        writeAtlas(_context, _name, _images, _format);
    }

private:
    void read(const Element& element) {
        if (element.tag == "clip") {
            _clips.emplace_back(&element, readScene(element, _stills, _pictures));
        } else if (element.tag == "texture") {
            addTexture(element);
        } else if (element.tag == "font") {
            _textures.push_back(bakeFont(_context, element));
        } else if (element.tag == "picture") {
            writePicture(element);
        } else if (element.tag == "atlas") {
            _format = formatOf(element);
        } else if (element.tag != "defs") {
            element.fail("<" + element.tag + "> cannot stand directly in <source>");
        }
    }

    /// A PNG, or an SVG document for a file that ends in ".svg".
    void writePicture(const Element& picture) {
        picture.allowOnly("file area size");
        const std::string& file = picture.text("file");
        const Point size = picture.pair("size");
        if (file.ends_with(".svg")) {
            const Drawing drawing(_stills.markup(picture.children, picture.where), picture.where);
            _context.write(file, drawing.document(picture.area(), static_cast<int>(size.x), static_cast<int>(size.y)));
        } else {
            _context.write(file, platform::codec::encodePng(render(picture, picture.area(), size)));
        }
    }

    platform::Bitmap render(const Element& element, const Rect& area, Point size) {
        // Checked before the sides are cut to whole numbers and a bitmap is drawn from them.
        if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > PAGE_SIZE) {
            element.fail("each side of this picture must come to between 1 and " + std::to_string(PAGE_SIZE) +
                         " pixels");
        }
        const Drawing drawing(_stills.markup(element.children, element.where), element.where);
        return drawing.render(area, static_cast<int>(size.x), static_cast<int>(size.y));
    }

    void addTexture(const Element& texture) {
        texture.allowOnly("id area scale quality");
        const Rect area = texture.area();
        const double density = TEXELS_PER_UNIT * texture.number("quality", 1);
        // Rounding up to whole texels changes the density slightly, so the stored one is worked
        // out again from the real width. An area 10.5 wide at quality 1 and scale 1 needs 15.75
        // texels and gets 16; 16 / 10.5 is then the density, and the game still sees a width of
        // 10.5. Scale 2 would halve that width and double the density.
        const Point size{std::ceil(area.width * density), std::ceil(area.height * density)};
        const double width = area.width / texture.number("scale", 1);
        _textures.push_back(
            {texture.text("id"), render(texture, area, size), size.x / width, texture.text("id"), texture.where});
    }

    void exportClip(const Element& element, const Node& scene) {
        const std::string& id = element.text("id");
        AuthoredClip authored = author(scene, _pictures);
        flan::exporter::ImageLibrary library;
        flan::FlAnClip clip =
            flan::exporter::FlAnExporter::exportTimelineClip(authored.root, library, authored.options).value();

        const std::vector<int> numbers = numberImages(element, library.size());
        renumberImages(clip, numbers);
        for (flan::FlAnImage& image : library) {
            // The source is looked up by the picture's width and height, so this has to come
            // before the picture is moved out of the library below.
            const Where& source = authored.sources[{image.image.width(), image.image.height()}];
            // The clip's id is the group, which keeps the clip's images on one page.
            _images.push_back(
                {prefixOf(element) + std::to_string(numbers[image.libraryID]), std::move(image.image), 1, id, source});
        }
        _context.write(flan::clipAssetId(id), flan::FlAnFormatter::getAmfFile(clip));
    }

    /// The numbers for a clip's images: from 0, but for those that loose textures have taken.
    std::vector<int> numberImages(const Element& clip, std::size_t count) {
        const std::string prefix = prefixOf(clip);
        // Different prefixes can still produce one name, as "i" with 10 and "i1" with 0 do;
        // checkImages raises an error for that later.
        if (!_prefixes.insert(prefix).second) {
            clip.fail("another clip of this atlas has the prefix \"" + prefix + "\"");
        }
        std::vector<int> numbers;
        // With three images and a texture called "i1", prefix "i" gives 0, 2 and 3, and the
        // texture joins the clip's group so that it shares the page. The loop ends at the first
        // free number after the count is reached, so an "i4" would be claimed too, but an "i6"
        // after a free 5 would not.
        for (int number = 0;; ++number) {
            const auto texture = std::ranges::find(_textures, prefix + std::to_string(number), &AtlasImage::name);
            if (texture != _textures.end()) {
                texture->group = clip.text("id");
            } else if (numbers.size() < count) {
                numbers.push_back(number);
            } else {
                return numbers;
            }
        }
    }

    JobContext& _context;
    const std::string _name;
    Stills _stills;
    PictureStore _pictures;
    // The pointers lead into the elements that bake holds, so they are good only while bake runs.
    std::vector<std::pair<const Element*, Node>> _clips;
    std::set<std::string> _prefixes;
    std::vector<AtlasImage> _images;
    std::vector<AtlasImage> _textures;
    TextureFormat _format = TextureFormat::Png;
};

} // namespace

std::vector<Job> atlasJobs(const std::filesystem::path& artFolder) {
    // Before the jobs' threads exist.
    flan::FlAnFormatter::registerClasses();

    std::vector<Job> jobs;
    for (const std::string& name : namesIn(artFolder / FOLDER)) {
        if (is_directory(artFolder / FOLDER / name)) {
            // The name is captured by value because the job runs after this loop's variable is
            // gone.
            jobs.push_back({name, VERSION, [name](JobContext& context) { AtlasBaker(context, name).bake(); }});
        }
    }
    return jobs;
}

std::vector<Element> atlasSources(JobContext& context, const std::string& atlas) {
    return loadSources(context, FOLDER + atlas, fossilTable);
}

// The default lets one clip of an atlas go without a prefix; a second would meet the same "i" and
// be refused by numberImages.
std::string prefixOf(const Element& clip) {
    return clip.text("prefix", "i");
}

} // namespace bake
