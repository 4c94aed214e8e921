/*
 * Declares the views, presenters and controllers behind a side's tactics button and tile; the
 * button code and the tile presenter are templates shared by the two sides. A controller starts
 * its presenter through LoadDataAsync, and the presenter answers through the view interface, so it
 * never names the concrete view. The presenters also subscribe to two messages and answer either
 * by loading again from the start. No preset is stored in these classes; a load passes it on to
 * the view as a shared view model.
 */
#pragma once
// The small presentations of a side's active preset that other screens embed (offense and
// defense, twins): the tactics button and the tactics tile. Both load when their screen loads and
// again on every ActiveTacticsChangedMessage (both sides) and on their side's updated message.
//
//   button presenter  the active pair of the current franchise through the task policy; the side's
//                     preset (defense the first, offense the second) mapped without formations or
//                     line-up; a failure, or a pair without that preset: the view's failed state
//   button view       on wake the content hidden and the button busy; loaded: bound, not busy,
//                     the content fading in over 0.2 s (in-out sine); failed: not busy, the
//                     content hidden at once. (The button's own HideIndicator shows the content at
//                     once, so the view ends the busy state before it sets the content.)
//   tile presenter    the side's active preset as a full view model (GetActiveAsync) through the
//                     task policy; failure: the tile's failed state, which logs
//                     "Failed to load data for: <name>!"
//
// Loads are not serialised: the last to finish is shown; the preset shown before stays bound after
// a failure. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "game/playbook/logic/TacticsMessages.h"
#include "game/playbook/presentation/TacticsPresenters.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Playbook {

// The loaded half of what a presenter can tell its view; the failed half comes from IView. The
// inheritance is virtual so that a view reaching IView by several such paths holds it once.
template <class TViewModel>
class ITacticsPresentationView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::shared_ptr<TViewModel> viewModel) = 0;
};

// The button and tile of a side take the same view model, yet each gets an interface of its own,
// which keeps their presenters and controllers distinct types.
class IOffenseTacticsButtonView : public virtual ITacticsPresentationView<OffenseTacticsViewModel> {};
class IDefenseTacticsButtonView : public virtual ITacticsPresentationView<DefenseTacticsViewModel> {};
class IOffenseTacticsTileView : public virtual ITacticsPresentationView<OffenseTacticsViewModel> {};
class IDefenseTacticsTileView : public virtual ITacticsPresentationView<DefenseTacticsViewModel> {};

// What a controller needs of its presenter: a way to start a load. The outcome is not returned but
// delivered to the bound view.
template <class TView>
class ITacticsLoadingPresenter : public virtual Orvex::Presentation::IPresenter<TView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class IOffenseTacticsButtonPresenter : public virtual ITacticsLoadingPresenter<IOffenseTacticsButtonView> {};
class IDefenseTacticsButtonPresenter : public virtual ITacticsLoadingPresenter<IDefenseTacticsButtonView> {};
class IOffenseTacticsTilePresenter : public virtual ITacticsLoadingPresenter<IOffenseTacticsTileView> {};
class IDefenseTacticsTilePresenter : public virtual ITacticsLoadingPresenter<IDefenseTacticsTileView> {};

// ---- Buttons ------------------------------------------------------------------------------------

