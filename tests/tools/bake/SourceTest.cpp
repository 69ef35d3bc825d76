/*
 * Checks the bake tool's source language, from single expressions up to whole clips. Expressions,
 * tracks and text layout are called directly, with no files. The tests of expansion and of error
 * reports write XML into a Studio's temporary art folder: parts go in once, then one clip is
 * overwritten for each case and read back as markup or baked for its errors. Most tests walk a
 * table of cases and print the failing input.
 */
#include "tests/tools/bake/Studio.hpp"
#include "tools/bake/clips/Lettering.hpp"
#include "tools/bake/clips/Track.hpp"
#include "tools/bake/source/Scope.hpp"
#include "tools/bake/svg/Drawing.hpp"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Source, EvaluatesExpressions) {
    bake::Scope scope;
    scope.values = {{"n", "3"}, {"kind", "egg"}, {"none", ""}};
    scope.tables["pets"] = {{{"name", "Rex"}}, {{"name", "Tops"}}};
    // Several rows pin down conventions. The remainder takes the sign of the divisor, so -1 % 3 is
    // 2. Angles are in degrees. Halfway from 00 to ff is 127.5, which rounds up to 80. Words and
    // rows count from 0: word 2 of '4, 5 6' is 6, and count('pets') - 1 is the last row. The
    // division by zero and the name "unknown" stand in branches not taken, so they must raise
    // nothing.
    const std::pair<const char*, const char*> cases[]{
        {"1 + n * -2 - 1", "-6"},
        {"(1 + n) / 8", "0.5"},
        {"-1 % n", "2"},
        {"kind + n", "egg3"},
        {"n lt 10 and kind == 'egg'", "1"},
        {"not n == 4", "1"},
        {"none or 7", "7"},
        {"n > 5 ? 1 / 0 : n le 3 ? 'small' : unknown", "small"},
        {"cos(90)", "0"},
        {"mix(#000, #ffffff, 0.5)", "#808080"},
        {"word('4, 5 6', 2) + 1", "7"},
        {"pad(n, 4)", "0003"},
        {"cell('pets', count('pets') - 1, 'name')", "Tops"},
    };
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(bake::evaluate(expression, scope).text(), value) << expression;
    }
}

TEST(Source, WritesOutPartsRepeatsAndConditions) {
    // An attribute that is no parameter of the part, such as x on Box, goes on a group around it.
    // The repeat includes its end: 4, 2, 0, less the 2 that "where" drops. A row without legs
    // takes the table's 4. The else answers the outer if, not the one nested in it.
    const std::pair<const char*, const char*> cases[]{
        // Defaults see earlier parameters; content sees the scope of the use, not that of the part.
        {"<let a='9'/><Box a='2'><path d='{a}'/></Box>", R"(<g id="2-4"><path d="9"></path></g>)"},
        {"<Box x='5'/>", R"(<group x="5"><g id="1-2"></g></group>)"},
        {"<Nothing if='0'/><call part='Wrap'><path/></call>", R"(<g id="3-6"><path></path></g>)"},
        {"<repeat var='i' from='4' to='0' step='-2' where='i != 2'><path d='{i}'/></repeat>",
         R"(<path d="4"></path><path d="0"></path>)"},
        {"<repeat var='p' in='pets'><path d='{p.index}{p.name}{p.legs}'/></repeat>",
         R"(<path d="0Rex2"></path><path d="1Tops4"></path>)"},
        {"<if test='0'><if test='1'/></if><else><path/></else>", "<path></path>"},
        {"<circle name='dot'/>", R"(<timeline name="dot"><circle></circle></timeline>)"},
        {"<Loop name='spin'/>", R"(<group y="1"><timeline frames="2" name="spin"></timeline></group>)"},
    };
    const test::Studio studio;
    studio.write("parts/all.xml", R"(
        <part id="Box" a="1" b="{a * 2}"><g id="{a}-{b}"><slot/></g></part>
        <part id="Wrap"><Box a="3"><slot/></Box></part>
        <part id="Loop"><timeline frames="2" y="1"/></part>
        <table id="pets" legs="4"><row name="Rex" legs="2"/><row name="Tops"/></table>)");
    for (const auto& [source, expanded] : cases) {
        // Everything stays on the line of the opening tag, and the `<source>` that write() adds is
        // not part of the markup compared below.
        studio.write("clips/a/main.xml", "<clip>" + std::string(source) + "</clip>");
        bake::JobContext context(studio.art(), {});
        EXPECT_EQ(bake::atlasSources(context, "a").at(0).markup(), "<clip>" + std::string(expanded) + "</clip>");
    }
}

