/*
 * Turns a background address into a texture by sorting it into web address, file address or plain
 * path and refusing the rest. Web addresses go to the source passed in; local ones are checked
 * against the marketing folder, read under a size limit and then decoded. The folder is one string
 * shared by the whole process and is looked up during each local load, so it has to be set before
 * such a load starts.
 */
#include "game/ui/liveops/LiveOpsBackgroundSource.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/base/Exceptions.h"
#include "engine/base/FileBeneath.h"
#include "engine/base/IOException.h"
#include "framework/core/api/RequestFactory.h"

namespace VNT::UI {

namespace {

namespace fs = std::filesystem;

std::string& Folder() {
  static std::string folder;
  return folder;
}

// `prefix` must be in lower case: only the text's letters are folded, so a capital in the prefix
// would never match.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of a "file://" address ("file:///x", "file://localhost/x"); none for another host or
// a malformed escape.
std::optional<std::string> FileUrlPath(std::string_view url) {
  std::string_view rest = url.substr(7);
  if (StartsWithIgnoringCase(rest, "localhost/")) rest.remove_prefix(9);
  if (rest.empty() || rest.front() != '/') return std::nullopt;
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Both hex digits must be there: in "/a%4" the percent sign is at 2, and 2 + 2 reaches the
    // size of 4, so the address is refused.
    if (i + 2 >= rest.size() || Hex(rest[i + 1]) < 0 || Hex(rest[i + 2]) < 0) return std::nullopt;
    // For "%20" this is 2 * 16 + 0 = 32, a space.
    const char decoded = static_cast<char>(Hex(rest[i + 1]) * 16 + Hex(rest[i + 2]));
    if (decoded == '\0') return std::nullopt;
    path += decoded;
    i += 2;
  }
  return path;
}

// `path` (absolute) as a path relative to `folder`, when it names something below it; compared
// part by part as written, without resolving anything.
std::optional<std::string> BelowFolder(const fs::path& path, const fs::path& folder) {
  // With the folder "/data/assets", "/data/assets/a.png" gives "a.png", while
  // "/data/assets2/a.png" gives none because whole parts are compared, not characters.
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *f) return std::nullopt;
  }
  fs::path rest;
  for (; p != path.end(); ++p) rest /= *p;
  // The folder's own path leaves nothing over and is not accepted as a file.
  if (rest.empty()) return std::nullopt;
  return rest.string();
}

// Being noreturn, it lets callers use a checked optional right after it and lets ReadInsideFolder
// end without a return value.
[[noreturn]] void Refuse(const std::string& file) {
  throw Engine::ArgumentException("The background address is not allowed: " + file, "file");
}

std::string ReadInsideFolder(const std::string& file, const std::string& localPath) {
  const std::string& folderText = Folder();
  if (folderText.empty()) Refuse(file);
  std::string relative = localPath;
  if (fs::path(localPath).is_absolute()) {
    // An absolute path must spell out the folder, as set or as the system resolves it.
    std::error_code error;
    auto below = BelowFolder(localPath, fs::path(folderText).lexically_normal());
    if (!below) {
      // Tried second because it has to ask the file system. With the error code it doesn't throw
      // for a folder that can't be resolved; the path then simply counts as not below it.
      const fs::path canonical = fs::canonical(folderText, error);
      if (!error) below = BelowFolder(localPath, canonical);
    }
    if (!below) Refuse(file);
    relative = std::move(*below);
  }
  // The limit is 16 << 20, or 16,777,216 bytes.
  Engine::FileBeneathRead read =
      Engine::ReadFileBeneath(folderText, relative, static_cast<std::uint64_t>(LiveOpsBackgroundSource::kMaxLocalFileBytes));
  switch (read.status) {
    case Engine::FileBeneathStatus::Ok:
      return std::move(read.bytes);
    case Engine::FileBeneathStatus::TooLarge:
      throw Engine::IOException("The background file is larger than the limit.");
    case Engine::FileBeneathStatus::Failed:
      throw Engine::IOException("The background file could not be read.");
    // A missing file ends in the same ArgumentException as a refused one; only an oversized file
    // or a failed read gives an IOException.
    case Engine::FileBeneathStatus::Missing:
    case Engine::FileBeneathStatus::Refused:
      break;
  }
  Refuse(file);
}

}  // namespace

void LiveOpsBackgroundSource::SetMarketingAssetFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& LiveOpsBackgroundSource::MarketingAssetFolder() { return Folder(); }

Engine::Task<std::shared_ptr<Engine::Texture2D>> LiveOpsBackgroundSource::LoadAsync(
    std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> source, std::string file) {
  if (StartsWithIgnoringCase(file, "https://") || StartsWithIgnoringCase(file, "http://")) {
    // Only web addresses need the source; a local file loads without one.
    if (!source) throw Engine::InvalidOperationException("No remote texture source to download the background with.");
    auto texture = co_await source->GetTexture2DAsync(file);
    co_return texture;
  }
  std::string localPath;
  if (StartsWithIgnoringCase(file, "file://")) {
    auto path = FileUrlPath(file);
    if (!path) Refuse(file);
    localPath = std::move(*path);
  } else if (!file.empty() && file.find(':') == std::string::npos && file.find('\0') == std::string::npos) {
    localPath = file;  // a plain path (a scheme, "data:" among them, is refused)
  } else {
    Refuse(file);
  }
  // This read finishes on the calling thread before anything is awaited; only the decoding is
  // waited for.
  std::string bytes = ReadInsideFolder(file, localPath);
  auto texture = co_await Orvex::Core::DecodeTextureAsync(std::move(bytes));
  co_return texture;
}

}  // namespace VNT::UI
