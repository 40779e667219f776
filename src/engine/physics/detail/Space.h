#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Volume.h"

#include <map>

namespace rumble::Physics {

/// Finds volumes by place. A level is long and narrow, so it is cut into slices along z: a query looks only at
/// the slices that it spans, however much lies further down the road.
class Space {
public:
    static Space& Current();

    /// Identities count up, so that no order depends on an address.
    int NextId() { return ++mLastId; }

    void NoteMoved(Volume& volume) { mMoved.emplace_back(volume); }
    /// Brings the volumes that were made or moved up to date.
    void Refresh();

    /// Files a volume under its extent; `before` is the one that it was filed under, if any.
    void Place(Volume& volume, const Extent* before);
    void Remove(Volume& volume) { Remove(volume, SlicesOf(volume.extent())); }

    /// Visits each volume whose extent meets `extent`, once. The visitor must not change any.
    template <class Visitor>
    void ForEachNear(const Extent& extent, Visitor&& visit) const {
        for (Volume* volume : mLong) {
            if (volume->extent().Meets(extent)) visit(*volume);
        }
        const Slices span = SlicesOf(extent);
        for (auto slice = mSlices.lower_bound(span.first); slice != mSlices.end() && slice->first <= span.last;
             ++slice) {
            for (const auto& [volume, first] : slice->second) {
                const bool firstMeeting = slice->first == std::max(first, span.first);
                if (firstMeeting && volume->extent().Meets(extent)) visit(*volume);
            }
        }
    }

    /// The nearest of the impacts that `test(volume)` gives, for something of extent `start` that goes `way`.
    template <class Test>
    std::optional<Hit> Cast(const Extent& start, const Way& way, Test&& test) const {
        std::optional<Hit> nearest;
        ForEachNear(start.Swept(way.direction * way.length), [&](const Volume& volume) {
            const std::optional<Impact> impact = test(volume);
            if (!impact || (nearest && nearest->distance <= impact->distance)) return;
            nearest = {&volume.collider(), FromBullet(impact->point), FromBullet(impact->normal),
                       static_cast<float>(impact->distance)};
        });
        return nearest;
    }

    /// A ray that sees only the ground of `layers`.
    std::optional<Hit> FindGround(const btVector3& origin, const Way& way, LayerMask layers) const;

private:
    struct Slices {
        int first;
        int last;

        bool tooMany() const;
        bool operator==(const Slices&) const = default;
    };

    struct Entry {
        Volume* volume;
        int firstSlice;
    };

    static Slices SlicesOf(const Extent& extent);
    void Remove(Volume& volume, const Slices& span);

    std::map<int, std::vector<Entry>> mSlices;
    /// The road and its walls, which every query looks at.
    std::vector<Volume*> mLong;
    std::vector<Ref<Volume>> mMoved;
    int mLastId = 0;
};

}  // namespace rumble::Physics
