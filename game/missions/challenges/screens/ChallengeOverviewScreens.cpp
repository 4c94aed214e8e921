/*
 * Drives the challenge overview, the group screen and the entry tile. The controllers start the
 * presenters' loading and pass taps on to them, and the views' DidLoad methods put the results on
 * screen. In the overview, DidLoadData fills the sections with pooled rows, LateUpdate then
 * completes the tab bar once per load, and Tick takes out rows as challenges expire. Entry i of
 * `_allSections` has to stay section i of the tab bar, since titles, visibility and priority are
 * set by that index. Callbacks hold weak pointers, so a listener doesn't keep its view or
 * controller alive.
 */
#include "game/missions/challenges/screens/ChallengeOverviewScreens.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Ease.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"

namespace VNT::Missions {

namespace {

// A null challenge or one without a mission counts as inactive, so the section's tick removes it
// like an expired one.
bool IsActiveNow(const UserChallengeViewModelPtr& challenge, std::int64_t now) {
  return challenge && challenge->mission && challenge->mission->IsActiveAndAvailable(now);
}

// Interaction and raycasts follow the alpha, because a group that is merely transparent could
// still take taps.
void ShowGroup(Engine::CanvasGroup* group, bool visible) {
  if (!group) return;
  group->SetAlpha(visible ? 1.0f : 0.0f);
  group->SetInteractableAndBlocksRaycasts(visible, visible);
}

}  // namespace

bool IsOpenChallenge(const UserChallengeViewModelPtr& challenge, std::int64_t now) {
  // The activity test comes first because it also proves that `challenge` is not null.
  return IsActiveNow(challenge, now) && !challenge->IsLocked();
}

std::int32_t ChallengeOverviewInitialTab(const ChallengeGroups& groups, std::int64_t now) {
  // Mended: the tab of that grouping itself (the former p - 1 opened the one before it). Positions
  // count the groupings that get a section (those holding challenges).
  std::int32_t position = 0, count = 0;
  // Keeps the first hit while the loop runs on, since the clamp needs the full count. With an
  // empty daily grouping, a weekly one that is all locked and a career one with an open challenge,
  // the weekly one takes position 0, the career one position 1, and the result is 1 of a count of
  // 2.
  bool found = false;
  for (const auto& [grouping, challenges] : groups) {
    if (challenges.empty()) continue;
    if (!found && std::any_of(challenges.begin(), challenges.end(), [now](const auto& c) { return IsOpenChallenge(c, now); })) {
      position = count;
      found = true;
    }
    ++count;
  }
  // No sections must be handled apart: `std::clamp` is undefined when its upper bound, here -1,
  // lies below the lower one.
  return count == 0 ? 0 : std::clamp(position, 0, count - 1);
}

// ---- Row -------------------------------------------------------------------------------------------

void ChallengeOverviewChallengeView::Awake() {
  UIView::Awake();
  auto* button = _openChallengeButton.get();
  if (!button) return;
  std::weak_ptr<ChallengeOverviewChallengeView> weak = SharedAs<ChallengeOverviewChallengeView>();
  _openToken = button->onClick.Add([weak] {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOpen();
  });
  // Remembers the button that issued the token, so OnDestroy unsubscribes from that one even if
  // the editor reference has changed since.
  _subscribed = button;
}

void ChallengeOverviewChallengeView::OnDestroy() {
  if (auto* button = _subscribed.get()) button->onClick.Remove(_openToken);
  _openToken = 0;
  UIView::OnDestroy();
}

// The click handler reads these two fields at the moment of the tap. One subscription in Awake
// therefore serves every challenge a pooled row shows during its life.
void ChallengeOverviewChallengeView::Configure(UserChallengeViewModelPtr model, Selection onChallengeSelected) {
  _challenge = std::move(model);
  _onChallengeSelected = std::move(onChallengeSelected);
  if (auto* binding = _challengeBindableView.get()) binding->Bind(_challenge);
}

void ChallengeOverviewChallengeView::HandleOpen() {
  // Calling an empty `std::function` would throw, so a row without a selection ignores the tap.
  if (_onChallengeSelected) _onChallengeSelected(_challenge);
}

// ---- Section ---------------------------------------------------------------------------------------

void ChallengeOverviewSection::OnDestroy() {
  // Tests the field instead of calling `pool()`, which would build a pool during teardown.
  if (_objectPool) _objectPool->Clear();
  BaseSectionTabBarView::OnDestroy();
}

ChallengeOverviewSection::RowPool& ChallengeOverviewSection::pool() {
  if (_objectPool) return *_objectPool;
  // The section owns the pool and the pool owns this callback; a strong pointer here would close a
  // cycle and keep the section alive.
  std::weak_ptr<ChallengeOverviewSection> weak = SharedAs<ChallengeOverviewSection>();
  RowPool::Options options;
  options.create = [weak]() -> std::shared_ptr<ChallengeOverviewChallengeView> {
    auto self = weak.lock();
    // The template is looked up whenever a row has to be made. A missing one throws instead of
    // yielding null, because the other pool callbacks and Configure dereference rows without a
    // check.
    auto* row = self ? self->_challengeOverviewChallengeView.get() : nullptr;
    if (!row || !row->GetGameObject() || !self->GetGameObject())
      throw Engine::InvalidOperationException("The challenge overview section has no row template.");
    auto copy = Engine::Instantiate(*row->GetGameObject(), self->GetGameObject());
    auto made = copy->GetComponent<ChallengeOverviewChallengeView>();
    if (!made) throw Engine::InvalidOperationException("The challenge overview's row template carries no row view.");
    return made;
  };
  options.onGet = [](std::shared_ptr<ChallengeOverviewChallengeView>& row) {
    if (auto* object = row->GetGameObject()) object->SetActive(true);
  };
  options.onRelease = [](std::shared_ptr<ChallengeOverviewChallengeView>& row) {
    if (auto* object = row->GetGameObject()) object->SetActive(false);
  };
  options.onDestroy = [](std::shared_ptr<ChallengeOverviewChallengeView>& row) {
    // A row may already have been destroyed, so its object is destroyed only while the row still
    // lives.
    if (!row->IsDestroyed() && row->GetGameObject()) Engine::Destroy(row->GetGameObject());
  };
  options.defaultCapacity = 5;
  options.maxSize = 10000;
  _objectPool = std::make_shared<RowPool>(std::move(options));
  return *_objectPool;
}

void ChallengeOverviewSection::Configure(const Engine::LocalizedString& headerLocalizedString,
                                         std::vector<UserChallengeViewModelPtr> challengeViewModels,
                                         ChallengeOverviewChallengeView::Selection onChallengeSelected,
                                         MissionCollectionViewModelPtr missionCollection) {
  // Old rows go back first, so they can be taken again below and `_views` starts empty, in step
  // with the new data. Calling Configure with an empty list is thus the way to clear a section.
  PrepareForReuse();
  _dataSource = std::move(challengeViewModels);
  _missionCollection = std::move(missionCollection);
  if (auto* header = _headerText.get()) header->SetText(headerLocalizedString.IsEmpty() ? std::string() : headerLocalizedString.GetLocalizedString());
  for (std::size_t i = 0; i < _dataSource.size(); ++i) {
    auto row = pool().Get();
    row->Configure(_dataSource[i], onChallengeSelected);
    // The pool promises no order for the rows it hands out, so the place among the siblings is set
    // each time.
    if (auto* object = row->GetGameObject()) object->SetSiblingIndex(i);
    _views.push_back(std::move(row));
  }
}

// `index` must be below `_views.size()`; it isn't checked here. Only the view leaves: whoever
// calls this is responsible for the matching entry in `_dataSource`.
void ChallengeOverviewSection::Return(std::size_t index) {
  auto row = std::move(_views[index]);
  _views.erase(_views.begin() + static_cast<std::ptrdiff_t>(index));
  if (row) pool().Release(std::move(row));
}

void ChallengeOverviewSection::Tick(std::int64_t timestamp) {
  // Going backwards, an erase shifts only entries already looked at. With A, B, C and B expired, C
  // moves to index 1 and the loop goes on with A at 0. The index is signed because an unsigned one
  // would never fall below 0 and end the loop.
  for (auto i = static_cast<std::ptrdiff_t>(_dataSource.size()) - 1; i >= 0; --i) {
    if (IsActiveNow(_dataSource[static_cast<std::size_t>(i)], timestamp)) continue;
    _dataSource.erase(_dataSource.begin() + i);
    if (static_cast<std::size_t>(i) < _views.size()) Return(static_cast<std::size_t>(i));
  }
}

void ChallengeOverviewSection::PrepareForReuse() {
  while (!_views.empty()) Return(_views.size() - 1);
}

bool ChallengeOverviewSection::HasActiveChallenges(std::int64_t timestamp) const {
  // False for an empty list, which is what hides a section whose last row has expired.
  return std::any_of(_dataSource.begin(), _dataSource.end(), [timestamp](const auto& c) { return IsActiveNow(c, timestamp); });
}

// ---- Overview --------------------------------------------------------------------------------------

void ChallengeOverViewView::Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker) {
  // The method may be called again with another ticker, so the view first leaves the old one;
  // otherwise it would be ticked by both.
  if (_timestampTicker) _timestampTicker->RemoveListener(SharedAs<ChallengeOverViewView>());
  _timestampTicker = std::move(timestampTicker);
  if (_timestampTicker) _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, SharedAs<ChallengeOverViewView>());
}

