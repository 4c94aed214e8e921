/*
 * Shows the tiers as a list that opens centred on the next tier. TierOverviewView passes tiers and
 * points to the list, whose SetDataSource stores the points and the tier count, sets the data and
 * then starts the reload itself. GetCellForIndexPath depends on both stored values: the count
 * decides the cell class by row, and the points go into the cell before it is configured. The
 * reward cell builds on the no-reward cell, running the base step first and then filling its
 * reward and subtitle.
 */
#include "game/progression/presentation/TierOverview.h"

#include "engine/text/TextFormat.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace Orvex::CollectionView {
template class UICollectionView<std::int32_t, Orvex::Content::TierViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, Orvex::Content::TierViewModelPtr>;
template class BaseCollectionView<std::int32_t, Orvex::Content::TierViewModelPtr>;
template class UICollectionViewCell<Orvex::Content::TierViewModelPtr>;
template class BaseCollectionViewCell<Orvex::Content::TierViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Progression {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewScrollPosition;
using Orvex::UI::StyleBootstrap;

// ---- cells --------------------------------------------------------------------------------------------

void TierOverviewNoRewardCollectionViewCell::Configure(Orvex::Content::TierViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  // The base step also runs for a null tier; everything below needs the model.
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (!model) return;
  if (auto* view = _bindableView.get()) view->Bind(model);
  // Every row's bar receives the same total of points, not a share worked out for its tier.
  // SetTierPoints must therefore have run before Configure.
  if (auto* bar = _progressBar.get()) bar->SetValue(static_cast<float>(_tierPoints), true, false);
  if (auto* tooltip = _tooltipCanvasGroup.get()) tooltip->SetAlpha(model->isCurrent ? 1.f : 0.f);
  if (auto* text = _tooltipTextView.get()) {
    auto currency = _currencyIdentifier.GetData();
    // Without currency data or its definition there is no format to apply, and the tooltip shows
    // the bare number, for example "1500".
    const bool formatted = currency && currency->definition;
    text->SetText(formatted ? Engine::Format(currency->definition->format, {_tierPoints}) : std::to_string(_tierPoints));
  }
  if (auto* content = _contentRectTransform.get()) {
    // The next tier is drawn at full size and all others at 80 percent. The scale is written in
    // both cases because a dequeued cell may keep the one from its last tier.
    const float scale = model->isNext ? 1.f : 0.8f;
    content->SetLocalScale({scale, scale, scale});
  }
  if (model->isUnlocked) ConfigureUnlocked(*model);
  else ConfigureLocked(*model);
}

void TierOverviewNoRewardCollectionViewCell::ApplyStyle(StyleBootstrap::State state) {
  // The state is remembered even when no style component is assigned.
  _styleState = state;
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(state);
}

void TierOverviewNoRewardCollectionViewCell::ConfigureUnlocked(const Orvex::Content::TierViewModel&) {
  // Full alpha shows the mark and ConfigureLocked's zero alpha hides it, with the object left
  // active. Both branches write the colour, so a reused cell does not keep the other state.
  if (auto* check = _checkMarkImageView.get()) check->SetColor({1, 1, 1, 1});
  ApplyStyle(StyleBootstrap::State::Highlighted);
}

void TierOverviewNoRewardCollectionViewCell::ConfigureLocked(const Orvex::Content::TierViewModel&) {
  if (auto* check = _checkMarkImageView.get()) check->SetColor({0, 0, 0, 0});
  ApplyStyle(StyleBootstrap::State::Default);
}

void TierOverviewCollectionViewCell::Configure(Orvex::Content::TierViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  TierOverviewNoRewardCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  auto* reward = _rewardBindableView.get();
  // The null check is repeated because the one in the base Configure returns only from that
  // method.
  if (!reward || !model) return;
  if (auto* object = reward->GetGameObject()) object->SetActive(true);
  reward->Bind(model->reward);
}

void TierOverviewCollectionViewCell::ConfigureUnlocked(const Orvex::Content::TierViewModel& model) {
  TierOverviewNoRewardCollectionViewCell::ConfigureUnlocked(model);
  if (auto* text = _rewardSubtitleTextView.get()) text->SetText(_claimedLocalizedString.GetLocalizedString());
}

void TierOverviewCollectionViewCell::ConfigureLocked(const Orvex::Content::TierViewModel& model) {
  TierOverviewNoRewardCollectionViewCell::ConfigureLocked(model);
  // The level is passed as an argument for the locked text; the claimed text takes none.
  if (auto* text = _rewardSubtitleTextView.get()) text->SetText(_unclaimedLocalizedString.GetLocalizedString({model.level}));
}

// ---- list ---------------------------------------------------------------------------------------------

TierOverviewCollectionView::CellKind TierOverviewCollectionView::KindOfRow(std::int32_t row, std::int32_t numberOfTiers) {
  // With 5 tiers, row 0 is NoReward, rows 1 to 3 are Reward and row 4 is NoProgress. The order of
  // the tests matters for a single tier: its row is both first and last, and counts as NoReward.
  if (row == 0) return CellKind::NoReward;
  if (row == numberOfTiers - 1) return CellKind::NoProgress;
  return CellKind::Reward;
}

// Gives the position of the first tier marked as next, skipping null entries, or -1 when there is
// none; SetDataSource then reloads without a scroll target.
std::int32_t TierOverviewCollectionView::NextRow(const Orvex::Content::TierViewModelList& tiers) {
  for (std::size_t i = 0; i < tiers.size(); ++i)
    if (tiers[i] && tiers[i]->isNext) return static_cast<std::int32_t>(i);
  return -1;
}

void TierOverviewCollectionView::Awake() {
  BaseCollectionView::Awake();
  // SetDataSource below issues its own reload with a scroll target, so an automatic one would load
  // the list a second time.
  _hasAutomaticReloadDataOnSetDataSource = false;
}

void TierOverviewCollectionView::SetDataSource(const Orvex::Content::TierViewModelList& dataSource, std::int32_t tierPoints) {
  // Points and count are stored before the reload, because the cells built by it read both.
  _tierPoints = tierPoints;
  _numberOfTiers = static_cast<std::int32_t>(dataSource.size());
  auto data = std::make_shared<DataSource>();
  data->Add(0, std::make_shared<ItemList>(dataSource));
  // Calls the overload that takes the finished data, not this method again.
  SetDataSource(std::move(data));
  const std::int32_t next = NextRow(dataSource);
  if (next < 0) ReloadData(false);
  else ReloadData(false, IndexPath{.section = 0, .row = next, .index = next, .type = Orvex::CollectionView::UICollectionViewCellType::Cell}, UICollectionViewScrollPosition::Center);
}

std::shared_ptr<TierOverviewCollectionView::Cell> TierOverviewCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  std::shared_ptr<TierOverviewNoRewardCollectionViewCell> cell;
  switch (KindOfRow(indexPath.row, _numberOfTiers)) {
    case CellKind::NoReward: cell = Dequeue<TierOverviewNoRewardCollectionViewCell>(indexPath); break;
    case CellKind::NoProgress: cell = Dequeue<TierOverviewNoProgressCollectionViewCell>(indexPath); break;
    case CellKind::Reward: cell = Dequeue<TierOverviewCollectionViewCell>(indexPath); break;
  }
  if (!cell) return nullptr;
  // Has to precede Configure, which writes the points into the bar and the tooltip.
  cell->SetTierPoints(_tierPoints);
  cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

// Every tier gets the same size, as wide as the viewport; the smaller scale of tiers other than
// the next affects only the cell's content. A missing transform or layout gives 0 for the side
// that needs it.
Engine::Vector2 TierOverviewCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  const auto* viewport = viewportTransform.get();
  const auto* content = contentTransform.get();
  const float width = viewport ? viewport->rect().width : 0.f;
  const float height = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.f;
  return {width, height};
}

void TierOverviewCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  BaseCollectionView::DidSelectItem(cell, indexPath);
  // Brings the chosen tier to the centre, the same position the first load uses for the next tier.
  ScrollToItem(indexPath, UICollectionViewScrollPosition::Center, true);
}

// ---- view ---------------------------------------------------------------------------------------------

void TierOverviewView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* button = _rewardOverviewDeeplinkButton.get()) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("", Orvex::Core::Value(std::string()));
    button->SetData(std::move(data));
  }
  if (auto* button = _eventShopDeeplinkButton.get()) {
    auto* balance = _balanceView.get();
    auto currency = balance ? balance->currencyIdentifier().GetData() : nullptr;
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    // The currency is looked up once, on waking. Without a balance view or currency data the id is
    // 0, typed as 64-bit so that both cases store the same kind of value.
    data->Set("CurrencyIdentifier", Orvex::Core::Value(currency ? currency->id : std::int64_t{0}));
    button->SetData(std::move(data));
  }
}

void TierOverviewView::DidLoadData(const Orvex::Content::TierViewModelList& model, std::int32_t tierPoints) {
  // The view keeps its own tiers and points even when no list is assigned.
  _tiers = model;
  _tierPoints = tierPoints;
  if (auto* list = overviewCollectionView.get()) list->SetDataSource(model, tierPoints);
}

void TierOverviewView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  // No data and a failed load look different: this one shows the list's empty state,
  // DidFailToLoadData its status text.
  if (auto* list = overviewCollectionView.get()) list->ShowEmptyState();
}

void TierOverviewView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = overviewCollectionView.get()) list->ShowStatusText(true);
}

// Ties the concrete view to its interface in the registry. It is a plain function, so the entry
// exists only once it has been called.
void RegisterTierOverviewViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<TierOverviewView, Orvex::Content::ITierOverviewView>();
}

}  // namespace VNT::Progression
