#include "framework/ui/assets/ContentDownloadManager.h"

#include <exception>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "engine/base/IOException.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Waits.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/core/platform/DeviceInfo.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/IAlertView.h"

namespace Orvex::UI {

namespace {

constexpr const char* kTable = "ContentDownload";

// Whether a finished (done or released) download succeeded. A handle that released itself can no
// longer be asked for its status; its last download status still tells, since only a successful
// download marks it done.
bool Succeeded(const Engine::AsyncOperationHandle<>& handle) {
  if (handle.IsValid()) return handle.IsDone() && handle.Status() == Engine::AsyncOperationStatus::Succeeded;
  return handle.GetDownloadStatus().IsDone;
}

// The failure's own message, without its type.
std::string FailureMessage(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::Exception& error) {
    return error.Message();
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown failure";
  }
}

void LogFailedDownload(const Engine::Task<void>& outcome) {
  std::string reason = "The download did not complete.";
  if (outcome.IsCompleted() && !outcome.IsCompletedSuccessfully() && outcome.Exception())
    reason += " " + Engine::DescribeException(outcome.Exception());
  Core::Log::Error(Core::LogChannel::General, reason);
}

}  // namespace

ContentDownloadManager::ContentDownloadManager() : _messageBus(Core::MessageBus::Default()) {}

IContentDownloadManager& ContentDownloadManager::WithConfirmationDialog(bool shouldShow) {
  _showDialog = shouldShow;
  return *this;
}

IContentDownloadManager& ContentDownloadManager::Bind(std::shared_ptr<IDownloadListener> view) {
  _view = view;
  return *this;
}

IContentDownloadManager& ContentDownloadManager::Unbind() {
  _view.reset();
  return *this;
}

IContentDownloadManager& ContentDownloadManager::Unbind(const IDownloadListener& view) {
  if (_view.lock().get() == &view) _view.reset();
  return *this;
}

std::shared_ptr<IDownloadListener> ContentDownloadManager::Listener() const {
  auto view = _view.lock();
  return Core::Extensions::IsNullOrDestroyed(view) ? nullptr : view;
}

bool ContentDownloadManager::IsContentDownloading(const std::string& key) const {
  return _downloadProgress.contains(key);
}

Engine::Task<std::int64_t> ContentDownloadManager::GetDownloadSizeAsync(std::string key) {
  auto handle = Engine::ContentDelivery::GetDownloadSizeAsync(key);
  std::exception_ptr failure;
  std::int64_t size = 0;
  try {
    size = co_await handle.Task();
  } catch (...) {
    failure = std::current_exception();
  }
  if (handle.IsValid()) handle.Release();
  if (failure) std::rethrow_exception(failure);
  co_return size;
}

Engine::Task<bool> ContentDownloadManager::IsContentAvailable(std::string key) {
  const std::int64_t size = co_await GetDownloadSizeAsync(std::move(key));
  co_return size < 1;
}

Engine::Task<bool> ContentDownloadManager::DownloadAssetsAsync(std::string keys) {
  Engine::WeakGuard guard(this);
  const std::string key = std::move(keys);
  const std::int64_t size = co_await GetDownloadSizeAsync(key);
  if (size < 1) co_return true;
  auto self = guard.Lock();
  if (!self) throw Engine::OperationCanceledException();

  if (auto existing = self->_downloadProgress.find(key); existing != self->_downloadProgress.end()) {
    auto handle = existing->second;
    self.reset();
    const bool result = co_await FollowAndForgetOnFailure(key, handle);
    co_return result;
  }
  if (Core::Extensions::GetAvailableDiskSpace() < size) throw Engine::IOException();
  if (self->_showDialog) {
    auto confirmation = self->ShowDialog(ToMegabytes(size));
    self.reset();
    co_await confirmation;  // a cancelled confirmation ends this call cancelled
    self = guard.Lock();
    if (!self) throw Engine::OperationCanceledException();
  }
  auto handle = Engine::ContentDelivery::DownloadDependenciesAsync(key, true);
  self->_downloadProgress[key] = handle;
  self.reset();
  const bool result = co_await FollowAndForgetOnFailure(key, handle);
  co_return result;
}

Engine::Task<bool> ContentDownloadManager::FollowAndForgetOnFailure(std::string key,
                                                                     Engine::AsyncOperationHandle<> handle) {
  Engine::WeakGuard guard(this);
  const bool result = co_await DownloadAssetsByHandleAsync(handle);
  if (result) co_return true;
  // A failed download must not be rejoined (it would answer true over missing content).
  if (auto self = guard.Lock()) {
    auto entry = self->_downloadProgress.find(key);
    if (entry != self->_downloadProgress.end() && entry->second == handle) self->_downloadProgress.erase(entry);
  }
  co_return false;
}

