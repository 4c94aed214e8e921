/*
 * Drives three overlay screens through the same split: the view controller wires buttons and
 * events, the presenter loads data or asks for navigation, and the view shows the result.
 * Presenters never touch the router directly; they publish a message whose builder is applied to
 * it. The intro is a chain of events from appear sequence to button to disappear sequence to
 * removal. The information screen chains two requests, fetching user rewards and then claiming
 * them, and the reset screen loads balances on appearing. Listeners hold weak references and are
 * paired with tokens, where 0 means not registered.
 */
#include "game/progression/season-reset/presentation/PostSeasonResetScreens.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "framework/content/core/TaggableExtensions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/progression/season-reset/data/SeasonResetTrackerModels.h"
#include "game/shop/presentation/EventShopPresenter.h"

namespace VNT::SeasonReset {

namespace Content = Orvex::Content;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::RoutingRequestMessage;

// ---- Intro ----------------------------------------------------------------------------------------

void PostSeasonResetIntroPresenter::Continue() {
  RoutingRequestMessage message;
  // The builder captures nothing, so it does not depend on this presenter still existing when it
  // is applied.
  message.builder = [](IRouter& router) { router.Remove<IPostSeasonResetIntroView>(true); };
  _messageBus->Publish(message);
}

// Without a controller a plain sequence is used, so callers can attach a completion callback and
// play it either way. Linking it to the game object ties its lifetime to that object.
Engine::Sequence PostSeasonResetIntroView::Build(const std::shared_ptr<Engine::IAnimationSequenceController>& animation) {
  auto sequence = animation ? animation->GenerateSequence() : Engine::Tweening::Sequence();
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  return sequence;
}

void PostSeasonResetIntroView::Awake() {
  BaseViewControllerView::Awake();
  _idleSequence = Build(_idleAnimation);
  _idleSequence.Play();
}

void PostSeasonResetIntroView::Appear() {
  _appearSequence = Build(_appearAnimation);
  // The view owns the sequence and the sequence owns the callback, so a strong reference here
  // would form a cycle and keep the view alive. The callback is attached before Play so that the
  // end cannot be missed.
  std::weak_ptr<PostSeasonResetIntroView> weak = SharedAs<PostSeasonResetIntroView>();
  _appearSequence.OnComplete([weak] {
    if (auto self = weak.lock()) self->onAppearCompleted.Raise();
  });
  _appearSequence.Play();
}

void PostSeasonResetIntroView::Disappear() {
  _disappearSequence = Build(_disappearAnimation);
  std::weak_ptr<PostSeasonResetIntroView> weak = SharedAs<PostSeasonResetIntroView>();
  _disappearSequence.OnComplete([weak] {
    if (auto self = weak.lock()) self->onDisappearCompleted.Raise();
  });
  _disappearSequence.Play();
}

// Sequences that were never built, such as the disappear one when the button was not tapped, fail
// the first test and are skipped.
void PostSeasonResetIntroView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  for (Engine::Sequence* sequence : {&_idleSequence, &_disappearSequence, &_appearSequence})
    if (*sequence && sequence->IsActive()) sequence->Kill(true);
}

void PostSeasonResetIntroViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Kept off until HandleOnAppearSequenceCompleted, so a tap cannot start the disappear sequence
  // while the appear sequence is still running.
  if (auto* button = view ? view->continueButton.get() : nullptr) button->SetInteractable(false);
}

void PostSeasonResetIntroViewController::ViewDidAppear(bool animated) {
  // Read before the base call, so that the base class's handling of this appearance cannot change
  // the answer. A later return to the screen does not replay the sequence.
  const bool first = !hasAppearedBefore();
  Base::ViewDidAppear(animated);
  if (first && view) view->Appear();
}

// Connects the intro's chain: the button leads to the skip handler, and the view's two completion
// events lead to the handlers that enable the button and leave the screen.
void PostSeasonResetIntroViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  std::weak_ptr<PostSeasonResetIntroViewController> weak = SharedAs<PostSeasonResetIntroViewController>();
  if (auto* button = view->continueButton.get()) _skipToken = button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnSkipClicked();
    });
  _appearToken = view->onAppearCompleted.Add([weak] {
    if (auto self = weak.lock()) self->HandleOnAppearSequenceCompleted();
  });
  _disappearToken = view->onDisappearCompleted.Add([weak] {
    if (auto self = weak.lock()) self->HandleOnDisappearSequenceCompleted();
  });
}

void PostSeasonResetIntroViewController::RemoveListeners() {
  if (view) {
    if (auto* button = view->continueButton.get(); button && _skipToken) button->onClick.Remove(_skipToken);
    if (_appearToken) view->onAppearCompleted.Remove(_appearToken);
    if (_disappearToken) view->onDisappearCompleted.Remove(_disappearToken);
  }
  // Clearing the tokens makes a second call harmless and lets AddListeners register afresh.
  _skipToken = _appearToken = _disappearToken = 0;
  Base::RemoveListeners();
}

