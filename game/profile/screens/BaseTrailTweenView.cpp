/*
 * Collects reported amounts in a queue and flies them as one trail of icons when a balance message
 * arrives. DidUpdateAmount fills the queue, OnMessage schedules TrailTweenAmount for the end of
 * the frame, and the trail's start callback passes the amounts to AnimateAmount and empties the
 * queue. The flag _isQueued spans that whole path, so a second message cannot start another trail
 * in between.
 */
#include "game/profile/screens/BaseTrailTweenView.h"

#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace VNT::Profile {

void BaseTrailTweenView::Awake() {
  UIView::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
}

void BaseTrailTweenView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  methods.Add(&BaseTrailTweenView::Constructor);
}

void BaseTrailTweenView::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _messageBus = std::move(messageBus);
  if (_messageBus) _messageBus->Subscribe(SharedAs<BaseTrailTweenView>());
}

void BaseTrailTweenView::DidUpdateAmount(std::int64_t amount, const std::shared_ptr<Orvex::Core::Dictionary>& context) {
  // Counted before the early return, so losses and amounts without a context still move the total.
  _currentAmount += amount;
  if (amount < 1 || !context) return;
  _queue.amount += amount;
  // On a total of 100, reports of 5 and then 3 queue an amount of 8 with a start of 105, as only
  // the first finds it at 0.
  if (_queue.startAmount == 0) _queue.startAmount = _currentAmount;
  // Set anew by each queued report, so the last one decides where the trail begins.
  _queue.startPosition = {static_cast<float>(Engine::Screen::width() / 2), static_cast<float>(Engine::Screen::height() / 2)};
  Orvex::Core::Value origin;
  if (_trailTween && context->TryGetValue("origin", origin)) {
    std::shared_ptr<Engine::RectTransform> rect;
    try {
      rect = origin.As<std::shared_ptr<Engine::RectTransform>>();
    } catch (const Engine::InvalidCastException&) {
      // not a rectangle of the interface: the centre stays
    }
    if (rect) _queue.startPosition = _trailTween->ConvertTransformToAbsoluteScreenCoordinate(*rect);
  }
}

void BaseTrailTweenView::OnMessage(const Shop::BalanceAnimateMessage&) {
  if (_isQueued || _queue.amount <= 0) return;
  _isQueued = true;
  auto self = SharedAs<BaseTrailTweenView>();
  std::weak_ptr<BaseTrailTweenView> weak = self;
  // Waiting for the end of the frame lets amounts reported later in the same frame join this
  // trail.
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(self, [weak] {
    if (auto view = weak.lock()) view->TrailTweenAmount();
  }));
}

void BaseTrailTweenView::TrailTweenAmount() {
  // Without a trail no start callback would reset the flag, and every later message would be
  // ignored.
  if (!_trailTween) {
    _queue = {};
    _isQueued = false;
    return;
  }
  std::shared_ptr<Engine::Sprite> icon;
  if (auto currency = _currencyIdentifier.GetData(); currency && currency->definition) icon = currency->definition->largeIcon;
  const Queue queued = _queue;
  // Only the icon count is capped: with a 32-bit int, 3000000000 gives 2147483647 icons, while
  // AnimateAmount still receives the full amount.
  const int icons = queued.amount > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                     : static_cast<int>(queued.amount);
  std::weak_ptr<BaseTrailTweenView> weak = SharedAs<BaseTrailTweenView>();
  _trailTween->Play(
      icon, icons, queued.startPosition,
      [weak, queued] {
        auto view = weak.lock();
        if (!view) return;
        view->AnimateAmount(queued.startAmount, queued.amount);
        view->onAnimationStarted.Raise();
        // Cleared after the hook and the event, so both can still read the queue as it stood.
        view->_queue = {};
        view->_isQueued = false;
      },
      [weak] {
        if (auto view = weak.lock()) view->onAnimationFinished.Raise();
      });
}

}  // namespace VNT::Profile
