#pragma once

#include "data/tables/rewards/SigninTemplate.h"
#include "framework/ui/PopupPanel.h"

namespace rumble {

class CustomButton;
class Image;
class Text;

/// The calendar of daily gifts, five days to a page. Taking today's closes it.
class SigninPanel final : public PopupPanel {
public:
    static void Create(Node& parent, Callback closeCallback, Event<bool>::Handler changed);

    /// The gift has become the selected weapon (true) or motorcycle.
    Event<bool> onChanged;

private:
    void OnCreate() override;
    void ResetPage();
    void ResetItems(int signinTimes);
    void Offer(const SigninTemplate& today);
    void OnTickBySecond();
    void OnClickGetfree();
    void GetRewards(int multiple);
    /// Returns the gift's name for analytics.
    std::string_view Give(const SigninTemplate& gift, int multiple);

    Child<Node> ccgrid{this, "grid"};
    Child<CustomButton> ccclose_CustomButton{this, "close"};
    Child<CustomButton> ccget_CustomButton{this, "get"};
    Child<CustomButton> ccgetfree_CustomButton{this, "getfree"};
    Child<Text> ccgetfreeCount_Text{this, "getfreeCount"};
    Child<Image> ccgetfreeCoin_Image{this, "getfreeCoin"};
    Child<Text> ccmultiple_Text{this, "multiple"};
    Child<Node> ccremainingTime{this, "remainingTime"};
    Child<Text> ccremainingTimeCount_Text{this, "remainingTimeCount"};
    Child<Text> cccompleted_Text{this, "completed"};

    Rows<SigninTemplate> mSigninTemplates = SigninTemplate::Lis();
};

}  // namespace rumble