Engine::Task<bool> ContentDownloadManager::DownloadAssetsByHandleAsync(Engine::AsyncOperationHandle<> handle) {
  if (!handle.IsValid()) {
    const Engine::DownloadStatus status = handle.GetDownloadStatus();
    if (!status.IsDone) {
      Core::Log::Error(Core::LogChannel::General, "The download did not complete.");
      co_return false;
    }
    if (auto view = Listener()) view->SetProgress(1, ToMegabytes(status.DownloadedBytes), ToMegabytes(status.TotalBytes));
    co_return true;
  }
  Engine::WeakGuard guard(this);
  // Taken while the handle is valid: it tells the outcome even after the handle released itself.
  const Engine::Task<void> outcome = handle.Task();
  try {
    co_await Engine::NextFrame();
    auto self = guard.Lock();
    if (!self) co_return false;
    if (handle.IsDone() || !handle.IsValid()) {
      if (Succeeded(handle)) co_return true;
      LogFailedDownload(outcome);
      co_return false;
    }
    const float total = ToMegabytes(handle.GetDownloadStatus().TotalBytes);
    if (auto view = self->Listener()) view->BeginDownload(total);
    self.reset();
    while (!handle.IsDone()) {
      co_await Engine::NextFrame();
      self = guard.Lock();
      if (!self) co_return false;
      const Engine::DownloadStatus status = handle.GetDownloadStatus();
      if (auto view = self->Listener()) view->SetProgress(status.Percent(), ToMegabytes(status.DownloadedBytes), total);
      self.reset();
    }
    if (!Succeeded(handle)) {
      LogFailedDownload(outcome);
      co_return false;
    }
    self = guard.Lock();
    if (!self) co_return false;
    const Engine::DownloadStatus status = handle.GetDownloadStatus();
    if (auto view = self->Listener())
      view->SetProgress(1, ToMegabytes(status.DownloadedBytes), ToMegabytes(status.TotalBytes));
    co_return true;
  } catch (...) {
    Core::Log::Error(Core::LogChannel::General, FailureMessage(std::current_exception()));
    co_return false;
  }
}

namespace {
// Cancels the dialog's call when the last callback holding it goes; after an answer it does nothing
// (the first outcome of a completion source wins).
struct CancelWhenReleased {
  explicit CancelWhenReleased(Engine::TaskCompletionSource<bool> s) : source(std::move(s)) {}
  ~CancelWhenReleased() { source.TrySetCanceled(); }
  Engine::TaskCompletionSource<bool> source;
};
}  // namespace

Engine::Task<bool> ContentDownloadManager::ShowDialog(float downloadSize) {
  Engine::TaskCompletionSource<bool> source;
  // Set by either button before it dismisses; the close button and a background tap run the alert's
  // completion unanswered and cancel, instead of leaving the download call waiting for ever.
  auto answered = std::make_shared<bool>(false);
  Presentation::DisplayAlertMessage message;
  message.builder = [source, answered, downloadSize](Presentation::IAlertView& alert) {
    // The back key closes an alert without its completion; the alert lets go of what this builder
    // attached when it goes, so the last release cancels an unanswered call (an answer came first).
    auto unanswered = std::make_shared<CancelWhenReleased>(source);
    alert.SetTitle(Engine::LocalizedString(kTable, "ContentDownloadConfirm_Title"), {});
    alert.AddText(Engine::LocalizedString(kTable, "ContentDownloadConfirm_Message"), 36,
                  {Engine::FormatArg(downloadSize)});
    alert.AddButton(Presentation::AlertViewButtonColor::Red, Engine::LocalizedString(kTable, "ContentDownloadConfirm_Cancel"),
                    [source, answered, unanswered](Presentation::IAlertView& view, std::shared_ptr<UIButton>) {
                      *answered = true;
                      view.Dismiss([source] { source.TrySetCanceled(); });
                    });
    alert.AddButton(Presentation::AlertViewButtonColor::LightBlue,
                    Engine::LocalizedString(kTable, "ContentDownloadConfirm_Confirm"),
                    [source, answered, unanswered](Presentation::IAlertView& view, std::shared_ptr<UIButton>) {
                      *answered = true;
                      view.Dismiss([source] { source.TrySetResult(true); });
                    });
    alert.SetOnComplete([source, answered, unanswered] {
      if (!*answered) source.TrySetCanceled();
    });
  };
  _messageBus->Publish(message);
  _showDialog = false;
  return source.Task();
}

}  // namespace Orvex::UI
