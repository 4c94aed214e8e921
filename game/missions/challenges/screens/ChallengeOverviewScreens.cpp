#include "game/missions/challenges/screens/ChallengeOverviewScreens.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"

namespace VNT::Missions {

namespace {

bool IsActiveNow(const UserChallengeViewModelPtr& challenge, std::int64_t now) {
  return challenge && challenge->mission && challenge->mission->IsActiveAndAvailable(now);
}

void ShowGroup(Engine::CanvasGroup* group, bool visible) {
  if (!group) return;
  group->SetAlpha(visible ? 1.0f : 0.0f);
  group->SetInteractableAndBlocksRaycasts(visible, visible);
}

}  // namespace

bool IsOpenChallenge(const UserChallengeViewModelPtr& challenge, std::int64_t now) {
  return IsActiveNow(challenge, now) && !challenge->IsLocked();
}

std::int32_t ChallengeOverviewInitialTab(const ChallengeGroups& groups, std::int64_t now) {
  // Mended: the tab of that grouping itself (the former p - 1 opened the one before it). Positions
  // count the groupings that get a section (those holding challenges).
  std::int32_t position = 0, count = 0;
  bool found = false;
  for (const auto& [grouping, challenges] : groups) {
    if (challenges.empty()) continue;
    if (!found && std::any_of(challenges.begin(), challenges.end(), [now](const auto& c) { return IsOpenChallenge(c, now); })) {
      position = count;
      found = true;
    }
    ++count;
  }
  return count == 0 ? 0 : std::clamp(position, 0, count - 1);
}

// ---- Section ---------------------------------------------------------------------------------------

void ChallengeOverviewSection::Configure(Engine::LocalizedString headerLocalizedString, std::vector<UserChallengeViewModelPtr> challengeViewModels,
                                         bool usesRepeatableTemplate) {
  PrepareForReuse();
  _headerText = std::move(headerLocalizedString);
  _dataSource = std::move(challengeViewModels);
  _usesRepeatableTemplate = usesRepeatableTemplate;
}

void ChallengeOverviewSection::Tick(std::int64_t timestamp) {
  for (auto i = static_cast<std::ptrdiff_t>(_dataSource.size()) - 1; i >= 0; --i)
    if (!IsActiveNow(_dataSource[static_cast<std::size_t>(i)], timestamp)) _dataSource.erase(_dataSource.begin() + i);
}

void ChallengeOverviewSection::PrepareForReuse() { _dataSource.clear(); }

bool ChallengeOverviewSection::HasActiveChallenges(std::int64_t timestamp) const {
  return std::any_of(_dataSource.begin(), _dataSource.end(), [timestamp](const auto& c) { return IsActiveNow(c, timestamp); });
}

// ---- Overview --------------------------------------------------------------------------------------

void ChallengeOverViewView::Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker) {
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
    default: return _eventGroupIndexLocalization;
  }
}

void ChallengeOverViewView::DidLoadData(const ChallengeGroups& viewModels, const std::vector<MissionCollectionViewModelPtr>&) {
  const std::int64_t now = Orvex::Core::ServerDateTime::CurrentTimestamp();
  std::size_t index = 0;
  for (const auto& [grouping, challenges] : viewModels) {
    // A grouping left without challenges (every one a group member) has nothing to show.
    if (challenges.empty()) continue;
    if (index == _allSections.size()) _allSections.emplace_back();
    auto& section = _allSections[index++];
    const auto& first = challenges.front();
    const bool repeatable = first && first->mission && first->mission->content && first->mission->content->isRepeatable;
    section.grouping = grouping;
    section.Configure(TitleFor(grouping), challenges, repeatable);
    section.Tick(now);
    section.isActive = std::any_of(challenges.begin(), challenges.end(), [now](const auto& c) { return IsActiveNow(c, now); });
    section.isTabShown = section.isActive;
  }
  // Sections of an earlier, longer load stay in the list, inactive.
  for (std::size_t i = index; i < _allSections.size(); ++i) {
    _allSections[i].PrepareForReuse();
    _allSections[i].isActive = false;
    _allSections[i].isTabShown = false;
  }
  _pendingInitialTab = ChallengeOverviewInitialTab(viewModels, now);
  _pendingEndOfFrame = true;
}

void ChallengeOverViewView::LateUpdate() {
  BaseViewControllerView::LateUpdate();
  if (!_pendingEndOfFrame) return;
  _pendingEndOfFrame = false;
  if (_hasAppeared) return;
  _selectedTab = _pendingInitialTab;
  _hasAppeared = true;
  _indicatorDelay = -1.0f;
  _indicatorShown = false;
  if (auto* content = _contentCanvasGroup.get()) {
    content->SetInteractableAndBlocksRaycasts(true, true);
    if (auto* object = content->GetGameObject())
      Orvex::UI::QVTweenExtensions::DOFade(*content, 1.0f, 0.2f).SetEase(Engine::Ease::InOutSine).SetLink(*object);
  }
}

void ChallengeOverViewView::Tick(std::int64_t timestamp) {
  for (auto& section : _allSections) {
    section.Tick(timestamp);
    const bool active = section.HasActiveChallenges(timestamp);
    if (section.isActive && !active) section.isActive = section.isTabShown = false;
    else if (!section.isActive && active) section.isActive = section.isTabShown = true;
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
  if (presenter()) presenter()->LoadDataAsync().Forget();
}

void ChallengeOverViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<ChallengeOverViewController> weak = SharedAs<ChallengeOverViewController>();
  _selectToken = view->onChallengeSelected.Add([weak](UserChallengeViewModelPtr model) {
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
  if (auto* claim = claimButton.get()) claim->SetInteractable(false);
  if (auto* effect = _claimButtonEffectTweener.get()) effect->Stop();
}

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
    auto data = std::make_shared<ChallengeGroupCollectionView::ItemList>(_model ? _model->challenges : std::vector<UserChallengeViewModelPtr>{});
    list->SetDataSource(std::move(data));
  }
  ApplyClaimRule();
}

void ChallengeGroupView::DidLoadData(UserChallengeViewModelPtr model) { Show(std::move(model)); }

void ChallengeGroupView::DidUpdateChallenge(UserChallengeViewModelPtr model) {
  if (!model || !model->mission || !_model || !_model->mission || model->mission->id != _model->mission->id) return;
  Show(std::move(model));
}

void ChallengeGroupView::WillClaim() {
  _claimBusy = true;
  if (auto* claim = claimButton.get()) claim->ShowIndicator();
}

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

UserChallengeViewModelPtr ChallengeGroupViewController::model() const { return RoutedChallenge(context()); }

void ChallengeGroupViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (presenter()) presenter()->LoadDataAsync(model()).Forget();
}

void ChallengeGroupViewController::HandleClaim() {
  if (view) view->WillClaim();
  if (presenter()) presenter()->ClaimAsync(model()).Forget();
}

void ChallengeGroupViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<ChallengeGroupViewController> weak = SharedAs<ChallengeGroupViewController>();
  if (auto* claim = view->claimButton.get()) {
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
  _title = text;
  if (auto* title = _titleDescriptionTextView.get()) title->SetText(text.IsEmpty() ? std::string() : text.GetLocalizedString());
}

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

void ChallengeTileView::DidLoadPlayers(const std::vector<Orvex::Content::EntityReferenceViewModelPtr>& players) {
  if (auto* references = _entityReferencesBindableView.get())
    references->Bind(std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(players));
}

void ChallengeTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  if (presenter()) presenter()->LoadDataAsync().Forget();
}

}  // namespace VNT::Missions
