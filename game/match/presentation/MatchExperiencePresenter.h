#pragma once
// The replay's control: loads the plays and players of a played match, cuts them into drives per
// quarter, walks them one drive at a time through the view, runs the four states (intro, half time,
// overtime, outro), announces start, skip and completion, and after the outro hands the match to
// the match report and to the match-played action.
//
//   LoadDataAsync(match, isReplay, skip)   SetMatch; plays and players together; nothing (a failed
//                                          or empty load, no match, no quarter-1 drive): forced
//                                          close, nothing announced; then SetQuarter(1) and either
//                                          Intro + Skip, or the versus overlay whose disappearance
//                                          enters Intro
//   Advance(mode)                          the next drive of the quarter; at a quarter's end the
//                                          next quarter (3: half time, 5: overtime, none: Completed
//                                          and Outro); nothing in Outro (a drive timeline resumed
//                                          under the outro must not walk on)
//   Skip()                                 Outro, then Skipped (the quarter and the scores after the
//                                          drive following the one on screen, else 0 and 0);
//                                          nothing in Outro
//   CloseMatchExperience(force)            removes the replay screen; unforced only in Outro
//
// Overtime lasts 600 s only in a regular-season league match (week below 19), else 900 s. The
// report hand-over (the outro's completion) runs once per presenter: the report routed with
// "replay" false, then the match-played action with (the own franchise, or the home franchise of
// another's match; match id; mode; the replay flag); its failure is only logged. Every view call
// is made only while the view is bound. Main thread.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/match/presentation/MatchExperienceView.h"
#include "game/modes/logic/MatchPlayedAction.h"
#include "game/modes/logic/MatchReadActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Match {

class IMatchExperiencePresenter : public virtual Orvex::Presentation::IPresenter<IMatchExperienceView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(MatchViewModelPtr match, bool isReplay, bool skipMatchExperience) = 0;
  virtual void Advance(MatchExperienceMatchMode matchMode) = 0;
  virtual void Skip() = 0;
  virtual void CloseMatchExperience(bool force) = 0;
  virtual MatchExperienceState GetState() const = 0;
};

class MatchExperiencePresenter final : public Orvex::Presentation::Presenter<IMatchExperienceView>, public IMatchExperiencePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IMatchDriveViewModelMapper, Modes::IMatchPlayGetAllAction,
                                         Players::IUserPlayerGetAllInMatchAction, Account::IFranchise, Modes::IMatchPlayedAction>;
  MatchExperiencePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                           std::shared_ptr<IMatchDriveViewModelMapper> matchDriveViewModelMapper,
                           std::shared_ptr<Modes::IMatchPlayGetAllAction> matchPlayGetAllAction,
                           std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction,
                           std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Modes::IMatchPlayedAction> matchPlayedAction);

  void Bind(std::shared_ptr<IMatchExperienceView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match, bool isReplay, bool skipMatchExperience) override;
  void Advance(MatchExperienceMatchMode matchMode) override;
  void Skip() override;
  void CloseMatchExperience(bool force) override;
  MatchExperienceState GetState() const override { return _state; }

  static constexpr std::int32_t totalSecondsInQuarter = 900;
  static constexpr std::int32_t totalSecondsInRegularSeasonOvertime = 600;
  static constexpr std::int32_t totalSecondsInPlayOffOvertime = 900;
  static constexpr std::int32_t wildcardWeek = 19;

 private:
  using QuarterDrives = std::pair<std::int32_t, std::vector<MatchDriveViewModelPtr>>;

  const std::vector<MatchDriveViewModelPtr>* DrivesOf(std::int32_t quarter) const;
  void SetState(MatchExperienceState state);
  void RouteToVersus();
  void PublishSkipped();
  void HandOverToReport();
  Engine::Task<void> HandOverToReportAsync();

  std::shared_ptr<IMatchDriveViewModelMapper> _matchDriveViewModelMapper;
  std::shared_ptr<Modes::IMatchPlayGetAllAction> _matchPlayGetAllAction;
  std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> _userPlayerGetAllInMatchAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Modes::IMatchPlayedAction> _matchPlayedAction;

  // Quarters in the order their first drive comes, each with its drives in the mapper's order.
  std::vector<QuarterDrives> _model;
  std::int32_t _currentQuarter = 1;
  std::int32_t _currentDriveIndex = 0;
  const std::int32_t _halfTime = 3;
  const std::int32_t _overTime = 5;
  MatchViewModelPtr _match;
  bool _isReplay = false;
  MatchExperienceState _state = MatchExperienceState::Default;
  bool _isPlayOff = false;
  bool _hasHandedOver = false;
  // The player's skip tapped before the load ended: taken once the match is there.
  bool _skipAsked = false;
};

}  // namespace VNT::Match
