/*
 * Runs the fossil tools on a generated catalogue and checks which mistakes stop the job, how an
 * outline is taken from a drawing, and which table rows the clips get. The catalogue and the
 * drawing are kept as text in the fixture. `change` edits that text, and `context` writes it to
 * the temporary folder, so a change counts only if it comes before the call to `context`.
 */
#include "tests/support/TempFolder.hpp"
#include "tools/bake/fossils/FossilJobs.hpp"
#include "tools/bake/fossils/FossilOutline.hpp"
#include "tools/bake/fossils/FossilTables.hpp"

#include <gmock/gmock.h>

namespace bake {
namespace {

using platform::physics::contains;

/// Twenty-one sets that share one drawing of five blocks, one set to a line from line 2.
class Fossils : public testing::Test {
protected:
    Fossils() {
        for (int id = 0; id < haf::NUM_SETS; ++id) {
            const haf::SetRules& rules = haf::SET_TABLE.at(id);
            catalogue += "\n<set id='" + std::to_string(id) + "' name='Blocky' file='blocks.svg' width='" +
                         (id == haf::HIDDEN_SET_ID ? "413" : "332") + "' rarity='" + std::to_string(rules.rarity) +
                         "' bonus='" + std::to_string(rules.bonusType) + "' colour='#123456' about='Square.'>";
            // The head comes first and has the greatest depth. A bone given depth 6 would lie in
            // front of it, which is one of the broken rules below.
            for (const std::string depth : {"5", "1", "2", "3", "4"}) {
                catalogue += "<piece name='Block' depth='" + depth + "' fact='It has corners.'/>";
            }
            catalogue += "</set>";
        }
        catalogue += "</catalogue>";
    }

    JobContext context() const {
        art.write("fossils/catalogue.xml", catalogue);
        art.write("fossils/blocks.svg", drawing);
        return {art.path(), art.path() / "assets"};
    }

    /// Changes the first place where the catalogue or the drawing has that text.
    void change(const std::string& from, const std::string& to) {
        // The catalogue is searched first. The text must occur in one of the two, since replacing
        // at a position that wasn't found throws.
        std::string& source = catalogue.find(from) != std::string::npos ? catalogue : drawing;
        source.replace(source.find(from), from.size(), to);
    }

