/*
 * Checks that sounds keep time, are heard when they should be and obey each volume. Timing is
 * tested without any output, while the audible tests switch the mixer to loopback and measure the
 * peak of the samples it returns. Loopback gives out sound only as Listen() asks for it, so the
 * helpers step the game and listen by equal amounts.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Resources.h"
#include "engine/core/time/Clock.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <sstream>

namespace rumble {
namespace {

using namespace testing;

class AudioTest : public EngineTest {
protected:
    // Peaks above kAudible count as sound and those below kSilent as silence. The gap between them
    // keeps a faint remainder from passing as either.
    static constexpr float kAudible = 0.02f;
    static constexpr float kSilent = 0.001f;

    AudioSource& SourceOf(std::string_view path) {
        auto& source = Node::Create("speaker").Add<AudioSource>();
        source.setClip(Resources::Load<AudioClip>(path));
        return source;
    }

    /// Plays on for a while, and returns the peak of what was heard.
    float PeakOver(double seconds) {
        float peak = 0;
        for (int frame = 0; frame < seconds * mFramesPerSecond; ++frame) {
            Step();
            // Takes exactly one frame's worth of sound, which keeps the mixer level with the
            // game's clock.
            for (const float sample : Mixer::Listen(1.0 / mFramesPerSecond)) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    /// The same once a change of volume has taken hold.
    float SettledPeak() {
        // The peak of the first tenth of a second is dropped, since it may still contain the old
        // volume.
        PeakOver(0.1);
        return PeakOver(0.5);
    }
};

TEST_F(AudioTest, PlayingFollowsTheRealClockWithoutADevice) {
    AudioSource& source = SourceOf("Sound/boost");
    const double length = source.clip()->seconds();
    Clock::setScale(0);
    // Starts after a delay of one second, which runs on real time although the game's clock is
    // stopped.
    source.Play(1);
    RunFor(0.5);
    EXPECT_TRUE(source.playing());
    EXPECT_EQ(source.time(), 0);
    // 0.5 + 0.4 + length seconds have passed since Play(). Less the delay of 1, the source is 0.1
    // seconds before its end.
    RunFor(0.4 + length);
    EXPECT_NEAR(source.time(), length - 0.1, 0.02);
    RunFor(0.2);
    EXPECT_FALSE(source.playing());

    source.setLoop(true);
    source.Play();
    RunFor(2 * length + 0.25);
    // Two whole rounds leave no trace in the time, which starts from zero with each round.
    EXPECT_NEAR(source.time(), 0.25, 0.02);
}

TEST_F(AudioTest, AnEffectIsHeardAfterItsDelayAndOnlyOnce) {
    Mixer::setOutput(Mixer::Output::loopback);
    AudioSource& source = SourceOf("Sound/bat");
    source.Play(0.3f);
    // Listens until just before the delay of 0.3 seconds is over.
    EXPECT_LT(PeakOver(0.25), kSilent);
    EXPECT_GT(PeakOver(source.clip()->seconds() + 0.1), kAudible);
    EXPECT_LT(PeakOver(1), kSilent);
}

TEST_F(AudioTest, ALoopOutlastsItsEndAndAStallAndObeysEveryVolume) {
    Mixer::setOutput(Mixer::Output::loopback);
    AudioSource& source = SourceOf("Sound/helicopter_rotor");
    source.setLoop(true);
    source.Play();
    PeakOver(source.clip()->seconds() * 2);
    const float full = SettledPeak();
    EXPECT_GT(full, kAudible);

    // Takes five seconds of sound at once without a step of the game, as after a stall. The loop
    // must still be playing afterwards.
    Mixer::Listen(5);
    source.setVolume(0.25f);
    // The peak is compared with the full one, so the test does not depend on how loud the clip is.
    EXPECT_NEAR(SettledPeak() / full, 0.25, 0.1);
    source.setMute(true);
    EXPECT_LT(SettledPeak(), kSilent);
    source.setMute(false);
    Mixer::setVolume(0);
    EXPECT_LT(SettledPeak(), kSilent);
    Mixer::setVolume(1);
    EXPECT_GT(SettledPeak(), kAudible);
    source.Stop();
    EXPECT_LT(SettledPeak(), kSilent);
}

TEST_F(AudioTest, WithoutASoundDeviceTheGameAloneSaysSoOnce) {
    const FilePath printed = mFolder.path() / "stderr";
    // Empties the buffer first, so that earlier text does not end up in the file.
    std::fflush(stderr);
    const int console = dup(STDERR_FILENO);
    const int file = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Redirects the descriptor itself, which also catches what a sound library writes to it
    // directly.
    dup2(file, STDERR_FILENO);
    close(file);
    Mixer::setOutput(Mixer::Output::speakers);
    const bool opened = Mixer::Open();
    std::fflush(stderr);
    // The console is restored before the test can skip or fail, so that those messages are seen.
    dup2(console, STDERR_FILENO);
    close(console);
    if (opened) GTEST_SKIP() << "this machine has a sound device";
    std::vector<std::string> lines;
    std::istringstream text(Files::Read(printed));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // Exactly one line is allowed: the game's own message, with nothing from the library beside
    // it.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("there is no sound device; the game runs silently")));
}

TEST_F(AudioTest, ABrokenClipNamesItsFile) {
    AddResource("Test/noise.ogg", "not a sound");
    // The path is given without its ending, but the error has to name the actual file.
    EXPECT_THAT([] { Resources::Load<AudioClip>("Test/noise"); }, ThrowsMessage<Error>(HasSubstr("Test/noise.ogg")));
}

}  // namespace
}  // namespace rumble