void ChallengeOverViewView::Awake() {
  BaseViewControllerView::Awake();
  _indicatorDelay = 0.2f;
  _indicatorShown = false;
  ShowGroup(_contentCanvasGroup.get(), false);
}

void ChallengeOverViewView::Update() {
  BaseViewControllerView::Update();
  // A negative delay means the countdown is off. It starts at 0.2, falls by the frame time, and on
  // reaching 0 is set to -1, so the indicator is switched on once. LateUpdate sets the same -1
  // when the first data arrives, so a load quicker than the delay never shows it.
  if (_indicatorDelay < 0.0f) return;
  _indicatorDelay -= Engine::Time::deltaTime();
  if (_indicatorDelay <= 0.0f) {
    _indicatorDelay = -1.0f;
    _indicatorShown = true;
  }
}

void ChallengeOverViewView::OnDestroy() {
  if (_timestampTicker) _timestampTicker->RemoveListener(SharedAs<ChallengeOverViewView>());
  _timestampTicker.reset();
  BaseViewControllerView::OnDestroy();
}

const Engine::LocalizedString& ChallengeOverViewView::TitleFor(ChallengeGroupingIndex grouping) const {
  switch (grouping) {
    case ChallengeGroupingIndex::Daily: return _dailyGroupIndexLocalization;
    case ChallengeGroupingIndex::Weekly: return _weeklyGroupIndexLocalization;
    case ChallengeGroupingIndex::Repeatable: return _repeatableGroupIndexLocalization;
    case ChallengeGroupingIndex::Career: return _careerGroupIndexLocalization;
    case ChallengeGroupingIndex::Tier: return _tierGroupIndexLocalization;
    // Values without a case of their own fall back to the event title, so there is a title for any
    // grouping.
    default: return _eventGroupIndexLocalization;
  }
}

