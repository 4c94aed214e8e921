/*
 * Runs the line-up screen for one position: it loads the owned players, shows roster and
 * substitutes in two lists and lets the user swap cards by dragging. The screen takes the player
 * from its context and has the presenter load; the presenter filters and sorts, then hands both
 * lists to the view. Cells pass their pointer events to the view, which tracks one dragged card
 * and one card under it and asks the rules on release. A permitted switch changes the card views
 * first and the lists when the animation ends. On destruction the screen gives the roster list to
 * the completion.
 */
#include "game/playbook/presentation/lineup/LineupPosition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/anim/Sequence.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/anim/Tweening.h"
#include "engine/core/ComponentCast.h"
#include "engine/text/FormatArg.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/Screen.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "game/playbook/presentation/lineup/LineupDepth.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// Explicit instantiations, so the collection view code for this key and item type is generated in
// this translation unit.
template class UICollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Playbook {

using Players::Player;
using Players::UserPlayer;
using Players::UserPlayerViewModelPtr;
using Players::UserPlayerWithContentList;
using Location = UserPlayer::Location;

namespace {

std::int64_t PersonOf(const UserPlayerViewModelPtr& player) { return player && player->content ? player->content->mainId : 0; }
bool InCollection(const UserPlayerViewModelPtr& player) { return player && player->location == Location::Collection; }

}  // namespace

// ---- presenter ------------------------------------------------------------------------------------

Engine::Task<void> LineupPositionPresenter::LoadDataAsync(Player::Position position) {
  // Holds the presenter through the await, as both callbacks use `this`.
  auto keepAlive = Self();
  const std::int64_t franchiseId = _franchise && _franchise->current() ? _franchise->current()->id : 0;
  // The three loads are created before the single await, and onLoaded gets their results together.
  auto playersLoad = _userPlayerGetAllAction->ProcessAsync();
  auto lineupLoad = _lineupGetAction->ProcessAsync(franchiseId);
  auto limitsLoad = _startingLimitsGetByActiveFormationsAction->ProcessAsync(franchiseId);
  auto onLoaded = [this, position](const UserPlayerWithContentList& pairs, const LineupPtr& lineup, const StartingLimits& starters) {
    const auto ofPosition = Players::PlayerCollection::GetByPosition(pairs, position);
    // Keyed by baseId, which names the card and not the owned copy: with card 7 in the roster, a
    // collection copy of 7 is dropped below while a collection card 9 stays.
    std::set<std::int64_t> rosterCards;
    for (const auto& [owned, card] : ofPosition)
      if (owned && owned->location == Location::Roster) rosterCards.insert(owned->baseId);
    // A collection copy of a roster card is no substitute.
    UserPlayerWithContentList shown;
    for (const auto& pair : ofPosition) {
      const auto& owned = std::get<0>(pair);
      if (owned && !(owned->location == Location::Collection && rosterCards.count(owned->baseId))) shown.push_back(pair);
    }
    // Built from roster and collection together, because the mapper gets it for both lists.
    const auto all = Players::PlayerCollection::ToPositionDictionary(shown);
    auto collection = Players::PlayerCollection::GetByLocation(shown, Location::Collection);
    // Highest Rating(0) first; a missing card counts as 0 and equal ratings keep their loaded
    // order.
    std::stable_sort(collection.begin(), collection.end(), [](const auto& a, const auto& b) {
      const auto& ca = std::get<1>(a);
      const auto& cb = std::get<1>(b);
      return (ca ? ca->Rating(0) : 0) > (cb ? cb->Rating(0) : 0);
    });
    Players::UserPlayerList substitutesOwned, rosterOwned;
    for (const auto& [owned, card] : collection) substitutesOwned.push_back(owned);
    for (const auto& [owned, card] : Players::PlayerCollection::GetByLocation(shown, Location::Roster)) rosterOwned.push_back(owned);
    auto substitutes = _mapper->MapMany(substitutesOwned, &all);
    auto roster = _mapper->MapMany(rosterOwned, &all);
    // The roster follows the line-up's depth order, which makes the row number the rank that the
    // cells and IsStarter go by.
    LineupDepth::SortByDepth(roster, lineup.get());
    if (auto view = _view()) view->DidLoadRoster(std::move(roster), starters);
    // The view is asked for again, so it may go away between the two calls.
    if (auto view = _view()) view->DidLoadSubstitutes(std::move(substitutes));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(playersLoad, lineupLoad, limitsLoad, onLoaded, onFailed);
}

// Finds the position through the card's view model, then starts a reload without awaiting it. A
// null player, a missing collection or an unknown card ends it quietly.
void LineupPositionPresenter::ReloadFor(const Players::UserPlayerPtr& player) {
  if (!player || !_playerViewModelCollection) return;
  const auto card = _playerViewModelCollection->GetByIdentifier(player->baseId);
  if (!card) return;
  LoadDataAsync(card->position).Forget();
}

// ---- rules ----------------------------------------------------------------------------------------

bool LineupPositionRules::IsSwitchAllowed(const UserPlayerViewModelPtr& dragged, const UserPlayerViewModelPtr& target,
                                          const std::vector<UserPlayerViewModelPtr>& roster) {
  if (!dragged || !target) return false;
  // Two collection cards have no place in the line-up to exchange.
  if (InCollection(dragged) && InCollection(target)) return false;
  // One card of a person replaces another of the same person, so the roster gains no duplicate.
  if (PersonOf(dragged) == PersonOf(target)) return true;
  const auto inRoster = [&roster](std::int64_t person) {
    return std::any_of(roster.begin(), roster.end(), [person](const auto& p) { return PersonOf(p) == person; });
  };
  // The dragged card would enter the roster, so its person must not be there already. With persons
  // 5 and 8 in the roster, a collection card of 5 is refused on 8; on 5 it was allowed above.
  if (InCollection(dragged) && inRoster(PersonOf(dragged))) return false;
  // With a roster target this is either a reordering within the roster or an incoming card that
  // has passed the check above.
  if (!InCollection(target)) return true;
  // Here a roster card is dragged onto a collection card, so the target is the one that would come
  // in.
  return !inRoster(PersonOf(target));
}

// Gives the index of the last page, not the page count: 1100 / 400 = 2.75 rounds to 3 and gives 2.
// In the default rounding mode an exact half goes to the even number, so 1000 / 400 = 2.5 rounds
// to 2 and gives 1. A viewport width of zero or NaN gives −1, which keeps the next button off.
std::int32_t LineupPositionRules::TotalPages(float contentWidth, float viewportWidth) {
  if (!(viewportWidth > 0)) return -1;
  return static_cast<std::int32_t>(std::nearbyint(contentWidth / viewportWidth)) - 1;
}

// Blends the width and height ratios in a straight line. A 1600 × 900 screen against a reference
// of 800 × 600 has the ratios 2 and 1.5: match 0 gives 2, 0.5 gives 1.75 and 1 gives 1.5. Both
// reference sides must be non-zero.
float LineupPositionRules::CanvasScale(Engine::Vector2 screen, Engine::Vector2 reference, float match) {
  const float m = std::clamp(match, 0.0f, 1.0f);
  const float byWidth = screen.x / reference.x;
  const float byHeight = screen.y / reference.y;
  return byWidth + (byHeight - byWidth) * m;
}

// ---- cells ----------------------------------------------------------------------------------------

namespace {

// A card's drag component moves its own card: the bindable view beside it.
void Arm(Engine::ComponentRef<PlayerCardDragDropComponent>& component, Engine::ComponentRef<Players::UserPlayerBindableView>& card,
         std::weak_ptr<PositionCardHandler> handler) {
  auto* drag = component.get();
  if (!drag) return;
  // The target is set only while there is none, so a reused cell keeps its card; the handler is
  // replaced on each call.
  if (!drag->target())
    if (auto* bindable = card.get()) drag->SetTarget(bindable->SharedAs<Players::UserPlayerBindableView>());
  drag->SetDragDropHandler(std::move(handler));
}

}  // namespace

void LineupPositionRosterCollectionViewCell::Configure(UserPlayerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                       bool shouldAnimateAppear, bool isStarter) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* card = userPlayerBindableView.get()) card->Bind(model);
  if (auto* ordinal = _ordinalTextView.get()) {
    // Rows count from 0 and ranks from 1, so row 0 is shown as 1.
    const std::array<Engine::FormatArg, 1> arguments{static_cast<std::int64_t>(indexPath.row) + 1};
    std::string text = _rankLocalization.GetLocalizedString(arguments);
    if (isStarter) text += " Starter";
    ordinal->SetText(text);
  }
  // The state is set in both cases, so a starter's cell reused for a lower row loses its
  // highlight.
  ApplyStyles(isStarter ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
}

void LineupPositionRosterCollectionViewCell::SetDragDropHandler(std::weak_ptr<PositionCardHandler> handler) {
  Arm(_dragDropComponent, userPlayerBindableView, std::move(handler));
}

void LineupPositionCollectionCollectionViewCell::Configure(UserPlayerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                           bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* card = userPlayerBindableView.get()) card->Bind(model);
}

