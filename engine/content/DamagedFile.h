#pragma once
// Keeps a damaged local file out of the way without losing it: the file (or directory) at `path`
// is renamed to "<path>.damaged-<UTC time>" (a counter added when that name is taken), and each
// existing "<path><suffix>" of `companions` goes beside it under the same name with its suffix.
// Answers the new name; none when the file could not be moved (it then stays where it was).
#include <optional>
#include <string>
#include <vector>

namespace Engine {

std::optional<std::string> SetAsideDamagedFile(const std::string& path, const std::vector<std::string>& companions = {});

}  // namespace Engine