void ChallengeOverViewView::RaiseSelected(UserChallengeViewModelPtr challenge) { onChallengeSelected.Raise(std::move(challenge)); }

void ChallengeOverViewView::DidLoadData(const ChallengeGroups& viewModels, const std::vector<MissionCollectionViewModelPtr>&) {
  // Read once, so the rows, the visibility of the tabs and the choice of the initial tab are all
  // judged at the same instant.
  const std::int64_t now = Orvex::Core::ServerDateTime::CurrentTimestamp();
  auto* bar = _sectionTabBarView.get();
  if (bar) bar->Clear();
  std::weak_ptr<ChallengeOverViewView> weak = SharedAs<ChallengeOverViewView>();
  // Each row gets a copy of this callback, hence the weak pointer: rows live in sections that this
  // view outlasts or not, and a late tap on a destroyed view does nothing.
  ChallengeOverviewChallengeView::Selection select = [weak](UserChallengeViewModelPtr challenge) {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->RaiseSelected(std::move(challenge));
  };
  // Its size is the next section index, so skipped groupings leave no gap: with an empty daily
  // grouping, the weekly one gets section 0 and the career one section 1.
  std::vector<ChallengeGroupingIndex> placed;
  for (const auto& [grouping, challenges] : viewModels) {
    // A grouping left without challenges (every one a group member) has nothing to show.
    if (challenges.empty()) continue;
    const int index = static_cast<int>(placed.size());
    const auto& first = challenges.front();
    // The first challenge alone decides the template, and further down the collection, for the
    // whole grouping.
    const bool repeatable = first && first->mission && first->mission->content && first->mission->content->isRepeatable;
    auto* sectionTemplate = repeatable ? _challengeRepeatableOverviewSectionTemplate.get() : _challengeBaseOverviewSectionTemplate.get();
    if (!bar || !sectionTemplate) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, "The challenge overview has no tab bar or section template.", this);
      return;
    }
    const auto& title = TitleFor(grouping);
    auto* section = dynamic_cast<ChallengeOverviewSection*>(bar->GetOrCreateSection(index, *sectionTemplate, title));
    if (!section) return;
    // Mended: a reused section keeps its tab, whose title named the grouping it showed before.
    for (const auto& entry : bar->_sections)
      if (entry.index == index)
        if (auto* button = entry.button.get()) button->SetTitle(title);
    auto collection = first && first->mission && first->mission->content ? first->mission->content->collection : nullptr;
    section->Configure(title, challenges, select, std::move(collection));
    // Challenges that had expired before the load lose their rows now instead of staying until the
    // next tick.
    section->Tick(now);
    bar->SetSectionActive(index, std::any_of(challenges.begin(), challenges.end(), [now](const auto& c) { return IsActiveNow(c, now); }));
    // Indices rise by one from 0, so when the entry does not exist yet, appending puts it exactly
    // at `index`.
    if (static_cast<std::size_t>(index) < _allSections.size()) _allSections[static_cast<std::size_t>(index)] = section;
    else _allSections.emplace_back(section);
    placed.push_back(grouping);
  }
  // Mended: sections of an earlier, longer load are emptied and hidden, so no tick brings back the
  // rows they showed.
  for (std::size_t i = placed.size(); i < _allSections.size(); ++i) {
    if (auto* section = _allSections[i].get()) section->Configure({}, {}, nullptr, nullptr);
    if (bar) bar->SetSectionActive(static_cast<int>(i), false);
  }
  // The grouping's value lies past the end: each section in turn goes last, so they end up in order.
  // The left-over ones follow them, so the shown tabs keep their positions.
  if (bar) {
    for (std::size_t i = 0; i < placed.size(); ++i) bar->SetSectionPriority(static_cast<int>(i), static_cast<int>(placed[i]));
    for (std::size_t i = placed.size(); i < _allSections.size(); ++i) bar->SetSectionPriority(static_cast<int>(i), std::numeric_limits<int>::max());
  }
  // Only noted here; LateUpdate applies it after the sections are in place, and uses it on the
  // first load alone.
  _pendingInitialTab = ChallengeOverviewInitialTab(viewModels, now);
  _pendingEndOfFrame = true;
}

