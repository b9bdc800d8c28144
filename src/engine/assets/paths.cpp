/*
 * Decides where the authored data and the player's files lie, and checks that paths named by data
 * files stay inside the data folder. Both folders sit in one shared record: a setter fills them,
 * or else the first lookup does, from the environment or a default. Looking up the persistent
 * folder also creates and probes it, once for each folder set, unless the run has asked only to
 * look.
 */
#include "engine/assets/paths.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Engine::Paths {
namespace {

// An empty string means not chosen yet, so setting a folder to "" brings the default back at the
// next lookup. persistentReady says that creating the folder was tried, not that it worked.
struct Folders {
    std::string data;
    std::string persistent;
    bool persistentReady = false;
    bool persistentLookOnly = false;
};

Folders& F() {
    static Folders folders;
    static bool registered = [] {
        // The folders are the run's set-up and stay; only what a command asked for is undone.
        RegisterReset("Engine::Paths", [] { folders.persistentLookOnly = false; });
        return true;
    }();
    (void)registered;
    return folders;
}

std::string DefaultPersistent() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With neither variable, the folder is
    // relative to the working directory.
    if (xdg && *xdg)
        return std::string(xdg) + "/salon";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.local/share/salon";
    return "salon-data";
}

// Found now rather than at the first save: a file is made and removed again.
void CheckWritable(const std::string& _folder) {
    // Opening with "wb" empties a file of this name and the removal deletes it, so no real save
    // file may be called this.
    const std::string probe = _folder + "/.salon-write-check";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file) {
        Log::Warning("The save folder " + _folder + " cannot be written (" + std::strerror(errno) +
                     "): progress will not be kept; choose another with --save-dir");
        return;
    }
    std::fclose(file);
    std::remove(probe.c_str());
}

}  // namespace

std::string ProgramDir() {
    char* base = SDL_GetBasePath();
    if (!base)
        return ".";
    std::string dir = base;
    SDL_free(base);
    // SDL ends the path with a separator, and callers add their own: "/opt/salon/" becomes
    // "/opt/salon". The size test keeps a bare "/" whole.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

const std::string& DataDir() {
    Folders& f = F();
    if (f.data.empty()) {
        const char* env = std::getenv("SALON_DATA");
        f.data = (env && *env) ? std::string(env) : ProgramDir() + "/data";
    }
    return f.data;
}

std::string Data(const std::string& _relative) {
    return DataDir() + "/" + _relative;
}

bool ResolveData(const std::string& _relative, std::string* _full, std::string* _why) {
    namespace fs = std::filesystem;
    auto refuse = [&](const std::string& _reason) {
        if (_why)
            *_why = _reason;
        return false;
    };
    if (_relative.empty())
        return refuse("is empty");
    if (_relative.find('\0') != std::string::npos)
        return refuse("holds a NUL byte");
    const fs::path relative(_relative);
    // Joining an absolute path to the root would replace the root altogether, so it is refused
    // before the join below.
    if (relative.has_root_path())
        return refuse("is absolute: name a file inside the data folder");
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(DataDir(), ec), ec);
    if (ec)
        return refuse("cannot be resolved: the data folder " + DataDir() + " is unreadable");
    // The part that exists has its links followed and the rest is only normalised, so a file that
    // does not exist yet can still be checked.
    const fs::path full = fs::weakly_canonical(root / relative, ec);
    if (ec)
        return refuse("cannot be resolved (" + ec.message() + ")");
    // Component by component: "<data>-old/x" shares the text but not the folder.
    auto r = root.begin(), f = full.begin();
    // With the root /d/data, "../x" resolves to /d/x, and "x" differs from "data", so it is
    // refused. An empty component, as a trailing slash leaves, ends the comparison.
    for (; r != root.end() && !r->empty(); ++r, ++f) {
        if (f == full.end() || *r != *f)
            return refuse("leads out of the data folder");
    }
    if (_full)
        *_full = Data(_relative);
    return true;
}

const std::string& PersistentDirPath() {
    Folders& f = F();
    if (f.persistent.empty())
        f.persistent = DefaultPersistent();
    return f.persistent;
}

const std::string& PersistentDir() {
    Folders& f = F();
    PersistentDirPath();
    if (!f.persistentReady && !f.persistentLookOnly) {
        // Set before the attempt, so a folder that fails is not tried and logged again on every
        // call.
        f.persistentReady = true;
        std::error_code ec;
        std::filesystem::create_directories(f.persistent, ec);
        if (ec) {
            Log::Error("The save folder " + f.persistent + " cannot be created (" + ec.message() +
                       "): choose another with --save-dir");
        } else {
            // Resolved once, so that every file goes to one folder and the log can say which,
            // even when the folder given is a link.
            std::filesystem::path real = std::filesystem::canonical(f.persistent, ec);
            if (!ec)
                f.persistent = real.string();
            CheckWritable(f.persistent);
        }
    }
    return f.persistent;
}

std::string Persistent(const std::string& _fileName) {
    return PersistentDir() + "/" + _fileName;
}

void SetDataDir(const std::string& _dir) {
    F().data = _dir;
}

// Clearing persistentReady makes the next PersistentDir call create and check the new folder.
void SetPersistentDir(const std::string& _dir) {
    F().persistent = _dir;
    F().persistentReady = false;
}

// Must come before the first PersistentDir call, since it cannot undo a folder already created.
void LookOnlyAtPersistentDir() {
    F().persistentLookOnly = true;
}

}  // namespace Engine::Paths
