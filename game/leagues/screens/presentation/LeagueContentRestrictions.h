#pragma once
// The shell's content restrictions that read the current league (none while the franchise is in no
// league: then every one answers unavailable except NotInLeague). The state is
// LeagueViewModelExtensions::GetState; "format" is the franchise's FranchiseFormat in the league and
// "seed" its Standing's seed, both asked of the server only where the table says so:
//
//   InLeague / NotInLeague           a league / none
//   LeagueState                      state == `value`
//   LeagueStateNotPreSeason          state != PreSeason
//   LeagueStateNotPostSeason         state is PlayOffs or WorldChampionship
//   LeagueStateInPlayOff             week 19: seed != 1 (asks); otherwise state is PlayOffs or WorldChampionship
//   LeagueStateInPlayOffSeedOne      week 19 and seed == 1 (asks only in week 19)
//   LeagueCompeting                  not PostSeason nor PreSeason (no ask), then format not eliminated
//   LeagueNotCompetingOrEnded        PostSeason (no ask), otherwise format eliminated
//   Eliminated / NotEliminated       format eliminated / not
//   OwnMatch                         the context's "match" is the user's own
//   PlayerInRosterAndLeague          the context's "player" is at Roster, and a league
//   SellPlayer                       the context's "player" is at Collection and owned
// A missing format or standing entry counts as not eliminated / no seed. The server's failure ends
// the answer with it. Mended: a context without "match" or "player" (overlays pass none) answers
// unavailable instead of failing. Answers that need no server call are ready at once. Main thread.
#include <memory>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"

namespace VNT::Leagues {

class LeagueSessionContentRestrictionBase : public Orvex::Presentation::ContentRestrictionBase {
 public:
  void Constructor(std::shared_ptr<Leagues::ILeague> league) { _league = std::move(league); }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Leagues::ILeague> _league;
};

// A league restriction that asks for the franchise's format entry.
class LeagueFormatContentRestrictionBase : public LeagueSessionContentRestrictionBase {
 public:
  void Constructor(std::shared_ptr<Account::IFranchise> franchise,
                   std::shared_ptr<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction> action);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  // Whether the franchise's format entry in `league` is eliminated (no entry: not).
  Engine::Task<bool> IsEliminatedAsync(Leagues::LeagueViewModelPtr league);

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction> _franchiseFormatGetAllInLeagueByFranchiseAction;
};

// A league restriction that asks for the franchise's standing.
class LeagueStandingContentRestrictionBase : public LeagueSessionContentRestrictionBase {
 public:
  void Constructor(std::shared_ptr<Account::IFranchise> franchise,
                   std::shared_ptr<Leagues::IStandingGetAllInLeagueByFranchiseAction> action);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  // The franchise's seed in `league` (no entry: 0).
  Engine::Task<std::int32_t> GetSeedAsync(Leagues::LeagueViewModelPtr league);

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Leagues::IStandingGetAllInLeagueByFranchiseAction> _standingGetAllInLeagueByFranchiseAction;
};

#define VNT_LEAGUE_RESTRICTION(Name, Base)                                                           \
  class Name : public Base {                                                                         \
   public:                                                                                           \
    Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary> context) override; \
  };

VNT_LEAGUE_RESTRICTION(InLeagueContentRestriction, LeagueSessionContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(NotInLeagueContentRestriction, LeagueSessionContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(LeagueStateNotPreSeasonContentRestriction, LeagueSessionContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(LeagueStateNotPostSeasonContentRestriction, LeagueSessionContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(LeagueStateInPlayOffContentRestriction, LeagueStandingContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(LeagueStateInPlayOffSeedOneContentRestriction, LeagueStandingContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(LeagueCompetingContentRestriction, LeagueFormatContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(LeagueNotCompetingOrEndedContentRestriction, LeagueFormatContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(EliminatedContentRestriction, LeagueFormatContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(NotEliminatedContentRestriction, LeagueFormatContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(OwnMatchContentRestriction, LeagueSessionContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(PlayerInRosterAndLeagueContentRestriction, LeagueSessionContentRestrictionBase)
VNT_LEAGUE_RESTRICTION(SellPlayerContentRestriction, LeagueSessionContentRestrictionBase)

#undef VNT_LEAGUE_RESTRICTION

class LeagueStateContentRestriction : public LeagueSessionContentRestrictionBase {
 public:
  Leagues::LeagueState value = Leagues::LeagueState::RegularSeason;

  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary> context) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::Leagues
