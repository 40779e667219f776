/*
 * Checks the box that shows the player's coins and gems, and the effect that carries them across
 * the screen. GameManager holds the amounts and the box follows them for as long as its node
 * lives. The second test builds a particle prefab and lets its particles fly to a target node.
 */
#include "ProfileTest.h"
#include "data/Sound2DKey2AudioProxy.h"
#include "data/TokenBox.h"
#include "engine/core/time/Clock.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"

namespace rumble {
namespace {

using TokenBoxTest = ProfileTest;

TEST_F(TokenBoxTest, TheOneBoxKeepsCountingWhileHidden) {
    Node& canvas = Build(R"({"Canvas": {}})");
    GameManager::setCoin(1234);
    TokenBox& box = TokenBox::Create(canvas);
    // A second call returns the existing box, even for another parent.
    EXPECT_EQ(&TokenBox::Create(Node::Create("other")), &box);
    EXPECT_EQ(canvas.Descendant("coinCount").Get<Text>().text(), "1.2K");
    // With game time stopped the box must still fade in, so its fade has to run on real time.
    Clock::setScale(0);
    RunFor(0.2);
    EXPECT_EQ(box.node().Get<Group>().opacity(), 1);
    box.Hide();
    RunFor(0.2);
    // The hidden box takes the new amount, and so is right when it is shown again.
    GameManager::setGem(7);
    EXPECT_EQ(box.node().Get<Group>().opacity(), 0);
    EXPECT_EQ(canvas.Descendant("gemCount").Get<Text>().text(), "7");

    canvas.DestroyNow();
    // Destroying the canvas takes the box with it and clears the instance. The two calls after
    // this must work without a box.
    EXPECT_EQ(TokenBox::instance(), nullptr);
    GameManager::setGem(8);
    GameManager::FlyGemFrom(Node::Create("reward"));
}

TEST_F(TokenBoxTest, FlyingCurrencyLandsOnItsTargetInEitherSpace) {
    Sound2DKey2AudioProxy::Install();
    Node& end = Node::Create("end");
    end.setPosition({3, 8, 1});
    for (const std::string space : {"world", "local"}) {
        // The scale of 2 makes local and world positions differ, so a mix-up of the two spaces
        // would miss the target. At speed 0 the particles have no motion of their own.
        AddResource("Test/" + space + ".prefab", R"({"scale": 2, "ParticleSystemTarget": {},
            "ParticleSystem": {"picture": "coin", "burst": 3, "life": 5, "speed": 0, "space": ")" +
                                                     space + "\"}}");
        GameManager::PlayFlyEffect("Test/" + space, Node::Create("begin"), end);
        const Ref<Node> effect = World::FindActive(space);
        RunFor(1.1);
        const std::span<Particle> coins = effect->Get<ParticleSystem>().particles();
        ASSERT_EQ(coins.size(), 3);
        // Local particles are stored relative to the effect and must be converted before they are
        // compared.
        EXPECT_THAT(space == "local" ? effect->PointToWorld(coins[0].position) : coins[0].position,
                    IsNear(end.position()));
        RunFor(1);
        // The effect is gone after about two seconds although its particles could live for five,
        // so the landing ends it.
        EXPECT_FALSE(effect);
    }
}

}  // namespace
}  // namespace rumble
