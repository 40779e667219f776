/*
 * Finds installed fonts through fontconfig and opens each in two libraries: FreeType looks up
 * characters and draws glyphs, HarfBuzz shapes text and measures glyphs. Both open the same file
 * and face index, so a glyph id from `Shape` holds for `Render` and `HeightRange` too. `Font::For`
 * chooses between the main font and a CJK font, and the shelf opens each pattern once. HarfBuzz's
 * font units become ems on the way out, while bitmaps stay in pixels.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Error.h"
#include "engine/core/Run.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <map>

namespace rumble {
namespace {

// The release function is part of the type, so a handle needs no deleter passed in. `unique_ptr`
// does not call it for null.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// What is installed does not change while the process lives, so it is read once for all runs, not at each start.
FcConfig* Installed() {
    static const Handle<FcConfig, FcConfigDestroy> installed{FcInitLoadConfigAndFonts()};
    return installed.get();
}

struct Shelf {
    std::map<std::string, Font, std::less<>> fonts;

    // A map's entries do not move when others are added, so the returned reference outlasts the
    // opening of further fonts.
    const Font& Open(std::string_view pattern) {
        const auto known = fonts.find(pattern);
        return known != fonts.end() ? known->second : fonts.emplace(pattern, std::string(pattern)).first->second;
    }
};

PerRun<Shelf> sShelf;
PerRun<std::string> sLanguage;

constexpr std::string_view kMainPattern = "Roboto:black";

std::string_view CjkPattern(std::string_view language) {
    if (language.starts_with("ja")) return "Noto Sans CJK JP:bold";
    if (language.starts_with("ko")) return "Noto Sans CJK KR:bold";
    // Every other tag, "en" and an empty one included, gets the simplified Chinese font.
    return language.starts_with("zh-Hant") ? "Noto Sans CJK TC:bold" : "Noto Sans CJK SC:bold";
}

/// The file, and the face's index in it.
std::pair<std::string, int> Locate(const std::string& name) {
    const Handle<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    // Fontconfig expects both substitutions, in this order, before a match.
    FcConfigSubstitute(Installed(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // This yields the closest font, not an exact one, so a missing family usually brings a
    // substitute rather than the error below.
    const Handle<FcPattern, FcPatternDestroy> match(FcFontMatch(Installed(), wanted.get(), &result));
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw Error("no font like \"{}\" is installed", name);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // `file` points into `match`, so it is copied into a string before the pattern is released.
    return {reinterpret_cast<const char*>(file), index};
}

}  // namespace

// Members are destroyed in reverse order. The face must stay behind the library here, since
// `FT_Done_FreeType` also frees the faces that are still open.
struct Font::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;

    // In a font with 2048 units to the em, 512 units are 0.25 em. HarfBuzz's default scale is the
    // face's units per em, so its numbers can be passed in as they are.
    float Ems(int fontUnits) const { return static_cast<float>(fontUnits) / outlines->units_per_EM; }
};

const Font& Font::For(char32_t character) {
    const Font& main = sShelf->Open(kMainPattern);
    // Control characters such as line breaks stay with the main font, so they never cause the CJK
    // font to be opened. A character that both fonts lack still gets the CJK font, and `Has` then
    // tells.
    return character < ' ' || main.Has(character) ? main : sShelf->Open(CjkPattern(language()));
}

const std::string& Font::language() { return *sLanguage; }
void Font::setLanguage(std::string_view tag) { *sLanguage = tag; }

Font::Font(const std::string& pattern) : mHandles(std::make_unique<Handles>()) {
    const auto [file, index] = Locate(pattern);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before anything can throw, so that a failure below releases the library.
    mHandles->library.reset(library);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &outlines)) throw Error("cannot open the font {}", file);
    mHandles->outlines.reset(outlines);

    const Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), index));
    // HarfBuzz counts references: the font keeps its face, and the face its bytes, so the two
    // local handles may go.
    mHandles->shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(mHandles->outlines.get(), character) != 0; }

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    // Clusters are numbered by position in this array, which makes them indices of characters, not
    // bytes.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be the machine's; the choice of font has settled the regional shapes.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so direction and language have to be set
    // before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(mHandles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        // After shaping, `codepoint` holds the glyph's index in the font, no longer a character.
        glyphs.push_back({infos[index].codepoint,
                          static_cast<int>(infos[index].cluster),
                          mHandles->Ems(place.x_advance),
                          {mHandles->Ems(place.x_offset), mHandles->Ems(place.y_offset)}});
    }
    return glyphs;
}

Vec2 Font::HeightRange(uint32_t glyph) const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(mHandles->shaper.get(), glyph, &extents);
    // HarfBuzz measures height downwards from the top, as a negative number. A bearing of 1400
    // with a height of -1500 spans from -100 to 1400.
    return {mHandles->Ems(extents.y_bearing + extents.height), mHandles->Ems(extents.y_bearing)};
}

Font::Bitmap Font::Render(uint32_t glyph, int pixelsPerEm) const {
    const FT_Face face = mHandles->outlines.get();
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // A glyph that cannot be loaded gives an empty bitmap, not an error.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const FT_Bitmap& drawn = face->glyph->bitmap;
    const IVec2 size(drawn.width, drawn.rows);
    // `bitmap_top` is the top row's height above the baseline. With 45 there and 47 rows, the
    // corner lies at -2.
    Bitmap bitmap{{face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}, size};
    // FreeType's rows run from the top here, so they are copied last to first. `pitch` may exceed
    // the width, which is why each row is copied by itself.
    for (int row = size.y - 1; row >= 0; --row) {
        const uint8_t* start = drawn.buffer + row * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + size.x);
    }
    return bitmap;
}

}  // namespace rumble
