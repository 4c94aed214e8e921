#pragma once
// The content folder of a fuzz target that reads configuration assets: made on first use (in
// memory where /dev/shm is writable, so rewriting an asset per input costs no disk), set as the
// configuration assets' content path, and removed when the process ends.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/content/AssetReader.h"
#include "fuzz/FuzzSupport.h"

namespace Fuzz {

inline const std::filesystem::path& ContentFolder() {
  static const struct Folder {
    std::filesystem::path path;
    Folder() {
      const char* shm = "/dev/shm";
      const auto base = access(shm, W_OK) == 0 ? std::filesystem::path(shm) : std::filesystem::temp_directory_path();
      std::string pattern = (base / "vnt-fuzz-XXXXXX").string();
      if (!mkdtemp(pattern.data())) Fail("cannot create the content folder");
      path = pattern;
      Engine::ConfigAssetFiles::SetContentPath(path.string());
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } folder;
  return folder.path;
}

// Replaces the folder's file `name` with the input.
inline void WriteContent(const std::string& name, const std::uint8_t* bytes, std::size_t size) {
  std::ofstream out(ContentFolder() / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

}  // namespace Fuzz
