#include "engine/app/app.h"

#include <cstdio>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/paths.h"
#include "engine/capture/capture.h"
#include "engine/input/replay.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

namespace Engine::App {

int Main(int _argc, char** _argv, const AppHooks& _hooks) {
    CommandLine& cl = Host::Options();
    if (_hooks.addOptions)
        _hooks.addOptions(cl);
    std::vector<std::string> args(_argv + 1, _argv + _argc);
    std::string error = cl.Parse(args);
    if (!error.empty()) {
        std::fprintf(stderr, "salon: %s\n%s", error.c_str(), cl.Usage().c_str());
        return 2;
    }
    if (cl.Has("--help")) {
        std::printf("%s", cl.Usage().c_str());
        return 0;
    }
    if (cl.Has("--data"))
        Paths::SetDataDir(cl.Value("--data"));
    if (cl.Has("--save-dir"))
        Paths::SetPersistentDir(cl.Value("--save-dir"));

    if (_hooks.runCommand) {
        int status = _hooks.runCommand(cl);
        if (status >= 0)
            return status;
    }
    if (!cl.Positional().empty()) {
        std::fprintf(stderr, "salon: unknown command \"%s\"\n%s", cl.Positional().front().c_str(),
                     cl.Usage().c_str());
        return 2;
    }
    std::string problem = _hooks.checkSetUp ? _hooks.checkSetUp(cl) : "";
    if (problem.empty() && cl.Has("--screenshot"))
        problem = Capture::ScreenshotPathProblem(cl.Value("--screenshot"));
    if (!problem.empty()) {
        std::fprintf(stderr, "salon: %s\n", problem.c_str());
        return 2;
    }

    Log::OpenFile(Paths::Persistent("salon.log"));
    Log::Info("Saves go to " + Paths::PersistentDir());
    HostSettings settings;
    settings.headless = cl.Has("--headless");
    settings.fullscreen = cl.Has("--fullscreen");
    settings.frames = cl.Has("--frames") ? cl.IntValue("--frames", -1) : -1;
    if (cl.Has("--size")) {
        CommandLine::ParseSize(cl.Value("--size"), settings.width, settings.height);
    } else if (cl.Has("--replay")) {
        Replay::RecordedSize(cl.Value("--replay"), settings.width, settings.height);
    }
    Platform::SetScreenSize(settings.width, settings.height);
    if (cl.Has("--dpi")) {
        Platform::SetDpi(static_cast<float>(cl.IntValue("--dpi", 0)));
    } else if (settings.headless) {
        Platform::SetDpi(440.0f);  // a typical phone
    }
    if (cl.Has("--seed")) {
        Random::SetSeed(static_cast<uint32_t>(std::stoul(cl.Value("--seed"))));
    } else {
        Random::SetSeed(static_cast<uint32_t>(SDL_GetPerformanceCounter()));
    }

    if (!Host::Start(settings)) {
        Log::CloseFile();
        return 1;
    }
    // Once the frame size is known: a recording notes it, a replay must match it.
    if (!Replay::ApplyOptions(cl)) {
        Host::Shutdown();
        Log::CloseFile();
        return 2;
    }
    Log::Info("Salon " + Platform::Version() + " on " + Platform::Name() +
              (settings.headless ? ", headless" : ", in a window"));
    bool ok = !_hooks.start || _hooks.start(cl);
    if (ok)
        Host::Run();
    const int status = Host::ExitStatus();
    Host::Shutdown();
    Log::CloseFile();
    return ok ? status : 1;
}

}  // namespace Engine::App
