#include "engine/core/Log.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    rumble::Log::setPrintedLevel(rumble::Log::Level::warning);
    return RUN_ALL_TESTS();
}

#ifdef __SANITIZE_ADDRESS__
// Unloading the GL driver would take its globals with it, and what they hold would look leaked.
extern "C" int dlclose(void*) { return 0; }

// The leak checker guesses the bounds of the driver's thread-local storage, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The sound library looks for a sound server, whose client leaks what it reads of the server's registry.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdb-5.3.so\n"; }
#endif
