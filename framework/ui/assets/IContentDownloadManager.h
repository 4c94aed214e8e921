#pragma once
// Downloads content that is not shipped with the application, by key, from the content-delivery
// system: asks how much is left, checks the free space, optionally asks the player to confirm,
// starts the download and reports its progress every frame to one bound listener.
//
//   auto ok = co_await manager->WithConfirmationDialog(true).Bind(tile).DownloadAssetsAsync(key);
//   ...
//   manager->Unbind();                          // when the listener goes away
//   manager->Unbind(*tile);                     // the same, only while `tile` is the bound one
//
// The parameter of DownloadAssetsAsync is one key. Main thread only.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/content/AsyncOperationHandle.h"
#include "framework/ui/assets/IDownloadListener.h"

namespace Orvex::UI {

class IContentDownloadManager {
 public:
  virtual ~IContentDownloadManager() = default;

  virtual Engine::Task<bool> DownloadAssetsAsync(std::string keys) = 0;
  virtual Engine::Task<bool> DownloadAssetsByHandleAsync(Engine::AsyncOperationHandle<> handle) = 0;
  virtual IContentDownloadManager& WithConfirmationDialog(bool shouldShow) = 0;
  virtual IContentDownloadManager& Bind(std::shared_ptr<IDownloadListener> view) = 0;
  virtual IContentDownloadManager& Unbind() = 0;
  // Clears the listener only when `view` is the bound one, so a listener that goes away after a
  // later one was bound leaves that one bound.
  virtual IContentDownloadManager& Unbind(const IDownloadListener& view) = 0;
  virtual Engine::Task<bool> IsContentAvailable(std::string key) = 0;
  virtual bool IsContentDownloading(const std::string& key) const = 0;
};

}  // namespace Orvex::UI
