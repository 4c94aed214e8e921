/*
 * Declares the two actions that hand out plain sprites. The list action works through the single
 * one, which in turn asks the picture source, so the null check and the kept reference apply to
 * both ways in.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/ServiceInstance.h"
#include "framework/services/IRemoteTextureDataSource.h"
#include "framework/services/memory/IRemoteTextureGetAction.h"

namespace Orvex::Services {

class RemoteTextureGetAction : public Actions::ScriptableActionInputOutput<std::string, std::shared_ptr<Engine::Sprite>>,
                               public IRemoteTextureGetAction {
 public:
  using Dependencies = Core::Deps<IRemoteTextureDataSource>;
  // Takes the same interface that Dependencies names; change the two together.
  explicit RemoteTextureGetAction(std::shared_ptr<IRemoteTextureDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<std::shared_ptr<Engine::Sprite>> GenerateOutputAsync(std::string url) override;

 private:
  std::shared_ptr<IRemoteTextureDataSource> _dataSource;
};

// Holds no picture source itself and leaves loading one address to the action it is given.
class RemoteTextureGetAllAction : public Actions::ScriptableActionInputOutput<std::vector<std::string>, SpriteList>,
                                  public IRemoteTextureGetAllAction {
 public:
  using Dependencies = Core::Deps<IRemoteTextureGetAction>;
  explicit RemoteTextureGetAllAction(std::shared_ptr<IRemoteTextureGetAction> remoteTextureGetAction)
      : _remoteTextureGetAction(std::move(remoteTextureGetAction)) {}

 protected:
  Engine::Task<SpriteList> GenerateOutputAsync(std::vector<std::string> urls) override;

 private:
  // Held by interface, so another implementation of the single action can be registered without a
  // change here.
  std::shared_ptr<IRemoteTextureGetAction> _remoteTextureGetAction;
};

}  // namespace Orvex::Services
