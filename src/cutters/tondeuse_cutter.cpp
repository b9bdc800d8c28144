/*
 * Shows and aims the tool when a stroke starts, and hides it afterwards.
 */
#include "cutters/tondeuse_cutter.h"

namespace Games {

void TondeuseCutter::OnCreate() {
    SetupDisplay();
}

void TondeuseCutter::OnStartCutting() {
    Show();
    StartDirection();
}

void TondeuseCutter::OnStopCutting() {
    Hide();
}

}  // namespace Games
