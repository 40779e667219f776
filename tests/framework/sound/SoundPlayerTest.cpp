/*
 * Checks the sound functions by the AudioSources they leave below the application's node. Each
 * test begins with resolvers that turn a key into a clip path under Sound/ and give effects and
 * music a volume of 0.8. Both kinds share one list of sources, and several checks depend on its
 * order.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/files/Resources.h"
#include "engine/core/time/Clock.h"
#include "framework/platform/VeskApplication.h"
#include "framework/sound/SampleSound2D.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using namespace SampleSound2D;
using namespace testing;

/// Here a key is the name of its clip.
class SoundPlayerTest : public EngineTest {
protected:
    SoundPlayerTest() { Start(); }

    // Kept apart from the constructor because a test that restarts the engine has to set up the
    // application and the resolvers again.
    static void Start() {
        VeskApplication::Instance();
        setOnKey2Audio([](std::string_view key) { return AudioInfo{fmt::format("Sound/{}", key), false, 0, 0.8f}; });
        setOnKey2AudioNoParam([](std::string_view key) { return fmt::format("Sound/{}", key); });
    }

    static std::vector<AudioSource*> sources() { return VeskApplication::Instance().node().AllBelow<AudioSource>(); }
};

TEST_F(SoundPlayerTest, AKeyMeansItsLastEffectAndSourcesAreUsedAgain) {
    PlayEffect("bat");
    PlayEffect("bat");
    StopEffect("bat");
    // The stop reached only the second "bat"; the first plays on under the same key.
    EXPECT_THAT(sources(), ElementsAre(Property(&AudioSource::playing, true), Property(&AudioSource::playing, false)));

    PlayEffect("fist", true, 0, 0.5f);
    PlayEffect("missing");
    RunFor(3);
    EXPECT_TRUE(IsEffectPlaying("fist"));
    EXPECT_EQ(QueryEffect("missing"), nullptr);
    PlayEffect("bat");
    // Five effects have been asked for by now, yet there are three sources, because idle ones are
    // taken again.
    EXPECT_THAT(sources(), SizeIs(3));
    StopAllEffect();
    EXPECT_THAT(sources(), Each(Property(&AudioSource::playing, false)));
}

TEST_F(SoundPlayerTest, AnEndedEffectHasNoHoldOnItsSourcesNextOne) {
    PlayEffect("bat");
    RunFor(0.9);
    Run::Post([] { PlayEffect("boost"); });
    mRuntime->Step(0.1);
    // "boost" has taken over the source that "bat" left, as the single source shows, so stopping
    // the old key must not silence it.
    StopEffect("bat");
    EXPECT_THAT(sources(), SizeIs(1));
    EXPECT_TRUE(IsEffectPlaying("boost"));
}

TEST_F(SoundPlayerTest, MusicCrossFadesOnRealTimeAndTheSameMusicGoesOn) {
    // At scale 0 a fade can only move on if it counts real time.
    Clock::setScale(0);
    PlayBackground("home_music", 1, 1);
    RunFor(2);
    PlayBackground("home_music", 1, 1);
    // Starting the same music over would set its time back to 0 or add a second source.
    ASSERT_THAT(sources(), ElementsAre(Property(&AudioSource::time, FloatNear(2, 0.01f))));

    PlayBackground("race_music", 1, 1);
    RunFor(0.5);
    // Half way through a fade of 1 s both tracks sound, each below the full 0.8; at 1.1 s only the
    // new one is left.
    EXPECT_THAT(sources(), AllOf(SizeIs(2), Each(Property(&AudioSource::volume, AllOf(Gt(0), Lt(0.8f))))));
    RunFor(0.6);
    ASSERT_THAT(sources(), ElementsAre(Property(&AudioSource::volume, 0.8f)));
    EXPECT_EQ(sources()[0]->clip(), Resources::Load<AudioClip>("Sound/race_music"));

    StopBackground();
    // A track that has been stopped no longer counts as the current one, so the same key has to
    // start it anew.
    PlayBackground("race_music", 1, 1);
    EXPECT_TRUE(sources().back()->playing());
}

TEST_F(SoundPlayerTest, EachSwitchMutesItsOwnSoundsAtOnceAndIsRemembered) {
    PlayEffect("bat");
    PlayBackground("home_music", 1, 1);
    setIsSoundEffectMute(true);
    EXPECT_THAT(sources(), ElementsAre(Property(&AudioSource::mute, true), Property(&AudioSource::mute, false)));
    setIsSoundEffectMute(false);
    setIsBackgroundMute(true);
    // The effect was played first, so its source comes before that of the music, after the restart
    // as well.
    const auto onlyMusicIsMuted = ElementsAre(Property(&AudioSource::mute, false), Property(&AudioSource::mute, true));
    EXPECT_THAT(sources(), onlyMusicIsMuted);

    Restart();
    Start();
    PlayEffect("bat");
    PlayBackground("home_music", 1, 1);
    EXPECT_THAT(sources(), onlyMusicIsMuted);
}

TEST_F(SoundPlayerTest, WithoutAResolverNothingPlays) {
    setOnKey2Audio({});
    PlayEffect("bat");
    EXPECT_THAT(TakeErrors(), ElementsAre("必须做一个Key转audio信息的代理！"));
    EXPECT_THAT(sources(), IsEmpty());
}

}  // namespace
}  // namespace rumble
