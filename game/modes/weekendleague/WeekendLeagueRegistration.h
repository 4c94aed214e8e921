#pragma once
// The weekend league's registration: the register screen (WeekendLeagueRegisterPresenter, its view
// and controller) and its reward progress tile.
//
//   state         not registered: RegisterUnavailable while the settings' window is active, else
//                 RegisterAvailable; registered: SeasonPending before the start, SeasonStarted from
//                 it (the screen then replaced by the weekend league screen, animated, once); a tick
//                 before the first load or with an unchanged state does nothing
//   load          the season through the task policy (no settings: no data); then, while the window
//                 is active or the franchise registered, the state; otherwise an owned season entry
//                 ticket (type 5) is applied first, whatever its value
//   register      the product bought with the button's price, the first grant applied with the
//                 franchise as owner and subject; an applied ticket routes the play explanation and
//                 reloads
//
// Every ending that leaves the franchise unregistered (a refused purchase, a purchase granting
// nothing, a refused or empty apply) reaches the view's failure or no-data hook, which ends the
// button's busy state; otherwise the button would stay busy, since UpdateView runs only on a change
// of state. Main thread only; the presenter is made anew for each screen.
#include <cstdint>
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/shop/presentation/ShopButtons.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

// ---- register screen ------------------------------------------------------------------------------------

class IWeekendLeagueRegisterView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const SeasonViewModelPtr& viewModel) = 0;
  virtual void UpdateView(const SeasonViewModelPtr& viewModel) = 0;
};

class IWeekendLeagueRegisterPresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueRegisterView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> RegisterAsync(std::int64_t productId, std::int64_t priceId) = 0;
};

class WeekendLeagueRegisterPresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueRegisterView>,
                                             public IWeekendLeagueRegisterPresenter,
                                             public Orvex::Core::ITimestampTickListener {
 public:
  enum class State : std::int32_t { Unknown = 0, RegisterUnavailable = 1, RegisterAvailable = 2, SeasonPending = 3, SeasonStarted = 4 };

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper,
                                         Orvex::Content::IUserConsumableGetAllAction, Orvex::Content::IUserConsumableApplyByIdAction,
                                         Orvex::Economy::IProductVirtualPurchaseAction, Orvex::Core::ITimestampTicker,
                                         Orvex::Core::IServerDateTime>;
  WeekendLeagueRegisterPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                 std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                 std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                 std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> userConsumableGetAllAction,
                                 std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> userConsumableApplyByIdAction,
                                 std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                                 std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                                 std::shared_ptr<Orvex::Core::IServerDateTime> serverDataTime)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _seasonGetAction(std::move(seasonGetAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _userConsumableGetAllAction(std::move(userConsumableGetAllAction)),
        _userConsumableApplyByIdAction(std::move(userConsumableApplyByIdAction)),
        _productVirtualPurchaseAction(std::move(productVirtualPurchaseAction)),
        _timestampTicker(std::move(timestampTicker)),
        _serverDataTime(std::move(serverDataTime)) {}

  void Bind(std::shared_ptr<IWeekendLeagueRegisterView> view) override;
  void Unbind() override;

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> RegisterAsync(std::int64_t productId, std::int64_t priceId) override;
  void Tick(std::int64_t timestamp) override;

  static State GetState(const SeasonViewModel& season, std::int64_t timestamp);
  State currentState() const noexcept { return _currentState; }
  const SeasonViewModelPtr& seasonViewModel() const noexcept { return _seasonViewModel; }

 private:
  void ProcessState(std::int64_t timestamp);
  Engine::Task<void> ConsumeExistingTicketsAsync();
  Engine::Task<void> ApplyConsumableAsync(std::int64_t subjectId, std::int64_t userConsumableId);
  std::int64_t FranchiseId() const;

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> _userConsumableGetAllAction;
  std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> _userConsumableApplyByIdAction;
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _productVirtualPurchaseAction;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDataTime;
  SeasonViewModelPtr _seasonViewModel;
  State _currentState = State::Unknown;
};

// Both canvas groups off at once on waking, the logo's appear sequence played after its delay;
// UpdateView: the button interactable exactly while no window is active, its busy state ended, the
// register content while not registered and the registered content once registered (animated).
// The failure and no-data hooks end the button's busy state and leave the content as it was.
class WeekendLeagueRegisterView : public Orvex::Presentation::BaseViewControllerView, public virtual IWeekendLeagueRegisterView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Shop::ProductButton> registerButton;
  Engine::ComponentRef<Engine::CanvasGroup> _registerCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _isRegisteredCanvasGroup;
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
  std::shared_ptr<Engine::IAnimationSequenceController> _logoAppearAnimation;
  float _appearLogoDelay = 0.f;

  void DidLoadData(const SeasonViewModelPtr& viewModel) override;
  void UpdateView(const SeasonViewModelPtr& viewModel) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  const Engine::Sequence& logoSequence() const noexcept { return _logoSequence; }

 protected:
  void Awake() override;

 private:
  void EndBusyState();
  Engine::Sequence _logoSequence;
};

