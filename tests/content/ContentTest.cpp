/*
 * Checks the shipped data against the program: table cells, texts, sounds, sprites, templates and
 * levels. The helpers at the top collect sets of names from the sources, the assets and the table
 * files, and the tests then compare those sets with the table rows and with the resources on disk.
 * Table contents are shared static state: `InEveryLanguage` swaps a variant in and leaves the last
 * one loaded, so anything to be compared with the initial table must be copied first. The last
 * group of tests goes further and builds templates and levels inside a running map.
 */
#include "data/tables/AllTables.h"
#include "engine/core/files/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/text/Text.h"
#include "support/MapTest.h"

#include <regex>
#include <set>
#include <sstream>

namespace rumble {
namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;

/// The first group of every match.
Names Matches(const std::string& text, const std::regex& pattern) {
    // As a set, it drops repeats and order, which the comparisons of placeholders rely on.
    Names found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.insert(match->str(1));
    return found;
}

/// The game's sources and assets of those kinds.
std::vector<FilePath> FilesOfGame(const Names& extensions) {
    // The path is made canonical first because `parent_path()` works on the text alone: a trailing
    // slash or a link in the shipped folder's path would otherwise lead to the wrong `src`.
    const FilePath assets = fs::canonical(Files::ShippedFolder());
    std::vector<FilePath> files;
    for (const FilePath& folder : {assets, assets.parent_path() / "src"}) {
        for (const auto& file : fs::recursive_directory_iterator(folder))
            if (extensions.contains(file.path().extension())) files.push_back(file);
    }
    return files;
}

/// The resource paths of the shipped files with that extension, or of them all.
Names ShippedResources(std::string_view extension = "") {
    // A file `Game/Resources/Entities/Weapon/trail.prefab` comes out as `Entities/Weapon/trail`.
    // With no extension asked for, files that differ only in their extension share one entry.
    const FilePath folder = Files::ShippedFolder() / "Game/Resources";
    Names paths;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file() && (extension.empty() || file.path().extension() == extension))
            paths.insert(file.path().lexically_relative(folder).replace_extension());
    }
    return paths;
}

/// Every whole string or table cell, in the code or in an asset, that could be a name or a path.
Names MentionedNames() {
    // Instead of parsing each format, this turns the delimiters into line breaks and takes each
    // line as a name: `1001,Boom,3` gives `1001`, `Boom` and `3`. The scraps of code between
    // strings get in as well, which only enlarges the set. A path that the code joins from pieces
    // appears here as its pieces, not as a whole.
    const Names naming{".cpp", ".h", ".prefab", ".scene", ".material", ".animator", ".json", ".txt", ".glb"};
    Names names;
    for (const FilePath& file : FilesOfGame(naming)) {
        // `find` gives `npos`, the largest size, when a model has no such marker, so `std::min`
        // then keeps the text at its full length.
        std::string text = Files::Read(file);
        // A model names its materials in the JSON that precedes its binary chunk.
        if (file.extension() == ".glb") text.resize(std::min(text.size(), text.find("BIN")));
        std::ranges::replace_if(
            text, [](char c) { return c == '"' || c == '#' || c == ',' || c == '%'; }, '\n');
        std::istringstream lines(text);
        for (std::string name; std::getline(lines, name);) names.insert(name);
    }
    return names;
}

/// The matches in all the game's code, templates and scenes.
Names MatchesInGame(const char* pattern) {
    // Compiled once, since building a regular expression for each file would be costly.
    const std::regex compiled(pattern);
    Names found;
    for (const FilePath& file : FilesOfGame({".cpp", ".h", ".prefab", ".scene"}))
        found.merge(Matches(Files::Read(file), compiled));
    return found;
}

