#pragma once

#include "data/GameManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"

namespace rumble {

/// A button of the holiday event. It counts down the event's last day, and goes when that is over.
class GameSceneNationalDayButton final : public Component {
public:
    void Read(Fields& fields) override { fields("countdownText", mCountdownText); }

private:
    void OnCreate() override {
        mCountdownText->setText("");
        const bool isLastDay = std::chrono::seconds(GameManager::remainingNationalDayTime()) < std::chrono::days(1);
        if (isLastDay) CallEvery(1, 0, &GameSceneNationalDayButton::OnTickBySecond);
    }

    void OnTickBySecond() {
        GameManager::isInNationalDay() ? mCountdownText->setText(GameManager::nationalDayCountdownString())
                                       : node().setActive(false);
    }

    Ref<Text> mCountdownText;
};

}  // namespace rumble
