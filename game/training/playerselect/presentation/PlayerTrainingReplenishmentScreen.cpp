/*
 * Shows the presenter's rows as a sectioned list and turns taps into navigation. The controller
 * starts the load; the view passes the rows to the collection view, which keeps them unfiltered
 * and derives the shown sections from them in Process. A filter change runs Process again on the
 * kept rows. A tap travels back as the list's onPlayerSelected event to the controller, which
 * opens the player's screen. Both event subscriptions hold their owner weakly and remember which
 * object they were made on, so they can be undone on that same object.
 */
#include "game/training/playerselect/presentation/PlayerTrainingReplenishmentScreen.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/training/presentation/PlayerTrainingReplenishmentTile.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// These definitions pair with the extern template declarations in the header. Those stop other
// units from instantiating the classes implicitly, so without the four lines here the linker would
// miss their members.
template class UICollectionView<std::int32_t, VNT::Training::PlayerTrainingPlayerRow>;
template class internal::StatusCollectionView<std::int32_t, VNT::Training::PlayerTrainingPlayerRow>;
template class BaseCollectionView<std::int32_t, VNT::Training::PlayerTrainingPlayerRow>;
template class BaseSortableDictionaryCollectionView<std::int32_t, VNT::Training::PlayerTrainingPlayerRow>;
}  // namespace Orvex::CollectionView

namespace VNT::Training {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

// ---- Header and cell ------------------------------------------------------------------------------

void PlayerTrainingReplenishmentCollectionViewHeader::Configure(const std::string& title, std::int32_t value) {
  // Colour and length come from the same value, so the unfit header is coloured by the threshold
  // and not by a player's own fitness. Without ranges the segment is white.
  if (auto* bar = stackedProgressBar.get()) {
    bar->SetRange(0, 100);
    bar->SetValue(0, static_cast<float>(value));
    bar->SetColor(0, ranges ? ranges->GetColor(static_cast<float>(value)) : Engine::Color::white());
  }
  if (auto* text = titleView.get()) text->SetText(title);
}

void PlayerTrainingReplenishmentCollectionViewCell::Configure(PlayerTrainingPlayerRow model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  const auto& [player, starter, depth] = model;
  if (auto* bindable = userPlayerBindableView.get()) bindable->Bind(player);
  if (auto* rank = rankTextView.get()) rank->SetText(rankLocalization.GetLocalizedString({Engine::FormatArg(depth + 1)}));
  // Default is applied explicitly because a dequeued cell may have shown a starter before and
  // would otherwise keep his highlight.
  ApplyStyles(starter ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
}

// ---- Collection view ------------------------------------------------------------------------------

void PlayerTrainingReplenishmentCollectionView::Awake() {
  Base::Awake();
  // Neither SetDataSource nor SetFilterType asks for a reload itself; both count on this flag.
  _hasAutomaticReloadDataOnSetDataSource = true;
  if (auto* dropdown = playerTrainingSortableDropDownView.get()) dropdown->Delegate = SharedAs<PlayerTrainingReplenishmentCollectionView>();
  // A threshold setting that resolves to nothing reads 0.
  const auto setting = fitnessThreshold.GetData();
  // This number feeds the unfit header's bar. Which section a row goes to is the calculator's
  // answer in Process, not a comparison with this field.
  _lowFitnessThreshold = setting ? static_cast<std::int32_t>(setting->value) : 0;
}

// The rows are stored before Process runs, since it reads the member. The current filter applies
// to new data as well, so a reload keeps the chosen filter.
void PlayerTrainingReplenishmentCollectionView::SetDataSource(std::vector<PlayerTrainingPlayerRow> rows) {
  _inputDataSource = std::move(rows);
  Base::SetDataSource(Process());
}

void PlayerTrainingReplenishmentCollectionView::SetFilterType(FilterType filterType) {
  _filterType = filterType;
  Base::SetDataSource(Process());
}

bool PlayerTrainingReplenishmentCollectionView::HasAnyUnfit() const {
  // Process creates a section only when it has a row to put in it, so the key's presence means at
  // least one unfit row. The check sees the filtered sections, not the rows kept in
  // _inputDataSource.
  return _dataSource && _dataSource->ContainsKey(kUnfitSection);
}

std::shared_ptr<PlayerTrainingReplenishmentCollectionView::DataSource> PlayerTrainingReplenishmentCollectionView::Process() const {
  auto calculator = fitnessCalculator.RuntimeKeyIsValid() ? const_cast<PlayerFitnessCalculatorAssetReference&>(fitnessCalculator).GetAsset()
                                                          : nullptr;
  auto sections = std::make_shared<DataSource>();
  for (const auto& row : _inputDataSource) {
    // Skipping before the section is created keeps empty headers away: an unfit starter and a fit
    // substitute under Starters give section 0 alone.
    if (_filterType == FilterType::Starters && !std::get<1>(row)) continue;
    const auto& player = std::get<0>(row);
    // Without a calculator, or for a row without a player, the row counts as unfit.
    const bool fit = calculator && player ? calculator->CalculateIsFit(player->fitnessReplenishedTimestamp) : false;
    const std::int32_t key = fit ? kFitSection : kUnfitSection;
    if (!sections->ContainsKey(key)) sections->Add(key, std::make_shared<ItemList>());
    sections->At(key)->push_back(row);
  }
  return sections;
}

std::shared_ptr<PlayerTrainingReplenishmentCollectionView::Cell> PlayerTrainingReplenishmentCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  if (indexPath.type == UICollectionViewCellType::Header) {
    auto header = Dequeue<PlayerTrainingReplenishmentCollectionViewHeader>(indexPath);
    if (!header) return header;
    // The section number is a position, not a key. When all rows are fit, position 0 holds key 1,
    // so comparing indexPath.section itself would give the wrong title.
    const std::int32_t key = _sections.at(static_cast<std::size_t>(indexPath.section));
    if (key == kFitSection) header->Configure(highMatchPreparationFitnessThresholdLocalizedString.GetLocalizedString(), 100);
    else header->Configure(lowMatchPreparationFitnessThresholdLocalizedString.GetLocalizedString(), _lowFitnessThreshold);
    return header;
  }
  auto cell = Dequeue<PlayerTrainingReplenishmentCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 PlayerTrainingReplenishmentCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  // Cells report no size of their own; the template's layout carries the elements per row and the
  // aspect ratio. Headers span the content's width, or 0 without a content transform.
  if (indexPath.type == UICollectionViewCellType::Cell) return {0, 0};
  const auto* content = contentTransform.get();
  return {content ? content->rect().width : 0.0f, Startup::OrvexSettings::defaultHeaderHeight};
}

void PlayerTrainingReplenishmentCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  // A header has no row behind it, so its tap stops here, before GetValue.
  if (indexPath.type != UICollectionViewCellType::Cell) return;
  onPlayerSelected.Raise(std::get<0>(GetValue(indexPath)));
}

