/*
 * Runs the application layer against a real Java virtual machine loaded with native-layer.jar, so
 * calls, strings and exceptions cross JNI for real. The machine lives as long as the process,
 * while the bridge, the runtime and the storage folder are new for each test. Results coming from
 * Java threads become visible only after a step of the runtime.
 */
#include "engine/core/Error.h"
#include "engine/core/files/TemporaryFolder.h"
#include "engine/host/Runtime.h"
#include "framework/jni/JniBridge.h"
#include "framework/platform/NativeClass.h"
#include "framework/platform/VeskApplication.h"
#include "support/LogWatch.h"

namespace rumble {
namespace {

using namespace testing;

JNIEnv& StartJava() {
    std::string classPath = "-Djava.class.path=native-layer.jar";
    // The option points into classPath, which therefore has to outlive the creation call.
    JavaVMOption option{classPath.data()};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, 1, &option};
    JavaVM* machine = nullptr;
    void* java = nullptr;
    if (JNI_CreateJavaVM(&machine, &java, &arguments) != JNI_OK) throw Error("the JVM does not start");
    return *static_cast<JNIEnv*>(java);
}

class JniBridgeTest : public Test {
protected:
    JniBridgeTest() {
        // A process can create only one Java machine, so it starts with the first test and Java's
        // static state carries over to later ones.
        static JNIEnv& java = StartJava();
        NativeBridge::Install(std::make_shared<JniBridge>(java));
    }

    static VeskApplication& application() { return VeskApplication::Instance(); }
    static NativeClass Java(const std::string& name) { return {NativeBridge::installed(), "com.veskgame." + name}; }
    static std::string LastEvent() { return Java("UBridge").CallForText("LastEvent"); }

    LogWatch mLog;
    TemporaryFolder mFolder;
    // Declared after the folder because it is built from the folder's path.
    Runtime mRuntime{{.dataFolder = Files::ShippedFolder(), .persistentFolder = mFolder.path()}};
};

TEST_F(JniBridgeTest, ARewardSentFromAJavaThreadArrivesInTheNextFrame) {
    std::optional<bool> reward;
    ASSERT_TRUE(application().IsIncentivizedAdAvailable());
    EXPECT_FALSE(application().IsIncentivizedAdAvailableForTag("other"));
    application().ShowIncentivizedAd([&](bool earned) { reward = earned; });
    // The answer waits for the next step even if Java has already given it.
    EXPECT_EQ(reward, std::nullopt);
    mRuntime.Step(0.02);
    EXPECT_EQ(reward, true);
}

TEST_F(JniBridgeTest, EveryKindOfValueCrossesIntact) {
    EXPECT_EQ(application().channel(), Channel::android_googleplay);
    application().AnalyticsCustom("é关🏍", "ключ", 7);
    // The 3 counts code points; in UTF-16 the motorcycle alone takes two units. A left-out
    // argument arrives as a Java null, as the next call shows.
    EXPECT_EQ(LastEvent(), "é关🏍 (3) ключ#%#7");
    application().AnalyticsCustom("bare");
    EXPECT_EQ(LastEvent(), "bare (4) null");
    // The score does not fit into 32 bits.
    application().ReportScoreToLeaderboard(5'000'000'000, "best");
    EXPECT_EQ(LastEvent(), "best 5000000000");
    EXPECT_EQ(Java("AppActivity").CallForText("Describe", true, -1), "true -1");
}

TEST_F(JniBridgeTest, AnExceptionOrAMissingMethodIsLoggedAndSurvived) {
    EXPECT_EQ(application().udid(), "");
    application().RateByUrl();
    EXPECT_THAT(mLog.Take(Log::Level::error),
                ElementsAre(HasSubstr("GetUDID: java.lang.IllegalStateException: no identifier yet"),
                            HasSubstr("NoSuchMethodError")));
    // JNI allows hardly any call while an exception is pending, so this one works only if both
    // earlier exceptions were cleared.
    EXPECT_TRUE(application().IsIncentivizedAdAvailable());
}

}  // namespace
}  // namespace rumble