void LineupPositionCollectionCollectionViewCell::SetDragDropHandler(std::weak_ptr<PositionCardHandler> handler) {
  Arm(_dragDropComponent, userPlayerBindableView, std::move(handler));
}

// ---- lists ----------------------------------------------------------------------------------------

void LineupPositionCollectionView::SetDataSource(std::vector<UserPlayerViewModelPtr> players) {
  // The whole list goes in as one section, which is why the lookups below read section 0 only.
  Base::SetDataSource(std::make_shared<ItemList>(std::move(players)));
}

std::vector<UserPlayerViewModelPtr> LineupPositionCollectionView::GetDataSource() const {
  if (_sections.empty()) return {};
  const auto& items = GetValuesInSection(0);
  // The caller gets a copy of the list: reordering it leaves the shown items alone, but its
  // pointers lead to the same view models.
  return items ? *items : std::vector<UserPlayerViewModelPtr>{};
}

// The result points into the live item list, so it holds only until that list is replaced or
// resized. `row` may be null; an id that is not found gives null and leaves `row` untouched.
UserPlayerViewModelPtr* LineupPositionCollectionView::MutableItem(std::int64_t id, std::size_t* row) {
  if (_sections.empty()) return nullptr;
  const auto& items = GetValuesInSection(0);
  if (!items) return nullptr;
  const auto found = std::find_if(items->begin(), items->end(), [id](const UserPlayerViewModelPtr& p) { return p && p->id == id; });
  if (found == items->end()) return nullptr;
  if (row) *row = static_cast<std::size_t>(found - items->begin());
  return &*found;
}

