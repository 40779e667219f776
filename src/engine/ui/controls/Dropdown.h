#pragma once

#include "engine/ui/Pointer.h"

namespace rumble {

class Text;

/// Shows one of several texts; a tap opens the list of all, above everything else.
///
///   label   the `Text` that shows the choice; "Label" by default
///   list    an inactive node with a `Grid` ("columns": 1, "fit": true) that gets the rows; "List" by default
///   row     the path of a row's template, which has a `Text` at or below its root
class Dropdown final : public Component, public PointerHandler {
public:
    /// Raised with the index whenever the choice really changes.
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return mOptions; }
    /// Chooses the first, without raising the event.
    void setOptions(std::vector<std::string> options);
    int value() const { return mValue; }
    void setValue(int index);

    void OnPointerUp(const PointerEvent& event) override;
    void Read(Fields& fields) override;

private:
    void Open();
    void AddRow(int index);
    void Close();

    Ref<Text> mLabel;
    Ref<Node> mList;
    Ref<Node> mBlocker;
    std::string mRowTemplate;
    std::vector<std::string> mOptions;
    int mValue = 0;
};

}  // namespace rumble
