/*
 * Checks how text tables become typed rows: the reading of single cells, lookups by key,
 * references between tables, errors and the choice of language. Part and Machine are small tables
 * made for these tests, filled through SetSerializeCsv(), while the later tests use the game's own
 * tables. Those are loaded together and kept until ConfigManager::Reset(), so a change of language
 * shows only after a reset.
 */
#include "TableText.h"
#include "data/tables/AllTables.h"
#include "engine/core/files/Resources.h"
#include "engine/io/Device.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TableTest = EngineTest;

// Cells fill the fields in order of declaration, so the order here is the format of the rows.
struct Part : Table<Part> {
    std::string key;
    int count;
};

// Four fields but three cells: part and partList read the same cell, part taking its first
// reference and partList all of them. The note therefore comes from the third cell.
struct Machine : Table<Machine> {
    std::string key;
    Row<Part> part;
    Rows<Part> partList;
    std::string note;
};

template <class Field>
void ExpectCells(const std::vector<std::pair<std::string, Field>>& cases) {
    for (const auto& [cell, expected] : cases) {
        // Starts from an empty value and reads the first cell of a table that is nothing but this
        // text.
        Field value{};
        Cells::OfTable(cell).front().Read(value);
        EXPECT_EQ(value, expected) << '"' << cell << '"';
    }
}

// Joins the keys, each followed by a space, with "?" for a reference whose row is missing.
std::string KeysOf(const Rows<Part>& rows) {
    std::string keys;
    for (const Row<Part>& row : rows) keys += (row ? row->key : "?") + " ";
    return keys;
}

TEST(Cells, EachTypeTakesItsOwnSpellingsAndFallsBackOnTheRest) {
    // Text that is not wholly an int gives 0, and so does 2147483648, one more than an int can
    // hold.
    ExpectCells<int>({{" 12 ", 12}, {"+3", 3}, {"-4", -4}, {"1.5", 0}, {"", 0}, {"2147483648", 0}});
    // Commas before the decimal point are dropped as separators of thousands, so "0,5" is 5 and
    // not a half. After the point a comma spoils the number.
    ExpectCells<float>({{"0.5", 0.5f}, {"1,000.5", 1000.5f}, {"0,5", 5}, {" -2e2 ", -200}, {"1.0,5", 0}, {"nan", 0}});
    ExpectCells<bool>({{" TRUE ", true}, {"1", false}, {"", false}});
    // Names must match in case, but spaces around them are ignored. A number is taken as the
    // enumerator's value.
    ExpectCells<LevelType>(
        {{" boss ", LevelType::boss}, {"Boss", LevelType::None}, {"", LevelType::None}, {"2", LevelType::normal}});
    ExpectCells<MotorCapacity>({{"none", MotorCapacity::none}, {"None", MotorCapacity::None}});
    // Strings are kept exactly, with spaces and line breaks. The "%-%" does not end the row here
    // because "\r" stands between it and "\n".
    ExpectCells<std::string>({{" two\nlines%-%\r\n", " two\nlines%-%\r\n"}});
}

TEST_F(TableTest, LookupsMatchWholePartsOfKeysInTheOrderOfTheFile) {
    Part::SetSerializeCsv(TableText({"b:a|1", "a:2:x|2", "ab|3", "a|4|ignored", "a:1|5"}));
    EXPECT_EQ(Part::Tem("a", 1)->count, 5);
    // A full key wins no matter where it stands: "a" finds its own row although "a:2:x" comes
    // earlier.
    EXPECT_EQ(Part::Tem("a")->count, 4);
    EXPECT_FALSE(Part::Tem("b"));
    EXPECT_FALSE(Part::Tem("A"));
    // "a" matches as the first part of a key divided by colons, so "ab" and "b:a" are left out.
    EXPECT_EQ(KeysOf(Part::Lis("a")), "a:2:x a a:1 ");
    EXPECT_EQ(KeysOf(Part::Lis()), "b:a a:2:x ab a a:1 ");
}

