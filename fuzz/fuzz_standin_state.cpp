// The stand-in's kept state (<state folder>/standin-state.json, which vnt's stand-in reads back when
// it is made) on any file: the server is made with it, or refuses it with InvalidOperationException
// naming the file. Never another kind, never a crash. The server is made (over an empty data set)
// but not started.
#include <cstdint>
#include <string>

#include "engine/base/Exceptions.h"
#include "fuzz/FuzzFiles.h"
#include "tools/standin/StandInServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const auto folder = Fuzz::ScratchFolder();
  // An empty data set: the server is made in milliseconds, and the kept state is all it reads.
  static const std::string data = [&] {
    std::filesystem::create_directories(folder / "data");
    return (folder / "data").string();
  }();
  Fuzz::WriteFile(folder / "standin-state.json", std::string_view(reinterpret_cast<const char*>(bytes), size));
  Fuzz::Run<Engine::InvalidOperationException>("StandInServer", [&] {
    VNT::Tools::StandInServer server(
        {.clientId = "fuzz", .clientSecret = "fuzz", .dataDirectory = data, .stateDirectory = folder.string()});
  });
  return 0;
}
