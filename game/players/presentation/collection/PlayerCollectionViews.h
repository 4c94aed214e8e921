#pragma once
// The owned-player collections and the player list screen.
//
// PlayerCardCollectionView (grid of cards) and PlayerCollectionView (rows) read UserPlayerViewModels:
// section = the card's position, location = the owned card's, disabled = an exclusion with the
// player's id (the first such exclusion gives the reason). Setting the data on a grouping view also
// rates the platoon tabs. SetMode switches the grid between one section per position (regrouped
// by the positions' display order) and one flat section; on a grid without sections it does
// nothing. The list always shows its section headers; the grid follows `_activeHeader`.
//
// PlayerListViewController loads the franchise's players with the route's "filter", else its own,
// loads again with every filter applied on the button (and remembers it), and opens
// `_deeplinkDefinition` with {"player"} for a tapped player. PlayerModalViewController is the base
// of the player modals: its card animations play when a card moves between screens. Main thread.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Color.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UIImageView.h"
#include "game/players/presentation/PlayerCardTransition.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/collection/PlayerListBaseView.h"

namespace VNT::UI {

using Players::UserPlayerViewModelPtr;

class PlayerCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<Players::Player::Position> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Players::Player::Position position, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimate) override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Orvex::UI::UITextView*> _positionTextViews;
  Engine::ComponentRef<Orvex::UI::UITextView> _ratingStat1TextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _ratingStat2TextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _ratingStat3TextView;
  std::shared_ptr<Players::PlayerLocalizedPositionCollection> _positionCollection;
  std::shared_ptr<Players::PlayerLocalizedRatingTitleCollection> _ratingStat1Collection;
  std::shared_ptr<Players::PlayerLocalizedRatingTitleCollection> _ratingStat2Collection;
  std::shared_ptr<Players::PlayerLocalizedRatingTitleCollection> _ratingStat3Collection;
};

class PlayerCollectionViewListCell : public Orvex::CollectionView::BaseCollectionViewCell<UserPlayerViewModelPtr>,
                                     public IPlayerCollectionViewCell<UserPlayerViewModelPtr> {
 public:
  void Configure(UserPlayerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimate) override;
  void Configure(UserPlayerViewModelPtr model, UserPlayerViewModelPtr otherModel, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimate) override;
  void SetDisabled(bool isDisabled) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIImageView> _disabledOverlay;
  Engine::ComponentRef<Orvex::UI::UIImageView> _backgroundImageView;
  Engine::Color _disabledColor{0, 0, 0, 0.5f};
  Engine::Color _enabledColor{0, 0, 0, 0};
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;

 private:
  void CopyBackgroundSprite();
};

// The hooks both owned-player collections answer.
template <class TBase>
class UserPlayerCollectionHooks : public TBase {
 public:
  using typename TBase::DataSource;
  using typename TBase::ItemListPtr;
  using typename TBase::Predicate;
  using Position = Players::Player::Position;
  using Location = Players::UserPlayer::Location;

  void SetDataSource(std::shared_ptr<DataSource> dataSource) override {
    TBase::SetDataSource(std::move(dataSource));
    if (!this->_groupByPlatoon) return;
    PlatoonTabBarView* tabs = this->_tabBarView.get();
    if (tabs == nullptr) return;
    PlatoonTabBarView::Grouped grouped;
    for (const auto& [position, list] : *this->_initialDatasource)
      grouped.emplace_back(position, list ? *list : std::vector<UserPlayerViewModelPtr>{});
    tabs->SetPlayers(grouped);
    tabs->Configure();
  }
  using TBase::SetDataSource;

  Location GetLocation(const UserPlayerViewModelPtr& data) override { return data ? data->location : Location::Unknown; }
  Position GetKey(const UserPlayerViewModelPtr& data) override {
    return data && data->content ? data->content->position : Position::Unknown;
  }
  Predicate GetById(const UserPlayerViewModelPtr& data) override { return GetById(data ? data->id : -1); }
  Predicate GetById(std::int64_t id) override {
    return [id](const UserPlayerViewModelPtr& item) { return item && item->id == id; };
  }
  bool IsDisabled(const UserPlayerViewModelPtr& data) override { return data && this->FindExclusion(data->id) != nullptr; }
  Engine::LocalizedString GetDisabledReason(const UserPlayerViewModelPtr& data) override {
    const Engine::LocalizedString* reason = data ? this->FindExclusion(data->id) : nullptr;
    return reason != nullptr ? *reason : Engine::LocalizedString();
  }
};

class PlayerCardCollectionView
    : public UserPlayerCollectionHooks<
          PlayerCardCollectionViewBase<UserPlayerViewModelPtr, PlayerCardCollectionViewCell, PlayerCardCollectionViewHeader>> {
 public:
  void SetMode(bool withSections);
  bool activeHeader() const noexcept { return _activeHeader; }

 protected:
  bool SectionHasHeader(std::int32_t) override { return _activeHeader; }

 private:
  bool _activeHeader = true;
};

class PlayerCollectionView
    : public UserPlayerCollectionHooks<
          BasePlayerCollectionView<UserPlayerViewModelPtr, PlayerCollectionViewListCell, PlayerCollectionViewHeader>> {};

class PlayerListView : public PlayerListBaseView<PlayerCardCollectionView, PlayerCardCollectionViewCell,
                                                 PlayerCardCollectionViewHeader, UserPlayerViewModelPtr, Players::IPlayerListView> {
 public:
  void DidLoadData(Groups groups) override;
};

}  // namespace VNT::UI

namespace VNT::Players {

class PlayerListViewController
    : public Orvex::Presentation::ViewController<UI::PlayerListView, IPlayerListView, IPlayerListPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  const PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _deeplinkDefinition;
  PlayerFilterViewModelPtr _filter = std::make_shared<PlayerFilterViewModel>();

 private:
  void HandleOnFilterCompleted(PlayerFilterViewModelPtr filter);
  void HandleOnPlayerSelected(UserPlayerViewModelPtr userPlayer);
  void Load();

  std::shared_ptr<UI::PlayerCardCollectionView> _grid;
  std::shared_ptr<UI::PlayerFilterDeeplinkButton> _button;
  Engine::Event<UserPlayerViewModelPtr>::Token _selectedToken = 0;
  Engine::Event<PlayerFilterViewModelPtr>::Token _filterToken = 0;
};

template <class TView, class TViewInterface, class TPresenter>
class PlayerModalViewController : public Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter>,
                                  public IPlayerCardViewControllerTransition {
 public:
  // Assigns the animations while the screens are edited only; nothing happens at run time.
  virtual void SetPlayerCardTransition(std::shared_ptr<Engine::IAnimationSequenceController>,
                                       std::shared_ptr<Engine::IAnimationSequenceController>) {}
  Engine::Sequence GeneratePlayerCardAppear() override {
    return _appearPlayerCard ? _appearPlayerCard->GenerateSequence() : Engine::Sequence();
  }
  Engine::Sequence GeneratePlayerCardDisappear() override {
    return _disappearPlayerCard ? _disappearPlayerCard->GenerateSequence() : Engine::Sequence();
  }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::IAnimationSequenceController> _appearPlayerCard;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearPlayerCard;
};

}  // namespace VNT::Players
