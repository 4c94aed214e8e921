#pragma once
// The toast queue: shows the toasts the application asks for with DisplayToastMessage.
//
// Holding (Low toasts wait outside the main menu): OverlayComponentApplicationStateListener.h.
// A handled message:
//   1. show-once (`shouldShowOnceDuringLifetime`): when the boolean preference named by the bare id
//      is true the message is dropped; otherwise true is stored under it (the mark is written on
//      acceptance, not when shown, and lasts as long as the preferences);
//   2. appended to _queue.
// Each frame, in LateUpdate (after the frame's updates), at most one queue entry is taken:
//   - a message whose id is on screen plays that toast's highlight and is dropped;
//   - otherwise a pooled view is prepared, recorded in _dequeued under the id, filled by the builder,
//     activated, moved under _container (keeping its world position), and animated in at _currentY,
//     which then moves down by the view's height plus _margin; onToastShow follows.
// A toast that has left (its own exit, or a drag-dismiss) goes back under _offScreenContainer and
// into the pool, and the toasts still on screen are laid out again at once from the top, in the
// order shown. onToastHide is raised when the exit starts by time-out or tap (not on a drag-dismiss).
//
// The pool is built at will start (initial capacity 2, at most 10000 kept); views are made from
// _toastTemplate only when the pool is empty. Mended: a builder that throws is logged and its view
// goes straight back to the pool with its id forgotten, instead of staying "on screen" unseen and
// turning every later toast of that id into a highlight of nothing. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "startup/overlays/OverlayComponentApplicationStateListener.h"
#include "startup/overlays/ToastView.h"
#include "engine/base/Event.h"
#include "engine/base/ObjectPool.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/ui/contracts/DisplayToastMessage.h"

namespace VNT::Startup {

class ToastOverlayApplicationStateListener
    : public OverlayComponentApplicationStateListener<Orvex::Presentation::DisplayToastMessage> {
 public:
  ToastOverlayApplicationStateListener();
  ToastOverlayApplicationStateListener(const ToastOverlayApplicationStateListener& other);

  void OnApplicationWillStart() override;

  // Diagnostics: fed straight into OnMessage, without the bus.
  void SendDefaultMessage();
  void SendHighPriorityMessage();
  void SendSameIDMessage();

  Engine::Event<ToastView*> onToastShow;
  Engine::Event<ToastView*> onToastHide;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<ToastView> _toastTemplate;
  Engine::ComponentRef<Engine::RectTransform> _container;
  Engine::ComponentRef<Engine::RectTransform> _offScreenContainer;
  float _margin = 32;

  // ---- State (read by tests and the refresh-rate booster) ---------------------------------------
  const std::vector<Orvex::Presentation::DisplayToastMessage>& queue() const noexcept { return _queue; }
  // Toasts on screen, in the order shown.
  const std::vector<std::pair<std::string, std::shared_ptr<ToastView>>>& dequeued() const noexcept { return _dequeued; }
  float currentY() const noexcept { return _currentY; }
  Engine::ObjectPool<std::shared_ptr<ToastView>>* pool() const noexcept { return _pool.get(); }
  // The stored-preferences service (the standard one unless replaced).
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;

 protected:
  void HandleMessage(const Orvex::Presentation::DisplayToastMessage& message) override;
  void LateUpdate() override;

 private:
  void AnimateIn(const std::shared_ptr<ToastView>& view);
  void HandleOnAnimateOutComplete(ToastView* view);
  void ReturnToPool(const std::shared_ptr<ToastView>& view);
  void LayoutDequeued();
  std::shared_ptr<ToastView> FindDequeued(const std::string& id) const;
  void Forget(const std::string& id);

  // The queue is FIFO; taken from the front at most once per frame.
  std::vector<Orvex::Presentation::DisplayToastMessage> _queue;
  std::shared_ptr<Engine::ObjectPool<std::shared_ptr<ToastView>>> _pool;
  std::vector<std::pair<std::string, std::shared_ptr<ToastView>>> _dequeued;
  float _currentY = 0;
  // The AnimateOutComplete subscription of each view on screen.
  std::vector<std::pair<ToastView*, Engine::Event<ToastView*, const std::string&>::Token>> _outSubscriptions;
};

}  // namespace VNT::Startup

extern template class VNT::Startup::OverlayComponentApplicationStateListener<Orvex::Presentation::DisplayToastMessage>;
