#pragma once
// The card-grid form of the player collection view and the view half of a player list screen.
//
// PlayerCardCollectionViewBase: cards are sized by the layout (a zero answer); headers and footers
//   are the content's full width × 70.
// PlayerListBaseView: hands the presenter's players to its collection view (DidLoadData: the groups
//   in their order; AddPlayers, UpdatePlayers, RemovePlayers in place; DidLoadNoData: the empty
//   state) and the location chosen in the optional dropdown to SetLocationFilter. SetFilter shows
//   the filter on the button and forgets the list class's starting path. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/collection/BasePlayerCollectionView.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"
#include "game/ui/dropdowns/PlayerLocationFilterDropdown.h"

namespace VNT::UI {

template <class TBindable, class TCell, class THeader>
class PlayerCardCollectionViewBase : public BasePlayerCollectionView<TBindable, TCell, THeader> {
 protected:
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override {
    if (indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Cell) return {0, 0};
    const Engine::RectTransform* content = this->contentTransform.get();
    return {content != nullptr ? content->rect().width : 0.0f, Startup::OrvexSettings::defaultHeaderHeight};
  }
};

// The two presenter interfaces of a position-keyed list; a screen's own view interface (such as
// IPlayerListView) may stand in for them.
template <class TBindable>
class PlayerPositionListViews : public Players::IPlayerListBaseView<Players::Player::Position, TBindable>,
                                public Players::IPlayerPositionListBaseView<Players::Player::Position, TBindable> {};

template <class TCollectionView, class TCell, class THeader, class TBindable,
          class TViewInterface = PlayerPositionListViews<TBindable>>
class PlayerListBaseView : public Orvex::Presentation::BaseViewControllerView, public TViewInterface {
 public:
  using Groups = Players::PlayerListGroups<Players::Player::Position, TBindable>;
  using DataSource = typename TCollectionView::DataSource;
  using ItemList = typename TCollectionView::ItemList;

  TCollectionView* collectionView() const { return _collectionView.get(); }
  PlatoonTabBarView* tabBarView() const { return _tabBarView.get(); }

  using TViewInterface::DidLoadData;  // a screen's own interface may add a form of its own
  void DidLoadData(Groups groups) override {
    auto data = std::make_shared<DataSource>();
    for (auto& [position, players] : groups) data->Add(position, std::make_shared<ItemList>(std::move(players)));
    if (TCollectionView* view = collectionView()) view->SetDataSource(std::move(data));
  }
  void DidLoadNoData() override {
    BaseViewControllerView::DidLoadNoData();
    if (TCollectionView* view = collectionView()) view->ShowEmptyState();
  }
  void AddPlayers(std::vector<TBindable> players) override {
    if (TCollectionView* view = collectionView()) view->AddPlayers(players);
  }
  void UpdatePlayers(std::vector<TBindable> players) override {
    if (TCollectionView* view = collectionView()) view->UpdatePlayer(players);
  }
  void RemovePlayers(std::vector<TBindable> players) override {
    if (TCollectionView* view = collectionView()) view->RemovePlayers(players);
  }
  void SetFilter(Players::PlayerFilterViewModelPtr filter) {
    if (PlayerFilterDeeplinkButton* button = filterButton.get()) button->SetFilter(std::move(filter));
    if (TCollectionView* view = collectionView()) view->ClearStartingIndexPath();
  }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<TCollectionView> _collectionView;
  Engine::ComponentRef<PlatoonTabBarView> _tabBarView;
  Engine::ComponentRef<PlayerLocationFilterDropdown> locationFilterDropdown;  // optional
  Engine::ComponentRef<PlayerFilterDeeplinkButton> filterButton;
  Engine::ComponentRef<Orvex::UI::UIComponent> contextHeaderView;

 protected:
  void Awake() override {
    BaseViewControllerView::Awake();
    if (PlayerLocationFilterDropdown* dropdown = locationFilterDropdown.get()) {
      std::weak_ptr<PlayerListBaseView> weak = this->template SharedAs<PlayerListBaseView>();
      _filterToken = dropdown->onValueChanged.Add([weak](std::int64_t value) {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnFilterChanged(value);
      });
    }
  }
  void OnDestroy() override {
    BaseViewControllerView::OnDestroy();
    if (PlayerLocationFilterDropdown* dropdown = locationFilterDropdown.get(); dropdown && _filterToken)
      dropdown->onValueChanged.Remove(_filterToken);
    _filterToken = 0;
  }

 private:
  void HandleOnFilterChanged(std::int64_t value) {
    if (TCollectionView* view = collectionView()) view->SetLocationFilter(static_cast<Players::UserPlayer::Location>(value));
  }

  Engine::Event<std::int64_t>::Token _filterToken = 0;
};

}  // namespace VNT::UI
