#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/core/delegate.h"

namespace Vantor::Local {

// The analytics service's remote values, read from remote_config.json in the persistent
// folder: a JSON object of key → text. Ready once the file has been read (a missing file
// reads as no values). While the game runs the file is looked at no more than once a second
// of real time; when its content changes the values are replaced and the update is announced,
// on the main thread. A file that is not an object of texts is reported once, named, and the
// last good values stay in force; the file itself is never written.
namespace RemoteValues {
inline constexpr const char* kFileName = "remote_config.json";
inline constexpr double kCheckInterval = 1.0;

// Reads the file, becomes ready, announces the first update and starts the watch.
void Start();
bool IsReady();
// The text of _key, or _default when the service has none for it.
std::string GetValue(const std::string& _key, const std::string& _default);
Vesk::Multicast<>& OnUpdated();
// Looks at the file now when the interval has passed since the last look (the watcher's
// per-frame step calls it).
void Poll();
// Looks at the file now, whatever the interval.
void CheckNow();
}  // namespace RemoteValues

// Steps RemoteValues::Poll each frame, on a hidden persistent node.
class RemoteValuesWatcher : public Engine::Component {
  public:
    static constexpr std::string_view kNodeName = "__LocalRemoteValues";
    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnFrame() override { RemoteValues::Poll(); }
};

}  // namespace Vantor::Local