void ChallengeOverViewView::LateUpdate() {
  BaseViewControllerView::LateUpdate();
  if (!_pendingEndOfFrame) return;
  // Cleared before the work, so several loads within one frame lead to a single rebuild.
  _pendingEndOfFrame = false;
  auto* bar = _sectionTabBarView.get();
  // After the first appearance a load only rebuilds the bar; the initial tab, the indicator and
  // the fade are left alone.
  if (_hasAppeared) {
    if (bar) bar->Configure(false);
    return;
  }
  if (bar) {
    bar->SetInitialTab(_pendingInitialTab);
    // The bar is asked to move to the initial tab only if it has a section to move to.
    bar->Configure(!bar->_sections.empty());
  }
  _hasAppeared = true;
  _indicatorDelay = -1.0f;
  _indicatorShown = false;
  if (auto* content = _contentCanvasGroup.get()) {
    // The content takes input at once, while its alpha still needs 0.2 seconds to reach 1.
    content->SetInteractableAndBlocksRaycasts(true, true);
    if (auto* object = content->GetGameObject())
      Orvex::UI::QVTweenExtensions::DOFade(*content, 1.0f, 0.2f).SetEase(Engine::Ease::InOutSine).SetLink(*object);
  }
}

void ChallengeOverViewView::Tick(std::int64_t timestamp) {
  auto* bar = _sectionTabBarView.get();
  for (std::size_t i = 0; i < _allSections.size(); ++i) {
    auto* section = _allSections[i].get();
    if (!section) continue;
    // Expired rows go first, so the test for active challenges below sees what is left.
    section->Tick(timestamp);
    const bool shown = section->GetGameObject() && section->GetGameObject()->ActiveSelf();
    const bool active = section->HasActiveChallenges(timestamp);
    // Compared with the real state of the object, so the bar is touched only when a section's
    // visibility has to change, not on every tick.
    if (bar && shown != active) bar->SetSectionActive(static_cast<int>(i), active);
  }
}

