#pragma once
// The one content download manager (Singleton<ContentDownloadManager>, registered as
// IContentDownloadManager at start-up by OrvexAssetsDependencyRegistrator).
//
// DownloadAssetsAsync(key), in order:
//   1. the bytes left to download for the key; none left: true at once;
//   2. a download of the key already started in this run is followed again (no space check, no
//      confirmation);
//   3. less free space than the size: IOException, before any confirmation;
//   4. with WithConfirmationDialog(true): an alert asks (once; the flag clears itself); Cancel,
//      the back key, the close button or a background tap end the call cancelled, nothing started;
//   5. the key's dependency download starts (its handle releases itself when done) and is followed.
// Following (DownloadAssetsByHandleAsync): one frame, then BeginDownload(total MB), SetProgress
// every frame while it runs, SetProgress(1, …) and true when it succeeded. A download that
// failed, or was released before it finished, is logged and answers false, without the final
// SetProgress(1, …); its entry is dropped, so a retry downloads again instead of answering true
// over missing content. A handle that released itself answers the outcome it ended with.
// Failures of the size query and of starting the download pass to the caller.
//
// The listener is held weakly and looked up at every call, so binding or unbinding during a
// download takes effect on the next frame, and a listener destroyed without Unbind is simply
// gone. Sizes are whole mebibytes (bytes >> 20) as floats. An unknown free space (the largest
// 64-bit value) passes the check. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "framework/core/bus/IMessageBus.h"
#include "framework/ui/assets/IContentDownloadManager.h"

namespace Orvex::UI {

class ContentDownloadManager : public IContentDownloadManager,
                               public std::enable_shared_from_this<ContentDownloadManager> {
 public:
  // Takes MessageBus::Default().
  ContentDownloadManager();

  Engine::Task<bool> DownloadAssetsAsync(std::string keys) override;
  Engine::Task<bool> DownloadAssetsByHandleAsync(Engine::AsyncOperationHandle<> handle) override;
  IContentDownloadManager& WithConfirmationDialog(bool shouldShow) override;
  IContentDownloadManager& Bind(std::shared_ptr<IDownloadListener> view) override;
  IContentDownloadManager& Unbind() override;
  IContentDownloadManager& Unbind(const IDownloadListener& view) override;
  Engine::Task<bool> IsContentAvailable(std::string key) override;
  bool IsContentDownloading(const std::string& key) const override;

  static float ToMegabytes(std::int64_t bytes) { return static_cast<float>(bytes >> 20); }

 private:
  // The bound listener, or null when none is bound or it was destroyed.
  std::shared_ptr<IDownloadListener> Listener() const;
  Engine::Task<bool> ShowDialog(float downloadSize);
  static Engine::Task<std::int64_t> GetDownloadSizeAsync(std::string key);
  Engine::Task<bool> FollowAndForgetOnFailure(std::string key, Engine::AsyncOperationHandle<> handle);

  std::shared_ptr<Core::IMessageBus> _messageBus;
  std::map<std::string, Engine::AsyncOperationHandle<>> _downloadProgress;
  std::weak_ptr<IDownloadListener> _view;
  bool _showDialog = false;
};

}  // namespace Orvex::UI
