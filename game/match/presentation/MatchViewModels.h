#pragma once
// The match as every list, tile, calendar, bracket, report and replay shows it, seen from one
// viewing franchise, and its mappers.
//
// IMatchViewModelMapper (singleton MatchViewModelMapper; pure functions of their inputs and the
// current franchise IFranchise):
//   common core    ids and scores copied; isOwnMatch = the own franchise plays; isHomeMatch = the
//                  viewer is home; hasWonMatch = the viewer's side scored more, where a viewer on
//                  neither side counts as the away side (so it "wins" an away win); a tie is no win
//   league core    leagueId, week, index, rivalry kind copied; isByeWeek = week - current > 1;
//                  hasBeenPlayed = week < current; the state by the first rule that applies:
//                  future play-off week (>= 19) with home 0 -> FuturePlayOff; away 0 -> ByeWeekCurrent
//                  in the current week, else ByeWeek; later -> Future; now -> Current; else Past;
//                  isRivalLeagueMatch = the opponent side's rival flag
//   league         the core, the present franchises, users and standings mapped, mode League
//   duel           the common core, played, mode DuelMatch, state Past
//   bye week       only the week through the league core (the flag argument is not consulted), mode
//                  stays Unknown
//   future play-off  only the week; empty franchises; the home standing a placeholder of the
//                  conference; mode League
// A participant record without its match is an ArgumentNullException (there is nothing to map).
//
// IMatchDropdownViewModelMapper: one entry per distinct week, ascending, titled from the "Match"
// table: wild card, divisional, championship and final by name, a regular week formatted with its
// number; the previous and the current week get their suffix after a space.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/modes/data/MatchPlay.h"
#include "game/modes/logic/MatchActions.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/ui/dropdowns/DropdownViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Match {

enum class MatchState : std::int32_t { Past = 0, Current = 1, Future = 2, FuturePlayOff = 3, ByeWeek = 4, ByeWeekCurrent = 5 };

struct MatchViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t leagueId = 0;
  std::int32_t week = 0;
  std::int64_t matchId = 0;
  std::int64_t homeFranchiseId = 0;
  std::int64_t awayFranchiseId = 0;
  std::int32_t homeScore = 0;
  std::int32_t awayScore = 0;
  std::int32_t index = 0;
  std::int32_t points = 0;
  bool hasBeenPlayed = false;
  bool isHomeMatch = false;
  bool isOwnMatch = false;  // a match of the user's own franchise
  bool hasWonMatch = false;
  bool isByeWeek = false;
  bool isRivalLeagueMatch = false;
  Modes::LeagueMatchRivalType leagueMatchRivalType = Modes::LeagueMatchRivalType::None;
  MatchState matchState = MatchState::Past;
  Modes::MatchMode matchMode = Modes::MatchMode::Unknown;
  std::int64_t simulationTimeStamp = 0;
  std::shared_ptr<Account::FranchiseViewModel> homeFranchise;
  std::shared_ptr<Account::FranchiseViewModel> awayFranchise;
  std::shared_ptr<Account::UserViewModel> homeUser;
  std::shared_ptr<Account::UserViewModel> awayUser;
  Leagues::StandingViewModelPtr homeStanding;
  Leagues::StandingViewModelPtr awayStanding;
};
using MatchViewModelPtr = std::shared_ptr<MatchViewModel>;

// A play-off stage half: its week (19 to 22, 23 after the final) and conference (1 or 2).
struct MatchPlayOffViewModel : Orvex::Presentation::IBindable {
  std::int32_t week = 19;
  std::int32_t conferenceId = 0;
  MatchPlayOffViewModel() = default;
  MatchPlayOffViewModel(std::int32_t week, std::int32_t conferenceId) : week(week), conferenceId(conferenceId) {}
};

// A play's penalty; `userPlayer` is none when the fouling player is not among the match's players.
struct PenaltyViewModel {
  Modes::MatchPlay::Penalty::FoulType foulType = Modes::MatchPlay::Penalty::FoulType::Unknown;
  Players::UserPlayerViewModelPtr userPlayer;
  std::int32_t yards = 0;
  std::int32_t side = 0;  // 1 offense, 2 defense
  bool isAutomaticFirstDown = false;
  bool isDeclined = false;
};


