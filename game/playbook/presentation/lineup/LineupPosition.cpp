#include "game/playbook/presentation/lineup/LineupPosition.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Sequence.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/anim/Tweening.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/Screen.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "game/playbook/presentation/lineup/LineupDepth.h"
#include "game/players/data/PlayerCollection.h"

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
  auto keepAlive = Self();
  const std::int64_t franchiseId = _franchise && _franchise->current() ? _franchise->current()->id : 0;
  auto playersLoad = _userPlayerGetAllAction->ProcessAsync();
  auto lineupLoad = _lineupGetAction->ProcessAsync(franchiseId);
  auto limitsLoad = _startingLimitsGetByActiveFormationsAction->ProcessAsync(franchiseId);
  auto onLoaded = [this, position](const UserPlayerWithContentList& pairs, const LineupPtr& lineup, const StartingLimits& starters) {
    const auto ofPosition = Players::PlayerCollection::GetByPosition(pairs, position);
    std::set<std::int64_t> rosterCards;
    for (const auto& [owned, card] : ofPosition)
      if (owned && owned->location == Location::Roster) rosterCards.insert(owned->baseId);
    // A collection copy of a roster card is no substitute.
    UserPlayerWithContentList shown;
    for (const auto& pair : ofPosition) {
      const auto& owned = std::get<0>(pair);
      if (owned && !(owned->location == Location::Collection && rosterCards.count(owned->baseId))) shown.push_back(pair);
    }
    const auto all = Players::PlayerCollection::ToPositionDictionary(shown);
    auto collection = Players::PlayerCollection::GetByLocation(shown, Location::Collection);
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
    LineupDepth::SortByDepth(roster, lineup.get());
    if (auto view = _view()) view->DidLoadRoster(std::move(roster), starters);
    if (auto view = _view()) view->DidLoadSubstitutes(std::move(substitutes));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(playersLoad, lineupLoad, limitsLoad, onLoaded, onFailed);
}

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
  if (InCollection(dragged) && InCollection(target)) return false;
  if (PersonOf(dragged) == PersonOf(target)) return true;
  const auto inRoster = [&roster](std::int64_t person) {
    return std::any_of(roster.begin(), roster.end(), [person](const auto& p) { return PersonOf(p) == person; });
  };
  if (InCollection(dragged) && inRoster(PersonOf(dragged))) return false;
  if (!InCollection(target)) return true;
  return !inRoster(PersonOf(target));
}

std::int32_t LineupPositionRules::TotalPages(float contentWidth, float viewportWidth) {
  if (!(viewportWidth > 0)) return -1;
  return static_cast<std::int32_t>(std::nearbyint(contentWidth / viewportWidth)) - 1;
}

float LineupPositionRules::CanvasScale(Engine::Vector2 screen, Engine::Vector2 reference, float match) {
  const float m = std::clamp(match, 0.0f, 1.0f);
  const float byWidth = screen.x / reference.x;
  const float byHeight = screen.y / reference.y;
  return byWidth + (byHeight - byWidth) * m;
}

// ---- lists ----------------------------------------------------------------------------------------

void LineupPositionCollectionView::SubstitutePlayers(const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
  if (!a || !b) return;
  const auto byId = [](std::int64_t id) { return [id](const UserPlayerViewModelPtr& p) { return p && p->id == id; }; };
  const auto ia = std::find_if(_players.begin(), _players.end(), byId(a->id));
  const auto ib = std::find_if(_players.begin(), _players.end(), byId(b->id));
  if (ia == _players.end() || ib == _players.end()) return;
  std::iter_swap(ia, ib);
}

void LineupPositionCollectionView::UpdatePlayer(const UserPlayerViewModelPtr& out, const UserPlayerViewModelPtr& in) {
  if (!out) return;
  const auto found = std::find_if(_players.begin(), _players.end(), [&out](const auto& p) { return p && p->id == out->id; });
  if (found != _players.end()) *found = in;
}

