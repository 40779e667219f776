#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rumble {

/// The way to the phone's native layer: static calls go down by name, and messages come back by name.
class NativeBridge {
public:
    /// Null stands for a missing text.
    using Argument = std::variant<std::nullptr_t, bool, int, int64_t, std::string>;

    struct Call {
        std::string className;
        std::string method;
        std::vector<Argument> arguments;
    };

    /// Before start-up, has this run use the Android implementation over `bridge`.
    static void Install(std::shared_ptr<NativeBridge> bridge);
    /// Null off the device.
    static std::shared_ptr<NativeBridge> installed();

    /// Delivers a message of the native layer at the start of the next frame. Any thread may call this.
    static void Send(const std::string& nodeName, std::string message, std::string payload);

    virtual ~NativeBridge() = default;

    /// Comes once for each class, before its first call.
    virtual void OpenClass(std::string_view /*className*/) {}
    virtual void Invoke(const Call& call) = 0;
    virtual bool InvokeForBool(const Call& call) = 0;
    virtual std::string InvokeForText(const Call& call) = 0;
};

}  // namespace rumble
