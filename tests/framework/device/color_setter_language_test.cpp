/*
 * Takes each kind of colour setter through the same palette changes, then follows the text shown
 * by a language component. A table gives each setter kind a function that adds it to a node and
 * one that reads the colour back, so a single loop covers them. Setters and language components
 * register themselves in static lists, and SetColors and UpdateLanguages work through those lists.
 * The palette is shared state too, so each colour test fills it before it creates a setter.
 */
#include <gtest/gtest.h>

#include "engine/app/host.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "framework/device/color_setters.h"
#include "framework/device/language.h"

namespace {

using Engine::Color;

// Reads and writes the colour each setter kind targets, on one node.
struct SetterCase {
    const char* kind;
    // Plain function pointers are enough, as template instances and lambdas without captures both
    // convert to them.
    Vesk::ColorSetter* (*add)(Engine::Node&, Color _start);
    Color (*read)(Engine::Node&);
};

// The target and its start colour come first, because the setter applies the palette as it is
// created and takes the alpha it finds on the target.
template <class Setter, class Target>
Vesk::ColorSetter* AddUi(Engine::Node& _node, Color _start) {
    _node.AddComponent<Target>()->SetColor(_start);
    return _node.AddComponent<Setter>("Accent");
}
template <class Target>
Color ReadUi(Engine::Node& _node) {
    return _node.GetComponent<Target>()->GetColor();
}

// The sprite and particle rows need their own lambdas because those components expose the colour
// as a member, not through SetColor and GetColor.
const SetterCase kSetters[] = {
    {"image", &AddUi<Vesk::ColorSetterImage, Engine::UI::Image>, &ReadUi<Engine::UI::Image>},
    {"rounded image", &AddUi<Vesk::ColorSetterRoundedImage, Engine::UI::Image>,
     &ReadUi<Engine::UI::Image>},
    {"text", &AddUi<Vesk::ColorSetterText, Engine::UI::Text>, &ReadUi<Engine::UI::Text>},
    {"rich text", &AddUi<Vesk::ColorSetterRichText, Engine::UI::Text>, &ReadUi<Engine::UI::Text>},
    {"sprite",
     [](Engine::Node& _n, Color _start) -> Vesk::ColorSetter* {
         _n.AddComponent<Engine::Render::SpriteRenderer>()->color = _start;
         return _n.AddComponent<Vesk::ColorSetterSprite>("Accent");
     },
     [](Engine::Node& _n) { return _n.GetComponent<Engine::Render::SpriteRenderer>()->color; }},
    {"particles",
     [](Engine::Node& _n, Color _start) -> Vesk::ColorSetter* {
         _n.AddComponent<Engine::Render::ParticleSystem>()->startColor = _start;
         return _n.AddComponent<Vesk::ColorSetterParticleSystem>("Accent");
     },
     [](Engine::Node& _n) {
         return _n.GetComponent<Engine::Render::ParticleSystem>()->startColor;
     }},
};

TEST(ColorSetters, TakeThePaletteColourAndKeepTheirOwnAlpha) {
    // Assigning the whole list leaves Accent as the only name, so the wrong name used below is
    // sure to miss.
    Vesk::ColorList::List() = {{"Accent", Color(0.2f, 0.4f, 0.6f, 1.0f)}};
    for (const SetterCase& c : kSetters) {
        SCOPED_TRACE(c.kind);
        Engine::Node* node = Engine::UI::CreateUiNode(c.kind, nullptr);
        // The start alpha of 0.5 differs from the palette's 1.0, so the checks can tell which of
        // the two was kept.
        Vesk::ColorSetter* setter = c.add(*node, Color(1, 1, 1, 0.5f));
        EXPECT_EQ(c.read(*node), Color(0.2f, 0.4f, 0.6f, 0.5f)) << "applied when created";

        Vesk::ColorList::SetColor("Accent", Color(0.9f, 0.1f, 0.1f, 1.0f));
        Vesk::ColorSetter::SetColors();
        EXPECT_EQ(c.read(*node), Color(0.9f, 0.1f, 0.1f, 0.5f)) << "re-applied";

        // Changing the name does not count on an automatic refresh; SetColor looks the new name
        // up. Even the magenta substitute takes the target's alpha.
        setter->colorName = "NotInThePalette";
        setter->SetColor();
        EXPECT_EQ(c.read(*node), Color(1, 0, 1, 0.5f)) << "a wrong name shows magenta";
        // The next row expects the first Accent colour when its setter is created, so the change
        // made above is undone here.
        Vesk::ColorList::SetColor("Accent", Color(0.2f, 0.4f, 0.6f, 1.0f));
    }
    // No node is destroyed in the loop, so one setter per row must still be registered.
    EXPECT_EQ(Vesk::ColorSetter::colorSetters().size(), std::size(kSetters));
}

TEST(ColorSetters, ADestroyedSetterLeavesTheRegistry) {
    Vesk::ColorList::List() = {{"Accent", Color(0.2f, 0.4f, 0.6f, 1.0f)}};
    Engine::Node* node = Engine::UI::CreateUiNode("label", nullptr);
    AddUi<Vesk::ColorSetterText, Engine::UI::Text>(*node, Color::White());
    EXPECT_EQ(Vesk::ColorSetter::colorSetters().size(), 1u);
    node->Destroy();
    // The frame lets the destruction finish before the registry is read.
    Engine::Host::RunFrame(0.02f);
    EXPECT_TRUE(Vesk::ColorSetter::colorSetters().empty());
    Vesk::ColorSetter::SetColors();  // nothing left to touch
}

TEST(Language, ShowsItsTextAndRefreshesWhileEnabled) {
    using Vesk::Languages::Data;
    using Vesk::Languages::Language;
    Engine::Node* title = Engine::UI::CreateUiNode("title", nullptr);
    auto* titleText = title->AddComponent<Engine::UI::Text>();
    // The position in Data is the language number: "Play" is 0 and "Jouer" is 1.
    auto* titleLanguage = title->AddComponent<Language>(Data{{"Play", "Jouer"}});
    Engine::Node* blank = Engine::UI::CreateUiNode("blank", nullptr);
    auto* blankText = blank->AddComponent<Engine::UI::Text>();
    // Set before the language component is added, so the later check shows that a component
    // without data leaves the text alone.
    blankText->SetText("authored");
    auto* blankLanguage = blank->AddComponent<Language>();

    EXPECT_FALSE(blankLanguage->Enabled()) << "no data: it switches itself off";
    EXPECT_EQ(Language::languages().size(), 1u);
    Engine::Host::RunFrame(0.02f);
    EXPECT_EQ(titleText->GetText(), "Play") << "shown when it starts, in language 0";
    EXPECT_EQ(blankText->GetText(), "authored");

    // An empty text normally falls back to language 0, but here language 0 is itself the empty
    // one, so the label goes blank.
    titleLanguage->data = Data{{"", "Jouer"}};  // the current language's text is empty
    Language::UpdateLanguages();
    EXPECT_EQ(titleText->GetText(), "");
    // The new data arrives before the component is disabled, yet it shows only after enabling and
    // another update.
    titleLanguage->data = Data{{"Shop"}};
    titleLanguage->SetEnabled(false);
    Language::UpdateLanguages();
    EXPECT_EQ(titleText->GetText(), "") << "disabled components are not listed";
    titleLanguage->SetEnabled(true);
    Language::UpdateLanguages();
    EXPECT_EQ(titleText->GetText(), "Shop");
}

}  // namespace