// Swaps the two entries without reloading cells, because SwitchCards has already bound each card
// view to its new player. Both are looked up before the swap, and if either is not in the list the
// order stays as it was.
void LineupPositionCollectionView::SubstitutePlayers(const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
  if (!a || !b) return;
  auto* first = MutableItem(a->id, nullptr);
  auto* second = MutableItem(b->id, nullptr);
  if (first && second) std::swap(*first, *second);
}

// Puts `in` on the row that `out` held and reloads just that row. GetCellForIndexPath picks the
// cell type by the player's location, so that has to be up to date beforehand.
void LineupPositionCollectionView::UpdatePlayer(const UserPlayerViewModelPtr& out, const UserPlayerViewModelPtr& in) {
  if (!out) return;
  std::size_t row = 0;
  auto* item = MutableItem(out->id, &row);
  if (!item) return;
  *item = in;
  ReloadItem(Orvex::CollectionView::IndexPath{
      .section = 0, .row = static_cast<std::int32_t>(row), .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell});
}

bool LineupPositionCollectionView::IsStarter(std::size_t row) const {
  const auto players = GetDataSource();
  if (row >= players.size()) return false;
  // The limit is the one for the position of the player on this row: with a limit of 3, rows 0 to
  // 2 are starters and row 3 is not. A position without a limit has no starters.
  const auto limit = _amountOfStarters.find(LineupDepth::PositionOf(players[row]));
  return limit != _amountOfStarters.end() && static_cast<std::int64_t>(row) < limit->second;
}

std::shared_ptr<LineupPositionCollectionView::Cell> LineupPositionCollectionView::GetCellForIndexPath(
    const Orvex::CollectionView::IndexPath& indexPath) {
  auto model = GetValue(indexPath);
  const bool animate = _shouldAnimateAppearingCells();
  // The player's location picks the cell type, not the list it is shown in; a null model gets the
  // collection cell.
  if (model && model->location == Location::Roster) {
    auto cell = Dequeue<LineupPositionRosterCollectionViewCell>(indexPath);
    if (!cell) return cell;
    cell->Configure(std::move(model), indexPath, animate, IsStarter(static_cast<std::size_t>(indexPath.row)));
    cell->SetDragDropHandler(_handler);
    return cell;
  }
  auto cell = Dequeue<LineupPositionCollectionCollectionViewCell>(indexPath);
  if (!cell) return cell;
  cell->Configure(std::move(model), indexPath, animate);
  cell->SetDragDropHandler(_handler);
  return cell;
}

