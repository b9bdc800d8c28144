/*
 * Switches the gun's muzzle node and its animator's fire flag together when cutting starts or
 * stops; an empty reference is skipped without affecting the other.
 */
#include "cutters/ak_cutter.h"

#include "engine/scene/node.h"

namespace Games {

void AkCutter::OnCreate() {
    if (Engine::Node* node = particleNode.Get())
        node->SetActive(false);
}

void AkCutter::OnStartCutting() {
    SetFiring(true);
}

void AkCutter::OnStopCutting() {
    SetFiring(false);
}

void AkCutter::SetFiring(bool _firing) {
    if (Engine::Node* node = particleNode.Get())
        node->SetActive(_firing);
    if (Engine::Animator* animator = akAnimator.Get())
        animator->SetBool(kFire, _firing);
}

}  // namespace Games
