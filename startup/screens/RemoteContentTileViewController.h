#pragma once
// RemoteContentTileViewController: the base of main-menu tiles whose assets are downloaded on
// demand under a content label (the collection-book tile, for one). It asks the application's
// download manager whether the label's content is present, tells the concrete tile, and turns a
// tap on a tile whose content is missing into the download (the manager's confirmation, then a
// progress panel on the tile) instead of the tile's own action.
//
//   class BookTile : public RemoteContentTileViewController<BookTileView, IBookTileView, BookTilePresenter> {
//     void OnRemoteContentAvailable() override { presenter()->LoadData(); }
//     void OnRemoteContentUnavailable() override { presenter()->LoadData(); }
//   };
//
// ViewDidLoad     the tile base's steps (restriction check, tap wiring); the content hidden at once;
//                 then, once IsContentAvailable(remoteContentLabel) answers:
//                   present                   content faded in (0.2 s, in-out sine), OnRemoteContentAvailable
//                   missing, download running the download steps (joining it); the content stays hidden
//                   missing                   content faded in, OnRemoteContentUnavailable
// HandleOnTileTap present: the tile base's tap (its deep link); missing: the download steps.
// Download steps  confirmation on, this tile bound as the manager's listener, DownloadAssetsAsync:
//                   too little free space (IOException)  the Low toast "DownloadDiskSpace" of the
//                                                        table "ContentDownload", content untouched
//                   declined (cancellation)              nothing
//                   any other failure                    the load's or tap's (logged by Forget)
// Listener        BeginDownload: content hidden at once, panel shown; SetProgress: the panel;
//                 FinishDownload: panel hidden.
// OnDestroy       the base's steps, then the manager's listener cleared when it is this tile.
//
// Mended: the manager never calls FinishDownload, and a finished download left the content hidden
// until the tile loaded again. When the download call ends the tile now ends the panel itself and
// fades its content in, telling the concrete tile OnRemoteContentAvailable when the content came
// (OnRemoteContentUnavailable when the download failed). And destroying a tile no longer clears
// a listener another tile bound later (the one manager keeps one listener: the tile that started
// or joined the last download).
//
// Every continuation resumes on the main thread and leaves a tile destroyed meanwhile alone.
// Main thread.
#include <exception>
#include <memory>
#include <string>

#include "startup/handlers/DownloadAssetsView.h"
#include "engine/async/Task.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "engine/base/IOException.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/ui/assets/IContentDownloadManager.h"
#include "framework/ui/assets/IDownloadListener.h"

namespace VNT::Startup {

namespace internal {
// The content of a remote-content tile: hidden at once, or faded in (0.2 s, in-out sine).
void HideRemoteContent(Engine::CanvasGroup* content);
void FadeInRemoteContent(Engine::CanvasGroup* content);
// The toast for a download the device has no room for.
void PublishDownloadDiskSpaceToast(Orvex::Core::IMessageBus& messageBus);
}  // namespace internal

template <class TView, class TViewInterface = void, class TPresenter = void>
class RemoteContentTileViewController : public Orvex::Presentation::TileViewController<TView, TViewInterface, TPresenter>,
                                        public Orvex::UI::IDownloadListener {
  using Base = Orvex::Presentation::TileViewController<TView, TViewInterface, TPresenter>;

 public:
  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> contentCanvasGroup;
  Engine::ComponentRef<DownloadAssetsView> downloadAssetsView;
  std::string remoteContentLabel;

  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                   std::shared_ptr<Orvex::UI::IContentDownloadManager> contentDownloadManager) {
    this->messageBus = std::move(messageBus);
    this->contentDownloadManager = std::move(contentDownloadManager);
  }

  void ViewDidLoad() override {
    Base::ViewDidLoad();
    internal::HideRemoteContent(contentCanvasGroup.get());
    LoadAsync(Engine::WeakGuard<RemoteContentTileViewController>(this)).Forget();
  }

  void HandleOnTileTap() override { TapAsync(Engine::WeakGuard<RemoteContentTileViewController>(this)).Forget(); }

  // ---- IDownloadListener ------------------------------------------------------------------------
  void BeginDownload(float maxSizeInMb) override {
    internal::HideRemoteContent(contentCanvasGroup.get());
    if (auto* panel = downloadAssetsView.get()) panel->BeginDownload(maxSizeInMb);
  }
  void SetProgress(float progress, float downloadedSizeInMb, float maxSizeInMb) override {
    if (auto* panel = downloadAssetsView.get()) panel->SetProgress(progress, downloadedSizeInMb, maxSizeInMb);
  }
  void FinishDownload() override {
    if (auto* panel = downloadAssetsView.get()) panel->FinishDownload();
  }

 protected:
  virtual void OnRemoteContentAvailable() = 0;
  virtual void OnRemoteContentUnavailable() = 0;

  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&RemoteContentTileViewController::Constructor);
  }

  void OnDestroy() override {
    Base::OnDestroy();
    if (contentDownloadManager) contentDownloadManager->Unbind(*this);
  }

  std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
  std::shared_ptr<Orvex::UI::IContentDownloadManager> contentDownloadManager;

 private:
  using Guard = Engine::WeakGuard<RemoteContentTileViewController>;

  void ShowContent(bool available) {
    internal::FadeInRemoteContent(contentCanvasGroup.get());
    if (available) OnRemoteContentAvailable();
    else OnRemoteContentUnavailable();
  }

  static Engine::Task<void> LoadAsync(Guard guard) {
    auto self = guard.Lock();
    if (!self) co_return;
    const auto manager = self->contentDownloadManager;
    const std::string label = self->remoteContentLabel;
    self.reset();
    const bool available = co_await manager->IsContentAvailable(label);
    self = guard.Lock();
    if (!self) co_return;
    if (!available && manager->IsContentDownloading(label)) {
      self.reset();
      co_await DownloadAsync(guard);
      co_return;
    }
    self->ShowContent(available);
  }

  static Engine::Task<void> TapAsync(Guard guard) {
    auto self = guard.Lock();
    if (!self) co_return;
    const auto manager = self->contentDownloadManager;
    const std::string label = self->remoteContentLabel;
    self.reset();
    const bool available = co_await manager->IsContentAvailable(label);
    self = guard.Lock();
    if (!self) co_return;
    if (available) {
      self->Base::HandleOnTileTap();
      co_return;
    }
    self.reset();
    co_await DownloadAsync(guard);
  }

  static Engine::Task<void> DownloadAsync(Guard guard) {
    auto self = guard.Lock();
    if (!self) co_return;
    const auto manager = self->contentDownloadManager;
    const auto bus = self->messageBus;
    const std::string label = self->remoteContentLabel;
    manager->WithConfirmationDialog(true).Bind(std::shared_ptr<Orvex::UI::IDownloadListener>(self));
    self.reset();
    bool downloaded = false;
    try {
      downloaded = co_await manager->DownloadAssetsAsync(label);
    } catch (const Engine::IOException&) {
      internal::PublishDownloadDiskSpaceToast(*bus);
      co_return;
    } catch (const Engine::OperationCanceledException&) {
      co_return;  // declined: a later tap asks again
    }
    self = guard.Lock();
    if (!self) co_return;
    self->FinishDownload();
    self->ShowContent(downloaded);
  }
};

}  // namespace VNT::Startup
