#pragma once

#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/shop/ShopManager.h"
#include "playtest/Autopilot.h"
#include "playtest/StagedAssets.h"
#include "support/PlaythroughTest.h"

namespace rumble {

inline ShopManager& shop() { return ShopManager::Instance(); }
inline ShopDataWeapon& weapon(const std::string& key) { return *shop().weaponDic().at(key); }
inline ShopDataMotorcycle& motor(const std::string& key) { return *shop().motorcycleDic().at(key); }

/// A playthrough that knows the way round the game, as a player soon does.
class PlayerTest : public PlaythroughTest {
protected:
    PlayerTest();

    /// Starts the game for one who has cleared that many levels and the tutorial, and clears the home page of popups.
    void Arrive(int levelsCleared, Store::Values values = {});
    void Restart();
    /// Closes whatever the home page has opened by itself; a free trial cannot be declined.
    void DismissPopups();
    /// Goes through a button that leads to another scene.
    void Enter(std::string_view button);

    /// Empties a level of all but a finish close by, and with `deadly` of a bus before that.
    void Shorten(std::string_view level, bool deadly = false);
    /// Answers the panels that follow a race, watching no advert and buying nothing, until the next scene is there.
    /// A free revive is taken, and the race ridden on. Returns how it ended.
    RaceOutcome RaceToTheEnd(RidingStyle style = RidingStyle::skilled);

    /// Taps the first of the buttons that can be tapped now, if any.
    bool TapAny(std::initializer_list<std::string_view> buttons);
    bool HasFinger(std::string_view button) { return game().IsVisible(fmt::format("{}/finger/hand", button)); }
    /// Watches a whole tap of the button's finger: the hand stays on the screen, lies beside the button with its tip
    /// on the button's edge, and covers no text.
    void ExpectFingerBeside(std::string_view button);

    GameScene& scene() { return game().Find("GameScene").Get<GameScene>(); }

    StagedAssets mAssets;
};

}  // namespace rumble
