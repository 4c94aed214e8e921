#pragma once
// An image view that shows the picture at a web address through a counted sprite holder, so all
// views of one address share one texture, freed with the last of them.
//
//   view->Bind(url, placeholder, [view] { FitAspect(view->sprite()->texture()); }).Forget();
//
// Bind shows the placeholder at once (opaque white; without one the view turns transparent), then
// the picture (opaque white) and runs onBind with it shown. A newer Bind wins: an older answer is
// given back unseen. A failed address shows the placeholder again and is forgotten, so binding it
// later tries again. The task never fails. Destroying the view gives its reference back. An address
// already shown is answered from the cache within the call (no flicker, same count). Main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/WeakGuard.h"
#include "framework/services/IRemoteTextureDataSource.h"
#include "framework/ui/images/BaseImageView.h"

namespace Orvex::Services {

class RemoteImageView : public UI::BaseImageView {
 public:
  void Constructor(std::shared_ptr<IRemoteTextureDataSource> remoteTextureDataSource) {
    _remoteTextureDataSource = std::move(remoteTextureDataSource);
  }

  Engine::Task<void> Bind(std::string url, std::shared_ptr<Engine::Sprite> placeholder, std::function<void()> onBind);

  const std::string& currentUrl() const noexcept { return _currentUrl; }
  const std::shared_ptr<RefSprite>& refSprite() const noexcept { return _refSprite; }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override { methods.Add(&RemoteImageView::Constructor); }
  void OnDestroy() override;

 private:
  static Engine::Task<void> BindAsync(Engine::WeakGuard<RemoteImageView> guard, std::string url,
                                      std::shared_ptr<Engine::Sprite> placeholder, std::function<void()> onBind,
                                      std::shared_ptr<IRemoteTextureDataSource> source);
  void ShowPlaceholder(const std::shared_ptr<Engine::Sprite>& placeholder);

  std::shared_ptr<IRemoteTextureDataSource> _remoteTextureDataSource;
  std::string _currentUrl;
  std::shared_ptr<RefSprite> _refSprite;
};

}  // namespace Orvex::Services