template <class TView, class TInterface, class TMapper, class TUpdated>
class TacticsButtonPresenter : public Orvex::Presentation::Presenter<TView>,
                               public TInterface,
                               public Orvex::Core::ISubscriber<ActiveTacticsChangedMessage>,
                               public Orvex::Core::ISubscriber<TUpdated> {
 public:
  // The parameters stand in the order of the Dependencies lists in the two final classes (bus,
  // franchise, read action, mapper), which inherit this constructor unchanged; a new one has to go
  // into both places. The franchise may be null, the read action and mapper may not, as
  // LoadDataAsync uses them directly.
  TacticsButtonPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                         std::shared_ptr<IActiveTacticsGetAction> activeTacticsGetAction, std::shared_ptr<TMapper> mapper)
      : Orvex::Presentation::Presenter<TView>(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _activeTacticsGetAction(std::move(activeTacticsGetAction)),
        _mapper(std::move(mapper)) {}

  void Bind(std::shared_ptr<TView> view) override { Orvex::Presentation::Presenter<TView>::Bind(std::move(view)); }
  void Unbind() override { Orvex::Presentation::Presenter<TView>::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;
  // The message's content is ignored and the whole pair is read again. The handler returns void,
  // so the task is let go and the presenter keeps itself alive until the load ends.
  void OnMessage(const ActiveTacticsChangedMessage&) override { LoadDataAsync().Forget(); }
  // TUpdated is the message of this presenter's own side, so an edit to a defense preset does not
  // reload the offense button.
  void OnMessage(const TUpdated&) override { LoadDataAsync().Forget(); }

 protected:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IActiveTacticsGetAction> _activeTacticsGetAction;
  std::shared_ptr<TMapper> _mapper;
};

using OffenseTacticsButtonPresenterBase =
    TacticsButtonPresenter<IOffenseTacticsButtonView, IOffenseTacticsButtonPresenter, IOffenseTacticsViewModelMapper, OffenseTacticsUpdatedMessage>;
using DefenseTacticsButtonPresenterBase =
    TacticsButtonPresenter<IDefenseTacticsButtonView, IDefenseTacticsButtonPresenter, IDefenseTacticsViewModelMapper, DefenseTacticsUpdatedMessage>;

// Adds no behaviour to the template, only the list of services its inherited constructor takes, in
// the same order.
class OffenseTacticsButtonPresenter final : public OffenseTacticsButtonPresenterBase {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, IActiveTacticsGetAction, IOffenseTacticsViewModelMapper>;
  using OffenseTacticsButtonPresenterBase::OffenseTacticsButtonPresenterBase;
};
class DefenseTacticsButtonPresenter final : public DefenseTacticsButtonPresenterBase {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, IActiveTacticsGetAction, IDefenseTacticsViewModelMapper>;
  using DefenseTacticsButtonPresenterBase::DefenseTacticsButtonPresenterBase;
};

// Holds the button's three states (busy, shown, hidden) for either side; a subclass supplies just
// the component that a view model is bound to.
template <class TViewModel, class TBindable, class TInterface>
class TacticsButtonView : public Orvex::Presentation::BaseViewControllerView, public TInterface {
 public:
  void DidLoadData(std::shared_ptr<TViewModel> viewModel) override;
  // Nothing to do: the presenter reports a pair without the side's preset through
  // DidFailToLoadData.
  void DidLoadNoData() override {}
  void DidFailToLoadData() override;

 protected:
  void Awake() override;
  // May return null, in which case DidLoadData skips the binding and still ends the busy state.
  virtual TBindable* bindableView() const = 0;

 public:
  // While it is unset, DidFailToLoadData does nothing, Awake runs only its base, and DidLoadData
  // only binds.
  Engine::ComponentRef<UI::BaseButton> _baseButton;
};

class OffenseTacticsButtonView : public TacticsButtonView<OffenseTacticsViewModel, OffensiveTacticsBindableView, IOffenseTacticsButtonView> {
 public:
  // The field has a name of its own on each side, so the template reaches it through bindableView
  // rather than holding it.
  Engine::ComponentRef<OffensiveTacticsBindableView> _offensiveTacticsBindableView;

 protected:
  OffensiveTacticsBindableView* bindableView() const override { return _offensiveTacticsBindableView.get(); }
};
class DefenseTacticsButtonView : public TacticsButtonView<DefenseTacticsViewModel, DefensiveTacticsBindableView, IDefenseTacticsButtonView> {
 public:
  Engine::ComponentRef<DefensiveTacticsBindableView> _defensiveTacticsBindableView;

 protected:
  DefensiveTacticsBindableView* bindableView() const override { return _defensiveTacticsBindableView.get(); }
};

// Joins the concrete view, the interface the presenter sees and the presenter's interface; its own
// part is to start the first load.
class OffenseTacticsButtonViewController
    : public Orvex::Presentation::ViewController<OffenseTacticsButtonView, IOffenseTacticsButtonView, IOffenseTacticsButtonPresenter> {
 public:
  void ViewDidLoad() override;
};
class DefenseTacticsButtonViewController
    : public Orvex::Presentation::ViewController<DefenseTacticsButtonView, IDefenseTacticsButtonView, IDefenseTacticsButtonPresenter> {
 public:
  void ViewDidLoad() override;
};

// ---- Tiles --------------------------------------------------------------------------------------

template <class TBase, class View, class TInterface, class TUpdated>
class TacticsTilePresenter : public TBase,
                             public TInterface,
                             public Orvex::Core::ISubscriber<ActiveTacticsChangedMessage>,
                             public Orvex::Core::ISubscriber<TUpdated> {
 public:
  using TBase::TBase;

  void Bind(std::shared_ptr<View> view) override { TBase::Bind(std::move(view)); }
  void Unbind() override { TBase::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const ActiveTacticsChangedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const TUpdated&) override { LoadDataAsync().Forget(); }
};

// Needs far more services than the button's presenter because its base composes the full view
// model from players, line-up, formations and limits, not just the mapped preset. The constructor
// passes through two using declarations, from the base presenter to the template and on to this
// class.
class OffenseTacticsTilePresenter final
    : public TacticsTilePresenter<BaseOffenseTacticsPresenter<IOffenseTacticsTileView>, IOffenseTacticsTileView, IOffenseTacticsTilePresenter, OffenseTacticsUpdatedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IStartingLimitsGetAllOffenseAction, IActiveTacticsIdsGetAction,
                        Players::IUserPlayerWithContentGetAllByFranchiseAction, ILineupGetAction, Account::IFranchise,
                        IFormationGetAllOffenseAction, IOffenseTacticsGetAllByFranchiseAction, IOffenseTacticsViewModelMapper>;
  using TacticsTilePresenter::TacticsTilePresenter;
};
// Of the nine services, the limits, formation, preset and mapper ones are the defense versions;
// the other five are the same as the offense twin's.
class DefenseTacticsTilePresenter final
    : public TacticsTilePresenter<BaseDefenseTacticsPresenter<IDefenseTacticsTileView>, IDefenseTacticsTileView, IDefenseTacticsTilePresenter, DefenseTacticsUpdatedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IStartingLimitsGetAllDefenseAction, IActiveTacticsIdsGetAction,
                        Players::IUserPlayerWithContentGetAllByFranchiseAction, ILineupGetAction, Account::IFranchise,
                        IFormationGetAllDefenseAction, IDefenseTacticsGetAllByFranchiseAction, IDefenseTacticsViewModelMapper>;
  using TacticsTilePresenter::TacticsTilePresenter;
};

