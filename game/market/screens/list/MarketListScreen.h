#pragma once
// The market search screen: its list of listings, the view and the controller, the market form of
// the player filter grid, and the listing drop-down.
//
// MarketPlayerCollectionView  one section under the position Unknown, sorted by the designer's
//   default rule; no headers; a footer row after the last item when the section holds at least
//   `_maxSearchResults` items (read from `_settingIdentifier` when the view wakes; 0 without the
//   setting, so a missing setting shows the footer under any list); items 96 high, other rows 70,
//   the layout's inset width; key = the card's position, location = the owned card's, both GetById
//   forms by the owned card's id; disabled by the excluded players. UpdateTimestamp re-binds the
//   market-player view of every visible item cell, and does nothing while reloading or empty.
// MarketListView  hands the presenter's lists to the collection view (DidLoadNoData: the empty
//   state; a failure keeps what is shown) and ticks it in mode MainMenu.
// MarketListViewController  when the view has loaded: the route's "filter" (a new empty filter on
//   every read without one) to the filter button, SetLimit from `_settingIdentifier` (0 without the
//   setting), then the search. An applied filter searches again with the route's filter; a tapped
//   listing opens the buy screen in `_currency`.
// PlayerFilterGridMarketViewController  the search button completes, then opens the search screen
//   with {"filter"}; the grid stays on the stack.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/market/presentation/MarketBindings.h"
#include "game/market/presentation/MarketListPresenter.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"
#include "game/players/presentation/collection/PlayerListBaseView.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/ui/kit/VNTSortableDropDownView.h"

namespace VNT::Market {

class MarketPlayerCollectionViewListCell : public Orvex::CollectionView::BaseCollectionViewCell<MarketPlayerViewModelPtr>,
                                           public UI::IPlayerCollectionViewCell<MarketPlayerViewModelPtr> {
 public:
  void Configure(MarketPlayerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimate) override;
  void Configure(MarketPlayerViewModelPtr model, MarketPlayerViewModelPtr comparing, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;
  // Binds the stored model again (against `comparing` when given): the countdown moves on.
  void RebindMarketPlayerBindableView(MarketPlayerViewModelPtr comparing = nullptr);
  void SetDisabled(bool) override {}

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<MarketPlayerBindableView> _marketPlayerBindableView;

 private:
  MarketPlayerViewModelPtr _model;
};

// The last row of a list cut at the limit; its content is the designer's.
class MarketPlayerCollectionViewFooter : public Orvex::CollectionView::BaseCollectionViewCell<MarketPlayerViewModelPtr> {};

class MarketPlayerCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<Players::Player::Position> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Players::Player::Position position, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimate) override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Orvex::UI::UITextView*> _positionTextViews;
  std::shared_ptr<Players::PlayerLocalizedPositionCollection> _positionCollection;
};

class MarketPlayerCollectionView
    : public UI::PlayerCardCollectionViewBase<MarketPlayerViewModelPtr, MarketPlayerCollectionViewListCell, MarketPlayerCollectionViewHeader> {
 public:
  void UpdateTimestamp(std::int64_t timestamp);
  std::int64_t maxSearchResults() const noexcept { return _maxSearchResults; }

  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::Content::SettingIdentifier _settingIdentifier;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath& indexPath) override;
  bool SectionHasHeader(std::int32_t) override { return false; }
  bool SectionHasFooter(std::int32_t section) override;
  Location GetLocation(const MarketPlayerViewModelPtr& data) override;
  Position GetKey(const MarketPlayerViewModelPtr& data) override;
  Predicate GetById(const MarketPlayerViewModelPtr& data) override;
  Predicate GetById(std::int64_t id) override;
  bool IsDisabled(const MarketPlayerViewModelPtr& data) override;
  Engine::LocalizedString GetDisabledReason(const MarketPlayerViewModelPtr& data) override;

  std::int64_t _maxSearchResults = 0;
};

class MarketListView : public Orvex::Presentation::BaseViewControllerView,
                       public IMarketListView,
                       public Orvex::Core::ITimestampTickListener {
 public:
  void DidLoadData(std::vector<MarketPlayerViewModelPtr> list) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override {}
  void Tick(std::int64_t timestamp) override;

  MarketPlayerCollectionView* collectionView() const { return _collectionView.get(); }
  UI::PlayerFilterDeeplinkButton* filterButton() const { return _filterButton.get(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<MarketPlayerCollectionView> _collectionView;
  Engine::ComponentRef<UI::PlayerFilterDeeplinkButton> _filterButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Orvex::Core::ITimestampTickListener> AsListener();
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
};

class MarketListViewController : public Orvex::Presentation::ViewController<MarketListView, IMarketListView, IMarketListPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // The route's filter; a new empty one on every read when the route holds none.
  Players::PlayerFilterViewModelPtr RouteFilter() const;

  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::Economy::CurrencyIdentifier _currency;
  Orvex::Content::SettingIdentifier _settingIdentifier;

 private:
  void HandleOnPlayerSelected(MarketPlayerViewModelPtr model);
  void HandleOnOpenFilter(Players::PlayerFilterViewModelPtr ignored);

  std::shared_ptr<MarketPlayerCollectionView> _list;
  std::shared_ptr<UI::PlayerFilterDeeplinkButton> _button;
  Engine::Event<MarketPlayerViewModelPtr>::Token _selectedToken = 0;
  Engine::Event<Players::PlayerFilterViewModelPtr>::Token _filterToken = 0;
};

class PlayerFilterGridMarketViewController : public Players::BasePlayerFilterGridViewController {
 public:
  void HandleOnSearchButtonClicked() override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _marketListDeeplinkDefinition;
};

// The sort drop-down of the search list, over the market's own listing rules.
class MarketPlayerSortableDropDownView : public UI::VNTSortableDropDownView<MarketPlayerViewModelPtr, UI::VNT_UIDropdownCell> {};

}  // namespace VNT::Market
