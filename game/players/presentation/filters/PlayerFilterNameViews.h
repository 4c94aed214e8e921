#pragma once
// The name property of the player filter: a chosen card, not typed text. The name screen searches
// the content cards as the user types; a tapped result becomes the filter's `userPlayer` and closes
// the screen.
//
//   search     the keyword trimmed; blank: no data, the remote variable is not read; otherwise the
//              active cards whose full name holds the keyword (ordinal, any case) and whose rarity
//              is among the whole numbers of "Market.Filters" (none without the variable), in the
//              action's order, each mapped as a fresh owned card; none kept: no data
//   keystrokes every change of the input searches at once; searches are never cancelled and each
//              result reaches the view when it completes
//   Bind       no chosen player: the input is emptied without notice and the list emptied; a
//              chosen one: at the end of the frame the input takes the full name with notice (so
//              it searches)
//   apply      changes nothing; only a picked row reaches the filter
// Main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseSortableListCollectionView.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/components/UIInputView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/filters/PlayerFilterViews.h"
#include "game/players/presentation/sorting/PlayerSortDescriptors.h"

namespace VNT::UI {
class PlayerCollectionViewListCell;
}  // namespace VNT::UI

namespace VNT::Players {

class IPlayerFilterNameView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<UserPlayerViewModelPtr> players) = 0;
};

class IPlayerFilterNamePresenter : public virtual Orvex::Presentation::IPresenter<IPlayerFilterNameView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::string keyword) = 0;
};

class PlayerFilterNamePresenter final : public Orvex::Presentation::Presenter<IPlayerFilterNameView>,
                                        public IPlayerFilterNamePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserPlayerViewModelMapper, IPlayerGetAllAction,
                                         Orvex::Core::IRemoteConfigCollection>;
  PlayerFilterNamePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                            std::shared_ptr<IPlayerGetAllAction> playerGetAllAction,
                            std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection);

  Engine::Task<void> LoadDataAsync(std::string keyword) override;

  // The cards a keyword finds among `cards`, in their order (see the header comment).
  static PlayerList Search(const PlayerList& cards, const std::string& keyword, const std::vector<std::int32_t>& allowedRarities);

 private:
  void HandleLoaded(const PlayerList& cards, const std::string& keyword);

  std::shared_ptr<IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<IPlayerGetAllAction> _playerGetAllAction;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
};

// The results: one sorted section of owned-card rows, each shown enabled, re-sorted by its header's
// buttons (the list is their sort listener from its wake on).
class PlayerFilterNameCollectionView : public Orvex::CollectionView::BaseSortableListCollectionView<UserPlayerViewModelPtr> {
 public:
  // A tapped row's card.
  Engine::Event<UserPlayerViewModelPtr> onPlayerSelected;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::PlayerSortableHeaderView> _sortableHeaderView;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

class PlayerFilterNameView : public BasePlayerFilterViewT<std::string>, public IPlayerFilterNameView {
 public:
  Property _filterProperty() const override { return Property::Name; }
  void Bind(PlayerFilterViewModelPtr filter) override;
  void ApplyFilter() override {}
  void DidLoadData(std::vector<UserPlayerViewModelPtr> players) override;
  void DidLoadNoData() override;

  void HandleOnValueChanged(const std::string& text);

  Engine::Event<const std::string&> onPlayerNameQueryChanged;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIInputView> _playerQueryInputField;
  Engine::ComponentRef<PlayerFilterNameCollectionView> _collectionView;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Orvex::UI::UIInputView> _input;
  Engine::Event<const std::string&>::Token _inputToken = 0;
};

class PlayerFilterNameViewController
    : public BasePlayerFilterViewController<PlayerFilterNameView, IPlayerFilterNameView, IPlayerFilterNamePresenter> {
 public:
  void AddListeners() override;
  void RemoveListeners() override;

  void HandlePlayerNameQueryChanged(const std::string& query);
  void HandlePlayerSelected(UserPlayerViewModelPtr player);

 private:
  std::shared_ptr<PlayerFilterNameCollectionView> _list;
  Engine::Event<const std::string&>::Token _queryToken = 0;
  Engine::Event<UserPlayerViewModelPtr>::Token _selectedToken = 0;
};

}  // namespace VNT::Players

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
}  // namespace Orvex::CollectionView
