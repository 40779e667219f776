/*
 * Keeps one currency display up to date: wallet events rewrite its three counters, and Show and
 * Hide only fade the group.
 */
#include "data/TokenBox.h"

#include "data/GameManager.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/Fades.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kFadeSeconds = 0.15f;

PerRun<Ref<TokenBox>> sInstance;

}  // namespace

TokenBox& TokenBox::Create(Node& parent) {
    return instance() ? *instance() : VeskUtils::Instantiate("UI/Prefabs/TokenBox", &parent).Add<TokenBox>();
}

TokenBox* TokenBox::instance() { return sInstance->get(); }

void TokenBox::OnCreate() {
    *sInstance = this;
    GameManager::onCoinChanged().Add(this, &TokenBox::OnCoinChanged);
    GameManager::onGemChanged().Add(this, &TokenBox::OnGemChanged);
    GameManager::onFlagChanged().Add(this, &TokenBox::OnFlagChanged);
    // The events fire only on a write, so the current balances are put in by hand; otherwise the
    // counters would show the prefab's text until the first change.
    OnCoinChanged(GameManager::coin());
    OnGemChanged(GameManager::gem());
    OnFlagChanged(GameManager::flag());
    ccflag->setActive(GameManager::hasNationalDayActivity());
    // Starts from transparent, so that Show has something to fade in.
    ccTokenBox_Group->setOpacity(0);
    Show();
}

// A balance of 1200 appears as 1.2K.
void TokenBox::OnCoinChanged(int count) { cccoinCount_Text->setText(GameManager::KM(count)); }
void TokenBox::OnGemChanged(int count) { ccgemCount_Text->setText(GameManager::KM(count)); }
void TokenBox::OnFlagChanged(int count) { ccflagCount_Text->setText(GameManager::KM(count)); }

void TokenBox::Show() { FadeInstead(*ccTokenBox_Group, 1, kFadeSeconds, Ease::linear); }
void TokenBox::Hide() { FadeInstead(*ccTokenBox_Group, 0, kFadeSeconds, Ease::linear); }

}  // namespace rumble
