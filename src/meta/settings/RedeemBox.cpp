/*
 * Looks up a typed code in the remote list and opens a RewardBox for a match. The list is read
 * once, when the panel object is built, and both sides are compared in small letters. This box
 * only reads the used mark; it passes the key on to RewardBox, which sets it on paying.
 */
#include "meta/settings/RedeemBox.h"

#include "data/GameManager.h"
#include "engine/core/JsonDocument.h"
#include "engine/io/Store.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/VeskApplication.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Tips.h"
#include "framework/util/VeskUtils.h"
#include "meta/settings/RewardBox.h"

namespace rumble {

bool RedeemBox::canRedeem() { return VeskApplication::Instance().GetRemoteBool("redeem", false); }

void RedeemBox::Create() {
    VeskUtils::Instantiate("UI/Prefabs/RedeemBox", &VeskUtils::RootCanvasNode()).Add<RedeemBox>();
}

RedeemBox::Codes RedeemBox::ReadCodes() try {
    const Json* document = VeskApplication::Instance().GetRemoteOriginalJsonData();
    if (!document) return {};
    Codes codes;
    for (const Json& entry : document->at("redeemInfo")) {
        const Json& count = entry.at("count");
        // Checked before the conversion, which would narrow 3000000000 without throwing. 0 and
        // 2147483647 pass; 2.5 and a quoted number do not.
        if (!count.is_number_integer() || count < 0 || count > INT_MAX) return {};
        // A type other than "gem" counts as coins, and of two entries with the same code the later
        // one stays. A missing field throws and ends in the handler below.
        codes[Lowercase(entry.at("code").get<std::string>())] = {entry.at("type") == "gem", count.get<int>()};
    }
    return codes;
} catch (const Json::exception&) {
    return {};
}

void RedeemBox::OnCreate() {
    PopupPanel::OnCreate();
    FillKeyedTexts(node());
    ccconfirm_CustomButton->onClick.Add(this, &RedeemBox::OnClickConfirm);
    cccancel_CustomButton->onClick.Add(this, &RedeemBox::Close);
    ccPlaceholder_Text->setText(GameManager::GetText("@3010"));
}

void RedeemBox::OnClickConfirm() {
    const std::string code = Lowercase(ccInputField_TextInput->text());
    // Built from the small-letter code, so typing it again in capitals finds the same mark.
    const std::string usedKey = "__RedeemCodeGetted" + code;
    const auto gift = mRedeemCodes.find(code);
    if (gift == mRedeemCodes.end()) return Tips::Show(GameManager::GetText("@3016"));
    if (Store::GetInt(usedKey) == 1) return Tips::Show(GameManager::GetText("@3015"));

    GameManager::Track("gt_redeemcode", "redeemcode", code);
    RewardBox::Create(gift->second.isGem ? RewardBox::RewardType::gem : RewardBox::RewardType::coin, gift->second.count,
                      usedKey);
    Close();
}

}  // namespace rumble
