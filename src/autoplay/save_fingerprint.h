#pragma once

#include <string>

namespace Autoplay {

// A short fingerprint of the save files in _folder (logs and the analytics journal left out):
// a recording names the save it started from, so that its replay starts from the same.
std::string SaveFingerprint(const std::string& _folder);

}  // namespace Autoplay
