// The match and league records through the game-server client's decode path (DecodeJsonAs<T>):
// league matches, standings, results, run timers, franchise formats, plays and statistics, as lists
// of shared records and one by one (a format list also through its lookup and view-model mapper); then the match interactor over a fuzzed league: the input's parts separated by
// lines "====" are its schedule, its standings and its franchises (each franchise's owner is a user
// of its userId). Decoding fails only with JsonException; the interactor's calls (the joined list,
// the play-off projection, the upcoming match at each week of the schedule, the last match) end
// with a result or InvalidOperationException (a side naming no franchise, two candidates), and a
// projection writes only ids of the league's franchises (or 0) into the schedule.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Exceptions.h"
#include "engine/json/JsonException.h"
#include "framework/core/api/ApiDecode.h"
#include "fuzz/FuzzSupport.h"
#include "game/leagues/data/FranchiseFormat.h"
#include "game/leagues/data/LeagueMatch.h"
#include "game/leagues/data/LeagueResult.h"
#include "game/leagues/data/Standing.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/modes/data/MatchPlay.h"
#include "game/modes/data/MatchStatistics.h"
#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"

namespace {

using Engine::Json::JsonException;
using namespace VNT;

template <class T>
std::optional<T> Decode(std::string_view text) {
  std::optional<T> value;
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { value = Orvex::Core::DecodeJsonAs<T>(text); });
  return value;
}

template <class TRecord>
Account::RecordList<TRecord> DecodeList(std::string_view text) {
  (void)Decode<TRecord>(text);
  (void)Decode<std::shared_ptr<TRecord>>(text);
  auto list = Decode<Account::RecordList<TRecord>>(text);
  return list ? *list : nullptr;
}

// In-memory league sources: every read answers at once.
struct FranchiseSource final : Leagues::IFranchiseDataSource {
  Account::FranchiseList franchises;
  Engine::Task<Account::FranchiseList> GetAllInLeagueAsync(std::int64_t) override {
    return Engine::Task<Account::FranchiseList>::FromResult(franchises);
  }
};
struct MatchSource final : Leagues::ILeagueMatchDataSource {
  Leagues::LeagueMatchList matches;
  Engine::Task<Leagues::LeagueMatchList> GetAllInLeagueAsync(std::int64_t) override {
    return Engine::Task<Leagues::LeagueMatchList>::FromResult(matches);
  }
  Engine::Task<Leagues::LeagueMatchPtr> CreateAsync(std::int64_t, std::int64_t) override {
    return Engine::Task<Leagues::LeagueMatchPtr>::FromResult(nullptr);
  }
};
struct StandingSource final : Leagues::IStandingDataSource {
  Leagues::StandingList standings;
  Engine::Task<Leagues::StandingList> GetAllInLeagueAsync(std::int64_t) override {
    return Engine::Task<Leagues::StandingList>::FromResult(standings);
  }
};
struct UserSource final : Leagues::IUserDataSource {
  Account::UserList users;
  Engine::Task<Account::UserList> GetAllInLeagueAsync(std::int64_t, Leagues::FranchiseUserPairs) override {
    return Engine::Task<Account::UserList>::FromResult(users);
  }
};

// A completed call: its result, or an InvalidOperationException.
template <class T>
void Settle(const char* where, Engine::Task<T> task) {
  FUZZ_CHECK(task.IsCompleted());
  Fuzz::Run<Engine::InvalidOperationException>(where, [&] { (void)task.Result(); });
}

std::vector<std::string_view> Parts(std::string_view text) {
  std::vector<std::string_view> parts;
  constexpr std::string_view separator = "\n====\n";
  while (true) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + separator.size());
  }
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  (void)DecodeList<Leagues::LeagueResult>(text);
  (void)DecodeList<Leagues::LeagueRunTimer>(text);
  if (const auto formats = DecodeList<Leagues::FranchiseFormat>(text)) {
    Leagues::FranchiseFormatViewModelMapper mapper;
    for (const auto& format : *formats) {
      if (!format) continue;
      const auto found = Leagues::FranchiseFormatCollection::GetByFranchiseId(formats, format->franchiseId);
      FUZZ_CHECK(found && found->franchiseId == format->franchiseId);
      const auto model = mapper.MapSingle(format);
      FUZZ_CHECK(model && model->id == format->id && model->isEliminated == format->isEliminated);
    }
  }
  if (auto plays = Decode<std::vector<Modes::MatchPlay>>(text))
    for (const auto& play : *plays) (void)play.HasNoPenaltyOrIsDeclined();
  (void)Decode<std::vector<Modes::MatchStatistics>>(text);

  const auto parts = Parts(text);
  auto matchSource = std::make_shared<MatchSource>();
  auto standingSource = std::make_shared<StandingSource>();
  auto franchiseSource = std::make_shared<FranchiseSource>();
  auto userSource = std::make_shared<UserSource>();
  matchSource->matches = DecodeList<Leagues::LeagueMatch>(parts[0]);
  if (parts.size() > 1) standingSource->standings = DecodeList<Leagues::Standing>(parts[1]);
  if (parts.size() > 2) franchiseSource->franchises = DecodeList<Account::Franchise>(parts[2]);
  if (!matchSource->matches) return 0;
  std::set<std::int64_t> franchiseIds{0};
  if (franchiseSource->franchises) {
    userSource->users = std::make_shared<std::vector<Account::UserPtr>>();
    for (const auto& franchise : *franchiseSource->franchises) {
      if (!franchise) continue;
      franchiseIds.insert(franchise->id);
      auto user = std::make_shared<Account::User>();
      user->id = franchise->userId;
      userSource->users->push_back(user);
    }
  }
  Leagues::MatchInteractor interactor(matchSource, franchiseSource, standingSource, userSource);
  Settle("GetAllMatchesWithParticipantsAsync", interactor.GetAllMatchesWithParticipantsAsync(1, std::nullopt, std::nullopt));
  auto playOffs = interactor.GetPlayOffsWithParticipantsAsync(1);
  Settle("GetPlayOffsWithParticipantsAsync", playOffs);
  if (playOffs.IsCompletedSuccessfully())
    for (const auto& match : *matchSource->matches)
      if (match && match->week > 18) {
        FUZZ_CHECK(franchiseIds.count(match->homeFranchiseId) == 1);
        FUZZ_CHECK(franchiseIds.count(match->awayFranchiseId) == 1);
      }
  std::set<std::int32_t> weeks;
  std::set<std::int64_t> sides;
  for (const auto& match : *matchSource->matches)
    if (match) {
      weeks.insert(match->week);
      sides.insert(match->homeFranchiseId);
    }
  for (std::int64_t side : sides) {
    for (std::int32_t week : weeks) Settle("GetUpcomingMatchAsync", interactor.GetUpcomingMatchAsync(1, side, week));
    Settle("GetLastMatchAsync", interactor.GetLastMatchAsync(1, side));
    if (sides.size() * weeks.size() > 64) break;
  }
  return 0;
}