void ChallengeOverViewView::ShowStatus(const Engine::LocalizedString& text) {
  _statusText = text;
  ShowGroup(_failedLoadDataCanvasgroup.get(), true);
  if (auto* status = _statusTextView.get()) status->SetText(text.IsEmpty() ? std::string() : text.GetLocalizedString());
}

void ChallengeOverViewView::DidLoadNoData() { ShowStatus(_emptyStateLocalizedString); }

void ChallengeOverViewView::DidFailToLoadData() { ShowStatus(_failedToLoadDataLocalizedString); }

void ChallengeOverViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // Nothing waits for the task; its outcome reaches the screen through the view's DidLoad and
  // DidFail methods.
  if (presenter()) presenter()->LoadDataAsync().Forget();
}

void ChallengeOverViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<ChallengeOverViewController> weak = SharedAs<ChallengeOverViewController>();
  _selectToken = view->onChallengeSelected.Add([weak](UserChallengeViewModelPtr model) {
    // The presenter is looked up at the tap, not captured, so a controller without one ignores the
    // selection.
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed() && self->presenter()) self->presenter()->DidSelectChallenge(model);
  });
}

void ChallengeOverViewController::RemoveListeners() {
  if (view) view->onChallengeSelected.Remove(_selectToken);
  ViewController::RemoveListeners();
}

// ---- Group -----------------------------------------------------------------------------------------

void ChallengeGroupView::Awake() {
  BaseViewControllerView::Awake();
  // No model is shown yet, so there is nothing to claim; Show turns the button on when the mission
  // allows it.
  if (auto* claim = claimButton.get()) claim->SetInteractable(false);
  if (auto* effect = _claimButtonEffectTweener.get()) effect->Stop();
}

// Gives the button three states: claimable is visible and live, not yet claimable is visible but
// off, claimed is hidden. Without a mission it stays visible and off. It reads `_model`, so the
// model has to be stored before the call.
void ChallengeGroupView::ApplyClaimRule() {
  const auto& mission = _model ? _model->mission : nullptr;
  const bool live = mission && mission->isClaimable() && !mission->isClaimed();
  if (auto* claim = claimButton.get()) {
    claim->SetInteractable(live);
    if (auto* object = claim->GetGameObject()) object->SetActive(!(mission && mission->isClaimed()));
  }
  if (auto* effect = _claimButtonEffectTweener.get()) {
    if (live) effect->Play();
    else effect->Stop();
  }
}

void ChallengeGroupView::Show(UserChallengeViewModelPtr model) {
  _model = std::move(model);
  if (auto* binding = _challengeBindableView.get()) binding->Bind(_model);
  if (auto* list = collectionView.get()) {
    // The member list is copied into a new data source on each call; a null model gives an empty
    // list, which clears the members shown before.
    auto data = std::make_shared<ChallengeGroupCollectionView::ItemList>(_model ? _model->challenges : std::vector<UserChallengeViewModelPtr>{});
    list->SetDataSource(std::move(data));
  }
  ApplyClaimRule();
}

void ChallengeGroupView::DidLoadData(UserChallengeViewModelPtr model) { Show(std::move(model)); }

void ChallengeGroupView::DidUpdateChallenge(UserChallengeViewModelPtr model) {
  // An update counts only if both sides have a mission and the ids agree, so before the first load
  // updates are ignored too.
  if (!model || !model->mission || !_model || !_model->mission || model->mission->id != _model->mission->id) return;
  Show(std::move(model));
}

void ChallengeGroupView::WillClaim() {
  _claimBusy = true;
  if (auto* claim = claimButton.get()) claim->ShowIndicator();
}

