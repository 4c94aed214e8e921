#pragma once
// One client per data folder, and the folder private to the user.
//
//   if (!VNT::ClaimDataFolder(folder)) { /* another client runs on it: say so, exit non-zero */ }
//
// Claiming makes the folder when missing (0700), then takes an exclusive lock on
// "<folder>/vnt.lock" that is held until the process ends (the system lets go of it however the
// process ends, a kill included). Two clients on one folder each rewrite its stores from what they
// hold in memory and remove each other's files, so a second one must not start: when the lock is
// held, the answer is false and nothing else in the folder has been touched. Once claimed, the folder
// is put back to 0700, and every file in it to 0600 and folder to 0700, where found wider (links are
// left alone). Failures: std::filesystem::filesystem_error naming the path.
#include <string>

namespace VNT {

bool ClaimDataFolder(const std::string& folder);

}  // namespace VNT
