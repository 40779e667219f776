/*
 * Shows the chosen option in a label and, while open, one button row for each option. Opening
 * builds a screen-wide blocker just below the list, so that a tap elsewhere closes it; closing
 * destroys the blocker and the rows but keeps the list node for the next time. mBlocker doubles as
 * the sign that the list is open.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/NamedPart.h"
#include "engine/ui/text/Text.h"

namespace rumble {
namespace {

constexpr int kListOrder = 30000;

}  // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    // The rows of an open list carry indexes into the old options, so they must go first.
    Close();
    mOptions = std::move(options);
    mValue = 0;
    mLabel->setText(mOptions.empty() ? "" : mOptions.front());
}

void Dropdown::setValue(int index) {
    // Choosing the current index again ends here too, which keeps the event to real changes.
    if (index == mValue || index < 0 || index >= std::ssize(mOptions)) return;
    mValue = index;
    mLabel->setText(mOptions[index]);
    onValueChanged(index);
}

void Dropdown::OnPointerUp(const PointerEvent& event) {
    if (event.primary && event.hovered && event.hovered->IsWithin(node())) mBlocker ? Close() : Open();
}

void Dropdown::Read(Fields& fields) {
    ReadPart(fields, "label", mLabel, node(), "Label");
    ReadPart(fields, "list", mList, node(), "List");
    if (!fields("row", mRowTemplate)) throw Error("a dropdown needs a \"row\" template");
}

void Dropdown::Open() {
    // Wherever this node is, the blocker reaches every edge of the screen.
    mBlocker = Node::Create("Blocker", &node());
    // The blocker is centred on this node, so half its size must span the canvas: at the left edge
    // of one 1000 wide, 2000 reaches 1000 to the right.
    mBlocker->Add<Rect>().setSize(2.0f * Canvas::RootOf(node())->node().Get<Rect>().size());
    mBlocker->Add<Canvas>().setOrder(kListOrder - 1);
    mBlocker->Add<Button>().onClick.Add(this, &Dropdown::Close);

    for (int index = 0; index < std::ssize(mOptions); ++index) AddRow(index);
    mList->GetOrAdd<Canvas>().setOrder(kListOrder);
    mList->setActive(true);
}

void Dropdown::AddRow(int index) {
    Node& row = Templates::Instantiate(mRowTemplate, mList.get());
    row.setName(mOptions[index]);
    for (Text* text : row.AllBelow<Text>(Node::Among::all)) text->setText(mOptions[index]);
    row.GetOrAdd<Button>().onClick.Add(this, [this, index] {
        Close();
        setValue(index);
    });
}

void Dropdown::Close() {
    if (!mBlocker) return;
    mBlocker->DestroyNow();
    mList->setActive(false);
    for (const Ref<Node>& row : mList->children().refs()) row->DestroyNow();
}

}  // namespace rumble
