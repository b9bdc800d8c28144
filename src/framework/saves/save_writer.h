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
// Flushes, then stops the thread; the next request starts it again.
void Shutdown();
}  // namespace SaveWriter

}  // namespace Vesk::Saves