TEST(Source, SamplesKeysAndFormulas) {
    // Gives the values on frames 1 to 5, so index 3 of the result is frame 4.
    const auto sample = [](const std::string& value, const std::string& delay = "0") {
        const bake::Track track({.attributes = {{"x", value}, {"delay", delay}}}, "x", 0, 5);
        return std::vector{track.at(1), track.at(2), track.at(3), track.at(4), track.at(5)};
    };
    // Outside its keys a track holds the nearest one: 0 on frame 1 and 8 on frame 5.
    EXPECT_THAT(sample("2:0 4:8 linear"), ElementsAre(0, 0, 4, 8, 8));
    // An easing follows the key that it leads to. Halfway to 3:8, "in" gives 8 * 0.5 * 0.5 = 2;
    // "step" holds 8 until frame 5.
    EXPECT_THAT(sample("1:0 3:8 in 5:0 step"), ElementsAre(0, 2, 8, 8, 0));
    // The delay moves the keys to frames 3 and 5, so frame 4 is halfway: 8 * 0.75 = 6.
    EXPECT_THAT(sample("1:0 3:8 out", "2"), ElementsAre(0, 0, 0, 6, 8));
    // Here t is (f - 1) / 5 and stays below 1: frame 3 gives 3 + 10 * 0.4 = 7.
    EXPECT_THAT(sample("= f + 10 * t"), ElementsAre(1, 4, 7, 10, 13));
    EXPECT_GT(sample("1:0 5:1 back")[3], 1);
    // 4-8:2 steps by two, and the open range 11- runs to the last frame, 12.
    EXPECT_THAT(bake::parseFrames("2 4-8:2 11-", 12), ElementsAre(2, 4, 6, 8, 11, 12));
}

TEST(Source, TextStaysInsideItsBox) {
    for (const std::string words : {"Parasaurolophus", "A long run of little words that has to wrap and then shrink"}) {
        const bake::Element text{
            .tag = "text",
            .attributes = {{"size", "40"}, {"outline", "4"}, {"width", "200"}, {"height", "100"}},
            .children = {{.characters = words}},
        };
        platform::Rect ink;
        for (const bake::Glyph& glyph : bake::setText(text)) {
            // A glyph's bounds are in its own coordinates until its matrix places them in the
            // text.
            ink = ink.united(glyph.matrix.apply(bake::Drawing(glyph.markup, {}).bounds()));
        }
        // The lower limit catches text that shrinks further than it must.
        EXPECT_THAT(ink.width, AllOf(testing::Gt(150), testing::Le(200))) << words;
        // The outline may stand out by its 4 above and below.
        EXPECT_LE(ink.height, 100 + 2 * 4) << words;
        EXPECT_NEAR(ink.centre().x, 0, 2) << words;
    }
}

TEST(Source, ReportsEachMistakeWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[]{
        {"<g></path>", ""},
        {"<circel r='1'/>", "no element <circel>"},
        {"<circle r='{size}'/>", "\"size\" is not known"},
        {"<circle r='{1 +}'/>", "a value is missing"},
        {"<circle r='{sqrt(-1)}'/>", "not a finite number"},
        {"<Nothing/>", "no part \"Nothing\""},
        {"<Tile/>", "needs the attribute \"area\""},
        {"<Tile area='0 0 1 1' colour='red'/>", "no attribute \"colour\""},
        {"<Tile area='0 0 1'/>", "should be 4 numbers"},
        {"<part id='Loop'><Loop/></part><Loop/>", "without end"},
        {"<repeat to='5' step='0'/>", "too often"},
        {"<g x='1:0 5:9 wobble'/>", "no easing \"wobble\""},
        {"<g x='5:0 1:9'/>", "not in order"},
        {"<group name='still'><g x='1:0 5:9'/></group>", "has one frame"},
        {"<frame length='6'/>", "beyond"},
        {"<g name='twin'/><g name='twin' on='3'/>", "frame 3 already has"},
        {"<g name='instanceOne'/>", "could not address"},
        {"<timeline frames='2'><g name='lost'/></timeline>", "has no name"},
        {"<group alpha='1:0 5:1'><timeline name='digit' frames='10'/></group>", "would reset \"digit\""},
        {"<rect width='5' height='5' fill='url(#sky)'/>", "the id \"sky\""},
        {"<art src='props/none.svg#x'/>", "cannot read"},
        {"<text width='20' lines='1'>Much too long</text>", "does not fit"},
        {"<rect width='1500' height='5'/>", "tile it"},
        {"<repeat to='2'><rect width='1000' height='1000' fill='#{i}00' on='{i}'/></repeat>", "does not fit on a page"},
    };
    const test::Studio studio;
    // The area has no default, so a use must give it. A bad value is still reported at the use in
    // main.xml, not here.
    studio.write("parts/tile.xml", "<part id='Tile' area='?'><crop area='{area}'/></part>");
    for (const auto& [source, reason] : cases) {
        studio.writeClip("a", "\n\n" + std::string(source) + "\n", 5);
        // Exactly one error may come out, so a mistake must not set off others.
        EXPECT_THAT(studio.bake().errors, ElementsAre(AllOf(StartsWith("art/clips/a/main.xml:3: "), HasSubstr(reason))))
            << source;
    }
}

} // namespace
