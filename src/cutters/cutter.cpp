/*
 * Holds the one reference to the tool in play, shared by the static getter and setter; a reset
 * registered on first use empties it again.
 */
#include "cutters/cutter.h"

#include "engine/core/reset.h"

namespace Games {
namespace {

Engine::Ref<Cutter>& LoadedRef() {
    static Engine::Ref<Cutter> loadedCutter;
    static bool registered = [] {
        Engine::RegisterReset("Games::Cutter", [] { LoadedRef().Reset(); });
        return true;
    }();
    (void)registered;
    return loadedCutter;
}

}  // namespace

Cutter* Cutter::LoadedCutter() {
    return LoadedRef().Get();
}

void Cutter::SetLoadedCutter(Cutter* _cutter) {
    LoadedRef() = Engine::Ref<Cutter>(_cutter);
}

}  // namespace Games
