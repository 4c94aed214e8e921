#pragma once
// The views of the friend duel screen, the played-duels list and the duel tile.
//
// Duel screen: one section (key 0); a row per friend (its franchise, user and record, the compare
// button, the play button priced in the template's currency and the watch-ad button priced in its
// video currency), then the add-friend cell when the row is null. A play or watch-ad tap shows that
// button's busy indicator and raises the row's friend franchise with the button's product and
// price (and the video currency's placement); the controller makes the view inert and starts the
// play. HideLoadingScreen, at the end of the frame: the view interactive again, the rows reloaded
// unanimated (the cells prepared anew: indicators hidden, buttons back to their own state) and the
// loading screen hidden, animated.
//
// Played duels: the whole {Home, Away} dictionary is kept, one side is shown at a time (first
// `_initialMatchSide`, then the tab bar's: tab 0 home, others away); a side without duels shows its
// own no-matches text. A row shows the opponent (the away side when the player was home) and opens
// the match report with "match".
//
// Tile: the newest away duel with its opponent (the recent area hidden without one) and the
// suggested opponent with its tier (the no-friends panel without friends). Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "game/content/presentation/Tiers.h"
#include "game/friends/screens/presentation/FriendDuel.h"
#include "game/friends/screens/presentation/FriendDuelMatchList.h"
#include "game/friends/screens/presentation/FriendDuelTile.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/navigation/MainTabBarView.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Friends {

// ---- Friend duel screen -------------------------------------------------------------------------

using FriendDuelPlayHandler = std::function<void(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId)>;
using FriendDuelWatchAdHandler =
    std::function<void(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId, std::string placement)>;

class FriendDuelCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<FriendDuelViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(FriendDuelViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void PrepareForReuse() override;
  void Awake() override;
  void OnDestroy() override;

  void HandleOnCompare();
  void HandleOnPlay(std::int64_t productId, std::int64_t priceId);
  void HandleOnWatchAd();
  // True gives each button its own state back (the watch-ad button's follows its balance); false
  // makes all three inert.
  void ToggleButtonInteractable(bool isInteractable);

  std::function<void(std::int64_t franchiseId)> onCompare;
  FriendDuelPlayHandler onPlay;
  FriendDuelWatchAdHandler onWatchAd;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Modes::DuelMatchStatisticsBindableView> _duelMatchStatisticsBindableView;
  Engine::ComponentRef<UI::BaseButton> _compareButton;
  Engine::ComponentRef<Shop::ProductButton> _playButton;
  Engine::ComponentRef<Shop::BaseVideoButton> _watchAdButton;

 private:
  std::int64_t FranchiseId() const;
  std::optional<std::uint64_t> _compareToken, _playToken, _watchAdToken;
};

class FriendDuelAddFriendCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<FriendDuelViewModelPtr> {
 public:
  void Awake() override;
  void OnDestroy() override;

  std::function<void()> onAddFriend;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> _addFriendButton;

 private:
  std::optional<std::uint64_t> _token;
};

class FriendDuelCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, FriendDuelViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, FriendDuelViewModelPtr>;
  using Base::SetDataSource;

  Engine::Event<std::int64_t> onCompare;
  Engine::Event<std::int64_t, std::int64_t, std::int64_t> onPlay;
  Engine::Event<std::int64_t, std::int64_t, std::int64_t, std::string> onWatchAd;
  Engine::Event<> onAddFriend;

  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  // Every visible friend cell's buttons.
  void ToggleInteractable(bool isInteractable);
  // What a dequeue gives a cell: the model and the view's handlers it does not hold yet.
  void SetUpFriendCell(FriendDuelCollectionViewCell& cell, const Orvex::CollectionView::IndexPath& indexPath);
  void SetUpAddFriendCell(FriendDuelAddFriendCollectionViewCell& cell);

  // ---- Editor data ------------------------------------------------------------------------------
  float _cellWidth = 0;
};

class FriendDuelView : public Orvex::Presentation::BaseViewControllerView, public IFriendDuelView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> canvasGroup;
  Engine::ComponentRef<FriendDuelCollectionView> collectionView;
  Engine::ComponentRef<UI::BaseButton> playedGamesButton;

  void DidLoadData(FriendDuelViewModelList viewModels) override;
  void HideLoadingScreen() override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  // The view and every visible friend cell inert (a play or watch-ad tap).
  void MakeInert();
};

