#include "engine/audio/Mixer.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/math/Math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

namespace rumble::Mixer {
namespace {

// The sounds have no place in the world, so headphones get plain stereo too.
constexpr ALCint kSpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint kLoopbackAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};

void SayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

/// Without a device, OpenAL and the ALSA library that it loads print a dozen lines of their own, where the game says
/// once that it runs silently. OpenAL reads its log level when first called; one that the player set is kept.
void SilenceTheLibraries() {
    static const bool silenced = [] {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // OpenAL loads the same library, and so finds this handler in place. The handle stays open for it.
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
            using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
            if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler"))
                reinterpret_cast<int (*)(ErrorHandler)>(setHandler)(SayNothing);
        }
        return true;
    }();
    static_cast<void>(silenced);
}

void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

struct State {
    Output output = Output::none;
    float volume = 1;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{nullptr, CloseContext};
};

PerRun<State> sState;

void Connect(State& state) {
    SilenceTheLibraries();
    const bool loopback = state.output == Output::loopback;
    state.device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!state.device) return;
    state.context.reset(alcCreateContext(state.device.get(), loopback ? kLoopbackAttributes : kSpeakerAttributes));
    if (!state.context) return;
    alcMakeContextCurrent(state.context.get());
    alListenerf(AL_GAIN, state.volume);
}

}  // namespace

float volume() { return sState->volume; }

void setVolume(float volume) {
    sState->volume = Clamp01(volume);
    if (sState->context) alListenerf(AL_GAIN, sState->volume);
}

void setOutput(Output output) { sState->output = output; }

bool Open() {
    State& state = *sState;
    if (state.context || state.output == Output::none) return state.context != nullptr;
    Connect(state);
    if (state.context) return true;
    Log::Warning("there is no sound device; the game runs silently");
    state.output = Output::none;
    return false;
}

std::vector<float> Listen(double seconds) {
    if (sState->output != Output::loopback || !Open()) throw Error("only the loopback output can be listened to");
    const int frames = static_cast<int>(std::lround(seconds * kLoopbackRate));
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(sState->device.get(), samples.data(), frames);
    return samples;
}

}  // namespace rumble::Mixer
