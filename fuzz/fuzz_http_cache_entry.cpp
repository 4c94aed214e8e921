// The HTTP response cache's entry reader on any entry file: LoadFresh answers a response only for
// an intact, fresh entry of the address asked for, and otherwise nothing (the damaged file is
// removed); it never fails. Inputs whose first byte is odd are the entry's payload with the header
// and checksum put right in front, so the payload's fields are reached; the others are the file
// as they are.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/net/HTTPInternal.h"
#include "engine/net/HTTPRequest.h"
#include "fuzz/FuzzFiles.h"

namespace {

constexpr const char* kAddress = "http://127.0.0.1:8080/api/v1/configuration/settings";

std::uint64_t Fnv1a(std::string_view data) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : data) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex16(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  static const std::string directory = [] {
    const auto folder = Fuzz::ScratchFolder() / "http-cache";
    ::mkdir(folder.c_str(), 0700);
    return folder.string();
  }();
  static const Engine::Uri uri = Engine::Uri::Parse(kAddress);
  const std::string payload(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  const std::string file = (bytes[0] & 1u) ? "VNTHTTPCACHE1\n" + Hex16(Fnv1a(payload)) + "\n" + payload : payload;
  Fuzz::WriteFile(std::filesystem::path(directory) / (Hex16(Fnv1a(kAddress)) + ".entry"), file);

  Engine::HTTPResponse response;
  bool fresh = false;
  Fuzz::Run<>("LoadFresh", [&] { fresh = Engine::HTTPCacheStore::LoadFresh(directory, uri, response); });
  if (fresh) {
    FUZZ_CHECK(response.IsFromCache);
    FUZZ_CHECK(response.StatusCode >= 0 && response.StatusCode <= 999);
    FUZZ_CHECK(response.Data.size() < size);
  }
  return 0;
}
