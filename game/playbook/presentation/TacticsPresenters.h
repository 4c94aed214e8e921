/*
 * Gives tactics presenters two loads for their side, all presets or the active one, independent of
 * the view type. The common base holds the sources both sides share and bundles them for a load;
 * the offense and defense bases add their own formations, presets, limits and mapper and pass
 * everything to a free function. Those functions aren't templates on the view, so their bodies can
 * stay in the source file. A load works on copies of the shared pointers and stores nothing in the
 * presenter, so callers keep the result themselves.
 */
#pragma once
// The bases of the tactics presenters: all presets of the current franchise's side, or its active
// one, as view models (TacticsViewModelMappers.h).
//
//   GetAllAsync()     the side's presets, formations, owned players, line-up and per-preset limits,
//                     all five started together; one view model per preset in the given order,
//                     padded with empty entries (none) to maxPresets (3); a longer list stays whole
//   GetActiveAsync()  the active ids and the same five together; the preset with the active id,
//                     mapped with its own limits. No preset with that id: InvalidOperationException;
//                     no limits for it: KeyNotFoundException
//
// Failures become the failure of the returned task; the closing presenter reports them through
// its task policy. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/presentation/presenters/Presenter.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/presentation/TacticsViewModelMappers.h"
#include "game/players/logic/UserPlayerActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {

// What one load of a side needs; shared by both sides' bases.
struct TacticsLoadSources {
  // Used by the load of the active preset; the load of all presets leaves it alone.
  std::shared_ptr<IActiveTacticsIdsGetAction> activeTacticsIdsGetAction;
  // Asked with the franchise id; its list of players goes to the mapper unfiltered.
  std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> userPlayerGetAllByFranchise;
  // May yield no line-up, in which case the mapper receives a null pointer.
  std::shared_ptr<ILineupGetAction> lineupGetAction;
  // The holder of the current franchise, not a fixed id: the id is taken when a load starts, so a
  // later load follows a change of franchise. It is dereferenced unchecked and must be set.
  std::shared_ptr<Account::IFranchise> franchise;
};

// All arguments come by value and are moved into the coroutine, so the task doesn't depend on the
// caller's copies. The result may hold null entries at its end, where there are fewer presets than
// slots.
Engine::Task<std::vector<OffenseTacticsViewModelPtr>> LoadAllOffenseTactics(TacticsLoadSources sources,
                                                                            std::shared_ptr<IFormationGetAllOffenseAction> formations,
                                                                            std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> presets,
                                                                            std::shared_ptr<IStartingLimitsGetAllOffenseAction> limits,
                                                                            std::shared_ptr<IOffenseTacticsViewModelMapper> mapper);
// Looks for the offense id of the active pair. Fails with InvalidOperationException also when the
// franchise has no active pair at all.
Engine::Task<OffenseTacticsViewModelPtr> LoadActiveOffenseTactics(TacticsLoadSources sources,
                                                                  std::shared_ptr<IFormationGetAllOffenseAction> formations,
                                                                  std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> presets,
                                                                  std::shared_ptr<IStartingLimitsGetAllOffenseAction> limits,
                                                                  std::shared_ptr<IOffenseTacticsViewModelMapper> mapper);
// Runs the same steps as the offense load, with the defense formations, presets, limits and
// mapper.
Engine::Task<std::vector<DefenseTacticsViewModelPtr>> LoadAllDefenseTactics(TacticsLoadSources sources,
                                                                            std::shared_ptr<IFormationGetAllDefenseAction> formations,
                                                                            std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> presets,
                                                                            std::shared_ptr<IStartingLimitsGetAllDefenseAction> limits,
                                                                            std::shared_ptr<IDefenseTacticsViewModelMapper> mapper);
// Looks for the defense id of the active pair and fails under the same conditions as its offense
// counterpart.
Engine::Task<DefenseTacticsViewModelPtr> LoadActiveDefenseTactics(TacticsLoadSources sources,
                                                                  std::shared_ptr<IFormationGetAllDefenseAction> formations,
                                                                  std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> presets,
                                                                  std::shared_ptr<IStartingLimitsGetAllDefenseAction> limits,
                                                                  std::shared_ptr<IDefenseTacticsViewModelMapper> mapper);

