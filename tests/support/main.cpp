#include "engine/core/Log.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    rumble::Log::setPrintedLevel(rumble::Log::Level::warning);
    return RUN_ALL_TESTS();
}
