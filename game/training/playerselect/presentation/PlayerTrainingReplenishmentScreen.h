#pragma once
// The fitness replenishment screen: the recovering roster players in two sections, 0 the unfit
// (below the fit threshold, by the fitness calculator on the server clock) and 1 the fit ones,
// each under a header with its title and a bar (the threshold setting's value for 0, 100 for 1).
// Sections come in the order of their first row, rows in the order given, then every section is
// sorted by the fallback rule or the one chosen in the sort dropdown. The filter dropdown narrows
// the rows to starters (1) or shows all (0) again from the rows last handed in, reading nothing.
// The coach's bubble is chosen when data arrives: unfit players, else all fit for no rows, else
// fit players. A tap on a player opens the player information screen with "player" and
// "initialTabIndex" 1. The threshold setting is read when the list wakes; one that resolves to
// nothing reads 0. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/BaseSortableDictionaryCollectionView.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/PlayerTrainingStackedProgressBarColorRanges.h"
#include "framework/ui/progress/UIStackedProgressBar.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/playerselect/presentation/PlayerTrainingReplenishment.h"
#include "game/training/presentation/PlayerTrainingCenterScreen.h"
#include "game/training/presentation/PlayerTrainingDropdowns.h"

namespace VNT::Training {

class PlayerTrainingReplenishmentCollectionViewHeader : public Orvex::CollectionView::UICollectionViewCell<> {
 public:
  // The bar over 0..100 with segment 0 at `value`, coloured from the ranges, and the title.
  void Configure(const std::string& title, std::int32_t value);

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::View::Elements::PlayerTrainingStackedProgressBarColorRanges> ranges;
  Engine::ComponentRef<Orvex::View::Elements::UIStackedProgressBar> stackedProgressBar;
  Engine::ComponentRef<Orvex::UI::UITextView> titleView;
};

class PlayerTrainingReplenishmentCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<PlayerTrainingPlayerRow> {
 public:
  using BaseCollectionViewCell::Configure;
  // The player, the rank text (depth index + 1) and the Highlighted style for a starter.
  void Configure(PlayerTrainingPlayerRow model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> rankTextView;
  Engine::LocalizedString rankLocalization;  // {0}: the 1-based rank
};

class PlayerTrainingReplenishmentCollectionView
    : public Orvex::CollectionView::BaseSortableDictionaryCollectionView<std::int32_t, PlayerTrainingPlayerRow> {
 public:
  using Base = Orvex::CollectionView::BaseSortableDictionaryCollectionView<std::int32_t, PlayerTrainingPlayerRow>;
  using Base::SetDataSource;
  enum class FilterType : std::int32_t { All = 0, Starters = 1 };
  inline static constexpr std::int32_t kUnfitSection = 0;
  inline static constexpr std::int32_t kFitSection = 1;

  void SetDataSource(std::vector<PlayerTrainingPlayerRow> rows);
  void SetFilterType(FilterType filterType);
  bool HasAnyUnfit() const;
  FilterType filterType() const noexcept { return _filterType; }
  std::int32_t lowFitnessThreshold() const noexcept { return _lowFitnessThreshold; }
  // The sections shown.
  const std::shared_ptr<DataSource>& activeData() const noexcept { return _dataSource; }

  Engine::Event<Players::UserPlayerViewModelPtr> onPlayerSelected;

  // ---- Editor data ----------------------------------------------------------------------------
  PlayerFitnessCalculatorAssetReference fitnessCalculator;
  Orvex::Content::SettingIdentifier fitnessThreshold;
  Engine::LocalizedString lowMatchPreparationFitnessThresholdLocalizedString;
  Engine::LocalizedString highMatchPreparationFitnessThresholdLocalizedString;
  Engine::ComponentRef<PlayerTrainingSortableDropDownView> playerTrainingSortableDropDownView;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  bool SectionHasHeader(std::int32_t) override { return true; }
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  std::shared_ptr<DataSource> Process() const;

  std::vector<PlayerTrainingPlayerRow> _inputDataSource;
  FilterType _filterType = FilterType::All;
  std::int32_t _lowFitnessThreshold = 0;
};

class PlayerTrainingReplenishmentView : public BaseCharacterView, public IPlayerTrainingReplenishmentView {
 public:
  void DidLoadData(std::vector<PlayerTrainingPlayerRow> rows) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  void HandleDropdownValueChanged(std::int64_t value);

  PlayerTrainingReplenishmentCollectionView* collectionView() const { return _collectionView.get(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerTrainingReplenishmentCollectionView> _collectionView;
  Engine::ComponentRef<PlayerTrainingReplenishmentDropdown> _dropdown;
  Engine::LocalizedString _characterDialogUnfitPlayers;
  Engine::LocalizedString _characterDialogFitPlayers;
  Engine::LocalizedString _characterDialogAllPlayersFit;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  PlayerTrainingReplenishmentDropdown* _listened = nullptr;
  Engine::Event<std::int64_t>::Token _dropdownToken = 0;
};

class PlayerTrainingReplenishmentViewController
    : public BaseCharacterViewController<PlayerTrainingReplenishmentView, IPlayerTrainingReplenishmentView, IPlayerTrainingReplenishmentPresenter> {
 public:
  inline static constexpr const char* kPlayer = "player";
  inline static constexpr const char* kInitialTabIndex = "initialTabIndex";

  void ViewDidLoad() override;
  void HandleOnPlayerSelected(const Players::UserPlayerViewModelPtr& player);

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> playerInformationDeeplinkDefinition;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  PlayerTrainingReplenishmentCollectionView* _subscribed = nullptr;
  Engine::Event<Players::UserPlayerViewModelPtr>::Token _selectToken = 0;
};

}  // namespace VNT::Training

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Training::PlayerTrainingPlayerRow>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Training::PlayerTrainingPlayerRow>;
extern template class BaseCollectionView<std::int32_t, VNT::Training::PlayerTrainingPlayerRow>;
extern template class BaseSortableDictionaryCollectionView<std::int32_t, VNT::Training::PlayerTrainingPlayerRow>;
}  // namespace Orvex::CollectionView