// Leaves both loads open, because formations, presets, limits and mapper differ in type between
// the sides. `TViewModel` is what ties a presenter to its side.
template <class TView, class TViewModel>
class BaseTacticsPresenter : public Orvex::Presentation::Presenter<TView> {
 public:
  // The position in the list is the preset's slot; check an entry for null before using it.
  virtual Engine::Task<std::vector<std::shared_ptr<TViewModel>>> GetAllAsync() = 0;
  // Reports a missing active preset as a failed task, not as an empty result of its own.
  virtual Engine::Task<std::shared_ptr<TViewModel>> GetActiveAsync() = 0;

 protected:
  // In the initializers the name outside the parentheses is the member and the one inside is the
  // parameter of the same name, so each move takes from the parameter.
  BaseTacticsPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
                       std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> userPlayerGetAllByFranchise,
                       std::shared_ptr<ILineupGetAction> lineupGetAction, std::shared_ptr<Account::IFranchise> franchise)
      : Orvex::Presentation::Presenter<TView>(std::move(messageBus)),
        activeTacticsIdsGetAction(std::move(activeTacticsIdsGetAction)),
        userPlayerGetAllByFranchise(std::move(userPlayerGetAllByFranchise)),
        _lineupGetAction(std::move(lineupGetAction)),
        _franchise(std::move(franchise)) {}

  // Copies the pointers instead of lending the members, so a load under way keeps its sources even
  // when the presenter is destroyed. The braces fill TacticsLoadSources by position: keep this
  // order in step with its fields.
  TacticsLoadSources Sources() const { return {activeTacticsIdsGetAction, userPlayerGetAllByFranchise, _lineupGetAction, _franchise}; }

  // These four are protected, so a concrete presenter can use the same sources for work of its
  // own. Replacing one affects later loads, not one already started.
  std::shared_ptr<IActiveTacticsIdsGetAction> activeTacticsIdsGetAction;
  std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> userPlayerGetAllByFranchise;
  std::shared_ptr<ILineupGetAction> _lineupGetAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

// The offense side: adds the four typed parts and implements both loads, so a concrete presenter
// derives from it and names just its view.
template <class TView>
class BaseOffenseTacticsPresenter : public BaseTacticsPresenter<TView, OffenseTacticsViewModel> {
 public:
  // The limits action comes second here, yet its member is declared third. Initialization follows
  // the declarations, the base first; that does no harm, as each parameter is moved from once and
  // no initializer reads another member.
  BaseOffenseTacticsPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                              std::shared_ptr<IStartingLimitsGetAllOffenseAction> startingLimitsGetAllOffenseAction,
                              std::shared_ptr<IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
                              std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> userPlayerGetAllByFranchise,
                              std::shared_ptr<ILineupGetAction> lineupGetAction, std::shared_ptr<Account::IFranchise> franchise,
                              std::shared_ptr<IFormationGetAllOffenseAction> formationGetAllOffenseAction,
                              std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> offenseTacticsGetAllByFranchiseAction,
                              std::shared_ptr<IOffenseTacticsViewModelMapper> mapper)
      : BaseTacticsPresenter<TView, OffenseTacticsViewModel>(std::move(messageBus), std::move(activeTacticsIdsGetAction),
                                                             std::move(userPlayerGetAllByFranchise), std::move(lineupGetAction),
                                                             std::move(franchise)),
        _formationGetAllOffenseAction(std::move(formationGetAllOffenseAction)),
        _offenseTacticsGetAllByFranchiseAction(std::move(offenseTacticsGetAllByFranchiseAction)),
        _startingLimitsGetAllOffenseAction(std::move(startingLimitsGetAllOffenseAction)),
        _mapper(std::move(mapper)) {}

  // The members are passed as copies, not moved, so the method can be called again, for instance
  // to reload after a change. `this->` is needed because the base depends on `TView` and its names
  // aren't found otherwise.
  Engine::Task<std::vector<OffenseTacticsViewModelPtr>> GetAllAsync() override {
    return LoadAllOffenseTactics(this->Sources(), _formationGetAllOffenseAction, _offenseTacticsGetAllByFranchiseAction,
                                 _startingLimitsGetAllOffenseAction, _mapper);
  }
  // Repeats all reads and takes nothing from an earlier GetAllAsync, so the two can be called in
  // either order.
  Engine::Task<OffenseTacticsViewModelPtr> GetActiveAsync() override {
    return LoadActiveOffenseTactics(this->Sources(), _formationGetAllOffenseAction, _offenseTacticsGetAllByFranchiseAction,
                                    _startingLimitsGetAllOffenseAction, _mapper);
  }

 protected:
  // Read without a franchise id, unlike the presets and the limits: formations are the same for
  // every franchise.
  std::shared_ptr<IFormationGetAllOffenseAction> _formationGetAllOffenseAction;
  std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> _offenseTacticsGetAllByFranchiseAction;
  // Yields the limits keyed by preset id. The load of all presets hands the whole map to the
  // mapper, the active load just the entry of its preset.
  std::shared_ptr<IStartingLimitsGetAllOffenseAction> _startingLimitsGetAllOffenseAction;
  // Called directly by both loads without a null check, so it must be set before the first one.
  std::shared_ptr<IOffenseTacticsViewModelMapper> _mapper;
};

