/*
 * Hands the game's hooks to the engine and returns the finished status.
 */
#include "engine/app/app.h"
#include "engine/core/leak_check.h"
#include "game_registry.h"

int main(int argc, char** argv) {
    int status = Engine::App::Main(argc, argv, Games::AppHooks());
    return Engine::FinishProcess(status);
}
