/*
 * Checks that a picture kept ahead equals one read directly, however the requests fall between the
 * ticks, and that keeping a missing name or losing the owner does no harm to later requests.
 */
#include "game/BuiltInPictures.hpp"

#include "platform/core/Ticker.hpp"
#include "tests/support/CapturedLines.hpp"

#include <gtest/gtest.h>

namespace com::marrowjet::haf {
namespace {

using platform::Ticker;

TEST(BuiltInPictures, AKeptPictureServesEveryShowingAndAMissingOneIsNamed) {
    const Bitmap card = builtInPicture("dodo");
    ASSERT_EQ(card.width(), 720);
    {
        BuiltInPicturesAhead ahead;
        ahead.keep("dodo");
        ahead.keep("dodo");
        ahead.keep("absent");
        EXPECT_EQ(preparedBuiltInPicture("dodo").bitmap, card) << "asked for before its worker has answered";
        // Each round ticks before it asks, while the request after the loop follows the last one
        // with no tick between them.
        for (int showing = 0; showing < 3; ++showing) {
            Ticker::tick();
            EXPECT_EQ(preparedBuiltInPicture("dodo").bitmap, card) << "read again once taken";
        }
        EXPECT_EQ(preparedBuiltInPicture("dodo").bitmap, card) << "taken again before the next has come";

        Ticker::tick();
        const test::CapturedLines lines;
        EXPECT_TRUE(preparedBuiltInPicture("absent").bitmap.isEmpty());
        EXPECT_TRUE(lines.mention("builtIn/absent.png"));
    }
    {
        // The owner goes before a single tick has passed, so the request below must not depend on
        // it still being there.
        BuiltInPicturesAhead owner;
        owner.keep("pickaxe");
    }
    Ticker::tick();
    EXPECT_EQ(preparedBuiltInPicture("pickaxe").bitmap, builtInPicture("pickaxe")) << "kept by an owner that has gone";
}

} // namespace
} // namespace com::marrowjet::haf
