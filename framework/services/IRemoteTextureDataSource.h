#pragma once
// Pictures at absolute web addresses (marketing artwork, promotion images, portraits).
//
//   auto texture = co_await source->GetTexture2DAsync("https://cdn.example.org/popup.png");
//   auto holder = co_await source->GetSpriteReferenceAsync(url);   // one reference is the caller's
//   ...
//   holder->Release(false);                                        // given back when done
//
// GetTexture2DAsync fails its task when the download fails (an error answer, bytes that are no
// image, an address the client's image rule refuses). GetSpriteReferenceAsync never fails: a failed
// download gives no holder. Main thread only.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/content/Texture2D.h"

namespace Orvex::Services {

class RefSprite;

class IRemoteTextureDataSource {
 public:
  virtual ~IRemoteTextureDataSource() = default;
  virtual Engine::Task<std::shared_ptr<RefSprite>> GetSpriteReferenceAsync(std::string url) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string url) = 0;
};

}  // namespace Orvex::Services
