#pragma once

#include "engine/render/assets/Texture.h"

namespace rumble {

/// How a surface is drawn. A ".material" file is a JSON object of these fields.
struct Material {
    enum class Blend { opaque, alpha, additive };
    /// `automatic` tests against what is there, and writes only when opaque. `test` only tests, as the farthest thing
    /// need not write. `ignore` does neither.
    enum class Depth { automatic, test, ignore };
    enum class Cull { back, none };

    /// What a sky's material adds: its gradient, and the light of the world under it.
    struct Daylight {
        Color zenith{0.25f, 0.66f, 0.96f, 1};
        Color key{0.50f, 0.44f, 0.32f, 1};
        Color fill{0.67f, 0.72f, 0.83f, 1};
        Color bounce{0.64f, 0.61f, 0.67f, 1};
        Color rim{0.20f, 0.22f, 0.24f, 1};

        void Read(Fields& fields);
    };

    static constexpr std::string_view kExtension = ".material";
    static std::shared_ptr<Material> Load(const FilePath& file);
    void Read(Fields& fields);

    /// A file of "Shaders/": "Lit", "Unlit" (texture times colours) or "Sky".
    std::string shader = "Unlit";
    Color color = kWhite;
    /// Takes the place of the surface's colour; its alpha is its strength.
    Color tint{1, 1, 1, 0};
    std::shared_ptr<Texture> texture;
    /// Texture coordinates are multiplied by `tiling`, then moved by `offset`.
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    Blend blend = Blend::opaque;
    Depth depth = Depth::automatic;
    Cull cull = Cull::back;
    /// Among blended surfaces of one sort order, the lower is drawn first, whatever their distance.
    int order = 0;
    /// Whether the global shadow map darkens it.
    bool shadowed = false;
    Daylight daylight;
};

}  // namespace rumble