    test::TempFolder art;
    std::string catalogue = "<catalogue>";
    std::string drawing = "<svg><path id='head' d='M-60 -40h40v30h-40z'/><path id='bone1' d='M0 0h20v20h-20z'/>"
                          "<path id='bone2' d='M20 0h20v20h-20z'/><path id='bone3' d='M40 0h20v20h-20z'/>"
                          "<path id='bone4' d='M60 0h20v20h-20z'/></svg>";
};

TEST_F(Fossils, StopTheBakeAtABrokenRule) {
    // Each case holds the text to replace, its replacement and a part of the expected complaint.
    // Only the first match changes, so "width='332'" alters set 0 alone. A bone drawn 180 by 20 is
    // reported as 181 x 21, one more each way than its path.
    const std::array<std::string, 3> cases[]{
        {"id='1'", "id='7'", "catalogue.xml:3: sets go in id order"},
        {"bonus='2'", "bonus='3'", "catalogue.xml:3: the game gives this set rarity 1 and bonus 2"},
        {"Blocky", "../Blocky", "catalogue.xml:2: the name must be usable as a file name"},
        {"width='332'", "width='521'", "at most 520"},
        {"width='332'", "width='400'", "up to set 20 the longer row is 4065"},
        {"width='413'", "width='400'", "the credits need 437"},
        {"depth='1'", "depth='10'", "single digit"},
        {"depth='1'", "depth='2'", "another piece"},
        {"depth='1'", "depth='6'", "in front of the head"},
        {"<piece name='Block' depth='1' fact='It has corners.'/>", "", "needs 5 of <piece>, not 4"},
        {"M0 0h20v20h-20z", "M-90 0h180v20h-180z", "blocks.svg#bone1 measures 181 x 21"},
        {"M0 0h20v20h-20z", "M0 100h20v20h-20z", "sticks out of its case"},
        {"M0 0h20v20h-20z", "M0 0h20v20h-20zM60 0h20v20h-20z", "one connected shape, not 2"},
        {"M0 0h20v20h-20z", "M0 -90h40v60h115v16h-115v60h-40z", "from its centre of mass"},
    };
    for (const auto& [from, to, complaint] : cases) {
        // Both texts are put back after each case, so that each complaint comes from one broken
        // rule and not from an earlier one.
        const auto sound = std::tuple(catalogue, drawing);
        change(from, to);
        JobContext job = context();
        EXPECT_THAT([&] { fossilJobs(art.path()).at(0).run(job); },
                    testing::ThrowsMessage<ArtError>(testing::HasSubstr(complaint)));
        std::tie(catalogue, drawing) = sound;
    }
}

TEST_F(Fossils, GetOutlinesWithThinStretchesWidenedAndHolesAndTipsLeftOut) {
    // Two blocks, the first with a hole and a whisker, joined along y = 0 by a bar 4 thick.
    change("M-60 -40h40v30h-40z", "M-70 -20h40v40h-40z M-55 -5v10h10v-10z M-52 -60h3v40h-3z M-30 -2h60v4h-60z "
                                  "M30 -20h40v40h-40z");
    JobContext job = context();
    SvgLibrary library(job);
    const auto outlines = fossilOutlines(drawFossil(library, readFossilCatalogue(job).at(0).pieces.at(0)));
    ASSERT_EQ(outlines.size(), 1U);
    // Measures the outline column by column, from inside the left block across the bar to inside
    // the right one. Each sample that lies inside adds its step of 0.1, so the sum can be a step
    // short, which the limit allows for.
    for (double x = -60; x <= 60; x += 2) {
        double thickness = 0;
        for (double y = -30; y < 30; y += 0.1) {
            thickness += contains(outlines[0], {x, y}) ? 0.1 : 0;
        }
        EXPECT_GE(thickness, MIN_THICKNESS - 0.1) << x;
    }
    // (-50, 0) is the middle of the hole, which must be filled. (-50.5, -40) is on the whisker,
    // which must be gone, and (0, 12) lies below the bar, where the widening must not reach.
    EXPECT_TRUE(contains(outlines[0], {-50, 0}));
    EXPECT_FALSE(contains(outlines[0], {-50.5, -40}) || contains(outlines[0], {0, 12}));
}

TEST_F(Fossils, AreTablesForTheClips) {
    JobContext job = context();
    const Table pieces = fossilTable(job, "pieces").value();
    // 21 sets of 5 pieces, numbered through. Piece 52 is 10 * 5 + 2, the third piece of set 10,
    // and so "bone2".
    ASSERT_EQ(pieces.size(), 105U);
    EXPECT_THAT(
        pieces[52],
        testing::IsSupersetOf(Row{
            {"id", "52"}, {"set", "10"}, {"instance", "bone2"}, {"strong", "1"}, {"art", "fossils/blocks.svg#bone2"}}));
    // The head's path starts at x = -60 and is 30 high. The tolerances leave room for the
    // outline's rounding.
    EXPECT_NEAR(std::stod(pieces[0].at("museumX")), -60, 1);
    EXPECT_NEAR(std::stod(pieces[0].at("height")), 30, 3);
    // The head of set 20 is piece 20 * 5 = 100.
    EXPECT_THAT(fossilTable(job, "sets")->at(20), testing::IsSupersetOf(Row{{"head", "100"}, {"hidden", "1"}}));
    // A table name that isn't known gives no table instead of an error.
    EXPECT_FALSE(fossilTable(job, "tips"));
}

} // namespace
} // namespace bake
