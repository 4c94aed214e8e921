#pragma once
// Replacing a small file whole, for every store the client writes itself (SQLite keeps its own).
//
// The bytes go to a temporary file of this write's own beside the target (".<name>.XXXXXX", made
// by mkostemp, so two writers never share one, and a name no store reads as an entry), which is
// synced, renamed over the target and then the folder synced. A reader, a crash or a failed write
// therefore finds the old bytes or the new ones whole, never a mix or nothing, and no other
// writer's temporary file is touched. The file is the user's alone (0600).
//
//   Engine::WriteFileAtomically(folder / "state.json", text);
//
// The folder must exist. Failures: std::filesystem::filesystem_error naming the target (a full
// disk, a folder that cannot be written); the temporary file is removed, the old file is as it was.
// Any thread.
#include <filesystem>
#include <string_view>

namespace Engine {

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine
