/*
 * Keeps a map of texts that mirrors a JSON file and announces when it is replaced. Start does the
 * first read and creates a node whose component calls Poll each frame; Poll goes on to CheckNow
 * once the interval has passed, and CheckNow invokes onUpdated when Refresh reports a replacement.
 * Refresh compares what it read with the last look before it parses, so a lasting fault is logged
 * once. Before Start, GetValue gives its default, and Poll and CheckNow do nothing.
 */
#include "services/local/remote_values.h"

#include <map>
#include <optional>

#include "engine/assets/files.h"
#include "engine/assets/json.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace Vantor::Local::RemoteValues {
namespace {

struct State {
    bool ready = false;
    std::map<std::string, std::string> values;
    Vesk::Multicast<> onUpdated;
    // What the last look found, good or not, so an unchanged file is not reported again. The
    // file is read whole at each look (it is small), so even a same-size change within the
    // file system's time-stamp granularity is seen.
    std::optional<std::pair<Engine::ReadResult, std::string>> seen;
    double lastCheck = 0.0;
    Engine::Ref<Engine::Node> watcher;
};

State& S() {
    static State state;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::Local::RemoteValues", [] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

// Parses the content; on a fault logs one line naming the file and gives nothing.
std::optional<std::map<std::string, std::string>> Parse(const std::string& _content,
                                                        const std::string& _path) {
    std::string error;
    auto json = Engine::Json::Parse(_content, _path, &error);
    const std::string keep = "; the last good remote values stay in force";
    if (!json) {
        Engine::Log::Warning("The remote values file is not JSON (" + error + ")" + keep);
        return std::nullopt;
    }
    if (!json->is_object()) {
        Engine::Log::Warning("The remote values file " + _path +
                             " is not an object of key to text" + keep);
        return std::nullopt;
    }
    // Filled apart from the state, so a bad entry halfway through leaves the old values whole.
    std::map<std::string, std::string> values;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it.value().is_string()) {
            Engine::Log::Warning("The remote values file " + _path +
                                 " holds a value that is not a text (key \"" + it.key() + "\")" +
                                 keep);
            return std::nullopt;
        }
        values[it.key()] = it.value().get<std::string>();
    }
    return values;
}

// Reads the file when it changed; returns true when the values were replaced.
bool Refresh() {
    State& s = S();
    std::string path = Engine::Paths::Persistent(kFileName);
    std::string content;
    std::string error;
    Engine::ReadResult read =
        Engine::Files::Read(path, content, Engine::Files::kDefaultMaxBytes, &error);
    // For a failed read the error text takes the content's place, so a new failure is reported but
    // a repeated one is not.
    std::pair<Engine::ReadResult, std::string> seen{
        read, read == Engine::ReadResult::Ok ? content : error};
    // seen is empty before the first look, so that look never stops here.
    if (s.seen == seen)
        return false;
    // Stored before parsing, so a broken file is not parsed again at each look. Going from good
    // text A to broken B and back to A counts as two changes: the second returns true though the
    // values are the same.
    s.seen = std::move(seen);
    if (read == Engine::ReadResult::TooLarge || read == Engine::ReadResult::Failed) {
        Engine::Log::Warning("The remote values file " + path + " cannot be read (" + error +
                             "); the last good remote values stay in force");
        return false;
    }
    // A missing file is a valid answer, not a fault: the values go, and an update is due only if
    // there were some.
    if (read == Engine::ReadResult::Missing) {
        bool had = !s.values.empty();
        s.values.clear();
        return had;
    }
    auto values = Parse(content, path);
    if (!values)
        return false;
    s.values = std::move(*values);
    return true;
}

}  // namespace

void Start() {
    State& s = S();
    if (s.ready)
        return;
    // The result is not used: the first update is announced below even with no file.
    Refresh();
    // Set before the announcement, so a listener that asks IsReady gets true.
    s.ready = true;
    s.lastCheck = Engine::Time::RealNow();
    Engine::Node* node = Engine::Node::Create(std::string(RemoteValuesWatcher::kNodeName));
    node->SetSurvivesSceneChanges();
    node->AddComponent<RemoteValuesWatcher>();
    s.watcher = Engine::Ref<Engine::Node>(node);
    s.onUpdated.Invoke();
}

bool IsReady() {
    return S().ready;
}

std::string GetValue(const std::string& _key, const std::string& _default) {
    const auto& values = S().values;
    auto it = values.find(_key);
    // A key whose text is empty gives that empty text, not the default.
    return it == values.end() ? _default : it->second;
}

Vesk::Multicast<>& OnUpdated() {
    return S().onUpdated;
}

void Poll() {
    State& s = S();
    if (!s.ready)
        return;
    double now = Engine::Time::RealNow();
    // With a last look at 10.0 and an interval of 1.0, a frame at 10.9 stops here and one at 11.0
    // goes on.
    if (now - s.lastCheck < kCheckInterval)
        return;
    CheckNow();
}

void CheckNow() {
    State& s = S();
    if (!s.ready)
        return;
    s.lastCheck = Engine::Time::RealNow();
    if (Refresh())
        s.onUpdated.Invoke();
}

}  // namespace Vantor::Local::RemoteValues
