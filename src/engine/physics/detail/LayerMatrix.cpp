/*
 * Turns the pairs of layer names in a JSON resource into one mask for each layer, ready for lookup
 * by number.
 */
#include "engine/physics/detail/LayerMatrix.h"

#include "engine/core/JsonDocument.h"
#include "engine/core/files/Resources.h"

namespace rumble::Physics {
namespace {

using Matrix = std::array<LayerMask, std::numeric_limits<LayerMask>::digits>;

Matrix ReadMatrix() {
    const Json pairs = Files::ReadJson(Resources::FileOf("Collisions", ".json"));
    Matrix matrix{};
    for (const auto& [name, others] : pairs.items()) {
        const int layer = Layers::Named(name);
        for (const Json& otherName : others) {
            const int other = Layers::Named(otherName.get<std::string>());
            // Both rows are filled, so the answer is the same whichever layer of the pair asks.
            matrix.at(layer) |= Layers::MaskOf(other);
            matrix.at(other) |= Layers::MaskOf(layer);
        }
    }
    return matrix;
}

PerRun<Matrix> sMatrix{ReadMatrix};

}  // namespace

// The remainder keeps the index in range: a layer equal to the matrix's size reads row 0.
LayerMask LayersMetBy(int layer) { return (*sMatrix)[layer % sMatrix->size()]; }

}  // namespace rumble::Physics
