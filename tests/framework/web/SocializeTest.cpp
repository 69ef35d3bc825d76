/*
 * Shares an address and a text with characters that have a meaning in a query, and catches the
 * opened links to check that each value arrives whole.
 */
#include "framework/web/Socialize.hpp"

#include "platform/host/Desktop.hpp"
#include "tests/support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace com::pellbrook::web {
namespace {

using platform::host::Desktop;
using testing::ElementsAre;
using testing::EndsWith;

TEST(Socialize, ValuesCannotCutOrExtendTheQuery) {
    const test::TempFolder folder;
    Desktop::confineTo(folder.path());
    platform::Lifetime lifetime;
    std::vector<std::string> opened;
    Desktop::onOpenUrl.add(lifetime, [&](const std::string& url) { opened.push_back(url); });

    Socialize::postToFacebook("https://a.example/?x=1&t=2", "Eggs & bones");
    Socialize::postToTwitter("100% #1 caf\xC3\xA9+~");

    // An unescaped "&t=2" would be read as a second title. Letters beyond ASCII are escaped byte
    // by byte, so é gives two escapes, while "~" stays as it is.
    EXPECT_THAT(opened,
                ElementsAre(EndsWith("/sharer.php?u=https%3A%2F%2Fa.example%2F%3Fx%3D1%26t%3D2&t=Eggs%20%26%20bones"),
                            EndsWith("/?status=100%25%20%231%20caf%C3%A9%2B~")));
}

} // namespace
} // namespace com::pellbrook::web
