/*
 * Checks two decisions of the device layer: which links may leave the game, and which language a
 * locale stands for. A recording opener replaces the real one, so nothing is opened.
 */
#include "engine/io/Device.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensWebAndStoreLinksOnly) {
    std::vector<std::string> opened;
    // The comma notes the link and then reports success, which OpenLink passes on.
    Device::setLinkOpener([&](const std::string& link) { return opened.push_back(link), true; });
    const std::vector<std::string> safe{"HTTPS://example.org/a?b=c", "market://details?id=a.b"};
    for (const std::string& link : safe) EXPECT_TRUE(Device::OpenLink(link));
    // Refused before the opener sees them: other schemes, bare paths, text that reads as a
    // command-line option, and a web link with a space in it.
    for (const char* link : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:a()", "http://a --flag"}) {
        EXPECT_FALSE(Device::OpenLink(link)) << link;
    }
    EXPECT_EQ(opened, safe);
}

TEST_F(DeviceTest, TellsTheChineseScriptsApartByRegion) {
    EXPECT_EQ(Device::LanguageOfLocale("zh", "HK"), Language::ChineseTraditional);
    EXPECT_EQ(Device::LanguageOfLocale("zh", "CN"), Language::ChineseSimplified);
    EXPECT_EQ(Device::LanguageOfLocale("pt", "BR"), Language::Portuguese);
    EXPECT_EQ(Device::LanguageOfLocale("fi", "FI"), Language::Unknown);
}

}  // namespace
}  // namespace rumble
