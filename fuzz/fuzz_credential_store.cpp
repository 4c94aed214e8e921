// The credential store's file reader on any file: the store opens it (and then answers what a
// reopening answers, and a change round-trips) or refuses it with StorageException, leaving it as
// it was. Inputs whose first byte is odd get the file's CRC-32 put right at their end, so the
// records behind the checksum are reached; the others are the file as they are.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/content/CredentialStore.h"
#include "fuzz/FuzzFiles.h"

namespace {

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

std::string ReadBack(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  std::string file(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  if (bytes[0] & 1u) {
    const std::uint32_t crc = Crc32(file);
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<char>((crc >> shift) & 0xFFu));
  }
  const auto path = Fuzz::ScratchFolder() / "credentials.store";
  Fuzz::WriteFile(path, file);

  std::optional<Engine::CredentialStore> store;
  if (!Fuzz::Run<Engine::StorageException>("open", [&] { store.emplace(path.string()); })) {
    FUZZ_CHECK(ReadBack(path) == file);  // refused and left untouched
    return 0;
  }
  const std::optional<std::string> before = store->Get("token");
  store->Set("fuzz", std::string("v\0x", 3));
  store.reset();
  Engine::CredentialStore again(path.string());
  FUZZ_CHECK(again.Get("token") == before);
  FUZZ_CHECK(again.Get("fuzz") == std::string("v\0x", 3));
  return 0;
}