Engine::Vector2 LineupPositionCollectionView::SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) {
  float width = 0;
  // Without a content rectangle or a layout the width stays 0.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  const float height = indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Cell ? Startup::OrvexSettings::defaultCellHeight
                                                                                               : Startup::OrvexSettings::defaultHeaderHeight;
  return {width, height};
}

// ---- view -----------------------------------------------------------------------------------------

void LineupPositionView::SetPlayer(UserPlayerViewModelPtr player) {
  // The card is bound even to a null player, but the texts stay as they are unless there is
  // content to read a position from.
  _player = std::move(player);
  if (auto* card = userPlayerBindableView.get()) card->Bind(_player);
  if (!_player || !_player->content) return;
  // Stays empty without a collection or a localized name; the two texts are then formatted with an
  // empty argument.
  std::string title;
  if (_playerLocalizedPositionCollection) {
    const auto name = _playerLocalizedPositionCollection->GetPositionLocalization(_player->content->position, Players::PlayerLocalizationType::Title);
    if (!name.IsEmpty()) title = name.GetLocalizedString();
  }
  const std::array<Engine::FormatArg, 1> arguments{title};
  if (auto* subtitle = _subtitleTextView.get()) subtitle->SetText(_subtitleLocalizedString.GetLocalizedString(arguments));
  if (auto* buy = _buyNewPlayerTextView.get()) buy->SetText(_buyNewPlayerLocalizedString.GetLocalizedString(arguments));
}

void LineupPositionView::DidLoadRoster(std::vector<UserPlayerViewModelPtr> roster, StartingLimits starters) {
  // The market opens filtered by the roster's position.
  if (auto* market = _marketDeepLink.get(); market && !roster.empty() && roster.front() && roster.front()->content) {
    // Reads the first player only, and before the list is moved into the data source below. An
    // empty roster leaves the market link's data as it was.
    auto filter = std::make_shared<Players::PlayerFilterViewModel>();
    filter->positions = std::make_shared<std::vector<std::int32_t>>(1, static_cast<std::int32_t>(roster.front()->content->position));
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("filter", Orvex::Core::Value(filter));
    market->SetData(std::move(data));
  }
  if (auto* list = rosterCollectionView()) {
    list->SetDataSource(std::move(roster));
    list->SetHandler(SharedAs<LineupPositionView>());
    list->SetAmountOfStarters(std::move(starters));
  }
  // LineupPositionScreen::OnDestroy hands a roster back only once this is set.
  _rosterLoaded = true;
}

void LineupPositionView::DidLoadSubstitutes(std::vector<UserPlayerViewModelPtr> substitutes) {
  if (auto* list = substitutesCollectionView()) {
    list->SetDataSource(std::move(substitutes));
    list->SetHandler(SharedAs<LineupPositionView>());
  }
  // New data starts at page 0 without animation. The buttons follow at the end of the frame, as
  // their state depends on the content's width.
  if (auto* scroll = _substitutesScrollView.get()) scroll->ScrollToPage(0, false);
  UpdatePagingAtEndOfFrame();
}

void LineupPositionView::SetInteractable(bool isInteractable) {
  if (auto* group = _canvasGroup.get()) {
    group->SetInteractable(isInteractable);
    group->SetBlocksRaycasts(isInteractable);
  }
}

void LineupPositionView::Awake() {
  View::Awake();
  // The callbacks hold the view weakly, so an event source cannot keep it alive. They also test
  // for a destroyed component, whose memory may outlast it.
  std::weak_ptr<LineupPositionView> weak = SharedAs<LineupPositionView>();
  // Builds the click handler for one step: −1 for the previous button, 1 for the next.
  const auto turn = [weak](std::int32_t delta) {
    return [weak, delta] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->TurnPage(delta);
    };
  };
  if (auto* previous = _previousButton.get()) _previousToken = previous->onClick.Add(turn(-1));
  if (auto* next = _nextButton.get()) _nextToken = next->onClick.Add(turn(1));
  if (auto* scroll = _substitutesScrollView.get())
    _pageToken = scroll->OnPageDidChange.Add([weak](std::int32_t, std::int32_t) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->UpdatePagingAtEndOfFrame();
    });
  if (auto* list = substitutesCollectionView())
    _reloadToken = list->OnDidReloadData.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->UpdatePagingAtEndOfFrame();
    });
}

