/*
 * Shows loaded leaderboard rows, opens a comparison from a tapped row and fills the overview tile.
 * A controller's ViewDidLoad starts the presenter's load for its tracked definition, and rows
 * reach the screen through the view's DidLoadData, which hands them to the list and the pinned
 * cell. The list configures a dequeued cell per row, and the cell passes the row's model on to its
 * bindable views and data handlers. Taps go the other way: the list raises its selection event,
 * and the controller, subscribed between AddListeners and RemoveListeners, opens the deep link.
 */
#include "game/progression/leaderboards/presentation/LeaderboardScreens.h"

#include "engine/text/TextFormat.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "startup/OrvexSettings.h"

namespace VNT::Leaderboards {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

namespace {

// Shared by the sprite and the text binding, so both split the ranks at the same place. The lower
// bound also keeps rank − 1 from going negative as an index: rank 0 has no medal.
bool HasMedal(std::int32_t rank) { return rank >= 1 && rank <= VNTLeaderboardsConstants::maxSpriteRankingIndex; }

// Taking a FormatArg lets integer ranks and double scores share one format: 1234567 becomes
// 1,234,567 where the comma is the group separator.
std::string Grouped(const Engine::FormatArg& value) { return Engine::Format("{0:N0}", {value}); }

}  // namespace

// ---- Bindings ------------------------------------------------------------------------------------

void LeaderboardRankSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<LeaderboardEntryViewModel> model) {
  // The size test keeps the index below in range: with two sprites, rank 3 passes HasMedal but 3
  // <= 2 fails, so the image is hidden. HasMedal has to come first, since a negative rank cast to
  // size_t would turn huge.
  const bool medal = HasMedal(model->rank) && static_cast<std::size_t>(model->rank) <= _rankingSprites.size();
  // Written in both cases because list cells are reused: a cell that last showed a medal must
  // switch its image off for rank 4.
  image->SetEnabled(medal);
  if (medal) image->SetSprite(_rankingSprites[static_cast<std::size_t>(model->rank - 1)]);
}

void LeaderboardRankTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<LeaderboardEntryViewModel> model) {
  text->SetText(HasMedal(model->rank) ? std::string() : Grouped(model->rank));
}

void LeaderboardScoreTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<LeaderboardEntryViewModel> model) {
  text->SetText(Grouped(model->score));
}

void LeaderboardTypeSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<LeaderboardEntryViewModel> model) {
  if (model->leaderboardDefinition) image->SetSprite(model->leaderboardDefinition->scoreIcon);
}

// ---- Rows ----------------------------------------------------------------------------------------

void LeaderboardCollectionViewCell::Configure(LeaderboardEntryViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                              bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  const bool own = model && model->isOwnLeaderboardEntry;
  // Default is applied explicitly too, so a reused cell that last showed the own row loses its
  // highlight.
  ApplyStyles(own ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
  if (model) {
    if (auto* franchise = _franchiseBindableView.get()) franchise->Bind(model->franchise);
    if (auto* user = _userBindableView.get()) user->Bind(model->user);
    if (auto* entry = _leaderboardEntryBindableView.get()) entry->Bind(model);
  }
  // Raised last, when the bindable views already hold the row, and also for a null model, so
  // handlers have to accept null.
  onDataChanged.Raise(model);
}

void LeaderboardCollectionViewCellRatingDataHandler::HandleOnDataChanged(LeaderboardEntryViewModelPtr data) {
  if (auto* rating = _ratingView.get(); rating && data) rating->Configure(data->score);
}

void LeaderboardCollectionViewCellTierDataHandler::HandleOnDataChanged(LeaderboardEntryViewModelPtr data) {
  // A missing row or tier is bound as null rather than skipped, so the view is told that there is
  // no tier; the rating handler, by contrast, does nothing without a row.
  if (auto* tier = _tierBindableView.get()) tier->Bind(data ? data->tierDefinition : nullptr);
}

// ---- List ----------------------------------------------------------------------------------------

void LeaderboardCollectionView::SetDataSource(const LeaderboardEntryViewModelList& entries) {
  // Copies the vector, so the list keeps its own sequence after the caller's reference ends; the
  // view models themselves stay shared.
  ScrollRefresh::SetDataSource(std::make_shared<LeaderboardEntryViewModelList>(entries));
  EndRefreshing(false);
}

std::shared_ptr<LeaderboardCollectionView::Cell> LeaderboardCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<LeaderboardCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, false);
  return cell;
}

Engine::Vector2 LeaderboardCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  float width = 0;
  // The width stays 0 while the content or the layout is not there yet.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  return {width, Startup::OrvexSettings::defaultCellHeight};
}

// Paths that are not item cells, or that lie outside the data, count as not own and so go on to
// the base handling. Exists is tested before GetValue reads the row.
bool LeaderboardCollectionView::IsOwnRow(const IndexPath& indexPath) const {
  if (indexPath.type != UICollectionViewCellType::Cell || !Exists(indexPath)) return false;
  const LeaderboardEntryViewModelPtr row = GetValue(indexPath);
  return row && row->isOwnLeaderboardEntry;
}

void LeaderboardCollectionView::WillSelectItem(Cell& cell, const IndexPath& indexPath) {
  // The same early return stands in all three selection overrides, so the base class sees neither
  // the press, the selection nor the release of the own row. Keep them in step.
  if (IsOwnRow(indexPath)) return;
  ScrollRefresh::WillSelectItem(cell, indexPath);
}

void LeaderboardCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  if (IsOwnRow(indexPath)) return;
  ScrollRefresh::DidSelectItem(cell, indexPath);
  // IsOwnRow also returns false for paths without a row, so the type and the existence are tested
  // again before GetValue.
  if (indexPath.type == UICollectionViewCellType::Cell && Exists(indexPath)) onLeaderboardEntrySelected.Raise(GetValue(indexPath));
}

void LeaderboardCollectionView::DidUnselectItem(Cell& cell, const IndexPath& indexPath) {
  if (IsOwnRow(indexPath)) return;
  ScrollRefresh::DidUnselectItem(cell, indexPath);
}

// ---- Screen --------------------------------------------------------------------------------------

void LeaderboardView::Awake() {
  BaseViewControllerView::Awake();
  // Hides the pinned row until DidLoadData has an own entry to put in it.
  if (auto* group = _ownEntryCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void LeaderboardView::DidLoadData(const LeaderboardEntryViewModelList& entries, const LeaderboardEntryViewModelPtr& ownEntry) {
  if (auto* list = collectionView.get()) list->SetDataSource(entries);
  // Set on every load, not just when an entry is present, so a later result without an own entry
  // hides the row again.
  if (auto* group = _ownEntryCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, ownEntry != nullptr, true);
  if (ownEntry) {
    // The pinned cell is not dequeued from the list, so it gets a fixed index path that does not
    // stand for its place among the rows.
    if (auto* cell = leaderboardCollectionViewTierCell.get()) cell->Configure(ownEntry, IndexPath{.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell}, false);
  }
}

void LeaderboardViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  Load();
}

void LeaderboardViewController::Load() {
  // Forget drops the task handle, so nothing here waits for the load. Without a tracked definition
  // no request is made.
  if (_presenter && _trackedLeaderboardDefinition) _presenter->LoadDataAsync(_trackedLeaderboardDefinition->id).Forget();
}

void LeaderboardViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  auto* list = view->collectionView.get();
  if (!list) return;
  // Keeps the list itself, so RemoveListeners unsubscribes from the very object subscribed to
  // here, even if the view's reference has changed since.
  _list = list->SharedAs<LeaderboardCollectionView>();
  // The controller owns the list and the list's events own these callbacks; a strong capture would
  // close that circle and neither would be freed.
  std::weak_ptr<LeaderboardViewController> weak = SharedAs<LeaderboardViewController>();
  _refreshToken = _list->onRefresh.Add([weak] {
    // A successful lock shows that the C++ object still exists; the second test covers one that
    // the engine has already destroyed while something still holds it.
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->Load();
  });
  _selectedToken = _list->onLeaderboardEntrySelected.Add([weak](LeaderboardEntryViewModelPtr entry) {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnLeaderboardEntrySelected(entry);
  });
}

void LeaderboardViewController::RemoveListeners() {
  Base::RemoveListeners();
  // The list is null when AddListeners returned early or when the listeners are already removed,
  // so a repeated call finds nothing to undo.
  if (_list) {
    _list->onRefresh.Remove(_refreshToken);
    _list->onLeaderboardEntrySelected.Remove(_selectedToken);
  }
  _list.reset();
  _refreshToken = _selectedToken = 0;
}

void LeaderboardViewController::HandleOnLeaderboardEntrySelected(const LeaderboardEntryViewModelPtr& entry) {
  auto navigation = navigationController.lock();
  if (!navigation || !entry) return;
  auto franchise = Orvex::Core::DependencyContainer::Instance().Resolve<Account::IFranchise>();
  // The conditional yields a temporary, and the const reference extends its life to the end of
  // this function.
  const auto& current = franchise ? franchise->current() : nullptr;
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  // A missing franchise is sent as id 0, here and for the other side. The casts fix the stored
  // type at 64 bits whatever the type of the id.
  data->Set("franchiseId", Orvex::Core::Value(static_cast<std::int64_t>(current ? current->id : 0)));
  data->Set("otherFranchiseId", Orvex::Core::Value(static_cast<std::int64_t>(entry->franchise ? entry->franchise->id : 0)));
  data->Set("matchType", Orvex::Core::Value(kCompareMatchType));
  navigation->Open(_compareDeeplinkDefinition, std::move(data), true, {}, false);
}

// ---- Tiles ---------------------------------------------------------------------------------------

void LeaderboardOverviewTileView::DidLoadData(std::int64_t ownRank, double ownPoints) {
  // The rank is turned into text first, so the localized pattern receives 12,345 as a finished
  // string and adds no number format of its own.
  if (auto* rank = _rankTextView.get()) rank->SetText(_rankLocalizedString.GetLocalizedString({Engine::FormatArg(Grouped(ownRank))}));
  if (auto* points = _pointsText.get()) points->SetText(Grouped(ownPoints));
  FadeInContent(true);
  // Listeners get the raw number, not the grouped text.
  onDataChanged.Raise(ownPoints);
}

void LeaderboardOverviewTileView::DidLoadNoData() {
  TileViewControllerView::DidLoadNoData();
  if (auto* rank = _rankTextView.get()) rank->SetText("-");
  if (auto* points = _pointsText.get()) points->SetText("-");
  // The dashes count as content, so they are faded in just like real values; onDataChanged is not
  // raised, as there is no score to pass.
  FadeInContent(true);
}

void LeaderboardOverviewTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter && _trackedLeaderboardDefinition) _presenter->LoadDataAsync(_trackedLeaderboardDefinition->id).Forget();
}

}  // namespace VNT::Leaderboards
