#pragma once
// The tier overview screen: a modal list of every tier, the lowest first, opened centred on the tier
// flagged next (its presenter: tiers/TierOverviewPresenter.h).
//
//   TierOverviewViewController   asks its presenter once, when it loads
//   TierOverviewView             wake: the reward overview button's data {"": ""}, the event shop
//                                button's {"CurrencyIdentifier": the balance view's currency id};
//                                DidLoadData hands the list the tiers and points; no data: the
//                                list's empty state; a failure: its status text, animated
//   TierOverviewCollectionView   one section; row 0 the no-reward cell, the last row the
//                                no-progress cell, the rows between the reward cell (one tier: the
//                                no-reward cell); reloaded unanimated at the first next tier,
//                                centred (none flagged: no scroll); a tapped row scrolls to the
//                                centre; cells as wide as the viewport, as high as the layout allows
//   cells                        the tier bound; the progress bar (when there) at the tier points;
//                                the tooltip (alpha 1 on the current tier only) with the points in
//                                the currency's format; scale 1 on the next tier, else 0.8; reached
//                                (isUnlocked): check mark white, style Highlighted, reward rows the
//                                claimed text; else check mark clear, Default, the unclaimed text
//                                formatted with the tier's level
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/OrvexBalanceView.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/content/presentation/Tiers.h"

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, Orvex::Content::TierViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, Orvex::Content::TierViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, Orvex::Content::TierViewModelPtr>;
extern template class UICollectionViewCell<Orvex::Content::TierViewModelPtr>;
extern template class BaseCollectionViewCell<Orvex::Content::TierViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Progression {

class TierOverviewNoRewardCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<Orvex::Content::TierViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Orvex::Content::TierViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void SetTierPoints(std::int32_t tierPoints) { _tierPoints = tierPoints; }
  // The style state the last configuration applied.
  Orvex::UI::StyleBootstrap::State styleState() const noexcept { return _styleState; }

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIProgressBar> _progressBar;  // may be absent
  Engine::ComponentRef<Orvex::UI::UIImageView> _checkMarkImageView;
  Engine::ComponentRef<Engine::CanvasGroup> _tooltipCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _tooltipTextView;
  Engine::ComponentRef<Engine::RectTransform> _contentRectTransform;
  Engine::ComponentRef<Orvex::Content::TierBindableView> _bindableView;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;  // the tier points'

 protected:
  virtual void ConfigureUnlocked(const Orvex::Content::TierViewModel& model);
  virtual void ConfigureLocked(const Orvex::Content::TierViewModel& model);
  void ApplyStyle(Orvex::UI::StyleBootstrap::State state);

  std::int32_t _tierPoints = 0;
  Orvex::UI::StyleBootstrap::State _styleState = Orvex::UI::StyleBootstrap::State::Default;
};

class TierOverviewCollectionViewCell : public TierOverviewNoRewardCollectionViewCell {
 public:
  using TierOverviewNoRewardCollectionViewCell::Configure;
  void Configure(Orvex::Content::TierViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> _rewardSubtitleTextView;
  Engine::LocalizedString _claimedLocalizedString;
  Engine::LocalizedString _unclaimedLocalizedString;  // {0}: the tier's level

 protected:
  void ConfigureUnlocked(const Orvex::Content::TierViewModel& model) override;
  void ConfigureLocked(const Orvex::Content::TierViewModel& model) override;
};

class TierOverviewNoProgressCollectionViewCell : public TierOverviewCollectionViewCell {};

class TierOverviewCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, Orvex::Content::TierViewModelPtr> {
 public:
  enum class CellKind { NoReward, Reward, NoProgress };
  // Row 0: no reward; the last row: no progress; the rows between: reward.
  static CellKind KindOfRow(std::int32_t row, std::int32_t numberOfTiers);
  // The row of the first tier flagged next, or -1.
  static std::int32_t NextRow(const Orvex::Content::TierViewModelList& tiers);

  using BaseCollectionView::SetDataSource;
  void SetDataSource(const Orvex::Content::TierViewModelList& dataSource, std::int32_t tierPoints);
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

  std::int32_t tierPoints() const noexcept { return _tierPoints; }

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

  std::int32_t _tierPoints = 0;
  std::int32_t _numberOfTiers = 0;
};

class TierOverviewView : public Orvex::Presentation::BaseViewControllerView, public virtual Orvex::Content::ITierOverviewView {
 public:
  void DidLoadData(const Orvex::Content::TierViewModelList& model, std::int32_t tierPoints) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  const Orvex::Content::TierViewModelList& tiers() const noexcept { return _tiers; }
  std::int32_t tierPoints() const noexcept { return _tierPoints; }

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<TierOverviewCollectionView> overviewCollectionView;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _rewardOverviewDeeplinkButton;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _eventShopDeeplinkButton;
  Engine::ComponentRef<Orvex::Economy::OrvexBalanceView> _balanceView;

 protected:
  void Awake() override;

 private:
  Orvex::Content::TierViewModelList _tiers;
  std::int32_t _tierPoints = 0;
};

class TierOverviewViewController final
    : public Orvex::Presentation::ModalViewController<TierOverviewView, Orvex::Content::ITierOverviewView,
                                                      Orvex::Content::ITierOverviewPresenter> {
  using Base = Orvex::Presentation::ModalViewController<TierOverviewView, Orvex::Content::ITierOverviewView,
                                                        Orvex::Content::ITierOverviewPresenter>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    if (_presenter && !_loaded) {
      _loaded = true;
      _presenter->LoadDataAsync().Forget();
    }
  }

 private:
  bool _loaded = false;
};

// Declares the tier overview's view for deep links: the bar's tier item and any route to
// ITierOverviewView name it by type.
void RegisterTierOverviewViewTypes();

}  // namespace VNT::Progression