void LineupPositionView::Start() {
  View::Start();
  // Without a scaler OnDrag goes on using the screen and reference values already stored in the
  // view.
  if (auto scaler = Engine::FindObjectOfType<Engine::CanvasScaler>()) _canvasScaler = scaler.get();
  SetIdle();
}

// Undoes the subscriptions made in Awake. A token of 0 means there is none, and resetting them
// keeps a second run from removing anything; the base class goes last.
void LineupPositionView::OnDestroy() {
  if (auto* previous = _previousButton.get(); previous && _previousToken) previous->onClick.Remove(_previousToken);
  if (auto* next = _nextButton.get(); next && _nextToken) next->onClick.Remove(_nextToken);
  if (auto* scroll = _substitutesScrollView.get(); scroll && _pageToken) scroll->OnPageDidChange.Remove(_pageToken);
  if (auto* list = substitutesCollectionView(); list && _reloadToken) list->OnDidReloadData.Remove(_reloadToken);
  _previousToken = _nextToken = _pageToken = _reloadToken = 0;
  View::OnDestroy();
}

void LineupPositionView::TurnPage(std::int32_t delta) {
  // Staying within the pages relies on UpdatePaging, which disables the button that would lead
  // past either end.
  if (auto* scroll = _substitutesScrollView.get()) scroll->ScrollToPage(scroll->currentPage() + delta, true);
}

void LineupPositionView::UpdatePagingAtEndOfFrame() {
  std::weak_ptr<LineupPositionView> weak = SharedAs<LineupPositionView>();
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak] {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->UpdatePaging();
  }));
}

void LineupPositionView::UpdatePaging() {
  auto* scroll = _substitutesScrollView.get();
  if (!scroll) return;
  const auto* content = scroll->content.get();
  const auto* viewport = scroll->viewportRect();
  // A missing rectangle counts as width 0, so no viewport yields −1.
  _totalPages = LineupPositionRules::TotalPages(content ? content->rect().width : 0, viewport ? viewport->rect().width : 0);
  const std::int32_t page = std::max(scroll->currentPage(), 0);
  if (auto* previous = _previousButton.get()) previous->SetInteractable(page > 0);
  // `_totalPages` is a last index: at 2 the button works on pages 0 and 1 and is off on page 2.
  if (auto* next = _nextButton.get()) next->SetInteractable(_totalPages >= page + 1);
}

// Brings the lists in line after a switch. It expects the locations to be exchanged already, so
// the player now marked Roster is the one coming in. With collection card X dropped on roster card
// Y, X is now Roster and becomes `in`: the roster list replaces Y by X, the substitutes list
// replaces X by Y.
void LineupPositionView::Substitute(const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
  if (!a || !b) return;
  auto* roster = rosterCollectionView();
  auto* substitutes = substitutesCollectionView();
  // Two roster players only change places, so the substitutes are left alone.
  if (a->location == Location::Roster && b->location == Location::Roster) {
    if (roster) roster->SubstitutePlayers(a, b);
    return;
  }
  const auto& in = a->location == Location::Roster ? a : b;
  const auto& out = a->location == Location::Roster ? b : a;
  if (roster) roster->UpdatePlayer(out, in);
  if (substitutes) substitutes->UpdatePlayer(in, out);
}

void LineupPositionView::SetIdle() {
  _currentDragDropComponent = nullptr;
  _hitDragDropComponent = nullptr;
  _state = State::Idle;
}

void LineupPositionView::OnViewClick() {
  if (_state == State::Idle) return;
  if (_currentDragDropComponent) _currentDragDropComponent->UnHighlight();
  // Without a current card, OnDrag and OnEndDrag return at once for the rest of the gesture.
  _currentDragDropComponent = nullptr;
}

void LineupPositionView::OnPointerDown(Engine::PointerEventData&, Card& card) {
  // Kept so that OnPointerUp can end it early.
  _tapTween = Orvex::UI::QVTweenExtensions::DOScale(card.rectTransform(), _hitScaleValue, _hitScaleDuration);
  if (auto* object = card.GetGameObject()) _tapTween.SetLink(*object);
  _hasMovedSinceInitialTouch = false;
}