bool LineupPositionCollectionView::IsStarter(std::size_t row) const {
  if (row >= _players.size()) return false;
  const auto limit = _amountOfStarters.find(LineupDepth::PositionOf(_players[row]));
  return limit != _amountOfStarters.end() && static_cast<std::int64_t>(row) < limit->second;
}

std::string LineupPositionCollectionView::RankText(std::size_t row, const std::string& rankFormat) const {
  std::string text = Engine::Format(rankFormat, {static_cast<std::int32_t>(row + 1)});
  if (IsStarter(row)) text += " Starter";
  return text;
}

// ---- view -----------------------------------------------------------------------------------------

void LineupPositionView::DidLoadRoster(std::vector<UserPlayerViewModelPtr> roster, StartingLimits starters) {
  rosterCollectionView.SetAmountOfStarters(std::move(starters));
  rosterCollectionView.SetDataSource(std::move(roster));
  _rosterLoaded = true;
}

void LineupPositionView::DidLoadSubstitutes(std::vector<UserPlayerViewModelPtr> substitutes) {
  substitutesCollectionView.SetDataSource(std::move(substitutes));
  if (auto* scroll = _substitutesScrollView.get()) scroll->ScrollToPage(0, false);
  UpdatePagingAtEndOfFrame();
}

void LineupPositionView::Awake() {
  View::Awake();
  std::weak_ptr<LineupPositionView> weak = SharedAs<LineupPositionView>();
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
}

void LineupPositionView::Start() {
  View::Start();
  if (auto scaler = Engine::FindObjectOfType<Engine::CanvasScaler>()) _canvasScaler = scaler.get();
  SetIdle();
}

void LineupPositionView::OnDestroy() {
  if (auto* previous = _previousButton.get(); previous && _previousToken) previous->onClick.Remove(_previousToken);
  if (auto* next = _nextButton.get(); next && _nextToken) next->onClick.Remove(_nextToken);
  if (auto* scroll = _substitutesScrollView.get(); scroll && _pageToken) scroll->OnPageDidChange.Remove(_pageToken);
  _previousToken = _nextToken = _pageToken = 0;
  View::OnDestroy();
}

void LineupPositionView::TurnPage(std::int32_t delta) {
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
  _totalPages = LineupPositionRules::TotalPages(content ? content->rect().width : 0, viewport ? viewport->rect().width : 0);
  const std::int32_t page = std::max(scroll->currentPage(), 0);
  if (auto* previous = _previousButton.get()) previous->SetInteractable(page > 0);
  if (auto* next = _nextButton.get()) next->SetInteractable(_totalPages >= page + 1);
}

void LineupPositionView::Substitute(const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
  if (!a || !b) return;
  if (a->location == Location::Roster && b->location == Location::Roster) {
    rosterCollectionView.SubstitutePlayers(a, b);
    return;
  }
  const auto& in = a->location == Location::Roster ? a : b;
  const auto& out = a->location == Location::Roster ? b : a;
  rosterCollectionView.UpdatePlayer(out, in);
  substitutesCollectionView.UpdatePlayer(in, out);
}

void LineupPositionView::SetIdle() {
  _currentDragDropComponent = nullptr;
  _hitDragDropComponent = nullptr;
  _state = State::Idle;
}

void LineupPositionView::OnViewClick() {
  if (_state == State::Idle) return;
  if (_currentDragDropComponent) _currentDragDropComponent->UnHighlight();
  _currentDragDropComponent = nullptr;
}

void LineupPositionView::OnPointerDown(Engine::PointerEventData&, Card& card) {
  _tapTween = Orvex::UI::QVTweenExtensions::DOScale(card.rectTransform(), _hitScaleValue, _hitScaleDuration);
  if (auto* object = card.GetGameObject()) _tapTween.SetLink(*object);
  _hasMovedSinceInitialTouch = false;
}

void LineupPositionView::OnPointerUp(Engine::PointerEventData&, Card& card) {
  if (_tapTween && _tapTween.IsActive()) _tapTween.Complete();
  card.rectTransform().SetLocalScale({1, 1, 1});
  _hasMovedSinceInitialTouch = false;
}

