#pragma once
// The overlays that replay or report a played match. None keeps a mark: each is due at every run
// of its queue while its match is there.
//   duel match      the first home duel of `_type`; "match" by the match presentation's mapper
//   match report    the newest match of `_matchMode`; "match" by the game modes' mapper, "replay" true
//   quick match     the newest quick game; "match" by the game modes' mapper, "skipMatchExperience"
//                   the player's "toggle_skipmatchexperience" setting
// Main thread.
#include <memory>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/logic/MatchActions.h"
#include "game/match/presentation/ModeMatchViewModelMapper.h"

namespace VNT::Match {

class DuelMatchExperienceOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  Modes::DuelMatch::Type _type = Modes::DuelMatch::Type::None;

  void Constructor(std::shared_ptr<Modes::IDuelMatchGetAllAction> duelGetAllAction,
                   std::shared_ptr<Match::IMatchViewModelMapper> viewModelMapper,
                   std::shared_ptr<Account::IFranchise> franchise);
  Engine::Task<bool> ShouldShow() override;
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Modes::IDuelMatchGetAllAction> _duelGetAllAction;
  std::shared_ptr<Match::IMatchViewModelMapper> _viewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class MatchReportOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  Modes::MatchMode _matchMode = Modes::MatchMode::Unknown;

  void Constructor(std::shared_ptr<Modes::IMatchViewModelMapper> mapper,
                   std::shared_ptr<Modes::IMatchGetFirstRecentAction> matchGetFirstRecentAction,
                   std::shared_ptr<Account::IFranchise> franchise);
  Engine::Task<bool> ShouldShow() override;
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Modes::IMatchViewModelMapper> _mapper;
  std::shared_ptr<Modes::IMatchGetFirstRecentAction> _matchGetFirstRecentAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class QuickMatchExperienceOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  static constexpr const char* kSkipMatchExperienceKey = "toggle_skipmatchexperience";

  void Constructor(std::shared_ptr<Modes::IMatchGetRecentAction> matchGetRecentAction,
                   std::shared_ptr<Modes::IMatchViewModelMapper> viewModelMapper,
                   std::shared_ptr<Account::IFranchise> franchise,
                   std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper);
  Engine::Task<bool> ShouldShow() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Modes::IMatchGetRecentAction> _matchGetRecentAction;
  std::shared_ptr<Modes::IMatchViewModelMapper> _viewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

}  // namespace VNT::Match