// Success and failure end alike: the button stays off until a later Show applies the claim rule to
// the model again.
void ChallengeGroupView::EndClaim() {
  _claimBusy = false;
  if (auto* claim = claimButton.get()) {
    claim->HideIndicator();
    claim->SetInteractable(false);
  }
  if (auto* effect = _claimButtonEffectTweener.get()) effect->Stop();
}

void ChallengeGroupView::DidClaimGroupChallenge() { EndClaim(); }
void ChallengeGroupView::DidFailToClaimGroupChallenge() { EndClaim(); }

// Read from the routing context on each call and not stored, so loading and claiming both start
// from the routed challenge and not from the view's copy.
UserChallengeViewModelPtr ChallengeGroupViewController::model() const { return RoutedChallenge(context()); }

void ChallengeGroupViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (presenter()) presenter()->LoadDataAsync(model()).Forget();
}

void ChallengeGroupViewController::HandleClaim() {
  // The busy state must begin before the claim starts: if the claim ended at once, its EndClaim
  // would come first and the indicator would stay on.
  if (view) view->WillClaim();
  if (presenter()) presenter()->ClaimAsync(model()).Forget();
}

void ChallengeGroupViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<ChallengeGroupViewController> weak = SharedAs<ChallengeGroupViewController>();
  if (auto* claim = view->claimButton.get()) {
    // The button and the list are held strongly together with their tokens, so RemoveListeners
    // reaches the very objects subscribed to.
    _claim = claim->SharedAs<VNT::UI::BaseButton>();
    _claimToken = _claim->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleClaim();
    });
  }
  if (auto* list = view->collectionView.get()) {
    _list = list->SharedAs<ChallengeGroupCollectionView>();
    _selectToken = _list->onChallengeSelected.Add([weak](UserChallengeViewModelPtr model) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed() && self->presenter()) self->presenter()->DidSelectChallenge(model);
    });
  }
}

void ChallengeGroupViewController::RemoveListeners() {
  if (_claim) _claim->onClick.Remove(_claimToken);
  if (_list) _list->onChallengeSelected.Remove(_selectToken);
  // Releases the two objects, so a second call finds nothing to remove.
  _claim.reset();
  _list.reset();
  ViewController::RemoveListeners();
}

// ---- Tile ------------------------------------------------------------------------------------------

void ChallengeTileView::SetTileToDefaultState() {
  TileViewControllerView::SetTileToDefaultState();
  _state = TileState::Default;
}

void ChallengeTileView::SetTileToClaimableState() {
  TileViewControllerView::SetTileToClaimableState();
  _state = TileState::Claimable;
}

void ChallengeTileView::ShowTitle(const Engine::LocalizedString& text) {
  // Kept even when no text view is set, so `title()` still tells which text was chosen.
  _title = text;
  if (auto* title = _titleDescriptionTextView.get()) title->SetText(text.IsEmpty() ? std::string() : text.GetLocalizedString());
}

// The order of the tests ranks the flags: empty beats claimable, and claimable beats temporary. A
// tile that is both claimable and temporary shows the claim text. Each branch sets the state too,
// so a reload can take a tile back from claimable to default.
void ChallengeTileView::DidLoadData(bool hasTemporaryChallenges, bool isClaimable, bool isEmpty) {
  if (isEmpty) {
    SetTileToDefaultState();
    ShowTitle(_emptyTitleLocalizedString);
  } else if (isClaimable) {
    SetTileToClaimableState();
    ShowTitle(_claimTitleLocalizedString);
  } else {
    SetTileToDefaultState();
    ShowTitle(hasTemporaryChallenges ? _temporaryTitleLocalizedString : _defaultTitleLocalizedString);
  }
}

// The players are copied into a shared list, so the binding does not depend on how long the
// caller's vector lives.
void ChallengeTileView::DidLoadPlayers(const std::vector<Orvex::Content::EntityReferenceViewModelPtr>& players) {
  if (auto* references = _entityReferencesBindableView.get())
    references->Bind(std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(players));
}

void ChallengeTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  if (presenter()) presenter()->LoadDataAsync().Forget();
}

}  // namespace VNT::Missions
