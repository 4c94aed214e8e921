#pragma once
// The filter grid: one tile per filter property (each shows the property through its bindings and
// opens the property's screen with {"filter": the grid's filter}), a search button that hands the
// filter to whoever opened the grid and a clear button that resets every property. The grid edits
// the caller's filter in place.
//
//   appear    the first time: the filter from "filter" (none: a new one with the price
//             available) and the completion from "completion" (possibly none); every time: the
//             city tile's remote variable "PlayerDetails.City" (false when missing), the city
//             tile shown or hidden at the end of the frame, and every tile re-bound to the filter
//             (so it shows what the property screens wrote)
//   tiles     the grid's child screens that are filter tiles, in order; the city tile is skipped
//             while the variable is false (never bound, never cleared)
//   clear     each tile's properties emptied, every tile re-bound, then the completion (when set)
//             called with the filter; the grid stays
//   search    the base grid calls the completion (when set) and stays; PlayerFilterGridViewController
//             then also closes itself (animated)
//   tile bind the tile view binds its bindable view, then its own part (table in the classes);
//             the tile's button is interactable only while the unavailable overlay's alpha is 0
//             or less
// Main thread.
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Players {

namespace PlayerFilterGridKeys {
inline constexpr const char* kShowCityVariable = "PlayerDetails.City";
}  // namespace PlayerFilterGridKeys

// ---- Contracts and presenters -------------------------------------------------------------------

class IPlayerFilterView : public virtual Orvex::Presentation::IView {};
class IPlayerFilterPresenter : public virtual Orvex::Presentation::IPresenter<IPlayerFilterView> {};
class IPlayerFilterTileView : public virtual Orvex::Presentation::IView {};
class IPlayerFilterTilePresenter : public virtual Orvex::Presentation::IPresenter<IPlayerFilterTileView> {};

class PlayerFilterPresenter final : public Orvex::Presentation::Presenter<IPlayerFilterView>, public IPlayerFilterPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit PlayerFilterPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
};

class PlayerFilterTilePresenter final : public Orvex::Presentation::Presenter<IPlayerFilterTileView>, public IPlayerFilterTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit PlayerFilterTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
};

// ---- Tiles --------------------------------------------------------------------------------------

class PlayerFilterTileView : public Orvex::Presentation::TileViewControllerView, public IPlayerFilterTileView {
 public:
  using Property = PlayerFilterViewModel::Property;

  // {"filter": the tile's filter}.
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;
  virtual std::vector<Property> _filterProperties() const = 0;
  // Stores the filter, binds the bindable view with it, then the tile's own part.
  virtual void Bind(PlayerFilterViewModelPtr filter);
  // Empties the tile's properties in the filter.
  void ClearFilter();

  const PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::PlayerFilterBindableView> _playerFilterBindableView;

 protected:
  PlayerFilterViewModelPtr _filter;
};

// After the base bind, a chosen player is shown on each card view; without one they stay as they were.
class PlayerFilterNameTileView : public PlayerFilterTileView {
 public:
  std::vector<Property> _filterProperties() const override { return {Property::Name}; }
  void Bind(PlayerFilterViewModelPtr filter) override;

  std::vector<Engine::ComponentRef<UserPlayerBindableView>> _playerBindableViews;
};

// After the base bind, each platoon's style is Selected when one of the filter's positions is in it.
class PlayerFilterPositionTileView : public PlayerFilterTileView {
 public:
  std::vector<Property> _filterProperties() const override { return {Property::Position}; }
  void Bind(PlayerFilterViewModelPtr filter) override;

  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _offenseStyleBootstrap;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _defenseStyleBootstrap;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _specialStyleBootstrap;
};

#define VNT_PLAYER_FILTER_TILE(Name, ...)                                                           \
  class Name : public PlayerFilterTileView {                                                        \
   public:                                                                                          \
    std::vector<Property> _filterProperties() const override { return {__VA_ARGS__}; }             \
  };
VNT_PLAYER_FILTER_TILE(PlayerFilterRarityTileView, Property::Rarity)
VNT_PLAYER_FILTER_TILE(PlayerFilterRatingTileView, Property::PrimaryRating)
VNT_PLAYER_FILTER_TILE(PlayerFilterSubRatingTileView, Property::SubRatingOne, Property::SubRatingTwo, Property::SubRatingThree)
VNT_PLAYER_FILTER_TILE(PlayerFilterPriceTileView, Property::Price)
VNT_PLAYER_FILTER_TILE(PlayerFilterAgeTileView, Property::Age)
VNT_PLAYER_FILTER_TILE(PlayerFilterHeightTileView, Property::Height)
VNT_PLAYER_FILTER_TILE(PlayerFilterWeightTileView, Property::Weight)
VNT_PLAYER_FILTER_TILE(PlayerFilterCityTileView, Property::City)
#undef VNT_PLAYER_FILTER_TILE

class PlayerFilterTileViewController
    : public Orvex::Presentation::TileViewController<PlayerFilterTileView, IPlayerFilterTileView, IPlayerFilterTilePresenter> {
 public:
  // The view bound to `_filter`, then the button interactable only without a visible overlay.
  void Bind();
  // Stores the filter and binds.
  void SetFilter(PlayerFilterViewModelPtr filter);

  PlayerFilterViewModelPtr _filter;
};

// ---- The grid -----------------------------------------------------------------------------------

class PlayerFilterView : public Orvex::Presentation::BaseViewControllerView, public IPlayerFilterView {
 public:
  Engine::ComponentRef<UI::BaseButton> searchButton;
  Engine::ComponentRef<UI::BaseButton> clearFilterButton;
};

class BasePlayerFilterGridViewController
    : public Orvex::Presentation::ViewController<PlayerFilterView, IPlayerFilterView, IPlayerFilterPresenter> {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
    _remoteConfigCollection = std::move(remoteConfigCollection);
  }
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;
  virtual void HandleOnSearchButtonClicked();
  void HandleOnClearButtonClicked();

  const PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }
  bool shouldShowCity() const noexcept { return _shouldShowCity; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerFilterTileViewController> _cityFilterTileViewController;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  // Runs `action` on every tile the grid offers (see the header comment).
  template <class TAction>
  void ApplyActionOnFilters(TAction&& action);
  // Calls the completion, when there is one, with the filter.
  void Complete();

  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  PlayerFilterViewModelPtr _filter;
  std::shared_ptr<UI::PlayerFilterCompletion> _onComplete;
  bool _shouldShowCity = false;

 private:
  std::shared_ptr<UI::BaseButton> _search, _clear;
  Engine::Event<>::Token _searchToken = 0, _clearToken = 0;
};

// The grid that closes itself after a search.
class PlayerFilterGridViewController : public BasePlayerFilterGridViewController {
 public:
  void HandleOnSearchButtonClicked() override;
};

}  // namespace VNT::Players
