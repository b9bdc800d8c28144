#include "screens/fail.h"

#include "engine/ui/text.h"
#include "framework/core/list_extensions.h"

namespace Menus {

void Fail::OnLoadStarted() {
    // An empty list logs its authoring error and shows an empty line; the game goes on.
    const std::string line = Vesk::ListExtensions::RandomItem(failTexts);
    for (const Engine::Ref<Engine::UI::Text>& label : {failText, failTextLine}) {
        if (Engine::UI::Text* text = label.Get())
            text->SetText(line);
    }
}

void Fail::OnLoadEnded() {
    Unloader().Start();
}

}  // namespace Menus