class IMatchViewModelMapper {
 public:
  virtual ~IMatchViewModelMapper() = default;
  // A league match seen from the franchise in the league's current week.
  virtual MatchViewModelPtr MapSingle(const Leagues::LeagueMatchParticipants& data, std::int32_t currentWeek,
                                      std::int64_t franchiseId) = 0;
  virtual std::vector<MatchViewModelPtr> MapMany(const std::vector<Leagues::LeagueMatchParticipants>& data,
                                                 std::int32_t currentWeek, std::int64_t franchiseId) = 0;
  // A friend duel with its sides.
  virtual MatchViewModelPtr MapSingle(const Modes::MatchWithParticipants& data, std::int64_t franchiseId) = 0;
  virtual std::vector<MatchViewModelPtr> MapMany(const std::vector<Modes::MatchWithParticipants>& data,
                                                 std::int64_t franchiseId) = 0;
  virtual MatchViewModelPtr MapByByeWeek(std::int32_t week, bool hasBeenPlayed, std::int64_t franchiseId,
                                         std::int32_t currentWeek) = 0;
  virtual MatchViewModelPtr MapFuturePlayOffMatch(std::int32_t week, std::int32_t conferenceId, std::int64_t franchiseId,
                                                  std::int32_t currentWeek) = 0;
};

class IMatchDropdownViewModelMapper {
 public:
  virtual ~IMatchDropdownViewModelMapper() = default;
  virtual std::vector<UI::DropdownViewModel> MapMany(const std::vector<Leagues::LeagueMatchPtr>& matches,
                                                    std::int32_t currentWeek) = 0;
};

class MatchViewModelMapper final : public IMatchViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchise, Account::IFranchiseViewModelMapper, Account::IUserViewModelMapper,
                                         Leagues::IStandingViewModelMapper>;
  MatchViewModelMapper(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseMapper,
                       std::shared_ptr<Account::IUserViewModelMapper> userMapper,
                       std::shared_ptr<Leagues::IStandingViewModelMapper> standingMapper)
      : _franchise(std::move(franchise)),
        _franchiseMapper(std::move(franchiseMapper)),
        _userMapper(std::move(userMapper)),
        _standingMapper(std::move(standingMapper)) {}

  MatchViewModelPtr MapSingle(const Leagues::LeagueMatchParticipants& data, std::int32_t currentWeek, std::int64_t franchiseId) override;
  std::vector<MatchViewModelPtr> MapMany(const std::vector<Leagues::LeagueMatchParticipants>& data, std::int32_t currentWeek,
                                         std::int64_t franchiseId) override;
  MatchViewModelPtr MapSingle(const Modes::MatchWithParticipants& data, std::int64_t franchiseId) override;
  std::vector<MatchViewModelPtr> MapMany(const std::vector<Modes::MatchWithParticipants>& data, std::int64_t franchiseId) override;
  MatchViewModelPtr MapByByeWeek(std::int32_t week, bool hasBeenPlayed, std::int64_t franchiseId, std::int32_t currentWeek) override;
  MatchViewModelPtr MapFuturePlayOffMatch(std::int32_t week, std::int32_t conferenceId, std::int64_t franchiseId,
                                          std::int32_t currentWeek) override;

 private:
  std::int64_t OwnFranchiseId() const;
  void MapCore(const Modes::BaseMatch& match, std::int64_t franchiseId, MatchViewModel& out) const;
  void MapLeagueCore(const Leagues::LeagueMatch& match, std::int64_t franchiseId, std::int32_t currentWeek, MatchViewModel& out) const;

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseMapper;
  std::shared_ptr<Account::IUserViewModelMapper> _userMapper;
  std::shared_ptr<Leagues::IStandingViewModelMapper> _standingMapper;
};

class MatchDropdownViewModelMapper final : public IMatchDropdownViewModelMapper {
 public:
  std::string wildCardLocalizationEntry = "dropdown_wildcard";
  std::string divisionalLocalizationEntry = "dropdown_divisional";
  std::string championshipLocalizationEntry = "dropdown_championship";
  std::string superBowlLocalizationEntry = "dropdown_superbowl";
  std::string regularLocalizationEntry = "dropdown_regular";
  std::string previousLocalizationEntry = "dropdown_previous";
  std::string currentLocalizationEntry = "dropdown_current";

  std::vector<UI::DropdownViewModel> MapMany(const std::vector<Leagues::LeagueMatchPtr>& matches, std::int32_t currentWeek) override;
};

}  // namespace VNT::Match
