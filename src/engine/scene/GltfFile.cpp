/*
 * Reads a binary glTF file into a `GltfFile` whose references are checked and whose geometry is
 * mirrored in x. `Load` parses the bytes into a tinygltf model, then converts nodes, meshes, skins
 * and animations in turn. Their numeric data comes through `Elements`, which checks buffer bounds
 * before it reads. Faults are thrown, so the caller gets a complete file or none. The tree check
 * runs last, because it relies on child indices that were checked during the conversion of the
 * nodes.
 */
#include "engine/scene/GltfFile.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Names.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>

namespace rumble {
namespace {

using Model = tinygltf::Model;

// glTF's +x is our left, so everything is mirrored in x.
const Vec4 kMirrorPoint{-1, 1, 1, 1};
// Mirroring in x keeps a quaternion's x and w and flips y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), which turns the other way.
const Vec4 kMirrorRotation{1, -1, -1, 1};

// tinygltf marks an absent reference with -1, so a required reference that the file leaves out
// throws here too.
int Checked(int index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) throw Error("the index {} is out of range", index);
    return index;
}

// The copy is needed because a number may start at any byte, where a direct read through a
// `Stored` pointer could be misaligned. A normalized integer is divided by its type's maximum: the
// byte 51 gives 51 / 255 = 0.2.
template <class Stored>
float NumberAt(const uint8_t* bytes, bool normalized) {
    Stored number;
    std::memcpy(&number, bytes, sizeof number);
    return normalized ? static_cast<float>(number) / static_cast<float>(std::numeric_limits<Stored>::max()) : number;
}

// Picks the stored type at run time. Signed integers throw, and the normalized flag counts only
// for bytes and shorts.
float NumberAt(const uint8_t* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<uint32_t>(bytes, false);
        default: throw Error("numbers of type {} are not supported", accessor.componentType);
    }
}

/// An accessor's elements as a type made of floats. Those that the file lacks are as in `blank`.
template <class T>
std::vector<T> Elements(const Model& model, int index, T blank = T(1)) {
    const tinygltf::Accessor& accessor = model.accessors[Checked(index, model.accessors.size())];
    // An accessor without a buffer view has -1 here and throws, although glTF lets it stand for
    // zeros.
    const tinygltf::BufferView& view = model.bufferViews[Checked(accessor.bufferView, model.bufferViews.size())];
    const std::vector<uint8_t>& bytes = model.buffers[Checked(view.buffer, model.buffers.size())].data;
    const size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T is a float or made of floats, and this counts them.
    const size_t numbers = std::min<size_t>(tinygltf::GetNumComponentsInType(accessor.type), sizeof(T) / sizeof(float));
    const size_t start = view.byteOffset + accessor.byteOffset;
    // For tightly packed data this is the size of one element; otherwise it is the view's own
    // stride, which skips interleaved attributes.
    const int stride = accessor.ByteStride(view);
    // A count of 0 wraps around in `count - 1` and throws as well. The last element needs room
    // only for its numbers, not for a full stride: three elements of 12 bytes at a stride of 16
    // need 2 * 16 + 12 = 44 bytes.
    if (stride <= 0 || accessor.count - 1 >= bytes.size() || start > bytes.size() ||
        start + (accessor.count - 1) * stride + numbers * numberSize > bytes.size())
        throw Error("accessor {} reaches outside its buffer", index);

    std::vector<T> elements(accessor.count, blank);
    for (size_t element = 0; element < elements.size(); ++element) {
        for (size_t number = 0; number < numbers; ++number) {
            // Matrices need no reordering, since glTF and glm both store them column by column.
            reinterpret_cast<float*>(&elements[element])[number] =
                NumberAt(&bytes[start + element * stride + number * numberSize], accessor);
        }
    }
    return elements;
}

// A missing attribute gives an empty list, while one of another length than the positions throws.
// Code that indexes the lists by vertex relies on this.
template <class T>
std::vector<T> Attribute(const Model& model, const tinygltf::Primitive& primitive, const std::string& name) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return {};
    std::vector<T> values = Elements<T>(model, found->second);
    if (values.size() != model.accessors.at(primitive.attributes.at("POSITION")).count)
        throw Error("{} does not match the positions", name);
    return values;
}

// The order of the indices stays as it is, so the cross product of a triangle's edges now points
// against its mirrored normal. glTF's vertex colors are linear, so 0.5 becomes about 0.735 in
// sRGB. Its v runs down from the top, so 0.25 becomes 0.75.
void Convert(GltfFile::Surface& surface) {
    for (Vec3& position : surface.positions) position.x = -position.x;
    for (Vec3& normal : surface.normals) normal.x = -normal.x;
    for (Color& color : surface.colors) color = glm::convertLinearToSRGB(color);
    for (Vec2& uv : surface.uvs) uv.y = 1 - uv.y;
}

// One primitive for each mesh means one surface for each mesh, which lets a node's mesh index
// serve as its surface index.
GltfFile::Surface SurfaceOf(const Model& model, const tinygltf::Mesh& mesh) {
    if (mesh.primitives.size() != 1) throw Error("the mesh \"{}\" must have exactly one material", mesh.name);
    const tinygltf::Primitive& primitive = mesh.primitives.front();
    GltfFile::Surface surface{model.materials[Checked(primitive.material, model.materials.size())].name,
                              Attribute<Vec3>(model, primitive, "POSITION"),
                              Attribute<Vec3>(model, primitive, "NORMAL"),
                              Attribute<Color>(model, primitive, "COLOR_0"),
                              Attribute<Vec2>(model, primitive, "TEXCOORD_0"),
                              Attribute<Vec4>(model, primitive, "JOINTS_0"),
                              Attribute<Vec4>(model, primitive, "WEIGHTS_0")};
    // A mesh without indices throws, as its accessor index is -1. Each vertex index is checked
    // against the positions, so later lookups stay in range.
    for (const float index : Elements<float>(model, primitive.indices))
        surface.indices.push_back(Checked(static_cast<int>(index), surface.positions.size()));
    Convert(surface);
    return surface;
}

