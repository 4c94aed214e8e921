/*
 * Recomputes two averages over the current franchise's roster and writes them to the shared
 * `IUserStrength`. Each update method passes its members to a file-local coroutine, which checks
 * the franchise, makes sure there is a value to write to, awaits the franchise's players and
 * averages those located in the roster.
 */
#include "game/playbook/logic/UserStrengthHandlers.h"

#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"

namespace VNT::Playbook {

namespace {

using Players::UserPlayer;

void EnsureValue(Account::IUserStrength& userStrength) {
  if (!userStrength.current()) userStrength.SetCurrent(std::make_shared<Account::UserStrengthViewModel>());
}

// The pointers come by value, so the coroutine frame keeps them alive across the await even if the
// handler is gone.
Engine::Task<void> Strength(std::shared_ptr<Account::IUserStrength> userStrength, std::shared_ptr<Account::IFranchise> franchise,
                            std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> players) {
  if (!franchise->current()) co_return;
  EnsureValue(*userStrength);
  const std::int64_t franchiseId = franchise->current()->id;
  Players::UserPlayerWithContentList pairs = co_await players->ProcessAsync(franchiseId);
  double sum = 0;
  std::size_t count = 0;
  for (const auto& [owned, card] : pairs) {
    // Entries without a player or a card and players outside the roster enter neither sum nor
    // count: roster ratings 80 and 85 beside a 99 elsewhere give 82.5.
    if (!owned || !card || owned->location != UserPlayer::Location::Roster) continue;
    sum += card->primaryRating();
    ++count;
  }
  const float mean = count == 0 ? 0.0f : static_cast<float>(sum / static_cast<double>(count));
  userStrength->UpdateStrength(mean);
}

Engine::Task<void> Focus(std::shared_ptr<Account::IUserStrength> userStrength, std::shared_ptr<Account::IFranchise> franchise,
                         std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> players) {
  if (!franchise->current()) co_return;
  EnsureValue(*userStrength);
  const std::int64_t franchiseId = franchise->current()->id;
  Players::UserPlayerList all = co_await players->ProcessAsync(franchiseId);
  Players::UserPlayerList roster;
  // Filtered first, because the calculator averages whatever list it gets.
  for (const auto& player : all)
    if (player && player->location == UserPlayer::Location::Roster) roster.push_back(player);
  userStrength->UpdateFocus(GetAverageFocus(&roster));
}

}  // namespace

float GetAverageFocus(const Players::UserPlayerList* players) { return Training::PlayerTrainingFocusConversionCalculator::GetAverageFocus(players); }

Engine::Task<void> UserStrengthUpdateStrengthActionHandler::UpdateUserStrengthAsync() { return Strength(_userStrength, _franchise, _players); }

Engine::Task<void> UserStrengthUpdateFocusActionHandler::UpdateUserStrengthFocusAsync() { return Focus(_userStrength, _franchise, _players); }

}  // namespace VNT::Playbook
