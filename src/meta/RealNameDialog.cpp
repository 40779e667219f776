#include "meta/RealNameDialog.h"

#include "data/GameManager.h"
#include "data/TokenBox.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/VeskApplication.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

PerRun<Ref<RealNameDialog>> sInstance;
/// The platform repeats its one answer for every tap that waits for it; only the first counts.
PerRun<bool> sAwaitsAnswer;

std::string NoticeOf(AntiAddictionLimitType limit) {
    switch (limit) {
        case AntiAddictionLimitType::TimeUsed: return GameManager::GetText("@22011");
        case AntiAddictionLimitType::InLimitDuration: return GameManager::GetText("@22009");
        case AntiAddictionLimitType::GuestRecreate: return GameManager::GetText("@22012");
        case AntiAddictionLimitType::GuestExperenceTimeUsed: return GameManager::GetText("@22013");
        default: return {};
    }
}

void OnClickQuitApp() { VeskApplication::Instance().QuitApp(); }

}  // namespace

void RealNameDialog::Show() { Open().Reinitialize(std::nullopt); }

void RealNameDialog::AntiAddictionNotified(const AntiAddictionResultModel& report) {
    if (report.limitType == AntiAddictionLimitType::None || report.limitType == AntiAddictionLimitType::PreReminder)
        return;
    Open().Reinitialize(NoticeOf(report.limitType) +
                        (GameManager::needRealNameVerified() ? GameManager::GetText("@22014") : ""));
}

RealNameDialog& RealNameDialog::Open() {
    if (!*sInstance) *sInstance = VeskUtils::Instantiate("UI/Prefabs/RealNameDialog").Add<RealNameDialog>();
    return **sInstance;
}

void RealNameDialog::Close() {
    if (*sInstance) std::exchange(*sInstance, nullptr)->node().Destroy();
}

void RealNameDialog::OnCreate() {
    node().KeepAcrossScenes();
    FillKeyedTexts(node());
    ccgemCount_Text->setText(std::to_string(GameManager::config().authenticationGem));
    ccclose_CustomButton->onClick.Add(Close);
    ccverify_CustomButton->onClick.Add(OnClickVerify);
    ccquitApp_CustomButton->onClick.Add(OnClickQuitApp);
}

void RealNameDialog::Reinitialize(const std::optional<std::string>& notice) {
    const bool canVerify = !notice || GameManager::needRealNameVerified();
    cctitle_Text->setText(GameManager::GetText(notice ? "@22006" : "@22001"));
    cctips_Text->setText(notice.value_or(""));
    cctips_Text->node().setActive(notice.has_value());
    ccclose_CustomButton->node().setActive(!notice);
    ccrewardNode->setActive(!notice);
    ccverify_CustomButton->node().setActive(canVerify);
    ccquitApp_CustomButton->node().setActive(!canVerify);
}

void RealNameDialog::OnClickVerify() {
    *sAwaitsAnswer = true;
    VeskApplication::Instance().DealRealNameVerified(OnAnswer);
}

void RealNameDialog::OnAnswer(RealNameVerifiedResult result) {
    using enum RealNameVerifiedResult;
    if (!std::exchange(*sAwaitsAnswer, false)) return;
    if (result == SuccForAdult || result == SuccForMinorAdult) {
        if (TokenBox::instance()) GameManager::FlyGemFrom(VeskUtils::RootCanvasNode());
        GameManager::AddGem(GameManager::config().authenticationGem, "RealNameVerified");
    } else if (result != AlreadyVerified) {
        return;
    }
    GameManager::setNeedRealNameVerified(false);
    Close();
}

}  // namespace rumble
