/*
 * Points a Tracker at a plain loopback socket and checks the requests that it posts. The fixture's
 * socket listens before a test builds its Tracker, so the url already names a live port. A test
 * then calls the tracker and keeps the Ticker turning while it waits for the connection and reads
 * the request from it.
 */
#include "platform/services/Tracker.hpp"

#include "platform/core/Ticker.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/TempFolder.hpp"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

namespace platform::services {
namespace {

using testing::ContainsRegex;

/// A server on loopback that takes connections and never answers.
struct TrackerTest : testing::Test {
    TrackerTest() {
        storage::LocalStore::setFolder(folder.path());
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The address was bound with port 0, so the system chose a free port, which has to be read
        // back before the url can name it.
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
        listen(server, 8);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/collect";
    }
    ~TrackerTest() override { close(server); }

    static bool tickUntilReadable(int descriptor, int ticks) {
        pollfd wanted{descriptor, POLLIN};
        // A round waits up to 2 ms and then ticks once, so 50 ticks without a connection take
        // about 100 ms.
        for (int i = 0; i < ticks && poll(&wanted, 1, 2) == 0; ++i) {
            Ticker::tick();
        }
        return wanted.revents != 0;
    }

    /// "v" comes last of the fields that these tests send.
    [[nodiscard]] std::string nextRequest() const {
        std::string request;
        const int client = tickUntilReadable(server, 5000) ? accept(server, nullptr, nullptr) : -1;
        // The last field marks the end of the request, since a client that waits for its answer
        // may keep the connection open.
        for (char byte = 0;
             !request.ends_with("&v=1") && tickUntilReadable(client, 5000) && read(client, &byte, 1) == 1;) {
            request += byte;
        }
        close(client);
        return request;
    }

    test::TempFolder folder;
    int server = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

TEST_F(TrackerTest, HitsCarryTheirFieldsAndADimensionOnlyOnce) {
    Tracker tracker(url, "XX-1-1");
    tracker.set("appName", "Hurlafossil");
    tracker.setDimension(2, "14");
    tracker.screenView("LevelFinishedScreen");
    EXPECT_THAT(nextRequest(), ContainsRegex("^POST /collect .*\r\n\r\nan=Hurlafossil&cd=LevelFinishedScreen&cd2=14"
                                             "&cid=[-0-9a-f]{36}&t=screenview&tid=XX-1-1&v=1$"));

    // The empty third argument adds no field, and cd2 went out with the screen view, so neither
    // shows here.
    tracker.event("Fund A Dig", "New & shiny", "", 3);
    EXPECT_THAT(nextRequest(), ContainsRegex("\nan=Hurlafossil&cid=[^&]+&ea=New%20%26%20shiny&ec=Fund%20A%20Dig&ev=3"
                                             "&t=event&tid=XX-1-1&v=1$"));
}

TEST_F(TrackerTest, WithoutATrackingIdNothingIsSentOrStored) {
    Tracker tracker(url, "");
    tracker.screenView("TitleScreen");
    EXPECT_FALSE(tickUntilReadable(server, 50));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace platform::services
