#pragma once
// The drive list: a played match as an expandable list, one header row per quarter, under an opened
// quarter a row per drive, under an opened drive a row per play. Embedded in the match report.
//
//   MatchDriveListPresenter::LoadDataAsync(match, tillQuarter)  plays and players together, mapped
//       into drives; the drives of quarters 1..tillQuarter (0: all) -> DidLoadData; a failure ->
//       DidFailToLoadData (the list's empty state)
//   rows      per quarter of the data source, in its order: a Quarter row (its last drive), then
//             when opened a Drive row per drive (its primary play), each opened drive followed by a
//             Play row per play
//   heights   Drive `_cellHeight`, Quarter `_headerHeight`, Play `_smallCellHeight` or, with a
//             penalty, `_smallCellHeightWithPenalty`
//   selection a Quarter row opens or closes its own section's quarter (quarters need not be
//             contiguous); a Drive row, or the Play row of the drive's primary play, opens or closes
//             the drive; other Play rows do nothing. Opened quarters and drives survive a new data
//             source.
//   header    entry min(quarter, count) - 1 of `_quarterTexts`; no title below 0 (no texts, quarter 0)
// Main thread.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchPlayBindings.h"
#include "game/modes/logic/MatchReadActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Match {

enum class MatchDriveCollectionViewCellType : std::int32_t { Quarter = 0, Drive = 1, Play = 2 };

struct MatchDriveRow {
  MatchDriveViewModelPtr drive;
  MatchPlayViewModelPtr play;
  MatchDriveCollectionViewCellType type = MatchDriveCollectionViewCellType::Quarter;
  bool expanded = false;
  bool operator==(const MatchDriveRow&) const = default;
};

class IMatchDriveListView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<MatchDriveViewModelPtr> models) = 0;
};

class IMatchDriveListPresenter : public virtual Orvex::Presentation::IPresenter<IMatchDriveListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(MatchViewModelPtr match, std::int32_t tillQuarter) = 0;
};

class MatchDriveListPresenter final : public Orvex::Presentation::Presenter<IMatchDriveListView>, public IMatchDriveListPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IMatchDriveViewModelMapper, Modes::IMatchPlayGetAllAction,
                                         Players::IUserPlayerGetAllInMatchAction>;
  MatchDriveListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IMatchDriveViewModelMapper> driveMapper,
                          std::shared_ptr<Modes::IMatchPlayGetAllAction> matchPlayGetAllAction,
                          std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction)
      : Presenter(std::move(messageBus)),
        _driveMapper(std::move(driveMapper)),
        _matchPlayGetAllAction(std::move(matchPlayGetAllAction)),
        _userPlayerGetAllInMatchAction(std::move(userPlayerGetAllInMatchAction)) {}

  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match, std::int32_t tillQuarter) override;

 private:
  std::shared_ptr<IMatchDriveViewModelMapper> _driveMapper;
  std::shared_ptr<Modes::IMatchPlayGetAllAction> _matchPlayGetAllAction;
  std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> _userPlayerGetAllInMatchAction;
};

class MatchDriveListHeader : public Orvex::CollectionView::BaseCollectionViewCell<MatchDriveRow> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(MatchDriveRow model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void SetFranchises(const std::shared_ptr<Account::FranchiseViewModel>& home, const std::shared_ptr<Account::FranchiseViewModel>& away);
  // The title of a quarter; "" when there is no entry for it.
  std::string TitleOf(std::int32_t quarter) const;
  // The entry of `count` quarter texts a quarter shows, -1 for none.
  static std::int32_t TextIndexOf(std::int32_t quarter, std::size_t count);

  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  Engine::ComponentRef<Account::FranchiseBindableView> _homeFranchiseBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _awayFranchiseBindableView;
  Engine::ComponentRef<MatchDriveBindableView> _matchDriveBindableView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _expandedIndicatorImageView;
  std::vector<Engine::LocalizedString> _quarterTexts;
};

class MatchDriveListCell : public Orvex::CollectionView::BaseCollectionViewCell<MatchDriveRow> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(MatchDriveRow model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  Engine::ComponentRef<MatchDriveBindableView> _matchDriveBindableView;
  Engine::ComponentRef<MatchPlayBindableView> _matchPlayBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseDriveBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userDriveBindableView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _expandedIndicatorImageView;
  std::shared_ptr<Engine::Sprite> _expandSprite;
  std::shared_ptr<Engine::Sprite> _shrinkSprite;
};

class MatchDrivePlayListCell : public Orvex::CollectionView::BaseCollectionViewCell<MatchDriveRow> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(MatchDriveRow model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  Engine::ComponentRef<MatchPlayBindableView> _matchPlayBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseDriveBindableView;
};

class MatchDriveListCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, MatchDriveRow> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, MatchDriveRow>;
  using Quarters = std::vector<std::pair<std::int32_t, std::vector<MatchDriveViewModelPtr>>>;

  float _cellHeight = 180;
  float _smallCellHeight = 80;
  float _smallCellHeightWithPenalty = 120;
  float _headerHeight = 80;

  using Base::SetDataSource;
  void SetDataSource(Quarters quarters);
  void SetFranchises(std::shared_ptr<Account::FranchiseViewModel> homeFranchise, std::shared_ptr<Account::FranchiseViewModel> awayFranchise);
  // The rows shown now, by section.
  const std::shared_ptr<DataSource>& rows() const noexcept { return _rows; }
  // Selection of the row at the index path, as a tap on its cell asks for it.
  void Select(const Orvex::CollectionView::IndexPath& indexPath);
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

  static void ExpandListElement(std::int32_t key, std::set<std::int32_t>& set);

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  void Rebuild();

  Quarters _originalDataSource;
  std::set<std::int32_t> _expandedQuarters;
  std::set<std::int32_t> _expandedDrives;
  std::shared_ptr<Account::FranchiseViewModel> _homeFranchise;
  std::shared_ptr<Account::FranchiseViewModel> _awayFranchise;
  std::shared_ptr<DataSource> _rows = std::make_shared<DataSource>();
};

class MatchDriveListView : public Orvex::Presentation::BaseViewControllerView, public IMatchDriveListView {
 public:
  void DidLoadData(std::vector<MatchDriveViewModelPtr> models) override;
  void DidFailToLoadData() override;

  Engine::ComponentRef<MatchDriveListCollectionView> collectionView;
};

// On its first appearance: the match's franchises to the list, then the load.
class MatchDriveListViewController
    : public Orvex::Presentation::EmbeddedViewController<MatchDriveListView, IMatchDriveListView, IMatchDriveListPresenter> {
  using Base = Orvex::Presentation::EmbeddedViewController<MatchDriveListView, IMatchDriveListView, IMatchDriveListPresenter>;

 public:
  void ViewDidAppear(bool animated) override;

  std::int32_t _tillQuarter = 0;

 private:
  bool _loaded = false;
};

}  // namespace VNT::Match

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Match::MatchDriveRow>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchDriveRow>;
extern template class BaseCollectionView<std::int32_t, VNT::Match::MatchDriveRow>;
}  // namespace Orvex::CollectionView
