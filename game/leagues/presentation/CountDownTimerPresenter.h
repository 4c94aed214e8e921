#pragma once
// The embedded league countdown: the time until the league's next simulation run, the run that
// plays its first match, or the run that plays the own franchise's next match. The server gives
// only the next run; a moment known to be one run later adds a day.
//
//   NextSimulation         the next run
//   FirstMatchSimulation   the next run when it is after the end of preparation, else a day later
//   NextMatch              the next run, a day later when the franchise's next match (the lowest
//                          week at least the current one) is in a later week; none left: the run
//   QuickMatchSeasonEnd and any other value fail with an out-of-range error naming
//   "countDownTimerType"
//
// Each load runs through the task policy with the current league: a failure gives
// DidFailToLoadData, no run timer DidLoadNoData, else DidLoadData with a timer whose start is the
// device's UTC now. The view's bindings count down on the server clock; nothing reloads at 0.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/CountDownTimerView.h"
#include "game/leagues/presentation/CountDownTimerViewModel.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/effects/CountDownTimer.h"

namespace VNT::Leagues {

enum class CountDownTimerType : std::int32_t { NextSimulation = 0, QuickMatchSeasonEnd = 1, FirstMatchSimulation = 2, NextMatch = 3 };

class ICountDownTimerViewModelMapper {
 public:
  virtual ~ICountDownTimerViewModelMapper() = default;
  virtual CountDownTimerViewModelPtr MapSingle(const Effects::CountDownTimer& timer) = 0;
  virtual std::vector<CountDownTimerViewModelPtr> MapMany(const std::vector<Effects::CountDownTimer>& timers) = 0;
};

class CountDownTimerViewModelMapper final : public ICountDownTimerViewModelMapper {
 public:
  CountDownTimerViewModelPtr MapSingle(const Effects::CountDownTimer& timer) override;
  std::vector<CountDownTimerViewModelPtr> MapMany(const std::vector<Effects::CountDownTimer>& timers) override;
};

class ICountDownTimerPresenter : public virtual Orvex::Presentation::IPresenter<ICountDownTimerView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(CountDownTimerType countDownTimerType) = 0;
};

class CountDownTimerPresenter final : public Orvex::Presentation::Presenter<ICountDownTimerView>, public ICountDownTimerPresenter {
 public:
  static constexpr std::int64_t kDay = 86400;

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, ICountDownTimerViewModelMapper, ILeagueRunTimerGetAction, ILeague,
                                         Account::IFranchise, ILeagueMatchGetAllAction>;
  CountDownTimerPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<ICountDownTimerViewModelMapper> mapper,
                          std::shared_ptr<ILeagueRunTimerGetAction> runTimerGetAction, std::shared_ptr<ILeague> league,
                          std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ILeagueMatchGetAllAction> matchGetAllAction);

  void Bind(std::shared_ptr<ICountDownTimerView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(CountDownTimerType countDownTimerType) override;

 private:
  Engine::Task<void> LoadNextSimulationTimerAsync();
  Engine::Task<void> LoadFirstMatchSimulationTimerAsync();
  Engine::Task<void> LoadNextMatchTimerAsync();
  void Answer(const LeagueRunTimerPtr& runTimer, std::int64_t endTimestamp);

  std::shared_ptr<ICountDownTimerViewModelMapper> _mapper;
  std::shared_ptr<ILeagueRunTimerGetAction> _runTimerGetAction;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILeagueMatchGetAllAction> _matchGetAllAction;
};

// The embedded countdown: loads its tracked type when its screen loads, and again at once when the
// type changes.
class CountDownTimerViewController final
    : public Orvex::Presentation::EmbeddedViewController<CountDownTimerView, ICountDownTimerView, ICountDownTimerPresenter> {
 public:
  CountDownTimerType _trackedType = CountDownTimerType::NextSimulation;  // set in the template

  void ViewDidLoad() override;
  void SetTimerType(CountDownTimerType timerType);
};

}  // namespace VNT::Leagues
