#include "engine/video/Ffmpeg.h"

#include "engine/core/Error.h"

#include <dlfcn.h>

namespace rumble {
namespace {

/// The version is that of our headers, since the layout of the structures goes with it.
void* Open(std::string_view library, int version) {
    void* handle = dlopen(fmt::format("lib{}.so.{}", library, version).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) throw Error("{}", dlerror());
    return handle;
}

}  // namespace

const Ffmpeg& Ffmpeg::Load() {
    static const Ffmpeg functions;
    return functions;
}

void* Ffmpeg::Find(const char* name) {
    // A search also covers what a library depends on: the codecs and the utilities.
    static const std::array libraries{Open("avformat", LIBAVFORMAT_VERSION_MAJOR),
                                      Open("swscale", LIBSWSCALE_VERSION_MAJOR)};
    for (void* library : libraries) {
        if (void* function = dlsym(library, name)) return function;
    }
    throw Error("FFmpeg has no {}", name);
}

}  // namespace rumble
