#pragma once

#include "framework/platform/NativeBridge.h"

#include <jni.h>

#include <map>

namespace rumble {

/// The native layer as Java classes. A call that fails, or throws in Java, is logged and gives false or no text.
///
/// Java answers from any thread through a method that `com.veskgame.UBridge` declares:
///
///     public static native void SendMessage(String nodeName, String message, String payload);
class JniBridge final : public NativeBridge {
public:
    /// `java` is the environment of the game's main thread, which must see the application's classes.
    explicit JniBridge(JNIEnv& java);
    JniBridge(const JniBridge&) = delete;
    ~JniBridge() override;

    void OpenClass(std::string_view className) override;
    void Invoke(const Call& call) override;
    bool InvokeForBool(const Call& call) override;
    std::string InvokeForText(const Call& call) override;

private:
    template <class Result, class Caller>
    Result Perform(const Call& call, std::string_view resultType, Caller caller);
    jclass ClassNamed(const std::string& name);

    JNIEnv& mJava;
    std::map<std::string, jclass> mClasses;
};

}  // namespace rumble
