#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/text/Text.h"

namespace rumble {

/// A line of typed text. A tap gives it the keyboard; enter or a press elsewhere takes it away.
///
///   label         the `Text` that shows what was typed; "Text" by default
///   placeholder   the node that is shown while it is empty; "Placeholder" by default
///   limit         the most characters it takes; 32 by default
class TextInput final : public Component, public PointerHandler {
public:
    const std::string& text() const { return mText; }
    void setText(std::string text);
    bool focused() const { return mFocused; }

    void OnPointerDown(const PointerEvent&) override { mFocused = true; }

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override { mFocused = false; }
    void OnFrame() override;

private:
    void Type(std::string_view keys);

    Ref<Text> mLabel;
    Ref<Node> mPlaceholder;
    std::string mText;
    int mLimit = 32;
    bool mFocused = false;
};

}  // namespace rumble