/// The resources of a table: its own, and one for each language that has a variant.
template <class Record>
Names VariantsOf() {
    // The part of the file name before the first underscore must equal the type's name, so
    // `StringTemplate` and `StringTemplate_x` both count, while a table whose name merely begins
    // alike does not.
    Names variants;
    for (const auto& file : fs::directory_iterator(Resources::FileOf(TypeName<Record>(), ".txt").parent_path())) {
        const std::string name = file.path().stem();
        if (Split(name, "_").front() == TypeName<Record>()) variants.insert(name);
    }
    return variants;
}

/// Runs `check` with the table holding each of its variants in turn.
template <class Record>
void InEveryLanguage(const Callback& check) {
    // The table is not put back afterwards: the variant last in alphabetical order stays loaded.
    // Rows and texts that `check` needs from an earlier variant must be copied before the call.
    for (const std::string& variant : VariantsOf<Record>()) {
        SCOPED_TRACE(variant);
        Record::SetSerializeCsv(ConfigManager::GetConfigText(variant));
        check();
    }
}

/// Complains of every cell that the game would quietly read as 0, false, `None` or nothing.
struct StrictCells {
    // A reference, so that reading here also advances the caller's cells and the caller can ask
    // afterwards whether any are left.
    Cells& cells;

    template <class Field>
    void Read(Field& field) {
        // The raw text has to be fetched before `Read` moves on to the following cell; afterwards
        // only the converted value would be at hand.
        const std::string_view cell = cells.next();
        cells.Read(field);
        EXPECT_TRUE(IsSound(cell, field)) << "the cell \"" << cell << '"';
    }

    template <class Field>
    static bool IsSound(std::string_view cell, const Field& field) {
        // `bool` has to come first, because it is an arithmetic type too and would otherwise be
        // parsed as a number. Only the two lower-case words pass, so `1` or an empty cell fails.
        // An enum value must lie strictly between `None` and `Quantity`, so a cell that really
        // says `None` is rejected as well.
        if constexpr (std::same_as<Field, bool>)
            return cell == "true" || cell == "false";
        else if constexpr (std::is_arithmetic_v<Field>)
            return ParseNumber<Field>(cell).has_value();
        else if constexpr (std::is_enum_v<Field>)
            return field > Field::None && field < Field::Quantity;
        else
            return true;
    }

    // Being more specialized, this overload is preferred for lists. A key without a row leaves an
    // empty `Row` in the list, and one such entry is enough to fail; an empty list passes.
    template <class T>
    static bool IsSound(std::string_view, const Rows<T>& list) {
        return std::ranges::count(list, Row<T>()) == 0;
    }
};

// The expectation is not fatal, so one run reports all the missing files of a loop rather than
// just the first.
void ExpectResource(const std::string& path, std::string_view extension) {
    EXPECT_TRUE(Resources::Exists(path, extension)) << "there is no " << path << extension;
}

// Tables give sprites by bare name; folder and extension are added here.
void ExpectSprite(const std::string& name) { ExpectResource("UI/game/" + name, ".png"); }

void ExpectTemplate(const std::string& path) {
    EXPECT_TRUE(Templates::Exists(path)) << "there is no template " << path;
}

// An empty cell means that there is nothing to load, so it is accepted.
void ExpectTemplateIfAny(const std::string& path) {
    if (!path.empty()) ExpectTemplate(path);
}

void ExpectEffectIfAny(const std::string& name) {
    if (!name.empty()) ExpectTemplate("Effect/ITO/" + name);
}

class ContentTest : public EngineTest {
protected:
    // Loads the tables before each test, since the tests read them through static calls such as
    // `Dic()`.
    ContentTest() { ConfigManager::Initialize(); }

    static const CommonConfigTemplate& config() { return *CommonConfigTemplate::Require("1001"); }
};