TEST_F(TableTest, ReferencesShareTheirRowsAndKeepThePlaceOfAMissingOne) {
    Part::SetSerializeCsv(TableText({"a|1", "b|2"}));
    Machine::SetSerializeCsv(TableText({"none||x", "gaps|,b,,a,|y", "lost|z,a|z"}));
    // An empty cell gives a null reference and an empty list.
    EXPECT_FALSE(Machine::Tem("none")->part);
    EXPECT_EQ(KeysOf(Machine::Tem("none")->partList), "");
    // Empty places between commas are skipped, so the first reference in ",b,,a," is b.
    EXPECT_EQ(Machine::Tem("gaps")->part, Part::Tem("b"));
    EXPECT_EQ(KeysOf(Machine::Tem("gaps")->partList), "b a ");
    EXPECT_EQ(Machine::Tem("gaps")->note, "y");
    // A missing row is different from an empty place: z keeps its position as a null entry, and
    // part does not move on to a. Using such a null reference throws an error that names the
    // table.
    EXPECT_FALSE(Machine::Tem("lost")->part);
    EXPECT_EQ(KeysOf(Machine::Tem("lost")->partList), "? a ");
    EXPECT_THAT([] { return Machine::Tem("lost")->part->count; }, ThrowsMessage<Error>(HasSubstr("Part lacks")));
}

TEST_F(TableTest, AFaultyRowFailsOneLookupAndLeavesTheRowsBeforeIt) {
    for (const auto& [row, complaint] : {std::pair{"short", "has no cell 1"}, {"a|2", "two rows have the key"}}) {
        // The faulty row stands in the middle, so that a is loaded before it and c is not reached.
        Part::SetSerializeCsv(TableText({"a|1", row, "c|3"}));
        EXPECT_THAT([] { Part::Dic(); }, ThrowsMessage<Error>(HasSubstr(complaint)));
        // After the failure has been thrown once, the same table answers with the rows it had
        // read.
        EXPECT_EQ(KeysOf(Part::Lis()), "a ");
    }
}

TEST_F(TableTest, AMissingTableIsNamedAndOnlyThoseBeforeItLoad) {
    AddResource("LevelTemplate.txt", "");
    std::filesystem::remove(Resources::FileOf("LevelTemplate", ".txt"));
    // Asking for the hats fails because of another table, since one request loads them all. The
    // hats come before the missing table and can be used afterwards; the sounds do not, and fail
    // again.
    EXPECT_THAT([] { HatTemplate::Dic(); }, ThrowsMessage<Error>(HasSubstr("LevelTemplate")));
    EXPECT_TRUE(HatTemplate::Tem(1002));
    EXPECT_THROW(SoundTemplate::Dic(), Error);
}

TEST_F(TableTest, RowsStayTheSameUntilAResetReadsThemInTheLanguageOfThatMoment) {
    Device::setLanguage(Language::English);
    const Row<StringTemplate> first = StringTemplate::Tem("@23001");
    EXPECT_EQ(StringTemplate::Tem("@23001"), first);
    Device::setLanguage(Language::French);
    ConfigManager::Reset();
    EXPECT_EQ(StringTemplate::Tem("@23001")->text, "1er");
    // A row held from before the reset stays valid and keeps its old text, so holders are not left
    // with a dangling reference.
    EXPECT_EQ(first->text, "1st");
}

TEST_F(TableTest, TheLanguageChoosesTheTextsAndTheBanners) {
    // The reset is needed for the new language to take effect, as the texts are read at loading.
    const auto loadedFor = [](Language language) {
        Device::setLanguage(language);
        ConfigManager::Reset();
        return std::vector{StringTemplate::Tem("@110001")->text, CombKillTemplate::Lis().front()->icon};
    };
    // Spanish gets the English sign here, and German has a sign of its own but shares the common
    // banner.
    EXPECT_THAT(loadedFor(Language::Spanish), ElementsAre("Textures/Signs/finish_en", "combo_1"));
    EXPECT_THAT(loadedFor(Language::German), ElementsAre("Textures/Signs/finish_de", "combo_1"));
    EXPECT_THAT(loadedFor(Language::Korean), ElementsAre("Textures/Signs/finish_ko", "combo_1_ko"));
    EXPECT_THAT(loadedFor(Language::ChineseTraditional), ElementsAre("Textures/Signs/finish_zh", "combo_1_zh"));
    // The hook changes the language's name before it is matched. Without it, Traditional Chinese
    // used the same "zh" files as above.
    ConfigManager::onLanguageConvert() = [](const std::string& language) { return language + "traditional"; };
    EXPECT_THAT(loadedFor(Language::ChineseTraditional), ElementsAre("Textures/Signs/finish_zht", "combo_1_zht"));
}

}  // namespace
}  // namespace rumble
