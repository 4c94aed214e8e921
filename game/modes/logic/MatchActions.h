#pragma once
// The game modes' match reads: the franchise's recent matches, its newest one, and its duels.
// Contracts only; the modes' issues implement them.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"
#include "framework/actions/ScriptableAction.h"
#include "game/modes/data/Match.h"

namespace VNT::Modes {

// One match with the two sides' users and franchises; `match` is none when there is no match.
struct MatchWithParticipants {
  MatchPtr match;
  Account::UserPtr homeUser;
  Account::FranchisePtr homeFranchise;
  Account::UserPtr awayUser;
  Account::FranchisePtr awayFranchise;
};
using MatchWithParticipantsList = std::shared_ptr<std::vector<MatchWithParticipants>>;

// The matches with every user and franchise that plays in them.
struct RecentMatches {
  std::vector<MatchPtr> matches;
  std::vector<Account::UserPtr> users;
  std::vector<Account::FranchisePtr> franchises;
};

// (franchise id, match modes, amount): at most `amount` of the franchise's newest matches of those modes.
using MatchGetRecentInput = std::tuple<std::int64_t, std::vector<MatchMode>, std::int32_t>;
class IMatchGetRecentAction : public virtual Orvex::Actions::IScriptableActionInputOutput<MatchGetRecentInput, RecentMatches> {};

// (franchise id, match modes): the newest such match, none when there is none.
using MatchGetFirstRecentInput = std::tuple<std::int64_t, std::vector<MatchMode>>;
class IMatchGetFirstRecentAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<MatchGetFirstRecentInput, MatchWithParticipants> {};

// (franchise id, duel type, side): the duels, each entry's `match` a DuelMatch.
using DuelMatchGetAllInput = std::tuple<std::int64_t, DuelMatch::Type, DuelMatch::Side>;
class IDuelMatchGetAllAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<DuelMatchGetAllInput, MatchWithParticipantsList> {};

}  // namespace VNT::Modes