class WeekendLeagueRegisterViewController final
    : public Orvex::Presentation::ViewController<WeekendLeagueRegisterView, IWeekendLeagueRegisterView, IWeekendLeagueRegisterPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::shared_ptr<Shop::ProductButton> _registerButton;
  Engine::Event<std::int64_t, std::int64_t>::Token _registerToken = 0;
};

// ---- register reward progress tile ------------------------------------------------------------------

class IWeekendLeagueRegisterRewardProgressTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const SeasonRewardTrackRewardViewModelPtr& currentModel, const SeasonRewardTrackRewardViewModelPtr& nextModel,
                           const SeasonRewardTrackRewardViewModelPtr& lastModel, const SeasonViewModelPtr& seasonViewModel) = 0;
};

class IWeekendLeagueRegisterRewardProgressTilePresenter
    : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueRegisterRewardProgressTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class WeekendLeagueRegisterRewardProgressTilePresenter final
    : public Orvex::Presentation::Presenter<IWeekendLeagueRegisterRewardProgressTileView>,
      public IWeekendLeagueRegisterRewardProgressTilePresenter,
      public Orvex::Core::ISubscriber<SeasonUpdatedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::ITier, Account::IFranchise, ISeasonViewModelMapper,
                                         ISeasonGetAction, ISeasonRewardTrackRewardViewModelMapper, ISeasonRewardTrackDefinitionCollection>;
  WeekendLeagueRegisterRewardProgressTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                   std::shared_ptr<Orvex::Content::ITier> tier, std::shared_ptr<Account::IFranchise> franchise,
                                                   std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                                   std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                                   std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> rewardViewModelMapper,
                                                   std::shared_ptr<ISeasonRewardTrackDefinitionCollection> seasonRewardTrackDefinitionCollection)
      : Presenter(std::move(messageBus)),
        _tier(std::move(tier)),
        _franchise(std::move(franchise)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _seasonGetAction(std::move(seasonGetAction)),
        _rewardViewModelMapper(std::move(rewardViewModelMapper)),
        _seasonRewardTrackDefinitionCollection(std::move(seasonRewardTrackDefinitionCollection)) {}

  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const SeasonUpdatedMessage& message) override;

 private:
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> _rewardViewModelMapper;
  std::shared_ptr<ISeasonRewardTrackDefinitionCollection> _seasonRewardTrackDefinitionCollection;
};

// The top rank's prize in front, the last step, then current and the pair (current, next) on both
// progress views; without a next step (the top rank reached) current alone, no pair.
class WeekendLeagueRegisterRewardProgressTileView : public Orvex::Presentation::TileViewControllerView,
                                                    public virtual IWeekendLeagueRegisterRewardProgressTileView {
 public:
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _productBindableView;
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> rewardTracksRewardBindableView;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> tracksRewardRewardTracksRewardBindableView;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> seasonRewardTracksRewardBindableView;

  void DidLoadData(const SeasonRewardTrackRewardViewModelPtr& currentModel, const SeasonRewardTrackRewardViewModelPtr& nextModel,
                   const SeasonRewardTrackRewardViewModelPtr& lastModel, const SeasonViewModelPtr& seasonViewModel) override;
};

class WeekendLeagueRegisterRewardProgressTileViewController final
    : public Orvex::Presentation::TileViewController<WeekendLeagueRegisterRewardProgressTileView, IWeekendLeagueRegisterRewardProgressTileView,
                                                     IWeekendLeagueRegisterRewardProgressTilePresenter> {
 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Modes
