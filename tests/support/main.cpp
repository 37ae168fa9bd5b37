#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "core/object/script_base.h"
#include "support/files.h"

namespace {

// Each test finds the object factory as the program starts with it, whatever the tests before it have
// installed, and a suite's SetUpTestSuite installs for that suite alone.
class FactoryAsAtStart : public testing::EmptyTestEventListener {
    void OnTestSuiteStart(const testing::TestSuite&) override { suite_.emplace(); }
    void OnTestStart(const testing::TestInfo&) override { test_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { test_.reset(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { suite_.reset(); }

    std::optional<ScriptBASE::ClassScope> suite_;
    std::optional<ScriptBASE::ClassScope> test_;
};

}  // namespace

int main(int argc, char** argv) {
    // Drive C: lives under the data home; tests must not touch the user's own.
    const TempFolder dataHome;
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FactoryAsAtStart);
    return RUN_ALL_TESTS();
}
