/*
 * Turns counted sprite holders into plain sprites, for one address or for a list that is loaded
 * side by side.
 */
#include "framework/services/memory/RemoteTextureGetAction.h"

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "framework/services/memory/RefSprite.h"

namespace Orvex::Services {

Engine::Task<std::shared_ptr<Engine::Sprite>> RemoteTextureGetAction::GenerateOutputAsync(std::string url) {
  // A local copy keeps the source alive while the coroutine is suspended, even if the action goes
  // away.
  auto source = _dataSource;
  auto holder = co_await source->GetSpriteReferenceAsync(url);
  if (!holder) throw Engine::InvalidOperationException("The picture at " + url + " could not be loaded.");
  // The reference is kept on purpose: the caller gets a plain sprite that must outlive this call.
  co_return holder->RefObject();
}

Engine::Task<SpriteList> RemoteTextureGetAllAction::GenerateOutputAsync(std::vector<std::string> urls) {
  auto action = _remoteTextureGetAction;
  std::vector<Engine::Task<std::shared_ptr<Engine::Sprite>>> tasks;
  tasks.reserve(urls.size());
  // The requests are started before any is awaited. A repeated address makes its own request and
  // keeps its own reference.
  for (auto& url : urls) tasks.push_back(action->ProcessAsync(url));
  auto sprites = co_await Engine::WhenAll(std::move(tasks));
  co_return sprites;
}

}  // namespace Orvex::Services
