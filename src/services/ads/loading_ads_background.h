#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace VantorTools::Ads {

// The waiting screen shown over the game while a rewarded video is on its way. It hides
// itself when created; its close button gives up the wait.
class LoadingAdsBackground : public Engine::Component {
  public:
    // What the close button runs (the ads manager's close handler), may be empty.
    std::function<void()> callback;

    void Activate(std::function<void()> _callback);
    void Deactivate();
    // The close button: runs the stored callback, then hides the screen.
    void ButtonClose();
    bool IsShown() const { return GetNode().ActiveSelf(); }

  protected:
    void OnCreate() override;
};

// Builds the waiting screen as a child of _parent (the ads manager's node), hidden.
LoadingAdsBackground* BuildLoadingAdsBackground(Engine::Node* _parent);

}  // namespace VantorTools::Ads
