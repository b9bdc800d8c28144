/*
 * Turns a command line into one run of the game and its exit status. Options are parsed first,
 * then sub-commands get their chance, then the set-up is checked, and only after that are the log,
 * the screen settings and the host set up. The game joins in through the hooks, each of which may
 * be empty. From the moment the log is open, every way out closes it, and once the host has
 * started it is shut down first.
 */
#include "engine/app/app.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/assets/paths.h"
#include "engine/capture/capture.h"
#include "engine/input/replay.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

namespace Engine::App {

int Refuse(const std::string& _why) {
    std::fprintf(stderr, "salon: %s; see --help\n", _why.c_str());
    return 2;
}

int Main(int _argc, char** _argv, const AppHooks& _hooks) {
    // This is the host's own object, not a copy: the host reads the same parsed options when it
    // opens the drawing.
    CommandLine& cl = Host::Options();
    if (_hooks.addOptions)
        _hooks.addOptions(cl);
    std::vector<std::string> args(_argv + 1, _argv + _argc);
    std::string error = cl.Parse(args);
    if (!error.empty())
        return Refuse(error);
    if (cl.Has("--help")) {
        std::printf("%s", cl.Usage().c_str());
        return 0;
    }
    // The folders are set before the sub-command runs, so that it works on the ones the user
    // named.
    if (cl.Has("--data"))
        Paths::SetDataDir(cl.Value("--data"));
    if (cl.Has("--save-dir"))
        Paths::SetPersistentDir(cl.Value("--save-dir"));

    if (_hooks.runCommand) {
        int status = _hooks.runCommand(cl);
        // Zero counts as handled: a sub-command that succeeds ends the program here, before a log
        // or window is opened.
        if (status >= 0)
            return status;
    }
    if (!cl.Positional().empty())
        return Refuse("unknown command \"" + cl.Positional().front() + "\"");
    std::error_code ec;
    // The error_code overloads report trouble without throwing. A folder that does not exist yet
    // passes this check.
    if (cl.Has("--save-dir") && std::filesystem::exists(cl.Value("--save-dir"), ec) &&
        !std::filesystem::is_directory(cl.Value("--save-dir"), ec)) {
        return Refuse("--save-dir " + cl.Value("--save-dir") + " is a file, not a folder");
    }
    // A replay's recorded options are adopted before the set-up is checked with them.
    std::string problem = Replay::PrepareOptions(cl);
    // Each check runs only while no problem is known, so the first one found is the one reported.
    if (problem.empty() && _hooks.checkSetUp)
        problem = _hooks.checkSetUp(cl);
    if (problem.empty() && cl.Has("--screenshot"))
        problem = Capture::ScreenshotPathProblem(cl.Value("--screenshot"));
    if (!problem.empty())
        return Refuse(problem);

    Log::OpenFile(Paths::Persistent("salon.log"));
    Log::Info("Saves go to " + Paths::PersistentDir());
    HostSettings settings;
    settings.headless = cl.Has("--headless");
    settings.fullscreen = cl.Has("--fullscreen");
    // A negative count means no limit; the host's loop tests for it.
    settings.frames = cl.Has("--frames") ? cl.IntValue("--frames", -1) : -1;
    // A size given by hand wins over the one stored in the replay.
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
    if (std::string why = Replay::ApplyOptions(cl); !why.empty()) {
        Host::Shutdown();
        Log::CloseFile();
        return Refuse(why);
    }
    Log::Info("Salon " + Platform::Version() + " on " + Platform::Name() +
              (settings.headless ? ", headless" : ", in a window"));
    // A missing start hook counts as success. When the hook fails, the loop is skipped but the
    // shutdown below still runs, and the result is 1.
    bool ok = !_hooks.start || _hooks.start(cl);
    if (ok)
        Host::Run();
    // A screenshot that was asked for is written, or the run says why it was not.
    if (ok && Host::ExitStatus() == 0 && cl.Has("--screenshot") &&
        !Capture::ScreenshotWritten(cl.Value("--screenshot"))) {
        Log::Error("No screenshot was written to " + cl.Value("--screenshot") +
                   (settings.frames == 0 ? ": --frames 0 runs no frame to write"
                                         : ": the run ended before the frame to write was drawn"));
        Host::SetExitStatus(1);
    }
    // Read before the shutdown, so the work done there has no say in the result.
    const int status = Host::ExitStatus();
    Host::Shutdown();
    Log::CloseFile();
    return ok ? status : 1;
}

}  // namespace Engine::App