void LineupPositionView::OnPointerUp(Engine::PointerEventData&, Card& card) {
  // Completed first, so the running tween cannot overwrite the scale of 1 set next.
  if (_tapTween && _tapTween.IsActive()) _tapTween.Complete();
  card.rectTransform().SetLocalScale({1, 1, 1});
  _hasMovedSinceInitialTouch = false;
}

void LineupPositionView::OnBeginDrag(Engine::PointerEventData&, Card& card) {
  _currentDragDropComponent = &card;
  _state = State::Dragging;
  // Lifted before HighLight, whose sibling index applies within the current parent and so has to
  // act in the drag layer.
  if (_dragContainer) card.ChangeParent(*_dragContainer);
  card.HighLight();
}

namespace {
// What GetComponentInParent finds, without a dynamic cast per component and a counted pointer per
// hit: a drag looks for the card under the pointer on every move.
PlayerCardDragDropComponent* CardAtOrAbove(const Engine::GameObject* object) {
  for (const Engine::GameObject* o = object; o; o = o->Parent()) {
    // An inactive object is passed over but the climb goes on, since a parent higher up can still
    // be active.
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components())
      if (auto* card = Engine::ComponentCast<PlayerCardDragDropComponent>(c.get()); card && !c->IsDestroyed()) return card;
  }
  return nullptr;
}
}  // namespace

// Remembers null answers too, so hovering over something that is no card climbs the hierarchy once
// and not on every move.
LineupPositionView::Card* LineupPositionView::CachedCardAtOrAbove(const Engine::GameObject* object) {
  // The hierarchy version covers every change the answer depends on: parents, activation and
  // components added, enabled or destroyed.
  if (const std::uint64_t hierarchy = Engine::GameObject::HierarchyVersion(); hierarchy != _hitCardsHierarchy) {
    _hitCards.clear();
    _hitCardsHierarchy = hierarchy;
  }
  for (const HitCard& known : _hitCards)
    if (known.object == object) return known.card;
  constexpr std::size_t kKept = 32;
  // At 32 entries the list starts over, which keeps the linear search above short; the cost is
  // looking up the objects still in use once more.
  if (_hitCards.size() == kKept) _hitCards.clear();
  Card* card = CardAtOrAbove(object);
  _hitCards.push_back({object, card});
  return card;
}

LineupPositionView::Card* LineupPositionView::FindTarget(const Engine::PointerEventData& eventData) {
  _raycastBuffer.clear();
  // `raycast` takes the place of the event system when it is set. With neither, the buffer stays
  // empty and there is no target.
  if (raycast) raycast(eventData, _raycastBuffer);
  else if (auto* system = Engine::EventSystem::current()) system->RaycastAll(eventData, _raycastBuffer);
  for (const auto& hit : _raycastBuffer) {
    if (!hit.gameObject) continue;
    Card* found = CachedCardAtOrAbove(hit.gameObject.get());
    // The dragged card follows the pointer and can be hit itself, so it is skipped and the next
    // hit examined.
    if (found && found != _currentDragDropComponent) return found;
  }
  return nullptr;
}

