#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/core/range.h"
#include "framework/menus/menu.h"
#include "screens/character_dot.h"
#include "screens/floating_like.h"

namespace Engine {
class Node;
namespace UI {
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Menus {

// The progress bar at the top of a level: the level's name, one dot per customer and the mood
// gauge with its floating likes. Every operation does nothing while the screen is not loaded.
class Progress : public Vesk::Menu<Progress> {
  public:
    static constexpr std::string_view kClassName = "Menus.Progress";

    // Rebuilds the dots for a level: one per customer but the last, then the VIP dot.
    static void InitializeProgressBar(std::string _levelName, int _numberOfCharacter);
    // Marks the dot of the customer at _index done (past the customer dots: the VIP dot).
    static void ProgressBarDotDone(int _index);
    // Marks the dot of the customer at _index as the one in the chair.
    static void ProgressBarDotCurrent(int _index);
    // Flies a like (true) or a dislike from a point in screen pixels (y up); at most one
    // every plusMoinsCutEvery of game time, likes and dislikes together.
    static void AnimateFloatingPlusMinus(Engine::Vector2 _screenPosition, bool _plus);

    float happySadIconAnimationDuration = 0.0f;  // authored, not used
    Engine::Ref<Engine::UI::RectTransform> happyIconTransform;
    Engine::Ref<Engine::UI::RectTransform> sadIconTransform;
    Engine::Ref<Engine::UI::RectTransform> percentTransform;
    Engine::Ref<Engine::UI::RectTransform> percentBackgroundTransform;
    float percentPositionSmoothTime = 0.25f;
    float happySadSpeedFactor = 1.0f;
    float happySadSpeedScaleAnimation = 0.05f;
    float happySadSpeedScaleAnimationAdd = 0.1f;
    Engine::Ref<Engine::UI::RectTransform> percentGradientMaskTransform;
    Engine::Ref<Engine::UI::RectTransform> percentGradientTransform;
    Engine::Ref<Engine::UI::RectTransform> percentGradientTargetTransform;
    float percentPosition = 0.0f;
    float percentPositionTarget = 0.0f;
    float percentPositionVelocity = 0.0f;
    float happyFactorAdd = 0.0f;
    float sadFactorAdd = 0.0f;
    float happyTime = 0.0f;
    float sadTime = 0.0f;
    float happySinTime = 0.0f;
    float sadSinTime = 0.0f;
    Engine::Ref<FloatingLike> floatingPlus;
    std::vector<Engine::Ref<FloatingLike>> floatingPluss;
    int floatingPlusMax = 25;
    Engine::Ref<FloatingLike> floatingMoins;
    std::vector<Engine::Ref<FloatingLike>> floatingMoinss;
    int floatingMoinsMax = 25;
    float plusMoinsRandomRadius = 1.0f;
    float plusMoinsNext = -std::numeric_limits<float>::infinity();
    Vesk::Range plusMoinsCutEvery{0.05f, 0.1f};
    Engine::Ref<Engine::UI::Text> levelNameText;
    Engine::Ref<CharacterDot> characterDot;
    std::vector<Engine::Ref<CharacterDot>> characterDotInstanciateds;
    Engine::Ref<CharacterDot> characterVipDot;
    Engine::Ref<CharacterDot> characterVipDotInstanciated;
    // How the layout builds copies of the like templates (components are never cloned).
    Vesk::PrototypeBuilder floatingPlusBuilder;
    Vesk::PrototypeBuilder floatingMoinsBuilder;
    // The knob that rides on the gauge's tip, the line joining the dots, and the space
    // between two dots' centres.
    Engine::Ref<Engine::UI::RectTransform> percentKnobTransform;
    Engine::Ref<Engine::UI::RectTransform> dotTrackTransform;
    float dotSpacing = 110.0f;

    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnLoadStarted() override;
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override;
    void OnFrame() override;

  private:
    void FillPool(const Engine::Ref<FloatingLike>& _model, const Vesk::PrototypeBuilder& _builder,
                  int _count, std::vector<Engine::Ref<FloatingLike>>& _pool);
    void ArrangeDots();
    void LayOut();
};

// Registers the scene "Menu_Progress".
void RegisterProgressScene();

}  // namespace Menus
