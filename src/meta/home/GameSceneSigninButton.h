#pragma once

#include "data/GameManager.h"
#include "data/tables/rewards/SigninTemplate.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

/// Puts a red dot on the sign-in button while a gift waits.
class GameSceneSigninButton final : public Component {
    void OnStart() override {
        mHomeDotHint = VeskUtils::Instantiate("UI/Prefabs/HomeDotHint", &node());
        CallEvery(1, 0, &GameSceneSigninButton::OnTickBySecond);
        GameManager::onSignin().Add(this, &GameSceneSigninButton::OnTickBySecond);
    }

    void OnTickBySecond() {
        mHomeDotHint->setActive(GameManager::signinTimes() < SigninTemplate::Dic().size() && GameManager::canSignin());
    }

    Ref<Node> mHomeDotHint;
};

}  // namespace rumble