// ---- View -----------------------------------------------------------------------------------------

void PlayerTrainingReplenishmentView::Awake() {
  BaseCharacterView::Awake();
  auto* dropdown = _dropdown.get();
  if (!dropdown) return;
  // The token is valid only for this dropdown's event, so the dropdown is remembered for
  // OnDestroy.
  _listened = dropdown;
  std::weak_ptr<PlayerTrainingReplenishmentView> weak = SharedAs<PlayerTrainingReplenishmentView>();
  _dropdownToken = dropdown->onValueChanged.Add([weak](std::int64_t value) {
    if (auto self = weak.lock()) self->HandleDropdownValueChanged(value);
  });
}

void PlayerTrainingReplenishmentView::OnDestroy() {
  BaseCharacterView::OnDestroy();
  // _listened is compared but not dereferenced; if the field now names another dropdown, the token
  // is not used on it.
  if (auto* dropdown = _dropdown.get(); dropdown && dropdown == _listened) dropdown->onValueChanged.Remove(_dropdownToken);
  _listened = nullptr;
}

void PlayerTrainingReplenishmentView::HandleDropdownValueChanged(std::int64_t value) {
  // Any value other than 1 falls back to All, so 7 shows the full list instead of becoming an
  // undefined filter.
  if (auto* list = _collectionView.get())
    list->SetFilterType(value == static_cast<std::int64_t>(PlayerTrainingReplenishmentCollectionView::FilterType::Starters)
                            ? PlayerTrainingReplenishmentCollectionView::FilterType::Starters
                            : PlayerTrainingReplenishmentCollectionView::FilterType::All);
}

void PlayerTrainingReplenishmentView::DidLoadData(std::vector<PlayerTrainingPlayerRow> rows) {
  // Emptiness is read before the move below, after which rows no longer says anything reliable.
  const bool empty = rows.empty();
  auto* list = _collectionView.get();
  if (list) list->SetDataSource(std::move(rows));
  // The list must have its data by now, because HasAnyUnfit reads the sections just built. Three
  // rows that are all fit reach the last branch; no rows at all reach the middle one.
  if (list && list->HasAnyUnfit()) SetTooltipText(_characterDialogUnfitPlayers.GetLocalizedString());
  else if (empty) SetTooltipText(_characterDialogAllPlayersFit.GetLocalizedString());
  else SetTooltipText(_characterDialogFitPlayers.GetLocalizedString());
}

// ---- View controller ------------------------------------------------------------------------------

void PlayerTrainingReplenishmentViewController::ViewDidLoad() {
  BaseCharacterViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync(-1, RosterPlayersOnly(), nullptr).Forget();
}

void PlayerTrainingReplenishmentViewController::HandleOnPlayerSelected(const Players::UserPlayerViewModelPtr& player) {
  auto navigation = navigationController.lock();
  if (!navigation) return;
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set(kPlayer, Orvex::Core::Value(player));
  // The explicit std::int32_t fixes the type stored under the key, which a reader of the
  // dictionary has to match.
  parameters->Set(kInitialTabIndex, Orvex::Core::Value(std::int32_t{1}));
  navigation->Open(playerInformationDeeplinkDefinition, std::move(parameters), true, {}, false);
}

void PlayerTrainingReplenishmentViewController::AddListeners() {
  BaseCharacterViewController::AddListeners();
  auto* list = view ? view->collectionView() : nullptr;
  if (!list) return;
  _subscribed = list;
  std::weak_ptr<PlayerTrainingReplenishmentViewController> weak = SharedAs<PlayerTrainingReplenishmentViewController>();
  _selectToken = list->onPlayerSelected.Add([weak](Players::UserPlayerViewModelPtr player) {
    if (auto self = weak.lock()) self->HandleOnPlayerSelected(player);
  });
}

void PlayerTrainingReplenishmentViewController::RemoveListeners() {
  BaseCharacterViewController::RemoveListeners();
  auto* list = view ? view->collectionView() : nullptr;
  // Clearing _subscribed makes a repeated call leave here, so the token is removed once per
  // subscription.
  if (!list || list != _subscribed) return;
  list->onPlayerSelected.Remove(_selectToken);
  _subscribed = nullptr;
}

}  // namespace VNT::Training
