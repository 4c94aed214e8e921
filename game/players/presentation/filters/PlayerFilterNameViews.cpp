/*
 * Turns typed text into a card search and a tapped result into the filter's chosen card. A text
 * change travels from the input to the view and on to the screen, which starts the presenter's
 * search; the outcome comes back to the view, which fills or empties the list. A tap goes from the
 * list straight to the screen. Subscriptions are remembered as tokens, with 0 meaning none, and
 * the callbacks hold weak references so that an event does not keep its listener alive.
 */
#include "game/players/presentation/filters/PlayerFilterNameViews.h"

#include <algorithm>
#include <cctype>

#include "framework/core/platform/CallbackExtensions.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// The header declares these three as extern templates, so files including it do not instantiate
// them implicitly. The definitions here supply the members those files link against.
template class UICollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Players {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

namespace {

// Takes an unsigned char because std::isspace is undefined for negative values, which a plain char
// can hold for bytes above 127.
bool IsBlank(unsigned char c) { return std::isspace(c) != 0; }

// The reverse search's base() points one past the last character that is not blank, so " Ann "
// gives positions 1 and 4 and yields "Ann". For text of blanks only, first reaches the end and
// last the beginning, which the comparison turns into an empty string.
std::string Trimmed(const std::string& text) {
  auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

unsigned char Folded(unsigned char c) { return static_cast<unsigned char>(std::tolower(c)); }

// Ordinal containment without regard to case (letters of the basic Latin range fold).
bool ContainsIgnoringCase(const std::string& text, const std::string& keyword) {
  // Compares byte by byte. An empty keyword makes std::search return begin(), which equals end()
  // when the text is empty too, so the empty keyword is accepted separately below.
  const auto found = std::search(text.begin(), text.end(), keyword.begin(), keyword.end(),
                                 [](char a, char b) { return Folded(static_cast<unsigned char>(a)) == Folded(static_cast<unsigned char>(b)); });
  return found != text.end() || keyword.empty();
}

}  // namespace

// ---- Search -------------------------------------------------------------------------------------

PlayerFilterNamePresenter::PlayerFilterNamePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                     std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                                                     std::shared_ptr<IPlayerGetAllAction> playerGetAllAction,
                                                     std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _playerGetAllAction(std::move(playerGetAllAction)),
      _remoteConfigCollection(std::move(remoteConfigCollection)) {}

// The keyword is taken by value and so lives in the coroutine frame, which lets onLoaded refer to
// it across the co_await. As a reference parameter it could outlive the caller's string.
Engine::Task<void> PlayerFilterNamePresenter::LoadDataAsync(std::string keyword) {
  auto load = _playerGetAllAction->ProcessAsync();
  auto onLoaded = [this, &keyword](const PlayerList& cards) { HandleLoaded(cards, keyword); };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(load, onLoaded, onFailed);
}

// The view is fetched after the load has finished, since it may have gone in the meantime; the
// result is then dropped.
void PlayerFilterNamePresenter::HandleLoaded(const PlayerList& cards, const std::string& keyword) {
  auto view = _view();
  if (!view) return;
  const std::string trimmed = Trimmed(keyword);
  if (trimmed.empty()) {
    view->DidLoadNoData();
    return;
  }
  // Read anew for each search that is not blank, so a changed value counts from the next
  // keystroke. With no collection the list stays empty, Search keeps nothing and the view is told
  // there is no data.
  const std::vector<std::int32_t> allowed =
      _remoteConfigCollection ? PlayerFilterRarityText::Parse(_remoteConfigCollection->GetValue<std::string>(PlayerFilterRarityText::kVariableName))
                              : std::vector<std::int32_t>{};
  const PlayerList kept = Search(cards, trimmed, allowed);
  if (kept.empty()) {
    view->DidLoadNoData();
    return;
  }
  view->DidLoadData(_mapper->MapMany(kept, nullptr));
}

// An empty allowedRarities admits no card rather than every card. With rarities {3, 4} and the
// keyword "ann", an active "Joanna" of rarity 3 is kept and an active "Hannah" of rarity 2 is
// dropped. An empty keyword would match every name; HandleLoaded stops that case earlier.
PlayerList PlayerFilterNamePresenter::Search(const PlayerList& cards, const std::string& keyword,
                                             const std::vector<std::int32_t>& allowedRarities) {
  PlayerList kept;
  for (const auto& card : cards) {
    if (!card || !card->isActive) continue;
    if (std::find(allowedRarities.begin(), allowedRarities.end(), static_cast<std::int32_t>(card->rarity)) == allowedRarities.end())
      continue;
    if (ContainsIgnoringCase(card->fullName, keyword)) kept.push_back(card);
  }
  return kept;
}

// ---- Results ------------------------------------------------------------------------------------

std::shared_ptr<PlayerFilterNameCollectionView::Cell> PlayerFilterNameCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<UI::PlayerCollectionViewListCell>(indexPath);
  if (!cell) return cell;
  cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  // Set on every pass, so a row does not depend on the state in which its dequeued cell arrives.
  cell->SetDisabled(false);
  return cell;
}

void PlayerFilterNameCollectionView::Awake() {
  BaseSortableListCollectionView::Awake();
  if (auto* header = _sortableHeaderView.get()) header->Delegate = SharedAs<PlayerFilterNameCollectionView>();
}

// Ignores the index path, so all rows share one size. The width is 0 while the content transform
// or the layout is missing.
Engine::Vector2 PlayerFilterNameCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  float width = 0;
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  return {width, Startup::OrvexSettings::defaultCellHeight};
}

void PlayerFilterNameCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  BaseSortableListCollectionView::DidSelectItem(cell, indexPath);
  // Other index path types still get the base handling but raise no selection.
  if (indexPath.type != UICollectionViewCellType::Cell) return;
  onPlayerSelected.Raise(GetValue(indexPath));
}

// ---- View ---------------------------------------------------------------------------------------

void PlayerFilterNameView::Start() {
  BasePlayerFilterViewT::Start();
  // The token check prevents a second subscription. The shared pointer in _input lets OnDestroy
  // unsubscribe from this same input without resolving the component reference again.
  if (Orvex::UI::UIInputView* input = _playerQueryInputField.get(); input && _inputToken == 0) {
    _input = input->SharedAs<Orvex::UI::UIInputView>();
    std::weak_ptr<PlayerFilterNameView> weak = SharedAs<PlayerFilterNameView>();
    _inputToken = _input->onValueChanged.Add([weak](const std::string& text) {
      // A successful lock only proves that the object is still in memory; the second test covers
      // one the engine has already destroyed.
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnValueChanged(text);
    });
  }
  if (auto* list = _collectionView.get()) list->ShowEmptyState();
}

void PlayerFilterNameView::OnDestroy() {
  BasePlayerFilterViewT::OnDestroy();
  // Must come before the reset below, which gives up the pointer needed to unsubscribe.
  if (_input && _inputToken != 0) _input->onValueChanged.Remove(_inputToken);
  _input.reset();
  _inputToken = 0;
}

void PlayerFilterNameView::Bind(PlayerFilterViewModelPtr filter) {
  BasePlayerFilterView::Bind(std::move(filter));
  // The conditional yields a temporary pointer, whose life the const reference extends to the end
  // of the method. A missing filter, player or content each ends in an empty name.
  const auto& chosen = _filter ? _filter->userPlayer : nullptr;
  _data = chosen && chosen->content ? chosen->content->fullName : std::string();
  if (_data.empty()) {
    if (auto* input = _playerQueryInputField.get()) input->SetTextWithoutNotify(std::string());
    if (auto* list = _collectionView.get()) list->SetDataSource(std::make_shared<std::vector<UserPlayerViewModelPtr>>());
    return;
  }
  // The name is copied into the callback because _data may change before the frame ends. The
  // delayed SetText leads to a search only if Start has subscribed to the input and the screen to
  // the query event by then.
  std::weak_ptr<PlayerFilterNameView> weak = SharedAs<PlayerFilterNameView>();
  const std::string name = _data;
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak, name] {
    auto self = weak.lock();
    if (!self) return;
    if (auto* input = self->_playerQueryInputField.get()) input->SetText(name);
  }));
}

void PlayerFilterNameView::HandleOnValueChanged(const std::string& text) {
  // Stored as typed; trimming is left to the presenter.
  _data = text;
  onPlayerNameQueryChanged.Raise(text);
}

void PlayerFilterNameView::DidLoadData(std::vector<UserPlayerViewModelPtr> players) {
  if (auto* list = _collectionView.get()) list->SetDataSource(std::make_shared<std::vector<UserPlayerViewModelPtr>>(std::move(players)));
}

// Reached for a blank keyword as well as for a search without matches; a failed load is reported
// through DidFailToLoadData instead.
void PlayerFilterNameView::DidLoadNoData() {
  BasePlayerFilterViewT::DidLoadNoData();
  if (auto* list = _collectionView.get()) list->ShowEmptyState();
}

// ---- Screen -------------------------------------------------------------------------------------

void PlayerFilterNameViewController::AddListeners() {
  BasePlayerFilterViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<PlayerFilterNameViewController> weak = SharedAs<PlayerFilterNameViewController>();
  if (_queryToken == 0)
    _queryToken = view->onPlayerNameQueryChanged.Add([weak](const std::string& query) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandlePlayerNameQueryChanged(query);
    });
  // Independent of the query subscription: if the list is missing now, its token stays 0 and a
  // later call can still subscribe.
  if (PlayerFilterNameCollectionView* list = view->_collectionView.get(); list && _selectedToken == 0) {
    _list = list->SharedAs<PlayerFilterNameCollectionView>();
    _selectedToken = _list->onPlayerSelected.Add([weak](UserPlayerViewModelPtr player) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandlePlayerSelected(std::move(player));
    });
  }
}

void PlayerFilterNameViewController::RemoveListeners() {
  BasePlayerFilterViewController::RemoveListeners();
  if (view && _queryToken != 0) view->onPlayerNameQueryChanged.Remove(_queryToken);
  // Uses the list kept at subscription time, so the token goes back to the event that issued it
  // even if the view is gone.
  if (_list && _selectedToken != 0) _list->onPlayerSelected.Remove(_selectedToken);
  _list.reset();
  _queryToken = _selectedToken = 0;
}

void PlayerFilterNameViewController::HandlePlayerNameQueryChanged(const std::string& query) {
  // The task is not awaited; its outcome arrives through the view's load callbacks.
  if (const auto& search = presenter()) search->LoadDataAsync(query).Forget();
}

void PlayerFilterNameViewController::HandlePlayerSelected(UserPlayerViewModelPtr player) {
  // Stored before the screen is removed, so the filter already holds the pick when the screen
  // closes. Without a navigation controller the pick is still stored.
  if (_filter) _filter->userPlayer = std::move(player);
  if (auto stack = navigationController.lock()) stack->Remove(SharedAs<Orvex::Presentation::UIViewController>(), true);
}

}  // namespace VNT::Players
