/*
 * Files volumes by the 8 m slices of z that their extents span, and keeps those that span too many
 * in a separate list. A volume must be removed by the same extent that it was filed under, or
 * stale pointers stay behind in the slices.
 */
#include "engine/physics/detail/Space.h"

#include "engine/core/Run.h"

namespace rumble::Physics {
namespace {

constexpr btScalar kSliceMetres = 8;
constexpr int kMostSlicesOfOneVolume = 32;
constexpr btScalar kFarthestSlice = 1e8;

PerRun<Space> sSpace;

int SliceAt(btScalar z) {
    const btScalar slice = std::floor(z / kSliceMetres);
    // Rounds down, so z = -3 falls in slice -1 and z = 20 in slice 2. NaN goes to slice 0 and huge
    // values are clamped, because converting either to int would be undefined.
    return std::isnan(slice) ? 0 : static_cast<int>(std::clamp(slice, -kFarthestSlice, kFarthestSlice));
}

}  // namespace

Space& Space::Current() { return *sSpace; }

void Space::Refresh() {
    for (const Ref<Volume>& volume : mMoved) {
        if (volume) volume->Refresh();
    }
    mMoved.clear();
}

void Space::Place(Volume& volume, const Extent* before) {
    const Slices span = SlicesOf(volume.extent());
    if (before) {
        // Entries point to the volume and queries read its current extent, so a move within the
        // same slices needs no refiling.
        if (SlicesOf(*before) == span) return;
        Remove(volume, SlicesOf(*before));
    }
    if (span.tooMany()) return mLong.push_back(&volume);
    for (int slice = span.first; slice <= span.last; ++slice) mSlices[slice].push_back({&volume, span.first});
}

std::optional<Hit> Space::FindGround(const btVector3& origin, const Way& way, LayerMask layers) const {
    return Cast({origin, origin}, way, [&](const Volume& volume) {
        return volume.IsGround(layers) ? Pierce(origin, way, volume.solid()) : std::nullopt;
    });
}

bool Space::Slices::tooMany() const { return last - first >= kMostSlicesOfOneVolume; }

Space::Slices Space::SlicesOf(const Extent& extent) { return {SliceAt(extent.min.z()), SliceAt(extent.max.z())}; }

void Space::Remove(Volume& volume, const Slices& span) {
    if (span.tooMany()) {
        std::erase(mLong, &volume);
        return;
    }
    for (int slice = span.first; slice <= span.last; ++slice) {
        std::vector<Entry>& entries = mSlices[slice];
        std::erase_if(entries, [&](const Entry& entry) { return entry.volume == &volume; });
        if (entries.empty()) mSlices.erase(slice);
    }
}

}  // namespace rumble::Physics