// Mirror of the offense base with defense types. The two share no code beyond the common base and
// the load templates, so a change to the wiring of one side usually has to be made in the other
// too.
template <class TView>
class BaseDefenseTacticsPresenter : public BaseTacticsPresenter<TView, DefenseTacticsViewModel> {
 public:
  // Same parameter order as on the offense side, limits ahead of the shared sources. The distinct
  // action types make the compiler reject a mix-up of the sides.
  BaseDefenseTacticsPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                              std::shared_ptr<IStartingLimitsGetAllDefenseAction> startingLimitsGetAllDefenseAction,
                              std::shared_ptr<IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
                              std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> userPlayerGetAllByFranchise,
                              std::shared_ptr<ILineupGetAction> lineupGetAction, std::shared_ptr<Account::IFranchise> franchise,
                              std::shared_ptr<IFormationGetAllDefenseAction> formationGetAllDefenseAction,
                              std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> defenseTacticsGetAllByFranchiseAction,
                              std::shared_ptr<IDefenseTacticsViewModelMapper> mapper)
      : BaseTacticsPresenter<TView, DefenseTacticsViewModel>(std::move(messageBus), std::move(activeTacticsIdsGetAction),
                                                             std::move(userPlayerGetAllByFranchise), std::move(lineupGetAction),
                                                             std::move(franchise)),
        _formationGetAllDefenseAction(std::move(formationGetAllDefenseAction)),
        _defenseTacticsGetAllByFranchiseAction(std::move(defenseTacticsGetAllByFranchiseAction)),
        _startingLimitsGetAllDefenseAction(std::move(startingLimitsGetAllDefenseAction)),
        _mapper(std::move(mapper)) {}

  // Each call starts a fresh set of reads; two overlapping calls give two independent lists.
  Engine::Task<std::vector<DefenseTacticsViewModelPtr>> GetAllAsync() override {
    return LoadAllDefenseTactics(this->Sources(), _formationGetAllDefenseAction, _defenseTacticsGetAllByFranchiseAction,
                                 _startingLimitsGetAllDefenseAction, _mapper);
  }
  // The side isn't passed as a value: the defense id is chosen through the DefenseTactics type
  // behind this function.
  Engine::Task<DefenseTacticsViewModelPtr> GetActiveAsync() override {
    return LoadActiveDefenseTactics(this->Sources(), _formationGetAllDefenseAction, _defenseTacticsGetAllByFranchiseAction,
                                    _startingLimitsGetAllDefenseAction, _mapper);
  }

 protected:
  std::shared_ptr<IFormationGetAllDefenseAction> _formationGetAllDefenseAction;
  // Both loads read this full list; the active one then searches it by id.
  std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> _defenseTacticsGetAllByFranchiseAction;
  std::shared_ptr<IStartingLimitsGetAllDefenseAction> _startingLimitsGetAllDefenseAction;
  std::shared_ptr<IDefenseTacticsViewModelMapper> _mapper;
};

}  // namespace VNT::Playbook
