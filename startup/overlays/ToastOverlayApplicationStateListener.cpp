/*
 * Queues accepted toast messages and turns at most one per frame into an animated view.
 * HandleMessage only appends; LateUpdate takes the front entry, borrows a view from the pool and
 * passes it to AnimateIn, whose callbacks lead to HandleOnAnimateOutComplete, which returns the
 * view and closes the gap in the stack. _dequeued, _outSubscriptions and _currentY together
 * describe what is on screen and have to change in step.
 */
#include "startup/overlays/ToastOverlayApplicationStateListener.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "framework/core/foundation/Log.h"

template class VNT::Startup::OverlayComponentApplicationStateListener<Orvex::Presentation::DisplayToastMessage>;

namespace VNT::Startup {

using Orvex::Presentation::DisplayToastMessage;
using Orvex::Presentation::OverlayPriority;

namespace {
// Moves `view` under `parent` where it is now on screen (SetParent keeps local values).
void MoveKeepingWorldPosition(ToastView& view, Engine::RectTransform* parent) {
  Engine::GameObject* object = view.GetGameObject();
  if (!object || !parent) return;
  Engine::RectTransform& rect = view.rectTransform();
  // Read before the reparenting, which keeps local values and would otherwise shift the view
  // whenever the two parents lie in different places.
  const Engine::Vector3 world = rect.position();
  object->SetParent(parent->GetGameObject());
  rect.SetPosition(world);
}

DisplayToastMessage RawTextMessage(std::string text) {
  DisplayToastMessage message;
  message.builder = [text = std::move(text)](Orvex::Presentation::IToastView& toast) { toast.SetRawText(text); };
  return message;
}
}  // namespace

ToastOverlayApplicationStateListener::ToastOverlayApplicationStateListener()
    : _playerPrefWrapper(std::make_shared<Orvex::Core::PlayerPrefWrapper>()) {}

// A copy (Instantiate) takes the editor data; its queue, pool and toasts on screen start empty.
ToastOverlayApplicationStateListener::ToastOverlayApplicationStateListener(
    const ToastOverlayApplicationStateListener& other)
    : Orvex::Core::SubscriberBase(other),
      OverlayComponentApplicationStateListener(other),
      _toastTemplate(other._toastTemplate),
      _container(other._container),
      _offScreenContainer(other._offScreenContainer),
      _margin(other._margin),
      _playerPrefWrapper(std::make_shared<Orvex::Core::PlayerPrefWrapper>()) {
  // The base's copy brings the held messages along; left in place, original and copy would both
  // show them.
  _pendingMessages.clear();
}

void ToastOverlayApplicationStateListener::OnApplicationWillStart() {
  OverlayComponentApplicationStateListener::OnApplicationWillStart();
  // The listener owns the pool and the pool owns this callback, so a strong capture would form a
  // cycle and keep the listener alive.
  std::weak_ptr<ToastOverlayApplicationStateListener> weak = SharedAs<ToastOverlayApplicationStateListener>();
  Engine::ObjectPool<std::shared_ptr<ToastView>>::Options options;
  options.create = [weak]() -> std::shared_ptr<ToastView> {
    auto self = weak.lock();
    ToastView* toastTemplate = self ? self->_toastTemplate.get() : nullptr;
    if (!toastTemplate || !toastTemplate->GetGameObject())
      throw Engine::InvalidOperationException("The toast listener has no toast template.");
    Engine::RectTransform* offScreen = self->_offScreenContainer.get();
    auto object = Engine::Instantiate(*toastTemplate->GetGameObject(), offScreen ? offScreen->GetGameObject() : nullptr);
    object->SetActive(false);
    auto view = object->GetComponent<ToastView>();
    if (!view) throw Engine::InvalidOperationException("The toast template's copy has no toast view.");
    return view;
  };
  options.onGet = [](std::shared_ptr<ToastView>& view) {
    if (auto* object = view->GetGameObject()) object->SetActive(true);
  };
  options.onRelease = [](std::shared_ptr<ToastView>& view) {
    if (auto* object = view->GetGameObject()) object->SetActive(false);
    view->rectTransform().SetLocalScale({1, 1, 1});
  };
  options.collectionCheck = true;
  options.defaultCapacity = 2;
  options.maxSize = 10000;
  _pool = std::make_shared<Engine::ObjectPool<std::shared_ptr<ToastView>>>(std::move(options));
}

void ToastOverlayApplicationStateListener::HandleMessage(const DisplayToastMessage& message) {
  // Marking at acceptance also covers duplicates still in the queue: of two show-once messages
  // with id "a" in one frame, the first stores true and is queued, the second finds the mark and
  // is dropped. A message held outside the main menu is not marked until it is released.
  if (message.shouldShowOnceDuringLifetime) {
    if (_playerPrefWrapper->GetBool(message.id)) return;
    _playerPrefWrapper->SetBool(message.id, true);
  }
  _queue.push_back(message);
}

std::shared_ptr<ToastView> ToastOverlayApplicationStateListener::FindDequeued(const std::string& id) const {
  for (const auto& [shownId, view] : _dequeued)
    if (shownId == id) return view;
  return nullptr;
}

// Erasing the first match is enough, because LateUpdate adds an id only after FindDequeued has
// found none.
void ToastOverlayApplicationStateListener::Forget(const std::string& id) {
  auto found = std::find_if(_dequeued.begin(), _dequeued.end(), [&](const auto& entry) { return entry.first == id; });
  if (found != _dequeued.end()) _dequeued.erase(found);
}

void ToastOverlayApplicationStateListener::LateUpdate() {
  if (_queue.empty()) return;
  if (auto shown = FindDequeued(_queue.front().id)) {
    shown->PlayHighlightAnimation();
    _queue.erase(_queue.begin());
    return;
  }
  if (!_pool) return;  // no pool before will start: the toast waits
  // Moved out before the builder runs: a builder that sends another toast may grow _queue, which
  // would invalidate a reference to its front.
  DisplayToastMessage message = std::move(_queue.front());
  _queue.erase(_queue.begin());

  std::shared_ptr<ToastView> view = _pool->Get();
  view->PrepareForReuse();
  _dequeued.emplace_back(message.id, view);
  try {
    if (message.builder) message.builder(*view);
  } catch (...) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The builder of toast \"" + message.id + "\" failed; the toast is not shown.", this);
    Orvex::Core::Log::Exception(std::current_exception(), this);
    Forget(message.id);
    ReturnToPool(view);
    return;
  }
  if (auto* object = view->GetGameObject()) object->SetActive(true);
  // Has to precede AnimateIn, which takes the view's anchored x under the new parent as both the
  // start of the entry and the target of the exit.
  MoveKeepingWorldPosition(*view, _container.get());
  view->messageId = message.id;
  AnimateIn(view);
  // The height is read after AnimateIn because that call rebuilds the layout for the new texts.
  // With the margin of 32, a first toast 100 high moves _currentY from 0 to -132, and a second one
  // 60 high moves it to -224.
  _currentY -= view->rectTransform().rect().height + _margin;
}

