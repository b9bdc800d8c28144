/*
 * Checks the opening and closing of a panel inside a fading screen, for two sets of pop values.
 * Build makes the nodes and the animation, Trigger starts "Load" or "Unload", and Seconds runs the
 * frames before scale and alpha are read. The tests loop over the same table and rebuild the scene
 * for each entry.
 */
#include <gtest/gtest.h>

#include "engine/app/host.h"
#include "engine/core/reset.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "screens/outcome_parts.h"
#include "ui/menu_parts.h"

namespace {

using Vesk::MenuParts::PanelPop;

class PanelPops : public UiFixture {
  protected:
    // Has to run before Trigger, which uses the Animator found on root without a null check.
    void Build(const PanelPop& _pop) {
        root = Engine::UI::CreateUiNode("Screen", canvasNode);
        group = root->AddComponent<Engine::UI::CanvasGroup>();
        panel = Engine::UI::CreateUiNode("Panel", root);
        Vesk::MenuParts::AddPanelPop(*root, panel, group, kTime, kTime, _pop);
    }
    void Trigger(const char* _name) { root->GetComponent<Engine::Animator>()->SetTrigger(_name); }
    void Seconds(float _s) {
        for (float t = 0.0f; t < _s - 1e-4f; t += kStep)
            Engine::Host::RunFrame(kStep);
    }
    float Scale() const { return panel->LocalScale().x; }

    // With a length of one second, the shares of a PanelPop read directly as seconds.
    static constexpr float kTime = 1.0f;
    static constexpr float kStep = 0.01f;
    // Set anew by Build for each case; after a reset the old values must not be used.
    Engine::Node* root = nullptr;
    Engine::Node* panel = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
};

// The menus' gentle pop and the outcome screens' livelier one, through the same builder.
struct PopCase {
    const char* what;
    PanelPop pop;
};
const PopCase kPops[] = {
    {"menu", PanelPop{}},
    {"outcome", Menus::OutcomeParts::kPanelPop},
};

TEST_F(PanelPops, ThePanelGrowsWhileTheScreenFadesInAndShrinksAwayAsItFadesOut) {
    for (const PopCase& c : kPops) {
        SCOPED_TRACE(c.what);
        Engine::ResetAll();
        SetUp();
        Build(c.pop);
        Trigger("Load");
        // One frame, a hundredth of the opening: the panel has hardly left its starting size.
        Seconds(kStep);
        EXPECT_NEAR(Scale(), c.pop.from, 0.05f);
        EXPECT_LT(group->Alpha(), 0.1f);
        Seconds(kTime * c.pop.fadeInShare);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the fade is over first";
        Seconds(kTime);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);

        Trigger("Unload");
        // The extra frame carries the closing past its end.
        Seconds(kTime + kStep);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
        EXPECT_NEAR(Scale(), c.pop.to, 1e-3f);
    }
}

TEST_F(PanelPops, AClosingHalfWayInStartsWhereTheOpeningWasOnlyWhenAskedTo) {
    for (const PopCase& c : kPops) {
        SCOPED_TRACE(c.what);
        Engine::ResetAll();
        SetUp();
        Build(c.pop);
        Trigger("Load");
        Seconds(kTime * 0.1f);
        const float alpha = group->Alpha();
        // Without this the check for a jump to fully shown could pass although the alpha had
        // simply stayed where it was.
        ASSERT_LT(alpha, 0.9f);
        Trigger("Unload");
        Seconds(kStep);
        if (c.pop.closeFromCurrent)
            EXPECT_LE(group->Alpha(), alpha + 1e-3f);
        else
            EXPECT_GT(group->Alpha(), 0.9f) << "from fully shown";
    }
}

}  // namespace
