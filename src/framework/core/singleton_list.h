#pragma once

namespace Vesk {

// Fills the list of auto-created singletons in declaration order. The host's start-up calls
// it once, then SingletonBase::OnBeforeSceneLoad() before the first scene.
void RegisterSingletons();

}  // namespace Vesk
