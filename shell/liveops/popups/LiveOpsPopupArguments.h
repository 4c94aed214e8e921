#pragma once
// The readers of the texts a live-ops popup template carries (the marketing service's template
// arguments, so outside data):
//
//   ParseEventPlayerIds("12, 7,,12")   // {12, 7, 12}: split at ",", empty parts dropped, each part
//                                      // trimmed and read as a 64-bit integer under the current
//                                      // culture; FormatException for a part that is no number
//                                      // (a blank part " " included), OverflowException beyond 64 bits
//   TryParseButtonColor("orange")      // Orange: a member name, ignoring case, or the decimal value
//                                      // of a member ("2"); none for anything else ("purple", "9")
//   SelectEventPlayers(ids, cards)     // the cards whose id is listed, in the cards' order
//   OrderByEventPlace(ids, models)     // the view models in the order of their card's first place
//                                      // in the list
//
// Pure; safe on any thread.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/players/data/Player.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::LiveOps {

std::vector<std::int64_t> ParseEventPlayerIds(std::string_view eventPlayers);

std::optional<UI::BaseButton::ButtonColor> TryParseButtonColor(std::string_view buttonColor);

// The content cards the popup keeps for `ids`: those whose id occurs in `ids`, in the cards' order
// (missing cards are skipped; ids that match no card are left out).
std::vector<Players::PlayerPtr> SelectEventPlayers(const std::vector<std::int64_t>& ids, const std::vector<Players::PlayerPtr>& cards);

// Sorts `models` (stably) by the first place of their `baseId` in `ids`; an id that is not listed
// counts as place -1.
void OrderByEventPlace(const std::vector<std::int64_t>& ids, std::vector<Players::UserPlayerViewModelPtr>& models);

}  // namespace VNT::LiveOps