class FriendDuelViewController : public Orvex::Presentation::ViewController<FriendDuelView, IFriendDuelView, IFriendDuelPresenter> {
  using Base = Orvex::Presentation::ViewController<FriendDuelView, IFriendDuelView, IFriendDuelPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnCompare(std::int64_t franchiseId);
  void HandleOnPlay(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId);
  void HandleOnWatchAd(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId, std::string placement);
  void HandleOnAddFriend();
  void HandleOnPlayedGamesClicked();

 private:
  std::vector<std::function<void()>> _removers;
  Engine::Task<void> _loading, _playing;
};

// ---- Played duels -------------------------------------------------------------------------------

class FriendDuelMatchListCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<Match::MatchViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Match::MatchBindableView> _matchBindableView;
};

class FriendDuelMatchListCollectionView
    : public Orvex::CollectionView::BaseCollectionView<Modes::DuelMatch::Side, Match::MatchViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<Modes::DuelMatch::Side, Match::MatchViewModelPtr>;

  Engine::Event<Match::MatchViewModelPtr> onMatchSelected;

  using Base::SetDataSource;
  // Keeps the whole dictionary, then shows `_initialMatchSide`.
  void SetDataSource(FriendDuelMatches dataSource);
  void FilterMatchesForSide(Modes::DuelMatch::Side side);
  const FriendDuelMatchFilter& filter() const noexcept { return _filter; }

  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Modes::DuelMatch::Side _initialMatchSide = Modes::DuelMatch::Side::Home;
  Engine::LocalizedString _noHomeMatchesLocalizedString;
  Engine::LocalizedString _noAwayMatchesLocalizedString;

 private:
  void ShowCurrent();
  FriendDuelMatchFilter _filter;
};

class FriendDuelMatchListView : public Orvex::Presentation::BaseViewControllerView, public IFriendDuelMatchListView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<FriendDuelMatchListCollectionView> collectionView;
  Engine::ComponentRef<Startup::TabBarView> tabBarView;

  void DidLoadData(FriendDuelMatches models) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void SetMatchFilter(Modes::DuelMatch::Side side);
};

class FriendDuelMatchListViewController
    : public Orvex::Presentation::ViewController<FriendDuelMatchListView, IFriendDuelMatchListView, IFriendDuelMatchListPresenter> {
  using Base = Orvex::Presentation::ViewController<FriendDuelMatchListView, IFriendDuelMatchListView, IFriendDuelMatchListPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnTabSelected(int tab);
  void HandleOnMatchSelected(const Match::MatchViewModelPtr& match);

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> _matchReportDeeplink;

 private:
  std::optional<std::uint64_t> _matchToken;
  Engine::Task<void> _loading;
};

// ---- Tile ---------------------------------------------------------------------------------------

class FriendDuelTileView : public Orvex::Presentation::TileViewControllerView, public IFriendDuelTileView {
 public:
  void Awake() override;
  void DidLoadRecentMatch(Match::MatchViewModelPtr match) override;
  void DidLoadNoRecentMatch() override;
  void DidLoadSuggestedOpponent(FriendViewModelPtr friend_) override;
  void DidLoadNoSuggestedOpponent() override;

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Engine::GameObject> _recentMatchObject;
  Engine::ComponentRef<Engine::CanvasGroup> _opponentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _noFriendsCanvasGroup;
  Engine::ComponentRef<Account::FranchiseBindableView> _opponentFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _opponentUserBindableView;
  Engine::ComponentRef<Orvex::Content::TierDefinitionBindableView> _opponentTierDefinitionBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _recentFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _recentUserBindableView;
  Engine::ComponentRef<Match::MatchBindableView> _matchBindableView;
  std::shared_ptr<Orvex::Content::ITierCollection> _tierDefinitionCollectionAssetReference;
};

class FriendDuelTileViewController
    : public Orvex::Presentation::TileViewController<FriendDuelTileView, IFriendDuelTileView, IFriendDuelTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<FriendDuelTileView, IFriendDuelTileView, IFriendDuelTilePresenter>;

 public:
  void ViewDidLoad() override;

 private:
  Engine::Task<void> _loading;
};

}  // namespace VNT::Friends

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Friends::FriendDuelViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Friends::FriendDuelViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Friends::FriendDuelViewModelPtr>;
extern template class UICollectionView<VNT::Modes::DuelMatch::Side, VNT::Match::MatchViewModelPtr>;
extern template class internal::StatusCollectionView<VNT::Modes::DuelMatch::Side, VNT::Match::MatchViewModelPtr>;
extern template class BaseCollectionView<VNT::Modes::DuelMatch::Side, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView
