#pragma once

#include <string>

namespace Vesk::Saves {

// The one writer thread of the save system. Requests are written in the order they were made,
// so a file ends holding its latest request. Engine::ResetAll() and the end of the process
// flush and join it.
namespace SaveWriter {
// _fileName is the name the error message uses.
void Enqueue(std::string _path, std::string _content, std::string _fileName);
// Waits until every request made so far is on disk (or has failed and been logged).
void Flush();
// The same for the requests for _path only: reading one record does not wait for the disk to
// take another (a first start writes several, each synced).
void Flush(const std::string& _path);
// Test hook: while held, the writer starts no new request.
void HoldForTests(bool _hold);
// Flushes, then stops the thread; the next request starts it again.
void Shutdown();
}  // namespace SaveWriter

}  // namespace Vesk::Saves
