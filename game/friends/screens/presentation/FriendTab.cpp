/*
 * Runs the friends screen: loading data for the reward panel, searching for a user by id, and
 * copying or pasting ids. The controller turns button clicks into presenter calls, and the
 * presenter answers through the view interface, publishes toasts and routes on the message bus.
 * The view shows an indicator from the tap on search until one of the three search answers
 * arrives. The presenter must be bound before it loads, because results are delivered only through
 * the bound view. Button and input listeners are held as tokens, so that they are added once and
 * can be removed.
 */
#include "game/friends/screens/presentation/FriendTab.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/MatchMode.h"

namespace VNT::Friends {

namespace {
// The match is exact and case-sensitive, and a null reward counts as untagged, so callers can pass
// collection entries unchecked.
bool HasTag(const Orvex::Content::RewardViewModelPtr& reward, std::string_view tag) {
  if (!reward) return false;
  for (const auto& t : reward->tags)
    if (t == tag) return true;
  return false;
}
}  // namespace

// ---- Presenter ----------------------------------------------------------------------------------

std::int64_t FriendTabPresenter::CurrentUserId() const {
  // The conditional yields a temporary, which the const reference keeps alive until the function
  // returns. Without a user the id is 0.
  const auto& current = _user ? _user->current() : nullptr;
  return current ? current->id : 0;
}

void FriendTabPresenter::Toast(const char* entry) {
  Orvex::Presentation::DisplayToastMessage toast;
  toast.id = entry;
  // The builder may run after this call returns, so it captures an owned copy of the key and not
  // the caller's pointer.
  const std::string key = entry;
  toast.builder = [key](Orvex::Presentation::IToastView& view) { view.SetText(Engine::LocalizedString("Friends", key), {}); };
  _messageBus->Publish(toast);
}

Engine::Task<void> FriendTabPresenter::LoadDataAsync() {
  // The callbacks capture a raw `this`; this reference lives in the coroutine frame and keeps the
  // presenter alive until the coroutine ends.
  auto keepAlive = Self();
  auto rewards = _rewardGetAllAction->ProcessAsync();
  auto balances = _balanceGetAllAction->ProcessAsync();
  co_await ExecuteAsync(
      rewards, balances,
      [this](const Orvex::Content::UserRewardList& unclaimed, const Orvex::Economy::BalanceList& balanceList) {
        auto view = _view();
        if (!view) return;
        // A missing list of unclaimed rewards means that nothing is waiting.
        const auto waiting = [&](std::int64_t rewardId) {
          if (unclaimed)
            for (const auto& reward : *unclaimed)
              if (reward && reward->rewardId == rewardId) return true;
          return false;
        };
        Orvex::Economy::BalancePtr invites;
        if (balanceList)
          for (const auto& balance : *balanceList)
            if (balance && balance->currencyId == kInviteCurrencyId) {
              invites = balance;
              break;
            }
        // One pass gathers the invite rewards in collection order and keeps the first register
        // reward. The later choices depend on that order.
        std::vector<Orvex::Content::RewardViewModelPtr> inviteRewards;
        Orvex::Content::RewardViewModelPtr registerReward;
        if (_rewardViewModelCollection)
          for (const auto& reward : _rewardViewModelCollection->ViewModels()) {
            if (HasTag(reward, kInviteTag)) inviteRewards.push_back(reward);
            if (!registerReward && HasTag(reward, kRegisterTag)) registerReward = reward;
          }
        const std::int64_t userId = CurrentUserId();
        // The register reward goes first: when it waits, the method returns before it looks at
        // invite rewards or the balance.
        if (registerReward && registerReward->definition && waiting(registerReward->definition->id)) {
          view->DidLoadData(userId, true, registerReward);
          return;
        }
        for (const auto& reward : inviteRewards)
          if (waiting(reward->id)) {
            view->DidLoadData(userId, true, reward);
            return;
          }
        Orvex::Content::RewardViewModelPtr next;
        if (!inviteRewards.empty()) {
          // The balance matters only when there are milestones to compare with it, so its absence
          // is an error only inside this branch.
          if (!invites) throw Engine::Exception("No invite balance (currency 14)");
          // Takes the first milestone at or above the balance, not the smallest. With results 1,
          // 3, 5 and a balance of 3 it picks 3; with a balance of 6 none fits and `next` stays
          // null, which makes the view hide the panel.
          for (const auto& reward : inviteRewards)
            if (reward->result >= invites->amount) {
              next = reward;
              break;
            }
        }
        view->DidLoadData(userId, false, next);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

// Each branch here ends in one of the view's three search answers, which is what takes the search
// indicator down again. A new early exit has to do the same.
Engine::Task<void> FriendTabPresenter::FindUserAsync(std::int64_t userId) {
  auto keepAlive = Self();
  if (userId == CurrentUserId()) {
    Toast("Toast_Friend_Same_User");
    if (auto view = _view()) view->DidFindNoUser();
    co_return;
  }
  if (userId <= 0) {
    // No user has such an id (the controller passes 0 for text that is no 64-bit number).
    Toast("Toast_Friend_User_Not_Found");
    if (auto view = _view()) view->DidFailToFindUser();
    co_return;
  }
  auto find = _franchiseGetByUserAction->ProcessAsync(userId);
  co_await ExecuteAsync(
      find,
      [this](const Account::FranchisePtr& found) {
        // This check must come before `found->id` is read below.
        if (IsDataEmpty(found)) {
          Toast("Toast_Friend_User_Not_Found");
          if (auto view = _view()) view->DidFailToFindUser();
          return;
        }
        // Without a current franchise the comparison is still opened, with 0 as the own id.
        const auto& own = _franchise ? _franchise->current() : nullptr;
        auto parameters = std::make_shared<Orvex::Core::Dictionary>();
        parameters->Set("franchiseId", Orvex::Core::Value(own ? own->id : std::int64_t{0}));
        parameters->Set("otherFranchiseId", Orvex::Core::Value(found->id));
        parameters->Set("matchType", Orvex::Core::Value(Modes::MatchMode::QuickGame));
        Orvex::Presentation::RoutingRequestMessage message;
        // The builder shares ownership of the parameters, so they outlive this callback if the
        // route is built later.
        message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<Leagues::IFranchiseCompareView>(parameters); };
        _messageBus->Publish(message);
        if (auto view = _view()) view->DidFindUser();
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToFindUser();
      });
}

void FriendTabPresenter::DidTapCopyUserId() {
  if (auto clipboard = Engine::Clipboard().Installed()) clipboard->SetText(std::to_string(CurrentUserId()));
  Toast("Toast_Friend_CopyUserId");
}

// Claiming changes which rewards are waiting, so the whole choice is made again. Nobody awaits the
// task; the coroutine holds its own reference to the presenter.
void FriendTabPresenter::OnMessage(const Orvex::Content::UserRewardsClaimedMessage&) { LoadDataAsync().Forget(); }

// ---- Search text --------------------------------------------------------------------------------

namespace FriendSearch {

std::optional<std::int64_t> ParseUserId(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // `from_chars` would accept a leading minus, so signs are refused here together with spaces and
  // letters. "-5" and " 5" give no id, while "007" gives 7.
  for (const char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // 9223372036854775807 still passes; one more is out of range and gives no id.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Every character uses up the limit, digit or not. "ID: 1234" with a limit of 6 reads "ID: 12" and
// returns "12".
std::string DigitsOfPaste(std::string_view text, std::int32_t characterLimit) {
  std::string digits;
  std::int32_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them before the limit test makes a
    // multi-byte character count once, at its lead byte.
    if ((byte & 0xC0) == 0x80) continue;  // inside a character
    if (characterLimit > 0 && characters == characterLimit) break;
    ++characters;
    // Only ASCII digits are kept, the same set that `ParseUserId` accepts.
    if (byte >= '0' && byte <= '9') digits.push_back(static_cast<char>(byte));
  }
  return digits;
}

std::optional<IFriendTabView::Tabs> InitialTab(const std::shared_ptr<Orvex::Core::Dictionary>& context) {
  const Orvex::Core::Value* value = context ? context->Find("initialtabindex") : nullptr;
  if (!value) return std::nullopt;
  std::int32_t index = 0;
  if (value->Kind() == Orvex::Core::ValueKind::Int32) {
    index = value->As<std::int32_t>();
  } else if (value->Kind() == Orvex::Core::ValueKind::String) {
    const std::string_view text = value->StringView();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole string has to be the number: "1" selects Suggested, while "1a" and an empty string
    // give no tab.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return static_cast<IFriendTabView::Tabs>(index);
}

}  // namespace FriendSearch

// ---- View ---------------------------------------------------------------------------------------

void FriendTabView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* button = searchButton.get()) button->SetInteractable(false);
  // The token doubles as a guard against subscribing twice. The handler captures `this`, so
  // `OnDestroy` has to remove it.
  if (auto* input = searchInputView.get(); input && !_valueChangedToken)
    _valueChangedToken = input->onValueChanged.Add([this](const std::string& text) { HandleOnSearchValueChanged(text); });
}

void FriendTabView::OnDestroy() {
  if (auto* input = searchInputView.get(); input && _valueChangedToken) input->onValueChanged.Remove(*_valueChangedToken);
  _valueChangedToken.reset();
  BaseViewControllerView::OnDestroy();
}

void FriendTabView::HandleOnSearchValueChanged(const std::string& text) {
  // Any text enables the button; whether it is a usable id is decided only when the search starts.
  if (auto* button = searchButton.get()) button->SetInteractable(!text.empty());
}

void FriendTabView::DidLoadData(std::int64_t userId, bool hasReward, Orvex::Content::RewardViewModelPtr rewardViewModel) {
  if (auto* text = ownUserIdTextView.get()) text->SetText(std::to_string(userId));
  if (auto* style = _friendRewardStyleBootstrap.get())
    style->ApplyStyles(hasReward ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
  // No reward hides the whole container and leaves the bindable view with its earlier binding.
  if (!rewardViewModel) {
    if (_rewardContainer) _rewardContainer->SetActive(false);
    return;
  }
  if (_rewardContainer) _rewardContainer->SetActive(true);
  if (auto* binding = _rewardBindableView.get()) binding->Bind(std::move(rewardViewModel));
}

// Counterpart of the `ShowIndicator` call in `HandleOnSearch`; all three search answers end here.
void FriendTabView::EndSearch() {
  if (auto* button = searchButton.get()) button->HideIndicator();
}

// ---- Controller ---------------------------------------------------------------------------------

void FriendTabViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Runs after the base call so that the route's tab wins. Without a usable value the base's index
  // stays.
  if (const auto tab = FriendSearch::InitialTab(context())) _initialIndex = static_cast<std::int32_t>(*tab);
  if (!_presenter || !view) return;
  // Binding comes before loading, because `LoadDataAsync` drops its result when there is no view.
  _presenter->Bind(view);
  _operation = _presenter->LoadDataAsync();
  _operation.Forget();
}

void FriendTabViewController::OnDestroy() {
  Base::OnDestroy();
  if (_presenter) _presenter->Unbind();
}

void FriendTabViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  // A set token means the listener is already attached, so a repeated call adds no second one.
  if (auto* button = view->copyButton.get(); button && !_copyToken) _copyToken = button->onClick.Add([this] { HandleOnCopy(); });
  if (auto* button = view->searchButton.get(); button && !_searchToken) _searchToken = button->onClick.Add([this] { HandleOnSearch(); });
  if (auto* button = view->pasteButton.get(); button && !_pasteToken) _pasteToken = button->onClick.Add([this] { HandleOnPaste(); });
}

void FriendTabViewController::RemoveListeners() {
  Base::RemoveListeners();
  auto remove = [](UI::BaseButton* button, std::optional<std::uint64_t>& token) {
    if (button && token) button->onClick.Remove(*token);
    // The token is cleared even if the button is gone, so a later `AddListeners` can attach again.
    token.reset();
  };
  remove(view ? view->copyButton.get() : nullptr, _copyToken);
  remove(view ? view->searchButton.get() : nullptr, _searchToken);
  remove(view ? view->pasteButton.get() : nullptr, _pasteToken);
}

void FriendTabViewController::HandleOnCopy() {
  if (_presenter) _presenter->DidTapCopyUserId();
}

void FriendTabViewController::HandleOnSearch() {
  if (!view) return;
  auto* button = view->searchButton.get();
  // Shown before the presenter is called: for the own id or an invalid one the answer needs no
  // request, and an indicator shown after that answer would stay up.
  if (button) button->ShowIndicator();
  const auto* input = view->searchInputView.get();
  const auto userId = FriendSearch::ParseUserId(input ? input->text() : std::string());
  if (!_presenter) return;
  // Text that is no 64-bit decimal number names no user: the search ends as for an unknown one.
  _operation = _presenter->FindUserAsync(userId.value_or(0));
  _operation.Forget();
}

void FriendTabViewController::HandleOnPaste() {
  auto clipboard = Engine::Clipboard().Installed();
  const std::string text = clipboard ? clipboard->GetText() : std::string();
  auto* input = view ? view->searchInputView.get() : nullptr;
  // An empty clipboard leaves the field untouched, but text without a single digit, such as "abc",
  // sets it to an empty string.
  if (text.empty() || !input) return;
  input->SetText(FriendSearch::DigitsOfPaste(text, input->characterLimit()));
}

}  // namespace VNT::Friends
