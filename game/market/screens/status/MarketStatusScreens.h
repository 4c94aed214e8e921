#pragma once
// The franchise's own market area: the status tab screen, the status list its tabs share, and the
// expired and active listing tabs.
//
// MarketStatusTabViewController  a tab screen whose tabs come from the designer's definitions, the
//   first one shown from the route's "initialTabIndex", or from "initialtabindex" when only that
//   spelling is given (the sold player's push sends it so).
// MarketStatusCollectionView  rows of MarketStatusViewModel keyed by their card's position; never
//   a header; every row's id is its listing's (GetById of a row) or its owned card's (GetById of
//   an id). Set rows form one group (Unknown); added rows join their position's group, after the
//   loaded ones; a removal takes the named owned cards out of whichever group holds them, drops
//   groups left empty and sets the data again, also when nothing matched.
// MarketStatusCollectionViewListCell  binds the card and the listing; SetDisabled changes nothing.
// MarketStatusCollectionViewCountComponent  the count as {0}; the active form adds the maximum
//   number of listings as {1} (0 without the setting).
// MarketStatusExpiredView / Controller  loads at every will-appear; relist all and remove all show
//   their busy state and call the presenter without waiting; every load outcome and failure ends
//   both busy states and makes both buttons interactable exactly while the list holds rows.
// MarketStatusActiveView / Controller  loads at every will-appear; rows added and removed as the
//   presenter hears of them; each row's time text counts down through its own binding.
// MarketStatusSoldView / Controller  loads at every will-appear; the clear button is interactable
//   exactly while rows show; a tap dismisses all (not awaited) and then shows the button's
//   indicator, which blocks nothing: a second tap dismisses again. An empty load, a clear and a
//   failure switch the indicator off and the button off. Its rows are not selectable.
// A tapped row of the expired and active tabs goes to the presenter. Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/presentation/tabs/TabViewController.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "game/market/presentation/MarketBindings.h"
#include "game/market/presentation/MarketStatusPresenters.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/collection/PlayerListBaseView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/VNTBaseCollectionViewCountComponent.h"

