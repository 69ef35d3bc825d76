#include "tests/support/Launch.hpp"

#include <gmock/gmock.h>

namespace {

/// Before each test, and so before its fixture is made.
class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { test::resetToLaunch(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    test::rememberLaunch();
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
