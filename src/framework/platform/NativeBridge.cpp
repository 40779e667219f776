/*
 * Holds the bridge installed for this run and carries messages of the native layer over to the
 * game. `Send` only queues a message; the receiving node is looked up by name when the queued work
 * runs.
 */
#include "framework/platform/NativeBridge.h"

#include "engine/core/Error.h"
#include "engine/core/Run.h"
#include "engine/scene/World.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {
namespace {

PerRun<std::shared_ptr<NativeBridge>> sInstalled;

}  // namespace

void NativeBridge::Install(std::shared_ptr<NativeBridge> bridge) { *sInstalled = std::move(bridge); }
std::shared_ptr<NativeBridge> NativeBridge::installed() { return *sInstalled; }

void NativeBridge::Send(const std::string& nodeName, std::string message, std::string payload) {
    // Captures by value, since the caller's strings may be gone by the time this runs.
    Run::Post([=] {
        const Node* receiver = World::FindActive(nodeName);
        if (!receiver) throw Error("there is no node {} to take {}", nodeName, message);
        Within([&] { return message; }, [&] { receiver->Get<VeskApplication>().Receive(message, payload); });
    });
}

}  // namespace rumble
