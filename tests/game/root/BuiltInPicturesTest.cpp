#include "game/BuiltInPictures.hpp"

#include "platform/core/Ticker.hpp"
#include "tests/support/CapturedLines.hpp"

#include <gtest/gtest.h>

namespace com::marrowjet::haf {
namespace {

using platform::Ticker;

TEST(BuiltInPictures, OneReadAheadServesAShowingAKeptOneServesEveryOneAndAMissingOneIsNamedEitherWay) {
    const Bitmap card = builtInPicture("dodo");
    ASSERT_EQ(card.width(), 720);
    {
        BuiltInPicturesAhead ahead;
        ahead.read("dodo");
        ahead.read("dodo");
        ahead.read("absent");
        EXPECT_EQ(preparedBuiltInPicture("dodo").bitmap, card) << "asked for before its worker has answered";
        Ticker::tick();
        EXPECT_EQ(preparedBuiltInPicture("dodo").bitmap, card);
        EXPECT_EQ(preparedBuiltInPicture("dodo").bitmap, card) << "when the one read ahead has been taken";

        const test::CapturedLines lines;
        EXPECT_TRUE(preparedBuiltInPicture("absent").bitmap.isEmpty());
        EXPECT_TRUE(lines.mention("builtIn/absent.png"));
    }
    {
        BuiltInPicturesAhead owner;
        owner.read("pickaxe");
        owner.keep("dodo");
        Ticker::tick();
        for (int showing = 0; showing < 3; ++showing) {
            EXPECT_EQ(preparedBuiltInPicture("dodo").bitmap, card) << "a kept one is read again once taken";
            Ticker::tick();
        }
    }
    Ticker::tick();
    const test::CapturedLines lines;
    EXPECT_TRUE(preparedBuiltInPicture("absent").bitmap.isEmpty());
    EXPECT_TRUE(lines.mention("builtIn/absent.png"));
    EXPECT_EQ(preparedBuiltInPicture("pickaxe").bitmap, builtInPicture("pickaxe")) << "read by an owner that has gone";
}

} // namespace
} // namespace com::marrowjet::haf