// Reads the raw text of each variant a second time through `StrictCells`, because the loaded rows
// no longer show whether a 0 was written or came from an unreadable cell.
TEST_F(ContentTest, EveryCellParsesAndEveryReferenceHasItsRow) {
    AllTables::ForEach([]<class Record>() {
        for (const std::string& variant : VariantsOf<Record>()) {
            const std::string text = ConfigManager::GetConfigText(variant);
            for (Cells& cells : Cells::OfTable(text)) {
                // The trace names the variant and the row's first cell, normally its key, so it
                // must be built before `ReadColumns` consumes that cell.
                SCOPED_TRACE(fmt::format("{} {}", variant, cells.next()));
                StrictCells strict{cells};
                ReadColumns<Record>(strict);
                // Surplus cells would go unnoticed by the reading itself, for instance when a
                // stray comma splits a text in two.
                EXPECT_TRUE(cells.exhausted()) << "it has more cells than the table has columns";
            }
        }
    });
}

TEST_F(ContentTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
    // Captures just the digits after an opening brace, so `{0} of {1:D2}` gives `0` and `1`. A
    // translation may therefore reorder, repeat or format its placeholders differently, but it may
    // not drop or add one.
    const auto placeholdersByKey = [placeholder = std::regex(R"(\{(\d+))")] {
        std::map<std::string, Names> byKey;
        for (const auto& row : StringTemplate::Dic()) byKey[row->key] = Matches(row->text, placeholder);
        return byKey;
    };
    // Taken as copies of the table loaded at the start, before `InEveryLanguage` replaces it. The
    // map holds the keys too, so a text missing from a language, or found only there, fails the
    // comparison.
    const auto reference = placeholdersByKey();
    EXPECT_EQ(VariantsOf<StringTemplate>().size(), 9);
    InEveryLanguage<StringTemplate>([&] {
        EXPECT_THAT(placeholdersByKey(), testing::ContainerEq(reference));
        for (const auto& row : StringTemplate::Dic()) EXPECT_TRUE(Text::CanShow(row->text)) << row->key;
    });
}

TEST_F(ContentTest, EveryTextWrittenInATemplateHasItsGlyphs) {
    // The raw string needs its `re` delimiter because the pattern itself contains `)"`, which
    // would end a plain one.
    const Names texts = MatchesInGame(R"re("text": "([^"]+)")re");
    // Guards against a pattern that no longer matches the files: with no texts the loop below
    // would pass without checking anything.
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) EXPECT_TRUE(Text::CanShow(text)) << text;
}

TEST_F(ContentTest, EveryTextAndSoundThatCodeOrTemplatesNameHasItsRow) {
    const Names texts = MatchesInGame(R"re("(@\d+)")re");
    // A sound key is four quoted digits right after a word such as `Sound` or `Music` and an
    // opening bracket, an assignment or a JSON colon. Both `PlaySound("1003")` and `"clickSound":
    // "1003"` yield `1003`. The other groups do not capture, because `Matches` takes the first
    // group.
    const Names sounds = MatchesInGame(R"re((?:Sound|Music|Effect|Background)\w*(?:\(|\{| = |": )"(\d{4})")re");
    ASSERT_FALSE(texts.empty() || sounds.empty());
    for (const std::string& key : texts) EXPECT_TRUE(StringTemplate::Tem(key)) << "there is no text " << key;
    for (const std::string& key : sounds) EXPECT_TRUE(SoundTemplate::Tem(key)) << "there is no sound " << key;
}

TEST_F(ContentTest, EverySpriteSoundAndTextureIsThere) {
    for (const auto& sound : SoundTemplate::Dic()) ExpectResource(sound->ClipPath, ".ogg");
    for (const auto& suit : SuitTemplate::Dic()) ExpectResource(suit->texPath, ".png");
    for (const auto& weapon : WeaponTemplate::Dic()) ExpectSprite(weapon->icon);
    for (const auto& theme : ThemeTemplate::Dic()) ExpectSprite(theme->icon);
    for (const auto& task : UrgentTaskTemplate::Dic()) ExpectSprite(task->icon);
    for (const auto& day : SigninTemplate::Dic()) ExpectSprite(day->icon);
    for (const auto& motor : MotorcycleTemplate::Dic()) {
        ExpectSprite(motor->icon);
        // The icon is required only of motors that have a capacity.
        if (motor->capacity != MotorCapacity::none) ExpectSprite(motor->capacityIcon);
    }
    // This text is itself the path of an image, so each language can point to a different file and
    // all of them must be looked up.
    InEveryLanguage<StringTemplate>([] { ExpectResource(StringTemplate::Require("@110001")->text, ".png"); });
    InEveryLanguage<CombKillTemplate>([] {
        for (const auto& combo : CombKillTemplate::Dic()) {
            ExpectSprite(combo->icon);
            ExpectSprite(combo->numbericon);
            EXPECT_TRUE(SoundTemplate::Tem(combo->soundKey)) << combo->soundKey;
        }
    });
}

