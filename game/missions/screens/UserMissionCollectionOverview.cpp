/*
 * Turns the player's missions and a configured collection order into mission cards, adds community
 * mission tiles to the same grid, and sends taps on as routing requests. The free functions at the
 * top decide grouping, order, card look and card size from their arguments, with no state of their
 * own. The presenter feeds them loaded or tracked missions and hands the finished entries to the
 * view, which rebuilds its cards from scratch each time. A tap travels back from the card's
 * callback through the view's event and the controller to the presenter, which publishes the
 * message. Mission and community loads report to the view separately, so neither result waits for
 * the other to be shown.
 */
#include "game/missions/screens/UserMissionCollectionOverview.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/SharedInterfaceCloneRemap.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/Canvas.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/missions/screens/IUserMissionPathView.h"
#include "game/missions/screens/MissionBindings.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/missions/screens/MissionOverviewView.h"

namespace VNT::Missions {

namespace {

// 0 stands for "no collection" as well as for a collection whose id is 0, so callers that must
// tell the two apart ask HasCollection as well.
std::int64_t CollectionIdOf(const UserMissionViewModelPtr& mission) {
  return mission && mission->content && mission->content->collection ? mission->content->collection->id : 0;
}

bool HasCollection(const UserMissionViewModelPtr& mission) { return mission && mission->content && mission->content->collection; }

void SetObjectActive(Engine::Component* component, bool active) {
  if (component && component->GetGameObject()) component->GetGameObject()->SetActive(active);
}

}  // namespace

// ---- Data -----------------------------------------------------------------------------------------

MissionCollectionOverviewEntries BuildMissionCollectionEntries(const std::vector<UserMissionViewModelPtr>& missions,
                                                               const std::vector<std::int64_t>& order,
                                                               const IMissionCollectionViewModelCollection& collections) {
  // Maps a collection id to its place among the listed ids that have at least one mission; ids
  // without missions take up no place. With order {7, 3, 7, 9} and missions in 3 and 9 only, the
  // result is 3 -> 0 and 9 -> 1.
  std::unordered_map<std::int64_t, std::int64_t> position;
  for (std::int64_t id : order) {
    // The first occurrence of a repeated id decides its place.
    if (position.contains(id)) continue;
    const bool present = std::any_of(missions.begin(), missions.end(), [id](const UserMissionViewModelPtr& m) {
      return HasCollection(m) && CollectionIdOf(m) == id;
    });
    // The size is read before the insertion, so the places run 0, 1, 2 without gaps.
    if (present) position.emplace(id, static_cast<std::int64_t>(position.size()));
  }
  // Unlisted collections get -1, below each real place, which puts them last in the descending
  // sort and still keeps their missions.
  auto rank = [&position](const UserMissionViewModelPtr& mission) {
    const auto found = position.find(CollectionIdOf(mission));
    return found == position.end() ? std::int64_t{-1} : found->second;
  };
  // Missions without content or collection are dropped here, so the loop below can read
  // mission->content->collection without a check.
  std::vector<UserMissionViewModelPtr> sorted;
  for (const auto& mission : missions)
    if (HasCollection(mission)) sorted.push_back(mission);
  // Descending places mean that the id listed last comes first: with 3 -> 0, 9 -> 1 and an
  // unlisted 5, the order is 9, 3, 5. The sort has to be stable: several unlisted collections
  // share -1, and missions of one collection share a place, so both keep their incoming order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&rank](const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) { return rank(a) > rank(b); });

  MissionCollectionOverviewEntries entries;
  // Holds indexes into entries rather than pointers or references, because emplace_back may
  // reallocate the vector.
  std::unordered_map<std::int64_t, std::size_t> slot;
  for (const auto& mission : sorted) {
    const std::int64_t id = CollectionIdOf(mission);
    auto found = slot.find(id);
    if (found == slot.end()) {
      auto collection = collections.GetByIdentifier(id);
      // A collection the view-model collection does not answer for keeps the mission's own.
      if (!collection) collection = mission->content->collection;
      // entries.size() is the index the new entry is about to get, so this must run before the
      // emplace_back that follows.
      found = slot.emplace(id, entries.size()).first;
      entries.emplace_back(std::move(collection), std::vector<UserMissionViewModelPtr>{});
    }
    entries[found->second].second.push_back(mission);
  }
  return entries;
}

// Drops a collection only if each of its missions is claimed and has no end time. Two claimed
// missions with end times 0 and 5000 keep their collection, because the second is timed. A null
// mission also keeps it, while an entry with an empty mission list would be dropped, as all_of is
// true for an empty range.
void RemoveCompletedMissionCollections(MissionCollectionOverviewEntries& entries) {
  std::erase_if(entries, [](const auto& entry) {
    return std::all_of(entry.second.begin(), entry.second.end(),
                       [](const UserMissionViewModelPtr& m) { return m && m->claimedTimestamp >= 1 && m->endTimestamp == 0; });
  });
}

// Works on its own copy of the list, so the caller's order is untouched. As (end, start), the
// missions (200, 10), (100, 50), (200, 5) come out as (100, 50), (200, 5), (200, 10); full ties
// keep their incoming order.
std::vector<Community::CommunityMission> OrderCommunityMissions(std::vector<Community::CommunityMission> missions) {
  std::stable_sort(missions.begin(), missions.end(), [](const Community::CommunityMission& a, const Community::CommunityMission& b) {
    if (a.endTimeStamp != b.endTimeStamp) return a.endTimeStamp < b.endTimeStamp;
    return a.startTimeStamp < b.startTimeStamp;
  });
  return missions;
}

// Tries the tests from most to least urgent and scans the whole list for each one, so a claimable
// mission at the end beats an unclaimed one at the front.
UserMissionViewModelPtr ChooseCollectionCardMission(const std::vector<UserMissionViewModelPtr>& missions) {
  auto first = [&missions](auto&& test) -> UserMissionViewModelPtr {
    for (const auto& mission : missions)
      if (mission && test(*mission)) return mission;
    return nullptr;
  };
  if (auto mission = first([](const UserMissionViewModel& m) { return m.isClaimable(); })) return mission;
  if (auto mission = first([](const UserMissionViewModel& m) { return !m.isClaimed() && m.content && m.content->isGroup; })) return mission;
  if (auto mission = first([](const UserMissionViewModel& m) { return !m.isClaimed(); })) return mission;
  // Reached when no mission in the list is unclaimed or claimable. The front element is returned
  // as it is, so the result can be null for an empty list or a null first element.
  return missions.empty() ? nullptr : missions.front();
}

// The strict comparison lets the earlier mission win a tie. An end time of 0 loses to a positive
// one, so a timed mission is preferred over an untimed one; if all are 0, the first non-null
// mission is returned. Null means that the list held no mission.
UserMissionViewModelPtr LatestEndingMission(const std::vector<UserMissionViewModelPtr>& missions) {
  UserMissionViewModelPtr latest;
  for (const auto& mission : missions)
    if (mission && (!latest || mission->endTimestamp > latest->endTimestamp)) latest = mission;
  return latest;
}

// Claimed is tested first, so each mission lands in exactly one of the three counters. Five
// missions with 2 claimed, 1 claimable and 2 open give Claimable with count 1; once that one is
// claimed, the result is Available with count 2. For AllCompleted the count stays 0.
MissionCollectionCardState DecideMissionCollectionCardState(const std::vector<UserMissionViewModelPtr>& missions) {
  using Kind = MissionCollectionCardState::Kind;
  std::int64_t claimed = 0, claimable = 0, open = 0;
  for (const auto& mission : missions) {
    if (!mission) continue;
    if (mission->isClaimed()) ++claimed;
    else if (mission->isClaimable()) ++claimable;
    else ++open;
  }
  MissionCollectionCardState state;
  // An empty list satisfies this as 0 == 0 and is reported as AllCompleted.
  if (claimed == static_cast<std::int64_t>(missions.size())) {
    state.kind = Kind::AllCompleted;
  } else if (claimable >= 1) {
    state.kind = Kind::Claimable;
    state.count = claimable;
  } else {
    state.kind = Kind::Available;
    state.count = open;
  }
  return state;
}

// Takes the paddings and the gaps between rows off the height and shares the rest among the rows.
// Spacing 10, 2 rows, paddings 5 and 5, height 420 and aspect 0.75 give (420 - 20) / 2 = 200 high
// and 150 wide. Rows below 1 count as 1, which keeps the divisor from being zero, and negative
// spacing counts as no gap.
Engine::Vector2 MissionCollectionCardSize(float spacing, std::int32_t rows, float top, float bottom, float height, float aspectRatio) {
  const float n = static_cast<float>(std::max(rows, 1));
  const float cardHeight = (height - (std::max(0.0f, spacing * (n - 1)) + top + bottom)) / n;
  return {aspectRatio * cardHeight, cardHeight};
}

// ---- Presenter ------------------------------------------------------------------------------------

UserMissionCollectionOverviewPresenter::UserMissionCollectionOverviewPresenter(
    std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
    std::shared_ptr<Orvex::Core::ITimestampTicker>, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
    std::shared_ptr<IUserMissionViewModelMapper> mapper, std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection,
    std::shared_ptr<Community::ICommunityMissionGetAllAction> communityMissionGetAllAction,
    std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection)
    : MissionTimestampTickPresenter(std::move(userMissions), std::move(messageBus), std::move(serverDateTime), std::move(mapper),
                                    std::move(missionCollectionViewModelCollection)),
      _communityMissionGetAllAction(std::move(communityMissionGetAllAction)),
      _remoteConfigCollection(std::move(remoteConfigCollection)) {}

// Both tasks are created before the first await; awaiting the mission load where it is created
// would put off the community load until it had finished.
Engine::Task<void> UserMissionCollectionOverviewPresenter::LoadDataAsync() {
  Engine::Task<void> missions = LoadMissionsAsync();
  Engine::Task<void> community = LoadCommunityMissionAsync();
  co_await missions;
  co_await community;
}

// Shared by the first load and by Refresh, so both show the same collections in the same order.
// Parsing the order can throw, and each caller deals with that in its own way: the load through
// its failure callback, Refresh with a catch.
MissionCollectionOverviewEntries UserMissionCollectionOverviewPresenter::Entries(const std::vector<UserMissionViewModelPtr>& missions) {
  const std::string order = _remoteConfigCollection ? _remoteConfigCollection->GetValue<std::string>("Missions.Order") : std::string();
  auto entries = BuildMissionCollectionEntries(missions, ParseMissionsOrder(order), *_missionCollectionViewModelCollection);
  RemoveCompletedMissionCollections(entries);
  return entries;
}

Engine::Task<void> UserMissionCollectionOverviewPresenter::LoadMissionsAsync() {
  using List = std::vector<UserMissionViewModelPtr>;
  auto load = LoadAllMissionsAsync(std::vector{VNTMissionCollectionType::Default, VNTMissionCollectionType::Path});
  // A completion that throws (an unreadable order) reaches the failure callback.
  auto done = ExecuteAsync<List>(
      load,
      [this](const List& missions) {
        // The view is fetched when the load completes, not when it starts, because the screen may
        // have gone in the meantime.
        auto view = _view();
        if (!view) return;
        if (IsDataEmpty(missions)) {
          view->DidLoadNoData();
          return;
        }
        // Built before the view is told anything, so a throw leaves only the failure report. If
        // missions exist but each collection is completed, the view receives an empty list here,
        // not DidLoadNoData.
        const auto entries = Entries(missions);
        view->DidLoadMissionCollections(entries);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await done;
}

Engine::Task<void> UserMissionCollectionOverviewPresenter::LoadCommunityMissionAsync() {
  using List = Community::CommunityMissions;
  // A missing action becomes a failed task, so it takes the same failure callback as a load that
  // went wrong.
  Engine::Task<List> load = _communityMissionGetAllAction
                                ? _communityMissionGetAllAction->ProcessAsync()
                                : Engine::Task<List>::FromException(Engine::InvalidOperationException("no community missions action"));
  auto done = ExecuteAsync<List>(
      load,
      [this](const List& missions) {
        if (missions.empty()) return;
        if (auto view = _view()) view->DidLoadCommunityMissions(OrderCommunityMissions(missions));
      },
      [this](std::exception_ptr) {
        // This is the same failure call the mission load uses, so the view cannot tell which of
        // the two loads failed.
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await done;
}

// Rebuilds the full card list whichever hook fired, with no attempt to update single cards. Unlike
// the load it does not use DidLoadNoData: without tracked missions the view gets an empty list and
// removes its cards.
void UserMissionCollectionOverviewPresenter::Refresh() {
  auto view = _view();
  if (!view) return;
  // A refresh runs inside a bus delivery or a tick: an unreadable order is logged and the cards stay.
  MissionCollectionOverviewEntries entries;
  try {
    entries = Entries(_trackedMissions);
  } catch (...) {
    LogException(std::current_exception());
    return;
  }
  // Kept outside the try block, so an exception from the view is not taken for an unreadable
  // order.
  view->DidLoadMissionCollections(entries);
}

// A null collection counts as not being a path and leads to the mission overview.
void UserMissionCollectionOverviewPresenter::DidTapCollection(MissionCollectionViewModelPtr collection, UserMissionViewModelPtr mission) {
  const bool isPath = collection && collection->collectionGroupId == static_cast<std::int32_t>(VNTMissionCollectionType::Path);
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // A null is stored as an empty value, so both keys are present in the dictionary whatever was
  // tapped.
  parameters->Set("MissionCollectionViewModel", collection ? Orvex::Core::Value(collection) : Orvex::Core::Value());
  parameters->Set("mission", mission ? Orvex::Core::Value(mission) : Orvex::Core::Value());
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder captures only values and the shared dictionary, not the presenter, so it can run
  // after this method returns and does not depend on the presenter still existing.
  message.builder = [isPath, parameters](Orvex::Presentation::IRouter& router) {
    if (isPath)
      router.Route<IUserMissionPathView>(parameters);
    else
      router.Route<IMissionOverviewView>(parameters);
  };
  _messageBus->Publish(message);
}

// ---- Card -----------------------------------------------------------------------------------------

void UserMissionCollectionOverviewCell::Awake() {
  UIView::Awake();
  // The flag keeps the card to one subscription and tells OnDestroy whether there is a token to
  // remove.
  if (auto* tap = button.get(); tap && !_subscribed) {
    // The button's event stores this handler. A strong pointer in it would keep the card alive for
    // as long as the handler stays registered.
    std::weak_ptr<UserMissionCollectionOverviewCell> weak = SharedAs<UserMissionCollectionOverviewCell>();
    _tapToken = tap->onClick.Add([weak] {
      // Locking alone is not enough: a destroyed card can still be held by a shared pointer
      // somewhere, so its destroyed state is checked too.
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleTap();
    });
    _subscribed = true;
  }
}

void UserMissionCollectionOverviewCell::OnDestroy() {
  if (auto* tap = button.get(); tap && _subscribed) tap->onClick.Remove(_tapToken);
  _subscribed = false;
  UIView::OnDestroy();
}

// Does nothing until Bind has supplied the callback. The collection comes from the bindable view's
// current model if that view is set, otherwise from the copy kept by Bind.
void UserMissionCollectionOverviewCell::HandleTap() {
  if (!_onCollectionSelected) return;
  auto* collectionView = _missionCollectionBindableView.get();
  _onCollectionSelected(collectionView ? collectionView->model : _collection, _trackedMission);
}

// The members are copied by hand, so a field added to the class must be added here too; otherwise
// each card made from the template starts with that field's default.
UserMissionCollectionOverviewCell::UserMissionCollectionOverviewCell(const UserMissionCollectionOverviewCell& other)
    : Orvex::UI::UIView(other),
      identifier(other.identifier),
      _backgroundImageView(other._backgroundImageView),
      _taskIndicator(other._taskIndicator),
      _statusTextView(other._statusTextView),
      _completedCanvasGroup(other._completedCanvasGroup),
      _backgroudShiny(other._backgroudShiny),
      _styleBootstrap(other._styleBootstrap),
      _entityReferencesBindable(other._entityReferencesBindable),
      button(other.button),
      _missionCollectionBindableView(other._missionCollectionBindableView),
      _userMissionBindableView(other._userMissionBindableView),
      _userMissionTimerBindableView(other._userMissionTimerBindableView),
      _availableMissionsLocalizedString(other._availableMissionsLocalizedString),
      _completedAllMissionsLocalizedString(other._completedAllMissionsLocalizedString),
      _claimableMissionsLocalizedString(other._claimableMissionsLocalizedString),
      _appearAnimationController(other._appearAnimationController),
      _onCollectionSelected(other._onCollectionSelected),
      _trackedMission(other._trackedMission),
      _collection(other._collection),
      _state(other._state),
      _styleState(other._styleState),
      _isShining(other._isShining),
      _subscribed(other._subscribed),
      _tapToken(other._tapToken) {
  // The shared pointer copied above still refers to the template's controller. Without this step,
  // card and template would share one controller.
  Engine::RepointSharedInterfaceOnCopy(_appearAnimationController);
}

// Can be called with a null collection or an empty mission list; the parts then receive null or an
// id of 0. The tracked mission has to be chosen before the mission view and the rewards are bound,
// since both read it, as does a later tap.
void UserMissionCollectionOverviewCell::Bind(const MissionCollectionViewModelPtr& collection, const std::vector<UserMissionViewModelPtr>& missions,
                                             Selected onCollectionSelected) {
  _onCollectionSelected = std::move(onCollectionSelected);
  _collection = collection;
  identifier.identifier = collection ? collection->id : 0;
  if (auto* view = _missionCollectionBindableView.get()) view->Bind(collection);
  _trackedMission = ChooseCollectionCardMission(missions);
  if (auto* view = _userMissionBindableView.get()) view->Bind(_trackedMission);
  // The timer may follow another mission than the one shown: with a claimable mission ending at
  // 100 and an open one ending at 300, the card shows the first and counts towards 300.
  if (auto* view = _userMissionTimerBindableView.get()) view->Bind(LatestEndingMission(missions));
  SetState(collection, missions);
  if (auto* rewards = _entityReferencesBindable.get())
    rewards->Bind(_trackedMission && _trackedMission->content ? _trackedMission->content->entities : nullptr);
  if (_appearAnimationController) {
    Engine::Sequence sequence = _appearAnimationController->GenerateSequence();
    // The view destroys its cards on each reload, possibly while this sequence is still playing,
    // so the sequence is linked to the card's object.
    if (auto* object = GetGameObject()) sequence.SetLink(*object);
    sequence.Play();
  }
}

// Decides the state once and derives the whole look from it. Each part is set in both directions,
// on and off, so binding a card again leaves nothing over from its earlier state.
void UserMissionCollectionOverviewCell::SetState(const MissionCollectionViewModelPtr& collection,
                                                 const std::vector<UserMissionViewModelPtr>& missions) {
  using Kind = MissionCollectionCardState::Kind;
  // Stays null if the collection has no definition or no such metadata; the image's sprite is then
  // cleared.
  std::shared_ptr<MissionCollectionBackgroundMetadata> background;
  if (collection && collection->definition) collection->definition->metadata.TryGetMetaData(background);
  _state = DecideMissionCollectionCardState(missions);
  const bool claim = _state.kind == Kind::Claimable;
  if (auto* image = _backgroundImageView.get())
    image->SetSprite(background ? (claim ? background->claimSprite : background->defaultSprite) : nullptr);
  if (auto* text = _statusTextView.get()) {
    const Engine::FormatArg count = _state.count;
    switch (_state.kind) {
      case Kind::AllCompleted: text->SetText(_completedAllMissionsLocalizedString.GetLocalizedString()); break;
      case Kind::Claimable: text->SetText(_claimableMissionsLocalizedString.GetLocalizedString({count})); break;
      case Kind::Available: text->SetText(_availableMissionsLocalizedString.GetLocalizedString({count})); break;
    }
  }
  SetObjectActive(_taskIndicator.get(), claim);
  if (auto* group = _completedCanvasGroup.get()) group->SetAlpha(_state.kind == Kind::AllCompleted ? 1.0f : 0.0f);
  // Shine and style state are recorded even if the matching component is not set, so the accessors
  // report the decided look.
  _isShining = claim;
  SetObjectActive(_backgroudShiny.get(), claim);
  _styleState = claim ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default;
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(_styleState);
}

// ---- View -----------------------------------------------------------------------------------------

void UserMissionCollectionOverviewView::Awake() {
  BaseViewControllerView::Awake();
  std::weak_ptr<UserMissionCollectionOverviewView> weak = SharedAs<UserMissionCollectionOverviewView>();
  // This event belongs to the canvas system, not to the view, so the handler holds the view weakly
  // and OnDestroy removes it if no render has happened by then.
  _renderToken = Engine::Canvas::willRenderCanvases().Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->OnWillRenderCanvases();
  });
  _waitingForRender = true;
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabledWithDelay(0.2f);
  // The scroll view starts disabled; DidLoadMissionCollections enables it, even for an empty list.
  if (auto* group = _scrollViewCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void UserMissionCollectionOverviewView::OnDestroy() {
  if (_waitingForRender) Engine::Canvas::willRenderCanvases().Remove(_renderToken);
  _waitingForRender = false;
  BaseViewControllerView::OnDestroy();
}

// Runs once: it unsubscribes before anything else, so a missing grid is not tried again and later
// height changes do not alter the cell size. The grid's constraint count is used as its number of
// rows.
void UserMissionCollectionOverviewView::OnWillRenderCanvases() {
  if (_waitingForRender) Engine::Canvas::willRenderCanvases().Remove(_renderToken);
  _waitingForRender = false;
  auto* grid = _gridLayoutGroup.get();
  if (!grid) return;
  const float height = grid->rectTransform() ? grid->rectTransform()->rect().height : 0.0f;
  grid->SetCellSize(MissionCollectionCardSize(grid->spacing().y, grid->constraintCount(), static_cast<float>(grid->padding().top),
                                              static_cast<float>(grid->padding().bottom), height, _cellAspectRatio));
}

// Replaces all cards, with no reuse of old ones. The loading state ends first, before the check
// for template and grid, so the indicator goes away even if no card can be made.
void UserMissionCollectionOverviewView::DidLoadMissionCollections(const MissionCollectionOverviewEntries& viewModels) {
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled();
  if (auto* group = _scrollViewCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
  for (auto cell = _cells.rbegin(); cell != _cells.rend(); ++cell)
    if (*cell && (*cell)->GetGameObject()) Engine::Destroy((*cell)->GetGameObject());
  // Cleared before the early return below, so the list does not keep cards whose objects were just
  // destroyed.
  _cells.clear();
  auto* cellTemplate = _cellTemplate.get();
  auto* grid = _gridLayoutGroup.get();
  if (!cellTemplate || !cellTemplate->GetGameObject() || !grid) return;
  std::weak_ptr<UserMissionCollectionOverviewView> weak = SharedAs<UserMissionCollectionOverviewView>();
  // Each card stores a copy of this callback, and the view owns the cards; a strong pointer here
  // would form a cycle.
  auto selected = [weak](MissionCollectionViewModelPtr collection, UserMissionViewModelPtr mission) {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onCollectionSelected.Raise(collection, mission);
  };
  std::vector<std::shared_ptr<UserMissionCollectionOverviewCell>> made;
  // Cards are created last to first and each is moved to the front. Entries A, B, C are created as
  // C, B, A and end up as A, B, C. Moving them to the front also keeps them ahead of the community
  // tiles in the same grid, which survive a card reload; adding them at the end would put
  // refreshed cards behind the tiles.
  for (auto entry = viewModels.rbegin(); entry != viewModels.rend(); ++entry) {
    auto object = Engine::Instantiate(*cellTemplate->GetGameObject(), grid->GetGameObject());
    object->SetActive(true);
    object->SetAsFirstSibling();
    auto cell = object->GetComponent<UserMissionCollectionOverviewCell>();
    if (!cell) continue;
    cell->Bind(entry->first, entry->second, selected);
    made.push_back(cell);
  }
  // Listed in card order.
  _cells.assign(made.rbegin(), made.rend());
}

// Replaces the tiles only and leaves the cards alone. Tiles are added in the order given and are
// not moved to the front, so they follow the cards whichever load finishes first.
void UserMissionCollectionOverviewView::DidLoadCommunityMissions(const std::vector<Community::CommunityMission>& communityMissions) {
  for (auto tile = _communityMissionTileViewControllers.rbegin(); tile != _communityMissionTileViewControllers.rend(); ++tile)
    if (*tile && (*tile)->GetGameObject()) Engine::Destroy((*tile)->GetGameObject());
  _communityMissionTileViewControllers.clear();
  auto* tileTemplate = _communityMissionTileViewController.get();
  auto* grid = _gridLayoutGroup.get();
  if (!tileTemplate || !tileTemplate->GetGameObject() || !grid) return;
  for (const auto& mission : communityMissions) {
    auto object = Engine::Instantiate(*tileTemplate->GetGameObject(), grid->GetGameObject());
    object->SetActive(true);
    auto tile = object->GetComponent<Community::CommunityMissionTileViewController>();
    if (!tile) continue;
    _communityMissionTileViewControllers.push_back(tile);
    // Raised before the context is set: the controller answers this event by giving the tile its
    // navigation controller, so the tile has it when SetContext runs.
    onCommunityTileAdded.Raise(tile);
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // Only the id is handed over, not the mission itself. The cast fixes the stored type as a
    // 64-bit integer.
    context->Set("id", Orvex::Core::Value(static_cast<std::int64_t>(mission.id)));
    tile->SetContext(context);
  }
}

// ---- Controller -----------------------------------------------------------------------------------

void UserMissionCollectionOverviewViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // The task is not awaited, so the screen appears while the data loads; results and load failures
  // reach the view through the presenter's callbacks.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// Connects the view's two events to the presenter and to navigation. The handlers hold the
// controller weakly, because the view stores them and the controller refers to the view.
void UserMissionCollectionOverviewViewController::AddListeners() {
  Base::AddListeners();
  auto* screenView = view.get();
  if (!screenView) return;
  std::weak_ptr<UserMissionCollectionOverviewViewController> weak = SharedAs<UserMissionCollectionOverviewViewController>();
  _selectedToken = screenView->onCollectionSelected.Add([weak](MissionCollectionViewModelPtr collection, UserMissionViewModelPtr mission) {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->DidTapCollection(collection, mission);
  });
  _tileToken = screenView->onCommunityTileAdded.Add([weak](std::shared_ptr<Community::CommunityMissionTileViewController> tile) {
    auto self = weak.lock();
    if (self && tile) tile->SetNavigationController(self->navigationController.lock());
  });
}

// Undoes AddListeners in reverse, with the base class last. The tokens must be those of the latest
// AddListeners call, as each call overwrites them.
void UserMissionCollectionOverviewViewController::RemoveListeners() {
  if (auto* screenView = view.get()) {
    screenView->onCollectionSelected.Remove(_selectedToken);
    screenView->onCommunityTileAdded.Remove(_tileToken);
  }
  Base::RemoveListeners();
}

}  // namespace VNT::Missions
