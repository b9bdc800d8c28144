#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "framework/device/languages.h"

namespace Vesk::Languages {

// Shows one text of a language asset in a label, in the current language. Enabled components
// are listed so UpdateLanguages() can refresh all of them; one made without data switches
// itself off.
class Language : public Engine::Component {
  public:
    std::optional<Data> data;
    // The label (the one on this node when empty).
    Engine::Ref<Engine::UI::Text> text;

    Language() = default;
    explicit Language(Data _data) : data(std::move(_data)) {}

    void UpdateLanguage();
    static void UpdateLanguages();
    static const std::vector<Language*>& languages();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { UpdateLanguage(); }
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Vesk::Languages
