#pragma once
// The overlays of the current league: the invitation to a league the franchise entered, the replay
// of the league week's match, the play-off progress and the world-champion celebration.
//
// The result week is the league's week minus 1 (the week whose matches have been played). Shown
// marks, per league (of the moment they are read or written):
//   invite           "com.quorvane.leagueinvitecurrentleagueid" (64-bit, −1 unset), written as soon
//                    as the overlay is due, so it shows once per change of league
//   league match     "{league}_{result week}_LeagueMatchExperienceOverlayDefinition", the integer 1,
//                    written when the screen closes
//   world champion   "{league}_LeagueWorldChampionOverlayDefinition", boolean, when the screen closes
//   play-off         "{league}_{result week}_MatchPlayOffProgressionOverlayDefinition", boolean, idem
// A definition without a current league, or whose action gives no entry, is not due; an action's
// failure ends ShouldShow with it (the queue logs it and goes on). Mended: when the franchise has
// left its league by the time the screen closes, DidShow writes nothing (the key needs a league).
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Leagues {

class LeagueInviteOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  static constexpr const char* kCurrentLeagueIdKey = "com.quorvane.leagueinvitecurrentleagueid";

  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Leagues::ILeague> league,
                   std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper);
  Engine::Task<bool> ShouldShow() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Leagues::ILeague> _league;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

class LeagueMatchExperienceOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  void Constructor(std::shared_ptr<Leagues::IMatchInteractor> matchInteractor,
                   std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                   std::shared_ptr<Match::IMatchViewModelMapper> viewModelMapper, std::shared_ptr<Leagues::ILeague> league,
                   std::shared_ptr<Account::IFranchise> franchise);
  Engine::Task<bool> ShouldShow() override;
  void DidShow() override;
  std::int32_t GetWeekForResult() const;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  std::string GetPlayerPrefKey() const;

  std::shared_ptr<Leagues::IMatchInteractor> _matchInteractor;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<Match::IMatchViewModelMapper> _viewModelMapper;
  std::shared_ptr<Leagues::ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
};

// The services both the world-champion and the play-off definitions read.
class LeagueFormatOverlayDefinitionBase : public Orvex::Presentation::OverlayDefinition {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                   std::shared_ptr<Leagues::ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                   std::shared_ptr<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction>
                       franchiseFormatGetAllInLeagueByFranchiseAction);
  std::int32_t GetWeekForResult() const;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<Leagues::ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Leagues::IFranchiseFormatGetAllInLeagueByFranchiseAction> _franchiseFormatGetAllInLeagueByFranchiseAction;
};

class LeagueWorldChampionOverlayDefinition : public LeagueFormatOverlayDefinitionBase {
 public:
  Engine::Task<bool> ShouldShow() override;
  void DidShow() override;
  std::string GetPlayerPrefKey() const;
};

class MatchPlayOffProgressionOverlayDefinition : public LeagueFormatOverlayDefinitionBase {
 public:
  Engine::Task<bool> ShouldShow() override;
  void DidShow() override;

 private:
  std::string GetPlayerPrefKey() const;
};

}  // namespace VNT::Leagues
