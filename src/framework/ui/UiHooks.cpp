/*
 * Holds one set of hooks per run and, through it, fills the texts that are named as keys.
 */
#include "framework/ui/UiHooks.h"

#include "engine/core/Run.h"
#include "engine/ui/text/Text.h"

namespace rumble {

UiHooks& UiHooks::current() {
    static PerRun<UiHooks> hooks;
    return *hooks;
}

void FillKeyedTexts(Node& root) {
    for (Text* text : root.AllBelow<Text>()) {
        // The key that is passed on keeps its '@'.
        if (const std::string& key = text->node().name(); key.starts_with('@'))
            text->setText(UiHooks::current().textOfKey(key));
    }
}

}  // namespace rumble
