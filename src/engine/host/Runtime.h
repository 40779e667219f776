#pragma once

#include "engine/core/files/Files.h"
#include "engine/core/math/Math.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/assets/Picture.h"

#include <functional>
#include <memory>
#include <optional>

namespace rumble {

class Graphics;
class Window;

struct RuntimeOptions {
    FilePath dataFolder;
    FilePath persistentFolder;
    uint64_t seed = 1;
    IVec2 screenSize{540, 960};
    /// With a title the run has a window and sound; without, it needs neither display nor device.
    std::optional<std::string> windowTitle;
    /// Multisampling of the world, which costs a software driver 3 to 4 ms a frame.
    bool smoothEdges = true;
};

/// One run of the engine. Destroying it quits the game and releases every static.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// One frame, all but its picture. At its end it waits until the frame before is saved, since that is shown
    /// next, and begins to save its own, which go on until the next step or `AwaitSaves`.
    void Step(double realSeconds);
    /// Waits until the frame's saves are in the file, which they must be before its picture is shown.
    void AwaitSaves();
    /// Draws the present state, which changes nothing in the game. `showFrameBefore` is as for `Graphics::DrawFrame`.
    FrameStatistics Draw(const std::function<void(Graphics&)>& showFrameBefore = {});
    /// Draws, and waits until the picture is complete: for measuring.
    FrameStatistics DrawAndFinish();
    /// Draws, and waits until the frame before is complete: the card draws each frame while the game works out the
    /// next, as it does in the window.
    FrameStatistics DrawAhead();
    /// Draws, and gives the screen's pixels.
    Picture Capture();
    void ChangeFocus(bool focused);

    /// Plays in the window, on the machine's clock, until the game quits. Returns the exit code.
    int Play();

private:
    /// Releases the statics, also when the constructor throws.
    struct Statics {
        ~Statics();
    };

    void StepPhysics();

    bool mSmoothEdges;
    // The graphics need the window's context, so the window outlives them.
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<Graphics> mGraphics;
    Statics mStatics;
};

}  // namespace rumble
