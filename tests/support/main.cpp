#include <gmock/gmock.h>

#include <cstdlib>

#include "support/files.h"

int main(int argc, char** argv) {
    // Drive C: lives under the data home; tests must not touch the user's own.
    const TempFolder dataHome;
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
