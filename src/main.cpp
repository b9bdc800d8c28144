#include "engine/app/app.h"
#include "game_registry.h"

int main(int argc, char** argv) { return Engine::App::Main(argc, argv, Games::AppHooks()); }
