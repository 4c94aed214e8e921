#pragma once
// The user strength figures of the player's own franchise, kept in `IUserStrength`: strength, the
// mean overall rating of the roster's cards, and focus, the mean training focus of the roster.
// Both handlers take nothing from the action they follow and recompute from the current
// franchise's cached players (which the substitution and the line-up move have already changed).
//
// Each run first gives `IUserStrength` a value when it has none. With no current franchise a run
// does nothing. Mended: a roster of no players made the mean NaN; it writes 0.
#include <memory>
#include <tuple>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/playbook/data/Tactics.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/training/data/PlayerTrainingRecords.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {

// The training focus conversion's mean (PlayerTrainingFocusConversionCalculator::GetAverageFocus):
// 0 without players or for an empty list; the mean in double precision, as a float, otherwise.
float GetAverageFocus(const Players::UserPlayerList* players);

class UserStrengthUpdateStrengthActionHandler final : public Orvex::Actions::IScriptableActionHandler<void>,
                                                      public Orvex::Actions::IScriptableActionHandler<LineupPtr>,
                                                      public Orvex::Actions::IScriptableActionHandler<Players::UserPlayerSubstituteOutput> {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUserStrength, Account::IFranchise, Players::IUserPlayerWithContentGetAllByFranchiseAction>;
  UserStrengthUpdateStrengthActionHandler(std::shared_ptr<Account::IUserStrength> userStrength, std::shared_ptr<Account::IFranchise> franchise,
                                          std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> players)
      : _userStrength(std::move(userStrength)), _franchise(std::move(franchise)), _players(std::move(players)) {}

  Engine::Task<void> HandleAsync() override { return UpdateUserStrengthAsync(); }
  Engine::Task<void> HandleAsync(LineupPtr) override { return UpdateUserStrengthAsync(); }
  Engine::Task<void> HandleAsync(Players::UserPlayerSubstituteOutput) override { return UpdateUserStrengthAsync(); }
  Engine::Task<void> UpdateUserStrengthAsync();

 private:
  std::shared_ptr<Account::IUserStrength> _userStrength;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> _players;
};

class UserStrengthUpdateFocusActionHandler final : public Orvex::Actions::IScriptableActionHandler<void>,
                                                   public Orvex::Actions::IScriptableActionHandler<LineupPtr>,
                                                   public Orvex::Actions::IScriptableActionHandler<Players::UserPlayerSubstituteOutput>,
                                                   public Orvex::Actions::IScriptableActionHandler<Training::SharedPlayerTrainingResultList> {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUserStrength, Account::IFranchise, Players::IUserPlayerGetAllByFranchiseAction>;
  UserStrengthUpdateFocusActionHandler(std::shared_ptr<Account::IUserStrength> userStrength, std::shared_ptr<Account::IFranchise> franchise,
                                       std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> players)
      : _userStrength(std::move(userStrength)), _franchise(std::move(franchise)), _players(std::move(players)) {}

  Engine::Task<void> HandleAsync() override { return UpdateUserStrengthFocusAsync(); }
  Engine::Task<void> HandleAsync(LineupPtr) override { return UpdateUserStrengthFocusAsync(); }
  Engine::Task<void> HandleAsync(Players::UserPlayerSubstituteOutput) override { return UpdateUserStrengthFocusAsync(); }
  // A claimed session raised the focus of its cards.
  Engine::Task<void> HandleAsync(Training::SharedPlayerTrainingResultList) override { return UpdateUserStrengthFocusAsync(); }
  Engine::Task<void> UpdateUserStrengthFocusAsync();

 private:
  std::shared_ptr<Account::IUserStrength> _userStrength;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> _players;
};

}  // namespace VNT::Playbook