void PostSeasonResetIntroViewController::HandleOnAppearSequenceCompleted() {
  if (auto* button = view ? view->continueButton.get() : nullptr) button->SetInteractable(true);
}

void PostSeasonResetIntroViewController::HandleOnSkipClicked() {
  if (!view) return;
  // Turned off before the sequence starts, so a second tap cannot replace the running disappear
  // sequence and ask for the removal twice.
  if (auto* button = view->continueButton.get()) button->SetInteractable(false);
  view->Disappear();
}

void PostSeasonResetIntroViewController::HandleOnDisappearSequenceCompleted() {
  if (_presenter) _presenter->Continue();
}

// ---- Information ------------------------------------------------------------------------------------

void PostSeasonResetInformationPresenter::LoadData() {
  auto view = _view();
  if (!view) return;
  view->DidLoadData(_tier ? _tier->current() : nullptr, _franchise);
}

// Two passes over the user rewards, one for each tag, fix the order. With user rewards 1, 2 and 3
// pointing at rewards 11 (tier), 10 (season reset) and 12 (both), the result is 2, 3, 1, 3.
std::vector<std::int64_t> PostSeasonResetInformationPresenter::ClaimIds(const Content::UserRewardList& userRewards,
                                                                        const Content::IRewardViewModelCollection& rewards) {
  std::vector<std::int64_t> ids;
  if (!userRewards) return ids;
  auto idsTagged = [&rewards](const char* tag) {
    std::unordered_set<std::int64_t> tagged;
    for (const auto& reward : Content::TaggableExtensions::GetByTags(rewards.ViewModels(), Content::TagList{tag}))
      if (reward) tagged.insert(reward->id);
    return tagged;
  };
  const auto seasonReset = idsTagged(kSeasonResetTag);
  const auto tier = idsTagged(kTierTag);
  for (const auto* tagged : {&seasonReset, &tier})
    for (const auto& userReward : *userRewards)
      if (userReward && tagged->count(userReward->rewardId) != 0) ids.push_back(userReward->id);
  return ids;
}

// Finishes once the claim has been started, not once it has been answered; the claim lives on in
// _claim, which runningClaim exposes. An empty id list still goes to ClaimRewards, so the screen
// can close when there is nothing to claim.
Engine::Task<void> PostSeasonResetInformationPresenter::ClaimAsync() {
  auto userRewards = _userRewardGetAllAction->ProcessAsync();
  // Callbacks are named before the awaits: gcc 12 mishandles capturing temporaries there.
  std::function<void(const Content::UserRewardList&)> completion = [this](const Content::UserRewardList& loaded) {
    std::vector<std::int64_t> ids = _rewards ? ClaimIds(loaded, *_rewards) : std::vector<std::int64_t>{};
    _claim = ClaimRewards(std::move(ids));
    _claim.Forget();
  };
  co_await ExecuteAsync<Content::UserRewardList>(userRewards, completion);
}

Engine::Task<void> PostSeasonResetInformationPresenter::ClaimRewards(std::vector<std::int64_t> ids) {
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  Content::UserRewardClaimInput input;
  input.ownerId = franchise ? franchise->id : 0;
  input.userRewardIds = std::move(ids);
  // A missing franchise becomes a failed task instead of a throw, so it goes through the same
  // ExecuteAsync handling as a failed request, and neither Close nor the reward message follows.
  auto claim = franchise ? _userRewardClaimAction->ProcessAsync(input)
                         : Engine::Task<Content::UserRewardClaimResult>::FromException(
                               std::make_exception_ptr(Engine::InvalidOperationException("No current franchise to claim for.")));
  std::function<void(const Content::UserRewardClaimResult&)> completion = [this](const Content::UserRewardClaimResult& result) {
    // The removal is published before the rewards, so the request to leave this screen precedes
    // the one that shows the grants.
    Close();
    Progression::RoutingRewardRequestMessage message;
    // A claim that claimed nothing answers no list: the router gets an empty one.
    message.entityReferences = result.granted ? result.granted : std::make_shared<std::vector<Content::UserEntityReferencePtr>>();
    _messageBus->Publish(message);
  };
  co_await ExecuteAsync<Content::UserRewardClaimResult>(claim, completion);
}

void PostSeasonResetInformationPresenter::Close() {
  RoutingRequestMessage message;
  message.builder = [](IRouter& router) { router.Force().Remove<IPostSeasonResetInformationView>(true); };
  _messageBus->Publish(message);
}

void PostSeasonResetInformationView::DidLoadData(Content::TierViewModelPtr tierViewModel, std::shared_ptr<Account::IFranchise> franchise) {
  // The strength view is given null when there is no franchise, rather than being left with an
  // earlier one.
  if (auto* strength = _playerStrengthViewController.get()) strength->SetFranchise(franchise ? franchise->current() : nullptr);
  if (auto* tier = _tierBindableView.get()) tier->Bind(std::move(tierViewModel));
}

void PostSeasonResetInformationViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadData();
}

void PostSeasonResetInformationViewController::AddListeners() {
  Base::AddListeners();
  auto* button = view ? view->continueButton.get() : nullptr;
  if (!button) return;
  std::weak_ptr<PostSeasonResetInformationViewController> weak = SharedAs<PostSeasonResetInformationViewController>();
  // The presenter is looked up at the time of the tap, so one that is gone by then is simply
  // skipped. The button is not turned off during the claim.
  _continueToken = button->onClick.Add([weak] {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->ClaimAsync().Forget();
  });
}

void PostSeasonResetInformationViewController::RemoveListeners() {
  if (auto* button = view ? view->continueButton.get() : nullptr; button && _continueToken) button->onClick.Remove(_continueToken);
  _continueToken = 0;
  Base::RemoveListeners();
}

// ---- Reset ----------------------------------------------------------------------------------------

Engine::Task<void> PostSeasonResetPresenter::LoadDataAsync() {
  // Both requests go into a single ExecuteAsync, whose completion receives the two results
  // together.
  auto balances = _balanceGetAllAction->ProcessAsync();
  auto userRewards = _userRewardGetAllAction->ProcessAsync();
  std::function<void(const Orvex::Economy::BalanceList&, const Content::UserRewardList&)> completion =
      [this](const Orvex::Economy::BalanceList& loaded, const Content::UserRewardList&) { DidLoad(loaded); };
  co_await ExecuteAsync<Orvex::Economy::BalanceList, Content::UserRewardList>(balances, userRewards, completion);
}

// The order matters: the balance is found and mapped before anything is published, so a missing
// currency throws without a message or a change to the view.
void PostSeasonResetPresenter::DidLoad(const Orvex::Economy::BalanceList& balances) {
  if (!balances || balances->empty()) return;
  // Being constexpr lets the lambda below use it without a capture; as a run-time value it would
  // have to be captured.
  constexpr std::int64_t currency = VNTSeasonResetTrackerConstants::currencyId;
  auto found = std::find_if(balances->begin(), balances->end(), [](const auto& b) { return b && b->currencyId == currency; });
  if (found == balances->end()) throw Engine::InvalidOperationException("No balance of currency " + std::to_string(currency) + ".");
  const Orvex::Economy::BalancePtr& balance = *found;
  auto model = _balanceMapper->MapSingle(balance, nullptr);
  Orvex::Economy::BalanceChangedMessage changed;
  changed.before = balance;
  // Both sides hold the same balance, so a holding of 500 is announced as 500 before and 500
  // after: listeners learn the amount but see no difference.
  changed.after = balance;
  _messageBus->Publish(changed);
  if (auto view = _view()) view->DidLoadData(std::move(model));
}

void PostSeasonResetPresenter::Continue() {
  RoutingRequestMessage message;
  // Captures nothing, like the intro's builder. The shop is routed to with the currency as its
  // parameter before this screen is removed.
  message.builder = [](IRouter& router) {
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set(kCurrencyParameter, Orvex::Core::Value(VNTSeasonResetTrackerConstants::currencyId));
    router.Route<Shop::IEventShopView>(parameters);
    router.Remove<IPostSeasonResetView>(true);
    router.Force();
  };
  _messageBus->Publish(message);
}

void PostSeasonResetView::Awake() {
  BaseViewControllerView::Awake();
  // Hidden from the start, so no unbound balance is seen while the load runs; it stays hidden if
  // DidLoadData is never called.
  if (auto* group = _balanceCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void PostSeasonResetView::DidLoadData(Orvex::Economy::BalanceViewModelPtr balanceViewModel) {
  // Bound before the group is enabled, so the fade reveals the loaded amount rather than an empty
  // view.
  if (auto* balance = _balanceBindableView.get()) balance->Bind(std::move(balanceViewModel));
  if (auto* group = _balanceCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
}

// There is no first-time check as in the intro, so each appearance loads the balances again.
void PostSeasonResetViewController::ViewDidAppear(bool) {
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void PostSeasonResetViewController::AddListeners() {
  Base::AddListeners();
  auto* button = view ? view->claimButton.get() : nullptr;
  if (!button) return;
  std::weak_ptr<PostSeasonResetViewController> weak = SharedAs<PostSeasonResetViewController>();
  // The token is kept so that RemoveListeners can take off exactly this handler.
  _claimToken = button->onClick.Add([weak] {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->Continue();
  });
}

void PostSeasonResetViewController::RemoveListeners() {
  if (auto* button = view ? view->claimButton.get() : nullptr; button && _claimToken) button->onClick.Remove(_claimToken);
  _claimToken = 0;
  Base::RemoveListeners();
}

}  // namespace VNT::SeasonReset
