// The preferences database opened on any file (a damaged or foreign one): the store opens it or
// refuses it with StorageException, and a refused file is left exactly as it was. An opened store
// answers its reads (of any type, missing or not) and takes a write that reads back. Seeds are real
// databases the store wrote (with texts, integers and floats), cut or with bytes changed.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/content/PlayerPrefs.h"
#include "engine/content/StorageException.h"
#include "fuzz/FuzzFiles.h"

namespace {

std::string ReadBack(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const auto path = Fuzz::ScratchFolder() / "playerprefs.sqlite";
  std::error_code ignored;
  for (const char* beside : {"-wal", "-shm", "-journal"}) std::filesystem::remove(path.string() + beside, ignored);
  const std::string file(reinterpret_cast<const char*>(bytes), size);
  Fuzz::WriteFile(path, file);

  std::optional<Engine::PlayerPrefsStore> store;
  if (!Fuzz::Run<Engine::StorageException>("open", [&] { store.emplace(path.string()); })) {
    FUZZ_CHECK(ReadBack(path) == file);
    return 0;
  }
  // A database damaged past its header may open and fail on its first real read or write: that is
  // a StorageException too, never a crash or another kind.
  Fuzz::Run<Engine::StorageException>("read and write", [&] {
    for (const char* key : {"a", "lastDailyReward", ""}) {
      (void)store->TryGetInt(key);
      (void)store->TryGetFloat(key);
      (void)store->TryGetString(key);
      (void)store->HasKey(key);
    }
    store->SetString("fuzz", std::string("v\0x", 3));
    FUZZ_CHECK(store->GetString("fuzz") == std::string("v\0x", 3));
  });
  return 0;
}
