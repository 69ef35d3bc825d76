#include "game/screens/menus/OptionsScreen.hpp"
#include "game/services/DesktopServices.hpp"
#include "game/services/NoticeView.hpp"
#include "platform/core/Environment.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/gpu/TextField.hpp"
#include "tests/support/RunningGame.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace test {
namespace {

using platform::Ticker;
using testing::Each;
using testing::HasSubstr;

constexpr Point CREDITS{-160, 130};
constexpr Point LICENCES{170, 130};
constexpr Point MAKER{100, -130};

/// A notice that came, and what it said.
struct Notice {
    std::weak_ptr<const gpu::DisplayObject> view;
    std::string text;
};

/// The options screen, with the desktop's notices, on a desktop that has no program to open a page with.
class PagesThatCannotBeOpened : public testing::Test {
protected:
    PagesThatCannotBeOpened() {
        setenv("PATH", _noPrograms.path().c_str(), 1);
        game.manager().replaceScreen(std::make_shared<OptionsScreen>());
        RunningGame::tickUntil([this] { return game.screen()->isRunning(); });
    }
    PagesThatCannotBeOpened(const PagesThatCannotBeOpened&) = delete;
    PagesThatCannotBeOpened& operator=(const PagesThatCannotBeOpened&) = delete;
    ~PagesThatCannotBeOpened() override { setenv("PATH", _searchPath.c_str(), 1); }

    void tap(Point at) {
        game.tap(at);
        noteNotices();
    }

    void tick(int count) {
        for (int i = 0; i < count; ++i) {
            Ticker::tick();
            noteNotices();
        }
    }

    /// From the tap to the moment its notice has gone, or a minute when none comes and goes.
    int lifeOfANotice() {
        constexpr int MINUTE = 3600;
        tap(CREDITS);
        int ticks = 0;
        for (; (came.empty() || isNoticeShown()) && ticks < MINUTE; ++ticks) {
            tick(1);
        }
        return ticks;
    }

    /// Each notice once, in the order in which they came.
    std::vector<Notice> came;
    RunningGame game;
    DesktopServices services{true};

private:
    static void findNotices(const gpu::Sprite& sprite, std::vector<Notice>& found) {
        if (dynamic_cast<const NoticeView*>(&sprite) != nullptr) {
            std::string text;
            for (const auto& child : sprite.children()) {
                if (const auto* field = dynamic_cast<const gpu::TextField*>(child.get())) {
                    text += field->text() + "\n";
                }
            }
            if (!text.empty()) { // not until it has loaded
                found.push_back({sprite.weak_from_this(), text});
            }
        }
        for (const auto& child : sprite.children()) {
            if (const auto* inner = dynamic_cast<const gpu::Sprite*>(child.get())) {
                findNotices(*inner, found);
            }
        }
    }

    static std::vector<Notice> noticesShown() {
        std::vector<Notice> found;
        findNotices(gpu::Display::current()->stage(), found);
        return found;
    }

    [[nodiscard]] static bool isNoticeShown() { return !noticesShown().empty(); }

    void noteNotices() {
        for (Notice& shown : noticesShown()) {
            // By the view itself: two notices of a page may say the same.
            const auto isSame = [&shown](const Notice& known) {
                return !known.view.owner_before(shown.view) && !shown.view.owner_before(known.view);
            };
            if (std::ranges::none_of(came, isSame)) {
                came.push_back(std::move(shown));
            }
        }
    }

    std::string _searchPath = platform::environmentValue("PATH");
    TempFolder _noPrograms;
};

TEST_F(PagesThatCannotBeOpened, EachGetsANoticeHoweverSoonTheNextIsTapped) {
    const int life = lifeOfANotice();
    ASSERT_EQ(came.size(), 1);
    EXPECT_THAT(came.front().text, HasSubstr("The page could not be opened"));

    // Before the first has come, while it shows, just as it leaves and once it has gone.
    for (const int spacing : {0, life / 2, life - 2, life - 1, life, life + 1, life + 2, life + 30}) {
        SCOPED_TRACE("the next tapped " + std::to_string(spacing) + " ticks after the first");
        came.clear();
        tap(CREDITS);
        tick(spacing);
        tap(spacing % 2 == 0 ? LICENCES : MAKER);
        tick(2 * life + 30);
        ASSERT_EQ(came.size(), 2);
        EXPECT_THAT(came, Each(testing::Field(&Notice::text, HasSubstr("/assets/pages/credits.html"))));
    }
}

} // namespace
} // namespace test
