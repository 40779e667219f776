/*
 * Binds a bridge to one class name, so that a caller gives only a method and its arguments, which
 * are boxed in order into one `NativeBridge::Call`.
 */
#pragma once

#include "framework/platform/NativeBridge.h"

namespace rumble {

/// An open class of the native layer, whose static methods are called by name.
class NativeClass {
public:
    NativeClass(std::shared_ptr<NativeBridge> bridge, std::string name)
        : mBridge(std::move(bridge)), mName(std::move(name)) {
        // Goes through the member, because `bridge` has been moved from by now. The bridge must
        // not be null.
        mBridge->OpenClass(mName);
    }

    void Call(std::string method, const auto&... arguments) const {
        mBridge->Invoke({mName, std::move(method), {Box(arguments)...}});
    }

    bool CallForBool(std::string method, const auto&... arguments) const {
        return mBridge->InvokeForBool({mName, std::move(method), {Box(arguments)...}});
    }

    std::string CallForText(std::string method, const auto&... arguments) const {
        return mBridge->InvokeForText({mName, std::move(method), {Box(arguments)...}});
    }

private:
    // Copies the viewed characters, so that the call owns its texts; `Argument` has no alternative
    // for a view.
    static NativeBridge::Argument Box(std::string_view text) { return std::string(text); }
    static NativeBridge::Argument Box(const auto& value) { return value; }

    std::shared_ptr<NativeBridge> mBridge;
    std::string mName;
};

}  // namespace rumble