// Adds only the binding; the tile's failed state comes from TileViewControllerView.
class OffenseTacticsTileView : public Orvex::Presentation::TileViewControllerView, public IOffenseTacticsTileView {
 public:
  void DidLoadData(std::shared_ptr<OffenseTacticsViewModel> viewModel) override;
  void DidLoadNoData() override {}
  // The presenter calls this through the interface while the code sits in the tile base, so one
  // override joins the two; the qualified name keeps it from calling itself.
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  Engine::ComponentRef<OffensiveTacticsBindableView> _bindableView;
};
class DefenseTacticsTileView : public Orvex::Presentation::TileViewControllerView, public IDefenseTacticsTileView {
 public:
  void DidLoadData(std::shared_ptr<DefenseTacticsViewModel> viewModel) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  Engine::ComponentRef<DefensiveTacticsBindableView> _bindableView;
};

class OffenseTacticsTileViewController
    : public Orvex::Presentation::TileViewController<OffenseTacticsTileView, IOffenseTacticsTileView, IOffenseTacticsTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<OffenseTacticsTileView, IOffenseTacticsTileView, IOffenseTacticsTilePresenter>;

 public:
  void ViewDidLoad() override;
};
class DefenseTacticsTileViewController
    : public Orvex::Presentation::TileViewController<DefenseTacticsTileView, IDefenseTacticsTileView, IDefenseTacticsTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<DefenseTacticsTileView, IDefenseTacticsTileView, IDefenseTacticsTilePresenter>;

 public:
  void ViewDidLoad() override;
};

// Keeps units that include this header from instantiating the button presenters themselves;
// TacticsButtons.cpp holds the one instantiation of each.
extern template class TacticsButtonPresenter<IOffenseTacticsButtonView, IOffenseTacticsButtonPresenter, IOffenseTacticsViewModelMapper,
                                             OffenseTacticsUpdatedMessage>;
extern template class TacticsButtonPresenter<IDefenseTacticsButtonView, IDefenseTacticsButtonPresenter, IDefenseTacticsViewModelMapper,
                                             DefenseTacticsUpdatedMessage>;

}  // namespace VNT::Playbook