// tinygltf leaves the list empty for a property that the node lacks, so the default passed in
// `vector` stands. Three numbers replace x, y and z and keep its w.
Vec4 VectorOf(const std::vector<double>& numbers, Vec4 vector) {
    for (int axis = 0; axis < std::min(static_cast<int>(numbers.size()), 4); ++axis) vector[axis] = numbers[axis];
    return vector;
}

GltfFile::Entry EntryOf(const Model& model, const tinygltf::Node& node) {
    if (!node.matrix.empty()) throw Error("the node \"{}\" is placed by a matrix", node.name);
    // `CheckIsTree` uses these indices without checking them again.
    for (const int child : node.children) Checked(child, model.nodes.size());
    const Vec4 turn = VectorOf(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    // glTF stores a quaternion as x, y, z, w, but `Quat` takes w first. The scale needs no
    // mirroring, because a stretch along an axis is the same in both directions.
    const Placement local{VectorOf(node.translation, Vec4(0)) * kMirrorPoint, Quat(turn.w, turn.x, turn.y, turn.z),
                          VectorOf(node.scale, Vec4(1))};
    return {node.name, local, node.children, node.mesh < 0 ? GltfFile::kNone : Checked(node.mesh, model.meshes.size()),
            node.skin < 0 ? GltfFile::kNone : Checked(node.skin, model.skins.size())};
}

// A skin without inverse bind matrices throws, since its accessor index is -1.
GltfFile::Skin SkinOf(const Model& model, const tinygltf::Skin& source) {
    GltfFile::Skin skin{source.joints, Elements<Mat4>(model, source.inverseBindMatrices)};
    if (skin.joints.size() != skin.inverseBinds.size()) throw Error("a skin needs one matrix for each joint");
    for (const int joint : skin.joints) Checked(joint, model.nodes.size());
    const Mat4 mirror = Placement{.scale = kMirrorPoint}.matrix();
    // The matrix has to work on points that are mirrored already, so it is wrapped: mirror back,
    // apply the original, mirror again. A shift of 2 along x becomes a shift of -2.
    for (Mat4& matrix : skin.inverseBinds) matrix = mirror * matrix * mirror;
    return skin;
}

// Each channel gets its own copy of the sampler's keys, so mirroring them cannot affect another
// channel that shares the sampler.
GltfFile::Channel ChannelOf(const Model& model, const tinygltf::AnimationChannel& source,
                            const tinygltf::AnimationSampler& sampler) {
    using Property = GltfFile::Channel::Property;
    const std::optional<Property> property = ParseEnum<Property>(source.target_path);
    if (!property) throw Error("\"{}\" cannot be animated", source.target_path);
    GltfFile::Channel channel{Checked(source.target_node, model.nodes.size()), *property,
                              Elements<float>(model, sampler.input), Elements<Vec4>(model, sampler.output)};
    // A cubic spline stores two tangents beside each value, so 2 keys come with 6 values and are
    // refused here.
    if (channel.seconds.size() != channel.values.size()) throw Error("only linear keys are supported");
    if (property == Property::scale) return channel;
    for (Vec4& value : channel.values) value *= property == Property::rotation ? kMirrorRotation : kMirrorPoint;
    return channel;
}

GltfFile::Clip ClipOf(const Model& model, const tinygltf::Animation& animation) {
    GltfFile::Clip clip{animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels)
        clip.channels.push_back(ChannelOf(model, channel, animation.samplers.at(channel.sampler)));
    return clip;
}

/// A node that is reached twice would make a walk of the tree endless.
void CheckIsTree(const GltfFile& file) {
    // Counts how often each node is named as a root or a child. A root that is also someone's
    // child counts 2 and throws. A loop in which each node counts 1 passes, but no walk from the
    // roots can enter it.
    std::vector<int> uses(file.nodes.size());
    for (const int root : file.roots) ++uses[Checked(root, uses.size())];
    for (const GltfFile::Entry& node : file.nodes) {
        for (const int child : node.children) ++uses[child];
    }
    if (std::ranges::any_of(uses, [](int count) { return count > 1; })) throw Error("the nodes do not form a tree");
}

Model Parse(const std::string& bytes) {
    Model model;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // `Load` takes the first scene without a check, so a file with no scene is refused here.
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning, data, bytes.size()) ||
        model.scenes.empty())
        throw Error("not a model: {}", Trimmed(error));
    return model;
}

}  // namespace

std::shared_ptr<GltfFile> GltfFile::Load(const FilePath& path) {
    const Model model = Parse(Files::Read(path));
    auto file = std::make_shared<GltfFile>();
    file->roots = model.scenes.front().nodes;
    // Each loop adds one entry for each source element, in the same order, so the file's indices
    // remain valid for the converted lists. Skipping an element would shift them.
    for (const auto& node : model.nodes) file->nodes.push_back(EntryOf(model, node));
    for (const auto& mesh : model.meshes) file->surfaces.push_back(SurfaceOf(model, mesh));
    for (const auto& skin : model.skins) file->skins.push_back(SkinOf(model, skin));
    for (const auto& animation : model.animations) file->clips.push_back(ClipOf(model, animation));
    CheckIsTree(*file);
    return file;
}

}  // namespace rumble