void ToastOverlayApplicationStateListener::AnimateIn(const std::shared_ptr<ToastView>& view) {
  std::weak_ptr<ToastOverlayApplicationStateListener> weakSelf = SharedAs<ToastOverlayApplicationStateListener>();
  std::weak_ptr<ToastView> weakView = view;
  // An exit ends here by one of two routes: this event after a drag-dismiss, or the callback given
  // to AnimateOut below after a time-out or tap. Both reach HandleOnAnimateOutComplete, where the
  // subscription entry marks the view as still in use.
  auto token = view->AnimateOutComplete.Add([weakSelf](ToastView* done, const std::string&) {
    if (auto self = weakSelf.lock(); self && !self->IsDestroyed()) self->HandleOnAnimateOutComplete(done);
  });
  _outSubscriptions.emplace_back(view.get(), token);
  view->AnimateIn(_currentY, [weakSelf, weakView] {
    auto self = weakSelf.lock();
    auto toast = weakView.lock();
    if (!self || self->IsDestroyed() || !toast) return;
    ToastView* raw = toast.get();
    toast->AnimateOut([weakSelf, raw] {
      if (auto listener = weakSelf.lock(); listener && !listener->IsDestroyed()) listener->HandleOnAnimateOutComplete(raw);
    });
    self->onToastHide.Raise(raw);
  });
  onToastShow.Raise(view.get());
}

void ToastOverlayApplicationStateListener::HandleOnAnimateOutComplete(ToastView* view) {
  auto subscription = std::find_if(_outSubscriptions.begin(), _outSubscriptions.end(),
                                   [view](const auto& entry) { return entry.first == view; });
  if (subscription == _outSubscriptions.end()) return;  // not one of ours on screen (already returned)
  view->AnimateOutComplete.Remove(subscription->second);
  _outSubscriptions.erase(subscription);

  // Forget drops the reference held in _dequeued, so this one keeps the view alive until it is
  // back in the pool.
  auto shared = view->SharedAs<ToastView>();
  MoveKeepingWorldPosition(*view, _offScreenContainer.get());
  Forget(view->messageId);
  ReturnToPool(shared);
  LayoutDequeued();
}

void ToastOverlayApplicationStateListener::ReturnToPool(const std::shared_ptr<ToastView>& view) {
  if (_pool) _pool->Release(view);
  if (auto* object = view->GetGameObject()) object->SetActive(false);
}

void ToastOverlayApplicationStateListener::LayoutDequeued() {
  float running = 0;
  // Rewrites y only, so a toast still sliding sideways keeps its x. If a toast above leaves and
  // one 60 high with pivot.y 0.5 remains, that one lands at y -30 and _currentY becomes -92; with
  // none left, _currentY returns to 0.
  for (const auto& [id, toast] : _dequeued) {
    Engine::RectTransform& rect = toast->rectTransform();
    const float height = rect.rect().height;
    rect.SetAnchoredPosition({rect.anchoredPosition().x, running - height * rect.pivot().y});
    running -= height + _margin;
  }
  _currentY = running;
}

void ToastOverlayApplicationStateListener::SendDefaultMessage() { OnMessage(RawTextMessage("Default message")); }

void ToastOverlayApplicationStateListener::SendHighPriorityMessage() {
  DisplayToastMessage message = RawTextMessage("High Priority message");
  message.priority = OverlayPriority::High;
  OnMessage(message);
}

void ToastOverlayApplicationStateListener::SendSameIDMessage() {
  DisplayToastMessage message = RawTextMessage("Same ID");
  // A fixed id makes a second send, while the first toast is on screen, play the highlight instead
  // of adding a toast.
  message.id = "same";
  OnMessage(message);
}

}  // namespace VNT::Startup
