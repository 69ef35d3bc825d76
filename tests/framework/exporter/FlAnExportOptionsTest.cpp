/*
 * Checks how export options set on dotted timeline paths combine, some along the path and others
 * only at the exact one.
 */
#include "framework/flan/export/FlAnExportOptions.hpp"

#include <gtest/gtest.h>

namespace com::pellbrook::flan::exporter {
namespace {

TEST(FlAnExportOptions, QualityMultipliesAlongThePathAndAWildcardYieldsToAName) {
    FlAnExportOptions options(1, 1.5);
    options.addQuality("a", 2);
    options.addQuality("a.*", 0.5);
    options.addQuality("a.named", 3);
    options.addQuality("*", 100);
    // a.named is 1.5 * 2 * 3 = 9, since its own name beats a.*; a.b gets 1.5 * 2 * 0.5. The bare *
    // leaves x alone.
    const std::pair<std::string_view, double> cases[]{{"", 1.5},      {"a", 3},   {"a.b", 1.5}, {"a.b.c", 1.5},
                                                      {"a.named", 9}, {"x", 1.5}, {"ab", 1.5}};
    for (const auto& [path, quality] : cases) {
        EXPECT_EQ(options.getQuality(path), quality) << path;
    }
}

TEST(FlAnExportOptions, InheritedOptionsReachDownAndExactOnesDoNot) {
    FlAnExportOptions options(1, 1, 3);
    options.addOptimiseScale("a");
    options.addOptimiseScale("a.b", true);
    options.addStartFrame("a", 5);
    EXPECT_FALSE(options.getOptimiseScale("a.c.d"));
    // The nearest setting above wins.
    EXPECT_TRUE(options.getOptimiseScale("a.b.d"));
    EXPECT_EQ(options.getStartFrame(""), 3);
    EXPECT_EQ(options.getStartFrame("a"), 5);
    // Neither a's 5 nor the root's 3 is passed down.
    EXPECT_EQ(options.getStartFrame("a.b"), 1);
    EXPECT_FALSE(options.getBreakApart("a"));
}

} // namespace
} // namespace com::pellbrook::flan::exporter