TEST_F(ContentTest, EveryPathHasItsResource) {
    for (const auto& hat : HatTemplate::Dic()) ExpectTemplate(hat->prefabPath);
    for (const auto& boss : BossTemplate::Dic()) ExpectTemplate(boss->prefabPath);
    for (const auto& phase : BossAttributeTemplate::Dic()) ExpectEffectIfAny(phase->triggerEffect);
    for (const auto& motor : MotorcycleTemplate::Dic()) {
        ExpectTemplate(motor->prefabPath);
        // Unlike the two cells after it, this one may not be empty: the folder alone names no
        // template.
        ExpectTemplate("Effect/ITO/" + motor->accelerateEffect);
        ExpectTemplateIfAny(motor->tireTrace);
        ExpectTemplateIfAny(motor->trailEffect);
    }
    for (const auto& weapon : WeaponTemplate::Dic()) {
        ExpectTemplateIfAny(weapon->prefabPath);
        ExpectEffectIfAny(weapon->attackEffect);
        ExpectEffectIfAny(weapon->hitEffect);
    }
    for (const auto& theme : ThemeTemplate::Dic()) {
        ExpectResource(theme->skybox, ".material");
        ExpectEffectIfAny(theme->defaultTireEffect);
    }
    for (const auto& level : LevelTemplate::Dic()) {
        ExpectResource(level->resPath, ".json");
        ExpectResource(level->curvedMap, ".png");
    }
    // Here too the text is a path, this time of a template, which can differ by language.
    InEveryLanguage<StringTemplate>([] { ExpectTemplate(StringTemplate::Require("@23005")->text); });
}

TEST_F(ContentTest, EveryListThatARaceDrawsFromHasSomethingInIt) {
    for (const auto& motor : MotorcycleTemplate::Dic()) EXPECT_TRUE(motor->attribute) << motor->key;
    for (const auto& weapon : WeaponTemplate::Dic())
        EXPECT_TRUE(weapon->attribute && weapon->motion && weapon->sound) << weapon->key;
    for (const auto& ai : AITemplate::Dic())
        EXPECT_TRUE(ai->name && ai->motor && ai->weapon && ai->hat && ai->suit) << ai->key;
    for (const auto& boss : BossTemplate::Dic()) EXPECT_TRUE(boss->attribute) << boss->key;
    // Works both ways: a boss level without a boss fails, and so does a boss given to another type
    // of level.
    for (const auto& level : LevelTemplate::Dic())
        EXPECT_EQ(level->type == LevelType::boss, level->boss != nullptr) << level->key;
    // The keys are put together from region and group, from `Android_oversea_g0` to
    // `iOS_inland_g6`, 28 rows in all.
    for (const char* region : {"Android_oversea", "Android_inland", "iOS_oversea", "iOS_inland"}) {
        for (int group = 0; group < 7; ++group)
            EXPECT_TRUE(ThemeListTemplate::Require(fmt::format("{}_g{}", region, group))->theme);
    }
}