namespace VNT::Market {

class MarketStatusTabTabView : public Orvex::Presentation::BaseViewControllerView, public IMarketStatusTabView {};

class MarketStatusTabViewController : public Orvex::Presentation::TabViewController<MarketStatusTabTabView, Orvex::UI::UITabBar> {
 protected:
  void ViewDidLoad() override;
};

class MarketStatusCollectionViewListCell : public Orvex::CollectionView::BaseCollectionViewCell<MarketStatusViewModelPtr>,
                                           public UI::IPlayerCollectionViewCell<MarketStatusViewModelPtr> {
 public:
  void Configure(MarketStatusViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimate) override;
  void Configure(MarketStatusViewModelPtr model, MarketStatusViewModelPtr comparing, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;
  void SetDisabled(bool) override {}

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<MarketStatusBindableView> _marketStatusBindableView;
};

class MarketStatusCollectionView
    : public UI::PlayerCardCollectionViewBase<MarketStatusViewModelPtr, MarketStatusCollectionViewListCell, UI::PlayerCardCollectionViewHeader> {
  using Base = UI::PlayerCardCollectionViewBase<MarketStatusViewModelPtr, MarketStatusCollectionViewListCell, UI::PlayerCardCollectionViewHeader>;

 public:
  using Base::RemovePlayers;
  // Rows whose owned card is named leave whichever group holds them: set rows all sit under
  // Unknown, whatever position the pair names.
  void RemovePlayers(const std::vector<std::pair<Position, std::int64_t>>& data);

 protected:
  bool SectionHasHeader(std::int32_t) override { return false; }
  Location GetLocation(const MarketStatusViewModelPtr& data) override;
  Position GetKey(const MarketStatusViewModelPtr& data) override;
  Predicate GetById(const MarketStatusViewModelPtr& data) override;
  Predicate GetById(std::int64_t id) override;
  bool IsDisabled(const MarketStatusViewModelPtr& data) override;
  Engine::LocalizedString GetDisabledReason(const MarketStatusViewModelPtr& data) override;
};

class MarketStatusCollectionViewCountComponent
    : public UI::VNTBaseCollectionViewCountComponent<Players::Player::Position, MarketStatusViewModelPtr> {};

class MarketStatusActiveCollectionViewCountComponent : public MarketStatusCollectionViewCountComponent {
 public:
  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::Content::SettingIdentifier _maxPlayersOnMarket;

 protected:
  void FormatCount(std::int32_t count) override;
};

class MarketStatusExpiredView : public Orvex::Presentation::BaseViewControllerView, public IMarketStatusExpiredView {
 public:
  void DidLoadData(std::vector<MarketStatusViewModelPtr> models) override;
  void RemovePlayers(std::vector<MarketStatusRowKey> data) override;
  void DidFailToRelistPlayersOnMarket() override { UpdateViews(); }
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  // Offered with the same effect; no presenter calls them.
  void DidFailToRemovePlayerFromMarket() { UpdateViews(); }
  void DidFailToAddPlayerToMarket() { UpdateViews(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<MarketStatusCollectionView> collectionView;
  Engine::ComponentRef<UI::BaseButton> relistAllButton;
  Engine::ComponentRef<UI::BaseButton> removeAllButton;
  Engine::ComponentRef<MarketStatusCollectionViewCountComponent> _countComponent;

 private:
  void UpdateViews();
};

class MarketStatusExpiredViewController
    : public Orvex::Presentation::EmbeddedViewController<MarketStatusExpiredView, IMarketStatusExpiredView, IMarketStatusExpiredPresenter> {
 public:
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnRelistAllClicked();
  void HandleOnRemoveAllClicked();

 private:
  std::shared_ptr<MarketStatusCollectionView> _list;
  std::shared_ptr<UI::BaseButton> _relistAll, _removeAll;
  Engine::Event<MarketStatusViewModelPtr>::Token _selectedToken = 0;
  Engine::Event<>::Token _relistToken = 0, _removeToken = 0;
};

class MarketStatusActiveView : public Orvex::Presentation::BaseViewControllerView, public IMarketStatusActiveView {
 public:
  void DidLoadData(std::vector<MarketStatusViewModelPtr> models) override;
  void RemovePlayerFromMarket(std::vector<MarketStatusRowKey> data) override;
  void AddPlayersToMarket(std::vector<MarketStatusViewModelPtr> models) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<MarketStatusCollectionView> collectionView;
  Engine::ComponentRef<MarketStatusActiveCollectionViewCountComponent> _countComponent;
};

class MarketStatusActiveViewController
    : public Orvex::Presentation::EmbeddedViewController<MarketStatusActiveView, IMarketStatusActiveView, IMarketStatusActivePresenter> {
 public:
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::shared_ptr<MarketStatusCollectionView> _list;
  Engine::Event<MarketStatusViewModelPtr>::Token _selectedToken = 0;
};

class MarketStatusSoldView : public Orvex::Presentation::BaseViewControllerView, public IMarketStatusSoldView {
 public:
  void DidLoadData(std::vector<MarketStatusViewModelPtr> models) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<MarketStatusCollectionView> collectionView;
  Engine::ComponentRef<UI::BaseButton> clearListButton;
  Engine::ComponentRef<MarketStatusCollectionViewCountComponent> _countComponent;

 private:
  void SetClearButtonOff();
};

class MarketStatusSoldViewController
    : public Orvex::Presentation::EmbeddedViewController<MarketStatusSoldView, IMarketStatusSoldView, IMarketStatusSoldPresenter> {
 public:
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnClearListClicked();

 private:
  std::shared_ptr<UI::BaseButton> _clearList;
  Engine::Event<>::Token _clearToken = 0;
};

}  // namespace VNT::Market
