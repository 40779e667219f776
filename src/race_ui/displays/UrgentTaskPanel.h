#pragma once

#include "engine/scene/Child.h"
#include "race_ui/displays/UrgentTask.h"

#include <optional>

namespace rumble {

class Image;
class RawImage;
class Rect;
class Text;

/// Announces a race's urgent task on a banner, then keeps its count in a corner.
class UrgentTaskPanel final : public Component {
public:
    static UrgentTaskPanel& Create(const UrgentTaskTemplate& row);

    /// Something of that kind has happened in the race.
    void Excute(UrgentTaskType type);
    /// After a win: puts the count away, and reports the outcome either way.
    void TakeRewards();
    /// With the race's result: pays a completed task, once.
    void PayRewards();

private:
    void Init(const UrgentTaskTemplate& row);
    static void FlowEffect(RawImage& line, float speed);
    void PassBanner();
    void StampDone();
    bool completed() const { return mUrgentTask->state() == UrgentTask::State::completed; }

    Child<Rect> ccentry_Rect{this, "entry"};
    Child<Text> ccdesc_Text{this, "desc"};
    Child<RawImage> ccline1_RawImage{this, "line1"};
    Child<RawImage> ccline2_RawImage{this, "line2"};
    Child<Rect> ccthumbnail_Rect{this, "thumbnail"};
    Child<Image> ccicon_Image{this, "icon"};
    Child<Text> ccprogress_Text{this, "progress"};
    Child<Image> ccgetted_Image{this, "getted"};

    std::optional<UrgentTask> mUrgentTask;
    bool mPaid = false;
};

}  // namespace rumble
