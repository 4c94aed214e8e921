#pragma once
// Keeps a damaged local file out of the way without losing it: the file (or directory) at `path`
// is renamed to "<path>.damaged-<UTC time>" (a counter added when that name is taken), and each
// existing "<path><suffix>" of `companions` goes beside it under the same name with its suffix.
// Answers the new name; none when the file could not be moved (it then stays where it was).
//
// The stores that open at start share the rest: what makes a store of this user's unusable, and
// the one warning line that says a damaged one was set aside:
//   "The <what> could not be opened (<cause>); the file is kept as <aside> and the start goes on
//    without it."
// A link, or an entry of another user, is never called damaged here: the stores refuse those
// (another local user must not steer what the client moves), and nothing is moved.
#include <optional>
#include <string>
#include <vector>

namespace Engine {

std::optional<std::string> SetAsideDamagedFile(const std::string& path, const std::vector<std::string>& companions = {});

// Why this user's folder at `path` cannot serve as a store: something other than a folder in its
// place, or a folder it may not read, write and enter. None when it can, is missing, or is not the
// user's own.
std::optional<std::string> DamagedOwnFolder(const std::string& path);

// Why this user's file at `path` cannot be read as a store's entry: a directory in its place, or a
// file it may not read. None when it can be read, is missing, or is not the user's own.
std::optional<std::string> UnreadableOwnFile(const std::string& path);

// The warning line above.
void WarnSetAside(const std::string& what, const std::string& cause, const std::string& aside);

// A damaged own folder store (DamagedOwnFolder) set aside with the warning; true when it was.
bool SetAsideDamagedFolder(const std::string& path, const std::string& what);

}  // namespace Engine
