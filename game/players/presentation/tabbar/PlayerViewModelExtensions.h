#pragma once
// The platoon split of owned cards and a platoon's mean rating, for the platoon tab bars.
//
//   GetByPlatoon(players, platoon)   the players whose content position is in the platoon's
//                                    VNTUIConstants entry, in input order (a card without content
//                                    is in none); a platoon without an entry (Unknown) is an
//                                    ArgumentException
//   SumRating(players)               the mean of the players' primaryRating as a float; 0 for no
//                                    players (the mean of none has no value, and a badge must
//                                    show a number)
#include <vector>

#include "game/players/data/Player.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::UI::PlayerViewModelExtensions {

std::vector<Players::UserPlayerViewModelPtr> GetByPlatoon(const std::vector<Players::UserPlayerViewModelPtr>& players,
                                                          Players::Platoon platoon);
float SumRating(const std::vector<Players::UserPlayerViewModelPtr>& players);

}  // namespace VNT::UI::PlayerViewModelExtensions
