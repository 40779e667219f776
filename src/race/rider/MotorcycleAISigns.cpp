/*
 * Shows the signs that a computer rider carries: its rank, a short emoji and the revenge mark.
 * Rank and emoji are cells of a sheet, picked by ShowCell, while the emoji and revenge signs start
 * at scale 0 and grow through PopUp. The revenge mark has precedence: while mRevengeObject is set,
 * ShowEmoji does nothing.
 */
#include "data/GameManager.h"
#include "engine/core/math/Random.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/util/VeskUtils.h"
#include "race/rider/MotorcycleAI.h"
#include "race/rider/Player.h"

namespace rumble {
namespace {

constexpr int kRankColumns = 2;
constexpr int kEmojiColumns = 4;
/// The unhappy rows come first.
constexpr int kEmojiRowsPerMood = 2;

constexpr float kPopUpSeconds = 0.3f;
constexpr float kEmojiSeconds = 1;
constexpr float kEmojiVanishSeconds = 0.1f;
const Color kRevengeTint{0.63f, 0.5f, 0, 0.85f};
const Color kNoTint{1, 1, 0, 0};

/// Cells count from the top left of a sheet; the material's tiling is their size.
void ShowCell(MeshRenderer& sign, int column, int row) {
    // Texture offsets count from the bottom, hence the flip: row 1 with a tiling.y of 0.25 gives 1
    // - 2 * 0.25 = 0.5.
    Material& sheet = sign.ownMaterial();
    sheet.offset = {column * sheet.tiling.x, 1 - (row + 1) * sheet.tiling.y};
}

Tween PopUp(Node& sign) { return Tween::Scale(sign, kOne, kPopUpSeconds).With(Ease::outBack); }

}  // namespace

// The sign is lettered, so its path is a text of the player's language.
void MotorcycleAI::InitRankSign() {
    mRankMeshRender = VeskUtils::Instantiate(GameManager::GetText("@23005"), &node()).Get<MeshRenderer>();
}

void MotorcycleAI::OnRankChanged() {
    mRankMeshRender->setEnabled(rank != 0);  // The leader wears the crown instead.
    // Rank 3 is column 1 of row 1.
    ShowCell(*mRankMeshRender, rank % kRankColumns, rank / kRankColumns);
}

Node& MotorcycleAI::AddShrunkSign(std::string_view path) {
    Node& sign = VeskUtils::Instantiate(path, &node());
    sign.setLocalScale(kZero);
    return sign;
}

void MotorcycleAI::ShowEmoji(bool happy) {
    if (mRevengeObject) return;
    if (!mEmojiTransform) mEmojiTransform = AddShrunkSign("Entities/Information/emoji");
    Node& emoji = *mEmojiTransform;
    // The shrink of an earlier emoji may still be waiting, and it would close the new one too
    // soon.
    Tween::KillAll(emoji);
    PopUp(emoji).OnRealTime();
    Tween::Scale(emoji, kZero, kEmojiVanishSeconds).With(Ease::linear).After(kEmojiSeconds).OnRealTime();

    const int column = Random::Int(0, kEmojiColumns);
    const int row = Random::Int(0, kEmojiRowsPerMood) + (happy ? kEmojiRowsPerMood : 0);
    ShowCell(*emoji.FindBelow<MeshRenderer>(), column, row);
}

void MotorcycleAI::MarkRevenged() {
    if (mRevengeObject) return;
    mRevengeObject = AddShrunkSign("Entities/Information/revenged");
    PopUp(*mRevengeObject);
    player()->setBodyTint(kRevengeTint);
}

void MotorcycleAI::UnmarkRevenged() {
    if (!mRevengeObject) return;
    // Empties the field at once, which lets emojis show again and makes a second call do nothing.
    std::exchange(mRevengeObject, nullptr)->Destroy();
    player()->setBodyTint(kNoTint);
}

}  // namespace rumble
