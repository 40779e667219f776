/*
 * Builds the settings popup from a prefab and wires its buttons. OnCreate fills the texts, mounts
 * the dashboard and hooks up the handlers, then OnRefreshUI hides the rows that don't apply and
 * sizes the frame to the rest. The legal links open message boxes over the panel, while the redeem
 * and version buttons close it before they open their own box.
 */
#include "meta/settings/SettingPanel.h"

#include "data/GameManager.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/ABTestManager.h"
#include "framework/platform/VeskApplication.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/MessageBox.h"
#include "framework/util/VeskUtils.h"
#include "meta/settings/CheatingBox.h"
#include "meta/settings/RedeemBox.h"
#include "meta/settings/SettingDashboard.h"

namespace rumble {
namespace {

constexpr float kBareHeight = 700;
constexpr float kAgreementRowHeight = 100;
constexpr float kRedeemRowHeight = 133.333f;
constexpr int kTapsToTheTestPanel = 9;
constexpr float kQuietSeconds = 2;

void OnClickUser() { MessageBox::Create(GameManager::GetText("@3007")); }
void OnClickPrivacy() { MessageBox::Create(GameManager::GetText("@3006")); }

void Link(CustomButton& link, std::string_view captionKey, void (*open)()) {
    link.node().Get<Text>().setText(GameManager::GetText(captionKey));
    link.onClick.Add(open);
}

}  // namespace

void SettingPanel::Create(Node& parent, Callback closeCallback) {
    VeskUtils::Instantiate("UI/Prefabs/SettingPanel", &parent)
        .Add<SettingPanel>()
        .onClose.Add(std::move(closeCallback));
}

void SettingPanel::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    SettingDashboard::Create(*ccDashboardNode);
    ccclose_CustomButton->onClick.Add(this, &SettingPanel::Close);
    ccversion_CustomButton->node().Get<Text>().setText(GameManager::GetText("@3005", ABTestManager::abtValue()));
    // Taps on the version count only where the remote switch is on; without a remote value it
    // stays off.
    ccversion_CustomButton->setEnabled(VeskApplication::Instance().GetRemoteBool("cheating", false));
    ccversion_CustomButton->onClick.Add(this, &SettingPanel::OnClickVersion);
    Link(*ccuser_CustomButton, "@3003", OnClickUser);
    Link(*ccprivacy_CustomButton, "@3004", OnClickPrivacy);
    ccredeem_CustomButton->onClick.Add(this, &SettingPanel::OnClickRedeem);
    OnRefreshUI();
}

// The frame grows by one row height for each optional row shown: 700 bare, 800 with the agreement,
// 933.333 with the redeem row too.
void SettingPanel::OnRefreshUI() {
    const Channel channel = VeskApplication::Instance().channel();
    const bool hasAgreement = channel != Channel::android_googleplay && channel != Channel::ios_appstore;
    ccagreement->setActive(hasAgreement);
    ccredeem_CustomButton->node().setActive(RedeemBox::canRedeem());
    ccframe_Rect->setHeight(kBareHeight + (hasAgreement ? kAgreementRowHeight : 0) +
                            (RedeemBox::canRedeem() ? kRedeemRowHeight : 0));
}

// Each tap cancels the pending call, and only the ninth schedules it. So the test panel opens
// after exactly nine taps and two quiet seconds. A tenth tap calls it off for as long as this
// panel lives, as the count never goes back.
void SettingPanel::OnClickVersion() {
    CancelCall(&SettingPanel::OnShowCheating);
    if (++mClickVersionTimes == kTapsToTheTestPanel) CallAfter(kQuietSeconds, &SettingPanel::OnShowCheating);
}

void SettingPanel::OnShowCheating() {
    Close();
    CheatingBox::Create();
}

void SettingPanel::OnClickRedeem() {
    Close();
    RedeemBox::Create();
    GameManager::TrackClickButton(eTrackClickButtonType::redeemcode);
}

}  // namespace rumble
