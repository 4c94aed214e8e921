#pragma once
// AssetReferenceComponent<TTargetComponent, TAssetReference, TAsset>: a loader that fetches an asset
// by reference through the content-delivery system for one target component (`_component`) and
// owns what it loaded for as long as it shows it.
//
//   auto sprite = co_await loader->LoadAssetAsync(reference);            // awaited in a later frame
//   loader->LoadAssetAsync(reference, {}, true);                         // done within the call
//   loader->LoadAssetAsync(reference, source.Token());                   // the wait can be cancelled
//
// A load, in this order: the asset held so far is released; SetLoadingEnabled(component, true);
// the asset is requested and its handle becomes `_currentHandle`; the load is waited for (blocked
// on with waitForCompletion, else awaited, the wait ending at a cancelled token); then
//   - token cancelled by now: the handle is released and the result is none;
//   - loaded: OnAssetLoaded(asset, component) and the asset is the result;
//   - failed or the wait cancelled: the handle is released and the failure reaches the caller;
// and SetLoadingEnabled(component, false) runs last in each of these three endings.
//
// At most one handle is held. Destroying the loader releases it, also while its load still runs.
// A load that ends after its handle was taken from it (the loader destroyed, or a later load on
// the same loader released it first) releases what it still holds, touches neither the loader
// nor its target and ends cancelled: its asset must not appear on a screen that is gone, nor over
// the load that replaced it. Each load keeps its own record of whether its handle was released,
// so a handle is never released twice (loads of one key share one counted operation, and a second
// release would take another owner's reference).
//
// Main thread only; continuations run on the main thread.
#include <exception>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/assets/AssetLoadWait.h"

namespace Orvex::UI {

// One load's claim on its handle.
template <class TAsset>
struct AssetLoadTicket {
  Engine::AsyncOperationHandle<TAsset> handle;
  bool released = false;

  // Releases the handle once, while it is valid; marks the claim first, since a release can
  // resume the load's own wait within the call.
  void Release() {
    if (released || !handle.IsValid()) return;
    released = true;
    handle.Release();
  }
};

template <class TTargetComponent, class TAssetReference, class TAsset>
class AssetReferenceComponent : public Engine::Component {
 public:
  using Ticket = AssetLoadTicket<TAsset>;

  // ---- Template data ------------------------------------------------------------------------
  Engine::ComponentRef<TTargetComponent> _component;
  // The load this loader owns now; null when nothing is held.
  std::shared_ptr<Ticket> _currentHandle;

  // See the order above. The reference is taken by value: the load may outlive the caller's copy.
  Engine::Task<std::shared_ptr<TAsset>> LoadAssetAsync(TAssetReference reference,
                                                       Engine::CancellationToken token = {},
                                                       bool waitForCompletion = false) {
    Engine::WeakGuard<AssetReferenceComponent> guard(this);
    ReleaseCurrentHandleIfNeeded();
    SetLoadingEnabled(_component.get(), true);
    auto ticket = std::make_shared<Ticket>();
    ticket->handle = Engine::ContentDelivery::LoadAssetAsync<TAsset>(reference.RuntimeKey());
    _currentHandle = ticket;

    std::exception_ptr failure;
    try {
      if (waitForCompletion) {
        ticket->handle.WaitForCompletion();
      } else {
        co_await internal::WaitForAssetOperation(ticket->handle, token);
      }
    } catch (...) {
      failure = std::current_exception();
    }

    auto self = guard.Lock();
    if (!self || ticket->released) {
      ticket->Release();
      throw Engine::OperationCanceledException("The asset load was replaced or its loader destroyed.");
    }
    if (!failure && !ticket->handle.IsValid())  // released by someone other than this loader
      failure = std::make_exception_ptr(Engine::OperationCanceledException("The asset load was released."));
    if (!failure && ticket->handle.Status() == Engine::AsyncOperationStatus::Failed)
      failure = ticket->handle.OperationException();
    if (failure) {
      self->EndLoad(ticket, true);
      std::rethrow_exception(failure);
    }
    if (token.IsCancellationRequested()) {
      self->EndLoad(ticket, true);
      co_return nullptr;
    }
    auto asset = ticket->handle.Result();
    // The asset is shown before the loading state ends; a failing subclass hook still ends it.
    try {
      self->OnAssetLoaded(asset, self->_component.get());
    } catch (...) {
      self->SetLoadingEnabled(self->_component.get(), false);
      throw;
    }
    self->SetLoadingEnabled(self->_component.get(), false);
    co_return asset;
  }

  // Releases the held handle when it is still valid; a held handle that is no longer valid stays.
  void ReleaseCurrentHandleIfNeeded() {
    if (!_currentHandle || _currentHandle->released || !_currentHandle->handle.IsValid()) return;
    auto ticket = std::move(_currentHandle);
    ticket->Release();
  }

 protected:
  virtual void SetLoadingEnabled(TTargetComponent* component, bool isLoading) = 0;
  virtual void OnAssetLoaded(std::shared_ptr<TAsset> asset, TTargetComponent* component) = 0;

  void OnDestroy() override { ReleaseCurrentHandleIfNeeded(); }

 private:
  // Releases this load's handle (when `release`), forgets it if it is still the held one, and
  // switches the loading state off.
  void EndLoad(const std::shared_ptr<Ticket>& ticket, bool release) {
    if (release) ticket->Release();
    if (_currentHandle == ticket) _currentHandle.reset();
    SetLoadingEnabled(_component.get(), false);
  }
};

}  // namespace Orvex::UI
