#pragma once
// Pictures at absolute web addresses (marketing artwork, promotion images) as textures.
//
//   auto texture = co_await source->GetTexture2DAsync("https://cdn.example.org/popup.png");
//
// A download that fails (an error answer, bytes that are no image, an address the client's image
// rule refuses) fails the task; nothing is cached here. Main thread only.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/content/Texture2D.h"

namespace Orvex::Services {

class IRemoteTextureDataSource {
 public:
  virtual ~IRemoteTextureDataSource() = default;
  virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string url) = 0;
};

}  // namespace Orvex::Services
