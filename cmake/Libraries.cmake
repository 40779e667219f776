find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# Only the engine sees these.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet-float64 tinygltf stb freetype2 harfbuzz fontconfig libunibreak
    openal vorbisfile sqlite3 libcurl spdlog)

# What all of our code is compiled with, and the one precompiled header that it shares.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
# SDL asks for _REENTRANT, and a precompiled header only serves code with the same definitions.
target_compile_definitions(common PUBLIC GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT _REENTRANT)
target_link_libraries(common PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_precompile_headers(common PRIVATE
    <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

function(use_common target)
    target_link_libraries(${target} PUBLIC common)
    target_precompile_headers(${target} REUSE_FROM common)
endfunction()
