/*
 * Keeps one shared list of enabled labels and writes the current language's text into them.
 * OnEnable adds a component, and both OnDisable and OnDestroy take it out, because the list holds
 * raw pointers. A label also fills itself once in OnStart, so UpdateLanguages is only for later
 * refreshes.
 */
#include "framework/device/language.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/scene/node.h"

namespace Vesk::Languages {

namespace {
std::vector<Language*>& Registry() {
    static std::vector<Language*> enabled;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Registered once, on first use; the hook empties the list but keeps the vector itself.
        Engine::RegisterReset("Vesk.Languages.Language", [] { enabled.clear(); });
    }
    return enabled;
}
}  // namespace

const std::vector<Language*>& Language::languages() {
    return Registry();
}

void Language::UpdateLanguage() {
    if (!text)
        text = GetNode().GetComponent<Engine::UI::Text>();
    if (Engine::UI::Text* label = text.Get(); label && data)
        label->SetText(data->GetInLanguage(CurrentLangue()));
}

void Language::UpdateLanguages() {
    // Walks a copy because an update may change the list; the lookup then skips a component that
    // has left it meanwhile.
    const std::vector<Language*> copy = Registry();
    for (Language* language : copy) {
        if (std::find(Registry().begin(), Registry().end(), language) != Registry().end())
            language->UpdateLanguage();
    }
}

void Language::OnCreate() {
    if (!data)
        SetEnabled(false);
}

void Language::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
}

void Language::OnDisable() {
    std::erase(Registry(), this);
}

void Language::OnDestroy() {
    std::erase(Registry(), this);
}

}  // namespace Vesk::Languages
