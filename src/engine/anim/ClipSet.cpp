/*
 * Makes baked clips from two sources: keys written in JSON, through WrittenClip, and the channels
 * of a glTF model, through ModelClip. Both become curves, functions of time over a list of keys,
 * which the Clip constructor samples at once. Add holds a set to the same channels throughout, so
 * that poses from different clips match entry by entry and can be blended.
 */
#include "engine/anim/ClipSet.h"

#include "engine/core/JsonDocument.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GltfFile.h"
#include "engine/tween/Ease.h"

namespace rumble {
namespace {

constexpr float kModelFramesPerSecond = 30;
/// Easings snap and overshoot within a few hundredths of a second.
constexpr float kWrittenFramesPerSecond = 60;

struct Key {
    float seconds = 0;
    Vec4 value{0};
    Ease ease = Ease::linear;
};

// Needs at least one key, in order of time. Before the first key and after the last the value
// holds. In between, the ease is that of the key being approached: from 0 at 0 seconds to 10 at 2
// seconds, a linear ease gives 2.5 at 0.5 seconds. Where two keys share a time the later one wins,
// which makes a clean jump and never a span of no length.
Vec4 ValueAt(const std::vector<Key>& keys, float seconds) {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = next[-1];
    return glm::mix(last.value, next->value, Eased(next->ease, InverseLerp(last.seconds, next->seconds, seconds)));
}

Key ReadKey(Fields& fields, const Json& written) {
    Key key;
    Vec3 value;
    fields.Convert(written.at(0), key.seconds);
    fields.Convert(written.at(1), value);
    // A key is a time, a value and, if wanted, an ease, which is otherwise linear.
    if (written.size() > 2) fields.Convert(written[2], key.ease);
    key.value = Vec4(value, 0);
    return key;
}

/// The keys of one node's properties.
struct WrittenTracks {
    std::map<Channel::Property, std::vector<Key>> keys;

    void Read(Fields& fields) {
        using enum Channel::Property;
        for (const Channel::Property property : {position, rotation, scale, opacity}) {
            const Json* track = fields.Take(EnumName(property));
            if (!track) continue;
            // An entry in the map appears only with its first key, so an empty track makes no
            // curve and ValueAt is not handed an empty list.
            for (const Json& key : *track) keys[property].push_back(ReadKey(fields, key));
        }
    }
};

Clip::Curve WrittenCurve(const Channel& channel, const std::vector<Key>& keys) {
    if (!std::ranges::is_sorted(keys, {}, &Key::seconds)) throw Error("the keys of {} are out of order", channel.node);
    const bool euler = channel.property == Channel::Property::rotation;
    // The keys are held by reference, so the curve must not outlive the WrittenClip. Baked keeps
    // to this, since the Clip it returns has already been sampled and stores only frames.
    return {channel, [&keys, euler](float seconds) {
                const Vec4 value = ValueAt(keys, seconds);
                // Angles are blended before they become a quaternion, so keys at 0 and 360 degrees
                // make a full turn and not a standstill.
                return euler ? Packed(FromEuler(value)) : value;
            }};
}

struct WrittenClip {
    float seconds = 0;
    std::map<std::string, WrittenTracks> tracks;

    void Read(Fields& fields) {
        fields("seconds", seconds);
        fields("tracks", tracks);
    }

    Clip Baked() const {
        std::vector<Clip::Curve> curves;
        for (const auto& [node, properties] : tracks) {
            for (const auto& [property, keys] : properties.keys) curves.push_back(WrittenCurve({node, property}, keys));
        }
        return {std::move(curves), seconds, kWrittenFramesPerSecond};
    }
};

// A translation is called a position here; other properties are matched by name.
Channel::Property PropertyOf(const GltfFile::Channel& channel) {
    if (channel.property == GltfFile::Channel::Property::translation) return Channel::Property::position;
    return ParseEnum<Channel::Property>(EnumName(channel.property)).value();
}

Clip::Curve ModelCurve(const GltfFile& model, const GltfFile::Channel& channel) {
    const Channel::Property property = PropertyOf(channel);
    std::vector<Key> keys;
    for (size_t index = 0; index < channel.seconds.size(); ++index) {
        const Vec4 value = channel.values.at(index);
        // Each rotation is compared with the key before it as already stored, sign flipped or not,
        // so the whole chain blends the short way round.
        keys.push_back({channel.seconds[index], index > 0 ? Nearest(value, keys.back().value, property) : value});
    }
    // These keys are local to this function, so the curve takes its own copy.
    return {{model.nodes.at(channel.node).name, property}, [keys](float seconds) { return ValueAt(keys, seconds); }};
}

Clip ModelClip(const GltfFile& model, const GltfFile::Clip& clip) {
    std::vector<Clip::Curve> curves;
    float seconds = 0;
    for (const GltfFile::Channel& channel : clip.channels) {
        // A channel without keys has no value to hold.
        if (channel.seconds.empty()) continue;
        curves.push_back(ModelCurve(model, channel));
        // The clip lasts as long as its longest channel: with channels ending at 1 and 1.5 seconds
        // it takes 1.5, and the shorter one holds its last value.
        seconds = std::max(seconds, channel.seconds.back());
    }
    return {std::move(curves), seconds, kModelFramesPerSecond};
}

}  // namespace

std::shared_ptr<ClipSet> ClipSet::Load(const FilePath& file) {
    const std::shared_ptr<GltfFile> model = GltfFile::Load(file);
    auto clips = std::make_shared<ClipSet>();
    for (const GltfFile::Clip& clip : model->clips) clips->Add(clip.name, ModelClip(*model, clip));
    return clips;
}

bool ClipSet::ReadClips(Fields& fields) {
    std::map<std::string, WrittenClip> written;
    fields("clips", written);
    for (const auto& [name, clip] : written) Add(name, clip.Baked());
    return !written.empty();
}

void ClipSet::Add(const std::string& name, Clip clip) {
    // The first clip sets the channels for the rest. Clips keep theirs sorted, so the order in
    // which tracks were written makes no difference.
    if (!mClips.empty() && clip.channels() != channels()) throw Error("\"{}\" moves other things than the rest", name);
    mClips.emplace(name, std::move(clip));
}

const Clip& ClipSet::Named(std::string_view name) const {
    const auto clip = mClips.find(name);
    if (clip == mClips.end()) throw Error("there is no clip \"{}\"", name);
    return clip->second;
}

const std::vector<Channel>& ClipSet::channels() const {
    if (mClips.empty()) throw Error("there are no clips");
    // Any clip would do, since Add refuses one whose channels differ.
    return mClips.begin()->second.channels();
}

}  // namespace rumble
