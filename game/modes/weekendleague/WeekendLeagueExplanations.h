/*
 * Each screen is built from a view interface, a presenter interface, their implementations and a
 * controller that names the view and both interfaces as template arguments. Controller and
 * presenter meet only through the interfaces: the controller asks for a load, and the presenter
 * answers by calling the view. The earn and play views share a base that does the actual binding,
 * while the locked screen needs no load call at all. Beyond its collaborators, the one piece of
 * state a presenter here declares is the earn presenter's last mapped season.
 */
#pragma once
// The weekend league's explanation screens: how to earn qualification points, how to play, and why
// the mode is locked. The earn and play screens load the weekend-league season and show it with a
// product; the earn screen removes itself at the first tick at or after the next season's start
// (each second until it is gone). The locked screen is static.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/contracts/IView.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

// Also serves as the key by which the router is told to remove the earn screen, so it identifies
// the screen as well as its callbacks.
class IWeekendLeagueEarnExplanationView : public virtual Orvex::Presentation::IView {
 public:
  // Called only when the settings were not empty; the no-data and failure outcomes use other
  // methods, inherited from IView.
  virtual void DidLoadData(SeasonViewModelPtr seasonViewModel) = 0;
};
class IWeekendLeaguePlayExplanationView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(SeasonViewModelPtr seasonViewModel) = 0;
};
class IWeekendLeagueLockedExplanationView : public virtual Orvex::Presentation::IView {};

class IWeekendLeagueEarnExplanationPresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueEarnExplanationView> {
 public:
  // Gives no result to the caller; success, no data and failure are reported to the bound view.
  virtual Engine::Task<void> LoadDataAsync() = 0;
};
class IWeekendLeaguePlayExplanationPresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeaguePlayExplanationView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};
class IWeekendLeagueLockedExplanationPresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueLockedExplanationView> {};

// Three bases with three roles: Presenter supplies the view and message bus, the interface is what
// the controller calls, and the listener base is what the ticker calls. The listener part may sit
// at a different address from the object itself, which is why AsListener casts instead of reusing
// the plain pointer.
class WeekendLeagueEarnExplanationPresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueEarnExplanationView>,
                                                    public IWeekendLeagueEarnExplanationPresenter,
                                                    public Orvex::Core::ITimestampTickListener {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper,
                                         Orvex::Core::ITimestampTicker>;
  // The parameters follow the order of the Dependencies list, so a new collaborator belongs in
  // both.
  WeekendLeagueEarnExplanationPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                        std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                        std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                        std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _seasonGetAction(std::move(seasonGetAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _timestampTicker(std::move(timestampTicker)) {}

  // Runs the base Bind first, then registers for ticks if there is a ticker and an owning pointer
  // to register.
  void Bind(std::shared_ptr<IWeekendLeagueEarnExplanationView> view) override;
  // Counterpart of Bind in reverse order: the tick registration goes first, then the view.
  void Unbind() override;
  Engine::Task<void> LoadDataAsync() override;
  // Does nothing until a load has stored a season with a setting view model.
  void Tick(std::int64_t timestamp) override;

  // Null until a load has brought non-empty settings. The reference follows later loads, so copy
  // the pointer to hold on to one result.
  const SeasonViewModelPtr& seasonViewModel() const noexcept { return _seasonViewModel; }

 private:
  // Returns null when Self() does, and Bind and Unbind then leave the ticker alone.
  std::shared_ptr<Orvex::Core::ITimestampTickListener> AsListener();

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  // May be null; Bind and Unbind check it, and no tick registration is made then.
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  // Written by the load callback and read by Tick; an empty or failed load does not reset it.
  SeasonViewModelPtr _seasonViewModel;
};

// Takes no ticker and stores no season, so this presenter never asks for its screen to be removed;
// each load goes straight to the view.
class WeekendLeaguePlayExplanationPresenter final : public Orvex::Presentation::Presenter<IWeekendLeaguePlayExplanationView>,
                                                    public IWeekendLeaguePlayExplanationPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper>;
  WeekendLeaguePlayExplanationPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                        std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                        std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _seasonGetAction(std::move(seasonGetAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)) {}

  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
};

class WeekendLeagueLockedExplanationPresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueLockedExplanationView>,
                                                      public IWeekendLeagueLockedExplanationPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit WeekendLeagueLockedExplanationPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
};

// The season and the product the screen names.
class WeekendLeagueExplanationViewBase : public Orvex::Presentation::BaseViewControllerView {
 public:
  // Optional, like the product component below: Show binds whichever of the two is set.
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _productBindableView;
  // Source of the product, which does not come from the loaded season. It is read each time Show
  // runs, so it has to be set before the load completes.
  Orvex::Economy::ProductIdentifier _productIdentifier;

 protected:
  // Common end of both DidLoadData overrides; a repeated load simply binds both components again.
  void Show(const SeasonViewModelPtr& seasonViewModel);
};

class WeekendLeagueEarnExplanationView : public WeekendLeagueExplanationViewBase, public virtual IWeekendLeagueEarnExplanationView {
 public:
  void DidLoadData(SeasonViewModelPtr seasonViewModel) override { Show(seasonViewModel); }
};
class WeekendLeaguePlayExplanationView : public WeekendLeagueExplanationViewBase, public virtual IWeekendLeaguePlayExplanationView {
 public:
  void DidLoadData(SeasonViewModelPtr seasonViewModel) override { Show(seasonViewModel); }
};
class WeekendLeagueLockedExplanationView : public Orvex::Presentation::BaseViewControllerView,
                                           public virtual IWeekendLeagueLockedExplanationView {};

// The presenter is known here by its interface, so LoadDataAsync has to be declared there for
// ViewDidLoad to call it.
class WeekendLeagueEarnExplanationViewController final
    : public Orvex::Presentation::ViewController<WeekendLeagueEarnExplanationView, IWeekendLeagueEarnExplanationView,
                                                 IWeekendLeagueEarnExplanationPresenter> {
 public:
  // Runs the base step first, then starts the load if a presenter is present.
  void ViewDidLoad() override;
};
class WeekendLeaguePlayExplanationViewController final
    : public Orvex::Presentation::ViewController<WeekendLeaguePlayExplanationView, IWeekendLeaguePlayExplanationView,
                                                 IWeekendLeaguePlayExplanationPresenter> {
 public:
  void ViewDidLoad() override;
};
// Adds no ViewDidLoad, as its presenter has nothing to load.
class WeekendLeagueLockedExplanationViewController final
    : public Orvex::Presentation::ViewController<WeekendLeagueLockedExplanationView, IWeekendLeagueLockedExplanationView,
                                                 IWeekendLeagueLockedExplanationPresenter> {};

}  // namespace VNT::Modes
