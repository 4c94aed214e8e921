#pragma once
// A franchise's most recent duels played at home, each with both franchises, both users and the
// match's statistics, for rows that need nothing more.
//
//   IDuelMatchGetRecentWithParticipantsAction  (franchise id, limit, duel type) → one row per match,
//       in the duel source's order: (match, home franchise, home user, away franchise, away user,
//       statistics)
//
// Order of reads: the home duels (IDuelMatchDataSource, side Home; none gives [] at once and
// nothing more is asked); the statistics of every match's `matchId` in one request; then every
// distinct franchise (home ids first, then away ids, in match order, each once) through
// IFranchiseGetByIdAction, all together; then their users through IUserGetByFranchiseAction, all
// together. The account actions' caches spare known franchises and users a server call.
//
// A side not among the loaded franchises, or whose user is not loaded, is none in its row; a match
// without statistics has none. Any failing read fails the whole action (no partial rows).
//
// Mended: the server keeps a statistics record per side, so "the single record of the match" fails
// every uncached read ("more than one record"); a row takes the input franchise's record of its
// match, else the match's first.
//
// Main thread.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/modes/data/DuelDataSources.h"
#include "game/modes/data/ISeasonModeDataSources.h"
#include "game/modes/data/Match.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"

namespace VNT::Friends {

// (franchise id, limit, duel type)
using DuelMatchGetRecentInput = std::tuple<std::int64_t, std::int32_t, Modes::DuelMatch::Type>;
// match, home franchise, home user, away franchise, away user, statistics
using DuelMatchWithParticipantsRow = std::tuple<Modes::DuelMatchPtr, Account::FranchisePtr, Account::UserPtr, Account::FranchisePtr,
                                                Account::UserPtr, Modes::MatchStatisticsPtr>;
using DuelMatchWithParticipantsRows = std::shared_ptr<std::vector<DuelMatchWithParticipantsRow>>;

class IDuelMatchGetRecentWithParticipantsAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<DuelMatchGetRecentInput, DuelMatchWithParticipantsRows> {};

class DuelMatchGetRecentWithParticipantsAction final
    : public Orvex::Actions::ScriptableActionInputOutput<DuelMatchGetRecentInput, DuelMatchWithParticipantsRows>,
      public IDuelMatchGetRecentWithParticipantsAction {
 public:
  using Dependencies = Orvex::Core::Deps<Modes::IMatchStatisticsDataSource, Modes::IDuelMatchDataSource,
                                         Account::IFranchiseGetByIdAction, Account::IUserGetByFranchiseAction>;
  DuelMatchGetRecentWithParticipantsAction(std::shared_ptr<Modes::IMatchStatisticsDataSource> statistics,
                                           std::shared_ptr<Modes::IDuelMatchDataSource> duels,
                                           std::shared_ptr<Account::IFranchiseGetByIdAction> franchiseGetById,
                                           std::shared_ptr<Account::IUserGetByFranchiseAction> userGetByFranchise)
      : _statistics(std::move(statistics)),
        _duels(std::move(duels)),
        _franchiseGetById(std::move(franchiseGetById)),
        _userGetByFranchise(std::move(userGetByFranchise)) {}

 protected:
  Engine::Task<DuelMatchWithParticipantsRows> GenerateOutputAsync(DuelMatchGetRecentInput input) override;

 private:
  std::shared_ptr<Modes::IMatchStatisticsDataSource> _statistics;
  std::shared_ptr<Modes::IDuelMatchDataSource> _duels;
  std::shared_ptr<Account::IFranchiseGetByIdAction> _franchiseGetById;
  std::shared_ptr<Account::IUserGetByFranchiseAction> _userGetByFranchise;
};

}  // namespace VNT::Friends
