#pragma once
// The league's view models beside LeagueViewModel, and the mappers of the league records:
//   ILeagueViewModelMapper        League -> LeagueViewModel (id, week, preparation times; the
//                                 franchise count and first-match time 0)
//   ILeagueResultViewModelMapper  LeagueResult -> LeagueResultViewModel (the franchise and league
//                                 ids are not carried over); MapMany keeps the order
//   ILeagueRunTimerViewModelMapper LeagueRunTimer -> LeagueRunTimerViewModel (all seven fields)
//   IFranchiseFormatViewModelMapper FranchiseFormat -> FranchiseFormatViewModel (its own id, not
//                                 the franchise's)
// Each answers none for none.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/presentation/binding/IBindable.h"
#include "game/leagues/data/FranchiseFormat.h"
#include "game/leagues/data/League.h"
#include "game/leagues/data/LeagueResult.h"
#include "game/leagues/presentation/LeagueViewModel.h"

namespace VNT::Leagues {

struct LeagueResultViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::int32_t ties = 0;
  std::int32_t pointsScored = 0;
  std::int32_t pointsAgainst = 0;
  std::int32_t rank = 0;
  std::int64_t createdTimestamp = 0;
};
using LeagueResultViewModelPtr = std::shared_ptr<LeagueResultViewModel>;

struct LeagueRunTimerViewModel : Orvex::Presentation::IBindable {
  std::int32_t id = 0;
  std::int32_t scheduleId = 0;
  std::int64_t leagueId = 0;
  std::int64_t nextScheduleTimestamp = 0;
  std::int64_t schedulePeriodStartTimestamp = 0;
  std::int64_t schedulePeriodEndTimestamp = 0;
  std::int32_t schedulePeriodNumberOfRuns = 0;
};
using LeagueRunTimerViewModelPtr = std::shared_ptr<LeagueRunTimerViewModel>;

// One side's statistics of a league match as the head-to-head comparison shows them (its mapper
// comes with the comparison screens).
struct LeagueMatchStatisticsViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t matchId = 0;
  std::int64_t franchiseId = 0;
  std::int32_t points = 0;
  std::int32_t yards = 0;
  std::int32_t passingYards = 0;
  std::int32_t runningYards = 0;
  std::int32_t pointsAgainst = 0;
  std::int32_t yardsAgainst = 0;
  std::int32_t passingYardsAgainst = 0;
  std::int32_t runningYardsAgainst = 0;
};

struct FranchiseFormatViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t conferenceId = 0;
  std::int32_t divisionId = 0;
  bool hasLeft = false;
  bool isEliminated = false;
};
using FranchiseFormatViewModelPtr = std::shared_ptr<FranchiseFormatViewModel>;

class ILeagueViewModelMapper {
 public:
  virtual ~ILeagueViewModelMapper() = default;
  virtual LeagueViewModelPtr MapSingle(const LeaguePtr& league) = 0;
};
class LeagueViewModelMapper final : public ILeagueViewModelMapper {
 public:
  LeagueViewModelPtr MapSingle(const LeaguePtr& league) override;
};

class ILeagueResultViewModelMapper {
 public:
  virtual ~ILeagueResultViewModelMapper() = default;
  virtual LeagueResultViewModelPtr MapSingle(const LeagueResultPtr& result) = 0;
  virtual std::vector<LeagueResultViewModelPtr> MapMany(const std::vector<LeagueResultPtr>& results) = 0;
};
class LeagueResultViewModelMapper final : public ILeagueResultViewModelMapper {
 public:
  LeagueResultViewModelPtr MapSingle(const LeagueResultPtr& result) override;
  std::vector<LeagueResultViewModelPtr> MapMany(const std::vector<LeagueResultPtr>& results) override;
};

class ILeagueRunTimerViewModelMapper {
 public:
  virtual ~ILeagueRunTimerViewModelMapper() = default;
  virtual LeagueRunTimerViewModelPtr MapSingle(const LeagueRunTimerPtr& runTimer) = 0;
};
class LeagueRunTimerViewModelMapper final : public ILeagueRunTimerViewModelMapper {
 public:
  LeagueRunTimerViewModelPtr MapSingle(const LeagueRunTimerPtr& runTimer) override;
};

class IFranchiseFormatViewModelMapper {
 public:
  virtual ~IFranchiseFormatViewModelMapper() = default;
  virtual FranchiseFormatViewModelPtr MapSingle(const FranchiseFormatPtr& format) = 0;
};
class FranchiseFormatViewModelMapper final : public IFranchiseFormatViewModelMapper {
 public:
  FranchiseFormatViewModelPtr MapSingle(const FranchiseFormatPtr& format) override;
};

}  // namespace VNT::Leagues