TEST_F(ContentTest, EveryShippedAssetIsUsed) {
    // Only assets and `src` are searched, so a resource mentioned by nothing but a test counts as
    // unused. Names that are assembled while the game runs are not found by the search and have to
    // be added by hand, as the variants of tables and the `task_` sprites are below.
    Names used = MentionedNames();
    AllTables::ForEach([&]<class Record>() { used.merge(VariantsOf<Record>()); });
    for (const auto& task : TaskTemplate::Dic()) used.insert(fmt::format("task_{}", EnumName(task->type)));

    for (const std::string& path : ShippedResources()) {
        // Sprites, effects, shaders and the like are named without their folder.
        const std::string name = FilePath(path).filename();
        EXPECT_TRUE(used.contains(path) || used.contains(name)) << "nothing uses " << path;
    }
}

using ContentOnTheRoadTest = MapTest;

TEST_F(ContentOnTheRoadTest, EveryTemplateIsInstantiatedWithoutAnError) {
    // Asserting the result of `erase` keeps the exception honest: if that template is moved or
    // renamed, the test stops here.
    Names templates = ShippedResources(".prefab");
    // It is wired to the nodes of the weapon around it, and is made with each swung one.
    ASSERT_TRUE(templates.erase("Entities/Weapon/trail"));
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(Templates::Instantiate(path).Destroy());
        // Errors are read only after a step, so that those raised during the update count too,
        // under the path still in the trace.
        Step();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(ContentOnTheRoadTest, EveryLevelIsBuiltWithoutAnErrorAndEndsIfItShould) {
    constexpr float kLongestRaceMetres = 3000;
    for (const auto& level : LevelTemplate::Dic()) {
        SCOPED_TRACE(level->key);
        // Each level gets a new map, so nothing built for the previous one can influence it.
        mMap->node().Destroy();
        mMap = Node::Create("MapRoot").Add<GameWorldMap>();
        EXPECT_NO_THROW(mMap->Serialize(level->resPath, true));
        Step();
        // Only normal levels are held to the limit; for the other types the first half is already
        // true.
        EXPECT_TRUE(level->type != LevelType::normal || mMap->length() < kLongestRaceMetres) << "it has no finish";
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

// The first item of a shop must be free and all the others must cost gems or adverts. Each gift
// must appear in the shop exactly once, so a duplicate entry fails as well as a missing one.
template <class Item>
void ExpectFairShop(const Rows<Item>& shop, const Rows<Item>& gifts) {
    for (const Row<Item>& item : shop) {
        const bool free = item->getGemPrice == 0 && item->getAdsTimes == 0;
        EXPECT_EQ(free, item == shop.front()) << item->key;
        EXPECT_FALSE(item->activityGet && item->getAdsTimes > 0) << "adverts would give away " << item->key;
    }
    // A null gift is skipped, as on a sign-in day that gives no such reward. Reading `gift->key`
    // is harmless then, since the message is evaluated only on failure.
    for (const Row<Item>& gift : gifts) EXPECT_TRUE(!gift || std::ranges::count(shop, gift) == 1) << gift->key;
}

TEST_F(ContentTest, OnlyTheFirstItemsAreFreeAndEveryGiftIsInTheShop) {
    const ActivityChallengeTemplate& challenge = *config().activityChallenge;
    // Fatal, unlike the checks after it, because `back()` on an empty list would be undefined.
    ASSERT_EQ(challenge.rewardsList.size(), 9);
    ASSERT_TRUE(challenge.rewardsList.back()->motor);
    EXPECT_EQ(challenge.theme->levelList.size(), 9);
    EXPECT_EQ(SigninTemplate::Dic().size() % 5, 0) << "the sign-in panel shows pages of five days";

    Rows<MotorcycleTemplate> motors{challenge.rewardsList.back()->motor};
    // A copy, so the weapons appended below do not end up in the configuration.
    Rows<WeaponTemplate> weapons = config().TrialWeaponList;
    weapons.push_back(config().activityExchange->weapon);
    for (const auto& day : SigninTemplate::Dic()) {
        motors.push_back(day->motorReward);
        weapons.push_back(day->weaponReward);
    }
    ExpectFairShop(config().Shop_MotorcycleList, motors);
    ExpectFairShop(config().Shop_WeaponList, weapons);
}

}  // namespace
}  // namespace rumble
