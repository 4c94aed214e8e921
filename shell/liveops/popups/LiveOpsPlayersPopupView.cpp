/*
 * Fills the players popup and loads its cards in the background. The text and button operations
 * act at once, while WithPlayers starts a coroutine that reads, filters and orders the cards and
 * hands them to the collection in one step. Constructor must have supplied the reads and the
 * mapper by the time that coroutine resumes at the end of the frame. Dismiss may come at any
 * point, so both the loading and the closing animation hold the view weakly.
 */
#include "shell/liveops/popups/LiveOpsPlayersPopupView.h"

#include <exception>
#include <utility>
#include <vector>

#include "shell/liveops/popups/LiveOpsPopupArguments.h"
#include "shell/liveops/popups/MarketingEventPlayerCollectionView.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace VNT::LiveOps {

void LiveOpsPlayersPopupView::Constructor(std::shared_ptr<Players::IPlayerGetAllAction> playerGetAllAction,
                                          std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                                          std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper) {
  _playerGetAllAction = std::move(playerGetAllAction);
  _userPlayerGetAllAction = std::move(userPlayerGetAllAction);
  _mapper = std::move(mapper);
}

void LiveOpsPlayersPopupView::Awake() {
  BaseLiveOpsView::Awake();
  if (_appearSequenceController) _appearSequenceController->Play();
}

LiveOpsPlayersPopupView& LiveOpsPlayersPopupView::WithTitle(std::string title) {
  if (auto* text = _titleTextView.get()) text->SetText(std::move(title));
  return *this;
}

LiveOpsPlayersPopupView& LiveOpsPlayersPopupView::WithSubtitle(std::string subtitle) {
  if (auto* text = _subtitleTextView.get()) text->SetText(std::move(subtitle));
  return *this;
}

LiveOpsPlayersPopupView& LiveOpsPlayersPopupView::WithConfirmButtonText(std::string title) {
  if (auto* text = _ctaTextView.get()) text->SetText(std::move(title));
  return *this;
}

LiveOpsPlayersPopupView& LiveOpsPlayersPopupView::WithConfirmButtonAction(std::function<void()> action) {
  if (auto* button = _ctaButton.get()) button->onClick.Add([action = std::move(action)] {
      if (action) action();
    });
  return *this;
}

// The two numbers are unnamed because they are not used. Each call starts its own load and does
// not cancel an earlier one.
LiveOpsPlayersPopupView& LiveOpsPlayersPopupView::WithPlayers(std::string eventPlayers, std::int32_t, std::int32_t) {
  LoadPlayersAsync(Engine::WeakGuard<LiveOpsPlayersPopupView>(this), std::move(eventPlayers)).Forget();
  return *this;
}

LiveOpsPlayersPopupView& LiveOpsPlayersPopupView::Dismiss() {
  auto* object = GetGameObject();
  if (!object) return *this;
  // Without a closing animation there is no completion to wait for, so the object is destroyed
  // directly.
  if (!_disappearSequenceController) {
    Engine::Destroy(object);
    return *this;
  }
  // The object may be gone before the animation reports its end; the guard then yields nothing.
  _disappearSequenceController->Play([guard = Engine::WeakGuard<LiveOpsPlayersPopupView>(this)] {
    if (auto self = guard.Lock())
      if (auto* gameObject = self->GetGameObject()) Engine::Destroy(gameObject);
  });
  return *this;
}

// Static, so the coroutine has no hidden this pointer to outlive. The text is taken by value
// because a reference could dangle after the first suspension.
Engine::Task<void> LiveOpsPlayersPopupView::LoadPlayersAsync(Engine::WeakGuard<LiveOpsPlayersPopupView> guard,
                                                             std::string eventPlayers) {
  co_await Engine::WaitForEndOfFrame();
  std::shared_ptr<Players::IPlayerGetAllAction> playerGetAllAction;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper;
  {
    // The strong reference ends with this block. Held across the reads below, it would keep the
    // view alive for as long as they take.
    auto self = guard.Lock();
    if (!self || self->isNullOrDestroyed()) co_return;
    playerGetAllAction = self->_playerGetAllAction;
    userPlayerGetAllAction = self->_userPlayerGetAllAction;
    mapper = self->_mapper;
  }
  std::exception_ptr failure;
  std::vector<Players::UserPlayerViewModelPtr> models;
  try {
    // Parsed before the reads, so a malformed list fails without starting either of them.
    const std::vector<std::int64_t> ids = ParseEventPlayerIds(eventPlayers);
    if (!playerGetAllAction || !userPlayerGetAllAction || !mapper)
      throw Engine::InvalidOperationException("The players popup was not given its player reads and mapper.");
    const Players::UserPlayerWithContentList owned = co_await userPlayerGetAllAction->ProcessAsync();
    const Players::PlayerList cards = co_await playerGetAllAction->ProcessAsync();
    // With ids 7, 3 and cards 3, 5, 7, this keeps 3 and 7; the ordering step below then puts 7
    // first.
    const Players::PlayerList kept = SelectEventPlayers(ids, cards);
    const Players::UserPlayersByPosition byPosition = Players::PlayerCollection::ToPositionDictionary(owned);
    models = mapper->MapMany(kept, &byPosition);
    OrderByEventPlace(ids, models);
  } catch (...) {
    // Kept rather than logged here, since the log entry names the view and that has to be locked
    // again first.
    failure = std::current_exception();
  }
  // The popup may have been dismissed during the reads. In that case even a failure is dropped
  // without a log entry.
  auto self = guard.Lock();
  if (!self || self->isNullOrDestroyed()) co_return;
  if (failure) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The popup's event players could not be loaded: " + Engine::DescribeException(failure),
                            self.get());
    co_return;
  }
  // Reached only with a complete result, so the collection never receives a partial list.
  if (auto* collection = self->_collectionView.get())
    collection->SetDataSource(std::make_shared<std::vector<Players::UserPlayerViewModelPtr>>(std::move(models)));
}

}  // namespace VNT::LiveOps
