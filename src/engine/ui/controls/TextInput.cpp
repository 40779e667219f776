/*
 * Edits a string with the typed keys while it has the focus, and mirrors it in a label, or shows a
 * placeholder while it is empty. A press on the node gives the focus; OnFrame() applies the
 * frame's keys first and only then looks for presses elsewhere, so keys from that same frame still
 * count. The caret is a mesh effect on the label's node that reads the focus from here.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/core/Input.h"
#include "engine/core/time/Clock.h"
#include "engine/ui/controls/NamedPart.h"
#include "engine/ui/text/Utf8.h"

namespace rumble {
namespace {

constexpr double kBlinkSeconds = 1;
/// In font sizes.
const Area kCaret{{0.06f, -0.5f}, {0.14f, 0.5f}};

/// Blinks after the label's last glyph.
class Caret final : public Component, public TextEffect {
public:
    explicit Caret(TextInput& input) : mInput(input) {}

    void ModifyMesh(TextMesh& mesh) override {
        // Shown in the first half of each second of real time.
        if (!mInput || !mInput->focused() || std::fmod(Clock::realTime(), kBlinkSeconds) > kBlinkSeconds / 2) return;
        const Text& label = node().Get<Text>();
        const Area caret{kCaret.min * label.shownSize(), kCaret.max * label.shownSize()};
        mesh.quads.push_back({caret.Moved({mesh.bounds.max.x, label.rect().area().center().y}), label.color()});
    }

private:
    Ref<TextInput> mInput;
};

}  // namespace

void TextInput::setText(std::string text) {
    mText = std::move(text);
    mLabel->setText(mText);
    mPlaceholder->setActive(mText.empty());
}

void TextInput::Read(Fields& fields) {
    ReadPart(fields, "label", mLabel, node(), "Text");
    ReadPart(fields, "placeholder", mPlaceholder, node(), "Placeholder");
    fields("limit", mLimit);
}

void TextInput::OnCreate() {
    mLabel->ShowVerbatim();
    mLabel->node().Add<Caret>(*this);
}

void TextInput::OnFrame() {
    if (!mFocused) return;
    Type(Input::current().typed);
    for (const Touch& touch : Input::current().touches) {
        if (touch.phase == Touch::Phase::press && Pointer::ReceiverAt(touch.position) != &node()) mFocused = false;
    }
}

void TextInput::Type(std::string_view keys) {
    if (keys.empty()) return;
    // Edited as code points, so that a backspace takes a whole one and not a byte of it, and the
    // limit counts them alike.
    std::u32string text = DecodeUtf8(mText);
    for (const char32_t key : DecodeUtf8(keys)) {
        // Keys before the line break are kept and those after it are dropped.
        if (key == '\n') mFocused = false;
        if (!mFocused) break;
        if (key == '\b' && !text.empty()) text.pop_back();
        if (key >= ' ' && std::ssize(text) < mLimit) text += key;
    }
    setText(EncodeUtf8(text));
}

}  // namespace rumble