void LineupPositionView::OnBeginDrag(Engine::PointerEventData&, Card& card) {
  _currentDragDropComponent = &card;
  _state = State::Dragging;
  if (_dragContainer) card.ChangeParent(*_dragContainer);
  card.HighLight();
}

LineupPositionView::Card* LineupPositionView::FindTarget(const Engine::PointerEventData& eventData) {
  _raycastBuffer.clear();
  if (raycast) raycast(eventData, _raycastBuffer);
  else if (auto* system = Engine::EventSystem::current()) system->RaycastAll(eventData, _raycastBuffer);
  for (const auto& hit : _raycastBuffer) {
    if (!hit.gameObject) continue;
    auto found = hit.gameObject->GetComponentInParent<PlayerCardDragDropComponent>();
    if (found && found.get() != _currentDragDropComponent) return found.get();
  }
  return nullptr;
}

void LineupPositionView::OnDrag(Engine::PointerEventData& eventData, Card&) {
  if (_state != State::Dragging || !_currentDragDropComponent) return;
  _hasMovedSinceInitialTouch = true;
  if (const auto* scaler = _canvasScaler.get()) {
    screenSize = {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    referenceResolution = scaler->referenceResolution;
    matchWidthOrHeight = scaler->matchWidthOrHeight;
  }
  const float scale = LineupPositionRules::CanvasScale(screenSize, referenceResolution, matchWidthOrHeight);
  auto& rect = _currentDragDropComponent->rectTransform();
  rect.SetAnchoredPosition(rect.anchoredPosition() + eventData.delta / scale);
  Card* target = FindTarget(eventData);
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

void LineupPositionView::SwitchCards(Card& dragged, Card& target) {
  auto* draggedView = dragged.target().get();
  auto* targetView = target.target().get();
  UserPlayerViewModelPtr first = draggedView ? draggedView->model : nullptr;
  UserPlayerViewModelPtr second = targetView ? targetView->model : nullptr;
  if (!LineupPositionRules::IsSwitchAllowed(first, second, rosterCollectionView.GetDataSource())) {
    dragged.ResetToOriginalState(true);
    return;
  }
  if (_dragContainer && target.GetGameObject() && target.GetGameObject()->Parent() != _dragContainer->GetGameObject())
    target.ChangeParent(*_dragContainer);
  if (draggedView) draggedView->Bind(second);
  if (targetView) targetView->Bind(first);
  auto sequence = Engine::Tweening::Sequence();
  sequence.Insert(0, dragged.ResetToOriginalState(true));
  sequence.Insert(0, target.ResetToOriginalState(true));
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  sequence.OnComplete([this, first, second] {
    std::swap(first->location, second->location);
    Substitute(first, second);
  });
}

// ---- screen ---------------------------------------------------------------------------------------

LineupPositionScreen::LineupPositionScreen(std::shared_ptr<ILineupPositionPresenter> presenter,
                                           std::shared_ptr<Orvex::Core::Dictionary> context, std::shared_ptr<LineupPositionView> view)
    : _presenter(std::move(presenter)), _context(std::move(context)), _view(std::move(view)) {}

LineupPositionScreen::~LineupPositionScreen() { OnDestroy(); }

Engine::Task<void> LineupPositionScreen::ViewDidLoad() {
  auto player = Orvex::Core::ValueOr<UserPlayerViewModelPtr>(_context, "player", nullptr);
  if (!player || !player->content) {
    _failed = true;
    if (_view) _view->DidFailToLoadData();
    co_return;
  }
  if (_view) _view->SetPlayer(player);
  if (!_presenter) co_return;
  auto load = _presenter->LoadDataAsync(player->content->position);
  co_await load;
}

void LineupPositionScreen::OnDestroy() {
  if (_destroyed) return;
  _destroyed = true;
  if (!_view || !_view->rosterLoaded()) return;
  auto completion = Orvex::Core::ValueOr<std::shared_ptr<LineupCompletion>>(_context, "completion", nullptr);
  if (completion && *completion) (*completion)(_view->rosterCollectionView.GetDataSource());
}

}  // namespace VNT::Playbook