void LineupPositionView::OnDrag(Engine::PointerEventData& eventData, Card&) {
  if (_state != State::Dragging || !_currentDragDropComponent) return;
  _hasMovedSinceInitialTouch = true;
  if (const auto* scaler = _canvasScaler.get()) {
    // Read on every move, so a changed resolution takes effect in the middle of a drag.
    screenSize = {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    referenceResolution = scaler->referenceResolution;
    matchWidthOrHeight = scaler->matchWidthOrHeight;
  }
  const float scale = LineupPositionRules::CanvasScale(screenSize, referenceResolution, matchWidthOrHeight);
  auto& rect = _currentDragDropComponent->rectTransform();
  // The pointer's delta is in screen pixels, the card's position in canvas units: at scale 1.5 a
  // delta of 30 moves the card by 20.
  rect.SetAnchoredPosition(rect.anchoredPosition() + eventData.delta / scale);
  Card* target = FindTarget(eventData);
  // The old target shrinks back before the new one grows. While the target stays the same neither
  // block runs, so no tween is started per move.
  if (_hitDragDropComponent && _hitDragDropComponent != target) {
    Orvex::UI::QVTweenExtensions::DOScale(_hitDragDropComponent->rectTransform(), _resetScaleValue, _resetScaleDuration);
    _hitDragDropComponent = nullptr;
  }
  if (!_hitDragDropComponent && target) {
    _hitDragDropComponent = target;
    Orvex::UI::QVTweenExtensions::DOScale(target->rectTransform(), _hitScaleValue, _hitScaleDuration);
  }
}

void LineupPositionView::OnEndDrag(Engine::PointerEventData&, Card&) {
  if (_state != State::Dragging || !_currentDragDropComponent) return;
  Card* dragged = _currentDragDropComponent;
  // The target is the one the last OnDrag found; the release makes no raycast of its own.
  Card* target = _hitDragDropComponent;
  if (!target) {
    dragged->ResetToOriginalState(true);
  } else {
    SwitchCards(*dragged, *target);
  }
  _currentDragDropComponent = nullptr;
  _hitDragDropComponent = nullptr;
  _state = State::Idle;
}

// The cards trade players, not places: each view is bound to the other's model and then glides to
// its own home. Locations and lists follow only when both resets have finished. A refused switch
// sends the dragged card home unchanged.
void LineupPositionView::SwitchCards(Card& dragged, Card& target) {
  auto* draggedView = dragged.target().get();
  auto* targetView = target.target().get();
  UserPlayerViewModelPtr first = draggedView ? draggedView->model : nullptr;
  UserPlayerViewModelPtr second = targetView ? targetView->model : nullptr;
  const auto* roster = rosterCollectionView();
  // This also refuses a null model on either side, so the completion below can dereference both.
  if (!LineupPositionRules::IsSwitchAllowed(first, second, roster ? roster->GetDataSource() : std::vector<UserPlayerViewModelPtr>{})) {
    dragged.ResetToOriginalState(true);
    return;
  }
  // ResetToOriginalState returns to the point that ChangeParent records, so the target is lifted
  // as well. One already in the drag layer is left alone: a second lift would overwrite its saved
  // anchors with the centred ones.
  if (_dragContainer && target.GetGameObject() && target.GetGameObject()->Parent() != _dragContainer->GetGameObject())
    target.ChangeParent(*_dragContainer);
  if (draggedView) draggedView->Bind(second);
  if (targetView) targetView->Bind(first);
  auto sequence = Engine::Tweening::Sequence();
  sequence.Insert(0, dragged.ResetToOriginalState(true));
  sequence.Insert(0, target.ResetToOriginalState(true));
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  sequence.OnComplete([this, first, second] {
    // The locations go first, because Substitute and the choice of cell both read them. For two
    // roster players this exchange changes nothing.
    std::swap(first->location, second->location);
    Substitute(first, second);
  });
}

// ---- screen ---------------------------------------------------------------------------------------

LineupPositionScreen::LineupPositionScreen(std::shared_ptr<ILineupPositionPresenter> presenter,
                                           std::shared_ptr<Orvex::Core::Dictionary> context, std::shared_ptr<LineupPositionView> view)
    : _presenter(std::move(presenter)), _context(std::move(context)), _view(std::move(view)) {}

// Covers a screen that is dropped without a call to OnDestroy; `_destroyed` keeps the completion
// from being called twice.
LineupPositionScreen::~LineupPositionScreen() { OnDestroy(); }

Engine::Task<void> LineupPositionScreen::ViewDidLoad() {
  auto player = Orvex::Core::ValueOr<UserPlayerViewModelPtr>(_context, "player", nullptr);
  // The position to load comes from the card's content, so without it there is nothing to ask the
  // presenter for.
  if (!player || !player->content) {
    _failed = true;
    if (_view) _view->DidFailToLoadData();
    co_return;
  }
  // Set before the load is awaited, so the card and its texts do not wait for the lists.
  if (_view) _view->SetPlayer(player);
  if (!_presenter) co_return;
  auto load = _presenter->LoadDataAsync(player->content->position);
  co_await load;
}

void LineupPositionScreen::OnDestroy() {
  if (_destroyed) return;
  _destroyed = true;
  // A screen without its roster list has nothing loaded to hand back.
  if (!_view || !_view->rosterLoaded() || !_view->rosterCollectionView()) return;
  // The completion receives the roster in its current order, with the finished switches in it. An
  // absent or empty completion is passed over.
  auto completion = Orvex::Core::ValueOr<std::shared_ptr<LineupCompletion>>(_context, "completion", nullptr);
  if (completion && *completion) (*completion)(_view->rosterCollectionView()->GetDataSource());
}

}  // namespace VNT::Playbook
