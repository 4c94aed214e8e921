// A marketing popup's background address (the template's "BackgroundImage" text) through
// LiveOpsBackgroundSource, beside a marketing folder that holds one image, a sub-folder and a
// link to a file outside it. "{root}" in the input stands for the folder's parent, so seeds can
// name absolute paths.
//
// Promises: only "https://" and "http://" addresses reach the remote source, unchanged; a local
// read never leaves the folder (the file outside holds no image, so reading it would fail
// decoding, which no allowed path can); an address is refused with ArgumentException, and a read
// fails at most with IOException; a texture that comes back is the folder's image.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/IOException.h"
#include "engine/testing/EngineHarness.h"
#include "fuzz/FuzzSupport.h"
#include "game/ui/liveops/LiveOpsBackgroundSource.h"

namespace {

namespace fs = std::filesystem;

// A 2x1 RGBA PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\x0d\x00\x0f\x7a\x03\x7e\x77"
    "\xe9\x7f\x97\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

class RecordingSource : public Orvex::Services::IRemoteTextureDataSource {
 public:
  Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>> GetSpriteReferenceAsync(std::string) override {
    co_return nullptr;
  }
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string url) override {
    urls.push_back(url);
    co_return nullptr;
  }
  std::vector<std::string> urls;
};

struct Fixture {
  Engine::Testing::EngineHarness engine;
  fs::path root = fs::path(engine.PersistentPath());
  fs::path folder = root / "marketing";

  Fixture() {
    fs::create_directories(folder / "sub");
    Write(folder / "popup.png", kPng);
    Write(root / "outside.png", "not an image: outside the folder");
    fs::create_symlink(root / "outside.png", folder / "link.png");
    VNT::UI::LiveOpsBackgroundSource::SetMarketingAssetFolder(folder.string());
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
};

bool IsWebAddress(const std::string& text) {
  std::string head = text.substr(0, 8);
  for (auto& c : head)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return head.starts_with("https://") || head.starts_with("http://");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  std::string file(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = file.find("{root}"); at != std::string::npos; at = file.find("{root}", at))
    file.replace(at, 6, fixture.root.string());

  auto source = std::make_shared<RecordingSource>();
  auto load = VNT::UI::LiveOpsBackgroundSource::LoadAsync(source, file);
  FUZZ_CHECK(fixture.engine.PumpUntil([&] { return load.IsCompleted(); }));

  FUZZ_CHECK(source->urls.size() <= 1);
  if (!source->urls.empty()) FUZZ_CHECK(source->urls[0] == file && IsWebAddress(file));
  if (load.IsCompletedSuccessfully()) {
    if (auto texture = load.Result()) FUZZ_CHECK(texture->Width() == 2 && texture->Height() == 1 && !IsWebAddress(file));
    else FUZZ_CHECK(!source->urls.empty());
  } else {
    FUZZ_CHECK(source->urls.empty());
    Fuzz::RequireExpected<Engine::ArgumentException, Engine::IOException>(load.Exception(), "LoadAsync");
  }
  return 0;
}
