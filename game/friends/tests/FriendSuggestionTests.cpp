// The league suggestions around the player's rank and the provider collection, against the stand-in
// (board 4 scripted: the franchise 77's entry and the pages the window asks for).
#include <algorithm>
#include <stdexcept>

#include "game/friends/logic/FriendSuggestions.h"
#include "game/friends/tests/FriendsTestSupport.h"
#include "game/progression/leaderboards/data/LeaderboardDataSources.h"

namespace VNT::Friends::Testing {
namespace {

using Leaderboards::Entry;

// The id of the player's own franchise. Ranked gives the others 100 + r, so with the ranks from 1
// up used here no other entry can take it by accident.
constexpr std::int64_t kFranchise = 77;

// Every other value follows from the franchise id and rank, so a test can work out what to expect:
// franchise 137 at rank 37 gets user 1137, entry 40137 and score 963. An `entryId` of 0 means the
// derived entry id.
nlohmann::ordered_json EntryJson(std::int64_t franchiseId, std::int32_t rank, std::int64_t entryId = 0) {
  return {{"franchise", {{"id", franchiseId}, {"userId", franchiseId + 1000}, {"name", "F" + std::to_string(franchiseId)}}},
          {"user", {{"id", franchiseId + 1000}, {"name", "U" + std::to_string(franchiseId)}}},
          {"entry", {{"id", entryId ? entryId : 40000 + franchiseId}, {"score", 1000 - rank}, {"rank", rank}}}};
}
// One entry per (franchise, rank), in the given order.
std::string Page(const std::vector<std::pair<std::int64_t, std::int32_t>>& entries) {
  auto page = nlohmann::ordered_json::array();
  for (const auto& [franchise, rank] : entries) page.push_back(EntryJson(franchise, rank));
  return page.dump();
}
// Franchises 100 + r ranked r, for r in [first, last]; the own franchise at `ownRank` when given.
std::vector<std::pair<std::int64_t, std::int32_t>> Ranked(std::int32_t first, std::int32_t last, std::int32_t ownRank = 0) {
  std::vector<std::pair<std::int64_t, std::int32_t>> entries;
  // The own franchise replaces the entry at its rank and adds none: Ranked(37, 46, 42) gives ten
  // entries, 137 to 141, then 77, then 143 to 146. The default `ownRank` of 0 matches no rank from
  // 1 up, so the own franchise is then absent.
  for (std::int32_t r = first; r <= last; ++r) entries.emplace_back(r == ownRank ? kFranchise : 100 + r, r);
  return entries;
}

// Wires the real leaderboard actions and the suggestion action to the scripted server, so a test
// covers the whole path: own entry, window around its rank, page, suggestions. OwnRank and Pages
// script the two answers separately, so a test has to give both the same own rank.
class FriendSuggestionTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Board 4 comes before board 1, and the scripts answer for board 4 alone. A choice by lowest
    // id would ask for board 1 and break the expected calls.
    for (std::int64_t id : {4, 1}) {
      auto definition = std::make_shared<Leaderboards::LeaderboardDefinition>();
      definition->id = id;
      definitions->definitions().push_back(definition);
    }
    container.RegisterSingleton<Leaderboards::ILeaderboardDefinitionCollection>(definitions);
    // The cached source shares the fixture's `cache`, so a test that scripts new answers for the
    // same board has to empty that cache first.
    container.RegisterSingleton<Leaderboards::ILeaderboardDataSource>(std::make_shared<Leaderboards::LeaderboardCachedDataSource>(
        std::make_shared<Leaderboards::LeaderboardDataSource>(client), cache));
    container.Register<Leaderboards::IGetLeaderboardAction, Leaderboards::GetLeaderboardAction>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Leaderboards::IGetLeaderboardEntryAction, Leaderboards::GetLeaderboardEntryAction>(
        Orvex::Core::DependencyScope::Singleton);
    // The id of this current franchise is what the own-entry request sends as `subjectId`.
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kFranchise;
    franchise->SetCurrent(own);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.Register<ILeaderboardGetAllSuggestedAction, LeaderboardGetAllSuggestedAction>(Orvex::Core::DependencyScope::Singleton);
  }

  void OwnRank(std::int32_t rank) {
    Answer("GET", "api/v1/leaderboards/4/franchiseentries", EntryJson(kFranchise, rank).dump());
  }
  // Answers each page request with the entries of `entries` ranked from the body's start on.
  void Pages(std::vector<std::pair<std::int64_t, std::int32_t>> entries) {
    // The handler keeps its own copy of `entries`, since it runs on requests made after Pages has
    // returned.
    server.Script("POST", "api/v1/leaderboards/4/franchiseentries/filter", [entries](const RecordedRequest& request) {
      const auto body = nlohmann::json::parse(request.body);
      const std::int32_t start = body["start"], limit = body["limit"];
      std::vector<std::pair<std::int64_t, std::int32_t>> page;
      // The range is half open: start 37 with limit 10 gives ranks 37 to 46. A start of 0 gives
      // ranks 0 to 9, which is nine entries when the list begins at rank 1. Entries keep the order
      // of the list.
      for (const auto& e : entries)
        if (e.second >= start && e.second < start + limit) page.push_back(e);
      return ScriptedAnswer{.body = Page(page)};
    });
  }
  FriendSuggestionList Suggest() { return Result(Get<ILeaderboardGetAllSuggestedAction>()->ProcessAsync()); }
  static std::vector<std::int64_t> Franchises(const FriendSuggestionList& list) {
    // A null suggestion, or one without a franchise, shows up as -1 instead of vanishing, so the
    // ids keep their positions. A null list reads the same as an empty one.
    std::vector<std::int64_t> ids;
    if (list)
      for (const auto& s : *list) ids.push_back(s && s->franchise ? s->franchise->id : -1);
    return ids;
  }

  // Kept as a member because the container shares this same object: a test can clear the boards
  // after registration and the action sees it.
  std::shared_ptr<Leaderboards::LeaderboardDefinitionCollection> definitions =
      std::make_shared<Leaderboards::LeaderboardDefinitionCollection>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
};

TEST_F(FriendSuggestionTest, TheWindowStartsFiveRanksBeforeTheOwnOnTheFirstDefinitionsBoard) {
  struct Case {
    std::int32_t rank;
    const char* body;
  };
  // The start is the own rank less five, held at zero: 9 gives 4, 42 gives 37, and 3 would give -2
  // and so becomes 0. The limit stays 10 even when the start is held.
  const Case cases[] = {{9, R"({"start":4,"limit":10})"}, {42, R"({"start":37,"limit":10})"}, {3, R"({"start":0,"limit":10})"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    // Without these resets, cached entries, older scripts or earlier calls would leak from one
    // rank into the next, and the exact call list below would no longer hold.
    cache->DeleteAll();
    server.ClearScripts();
    server.ClearRecord();
    OwnRank(c.rank);
    Pages(Ranked(1, 60, c.rank));
    Suggest();
    // The order matters: the own entry has to arrive first because its rank decides the `start` of
    // the page request.
    EXPECT_EQ(Calls(), (Strings{"GET api/v1/leaderboards/4/franchiseentries", std::string("POST api/v1/leaderboards/4/franchiseentries/filter ") + c.body}));
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    // Checked apart from the calls, whose text leaves out the query string.
    EXPECT_EQ(requests.front().query, "subjectId=77");
  }
}

TEST_F(FriendSuggestionTest, ThePageWithoutTheOwnFranchiseOrderedByRankGivesTheSuggestions) {
  OwnRank(42);
  // Ranks 37 to 46 holding 77 at 42, out of order, with two franchises sharing rank 40.
  auto page = Ranked(37, 46, 42);
  std::reverse(page.begin(), page.end());
  // Added after the reversal, at the end of the page and in the order 300, 301. The expected ids
  // keep that order, so the sort by rank has to be stable.
  page.emplace_back(300, 40);
  page.emplace_back(301, 40);
  // Franchise 140 goes so that rank 40 belongs to the two added franchises alone.
  page.erase(std::remove(page.begin(), page.end(), std::pair<std::int64_t, std::int32_t>{140, 40}), page.end());
  // Ten entries, the request's limit: a longer page is cut to it.
  page.erase(std::remove(page.begin(), page.end(), std::pair<std::int64_t, std::int32_t>{146, 46}), page.end());
  server.Script("POST", "api/v1/leaderboards/4/franchiseentries/filter", ScriptedAnswer{.body = Page(page)});
  const auto suggestions = Suggest();
  // No 142 is expected, since 77 holds rank 42 and is left out, which turns the ten entries into
  // nine suggestions.
  EXPECT_EQ(Franchises(suggestions), (std::vector<std::int64_t>{137, 138, 139, 300, 301, 141, 143, 144, 145}))
      << "own left out; equal ranks in page order";

  ASSERT_TRUE(suggestions && !suggestions->empty());
  const auto& first = *suggestions->front();
  EXPECT_EQ(first.id, 0);
  ASSERT_TRUE(first.user);
  EXPECT_EQ(first.user->id, 1137);
  ASSERT_TRUE(first.context.ContainsKey("entry"));
  // The leaderboard entry travels with the suggestion in its context, so rank and entry id stay
  // available to whoever receives it.
  const auto entry = first.context.At("entry").As<std::shared_ptr<Entry>>();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->rank, 37);
  EXPECT_EQ(entry->id, 40137);
  // The front is franchise 137 and the back 145, yet they compare equal. Equality therefore cannot
  // tell league suggestions apart; the franchise id can.
  EXPECT_TRUE(*suggestions->front() == *suggestions->back()) << "league suggestions all have id 0";

  // A page of ten holding the own franchise gives nine; one without it gives ten.
  server.ClearScripts();
  cache->DeleteAll();
  OwnRank(42);
  Pages(Ranked(37, 46, 42));
  EXPECT_EQ(Suggest()->size(), 9u);
  server.ClearScripts();
  cache->DeleteAll();
  OwnRank(42);
  // Here rank 42 on the page belongs to franchise 142, although the own entry also reports 42. The
  // own franchise is left out by id, not by rank, so all ten remain.
  Pages(Ranked(37, 46));
  EXPECT_EQ(Suggest()->size(), 10u);
}

TEST_F(FriendSuggestionTest, EntriesTheCacheHoldsBelowTheWindowAreNotSuggested) {
  OwnRank(42);
  Pages(Ranked(1, 60, 42));
  // The leaderboard screen read ranks 1 to 20 first; the entry cache now answers them with any page.
  auto top = Result(Get<Leaderboards::IGetLeaderboardAction>()->ProcessAsync(Leaderboards::GetLeaderboardInput{4, 1, 20}));
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 20u);
  // The window starts at 37, so the cached ranks 1 to 20 must be dropped. If they slipped in,
  // franchises 101 to 120 would lead the list, as it is ordered by rank.
  EXPECT_EQ(Franchises(Suggest()), (std::vector<std::int64_t>{137, 138, 139, 140, 141, 143, 144, 145, 146}));
}

TEST_F(FriendSuggestionTest, TheLeagueProviderFailsAloneWithoutBoardOrOwnEntry) {
  Answer("GET", "api/v1/leaderboards/4/franchiseentries", "", 404);
  auto noEntry = Await(Get<ILeaderboardGetAllSuggestedAction>()->ProcessAsync());
  EXPECT_TRUE(noEntry.IsFaulted()) << "no own entry";
  // Without an own rank there is no window to ask for, so the page request is never sent.
  EXPECT_EQ(Calls(), Strings{"GET api/v1/leaderboards/4/franchiseentries"});

  // With no definition there is no board id to build a path from, so the action faults before any
  // request.
  definitions->definitions().clear();
  server.ClearRecord();
  auto noBoard = Await(Get<ILeaderboardGetAllSuggestedAction>()->ProcessAsync());
  EXPECT_TRUE(noBoard.IsFaulted()) << "no definition";
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Get<ILeaderboardGetAllSuggestedAction>()->identifier(), "league");
}

// A provider answering fixed suggestions, or failing.
class FixedProvider final : public Orvex::Actions::ScriptableActionOutput<FriendSuggestionList>, public IFriendSuggestionProvider {
 public:
  FixedProvider(std::string name, bool fails) : _name(std::move(name)), _fails(fails) {}
  std::string identifier() const override { return _name; }
  // Counted before the failure is decided, so failed runs count too.
  int runs = 0;

 protected:
  Engine::Task<FriendSuggestionList> GenerateOutputAsync() override {
    ++runs;
    // The failure comes back as a faulted task and is not thrown from the call itself.
    if (_fails) return Engine::Task<FriendSuggestionList>::FromException(std::runtime_error("provider down"));
    auto list = std::make_shared<std::vector<FriendSuggestionPtr>>();
    list->push_back(std::make_shared<FriendSuggestion>());
    return Engine::Task<FriendSuggestionList>::FromResult(list);
  }

 private:
  std::string _name;
  bool _fails;
};

TEST_F(FriendSuggestionTest, TheCollectionAnswersEachProviderByIdentifierInOrderAndSwallowsFailures) {
  OwnRank(42);
  Pages(Ranked(37, 46, 42));
  FriendSuggestionProviderCollection collection;
  collection.Add(Get<ILeaderboardGetAllSuggestedAction>());
  auto failing = std::make_shared<FixedProvider>("x", true);
  collection.Add(failing);
  const auto answer = Result(collection.GetSuggestionsAsync());
  std::vector<std::string> keys;
  for (const auto& [key, list] : answer) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"league", "x"}));
  EXPECT_EQ(answer.At("league")->size(), 9u);
  // A failed provider keeps its key and gets an empty list, not a null one, so a reader can use
  // each value without a null check.
  ASSERT_TRUE(answer.At("x"));
  EXPECT_TRUE(answer.At("x")->empty());
  // One run shows that a failure is not retried.
  EXPECT_EQ(failing->runs, 1);

  // Two providers named alike fail the call; no providers give an empty map.
  FriendSuggestionProviderCollection twice;
  // Both providers would succeed, so the fault can come only from the shared name. Add accepts the
  // pair; the clash appears when the suggestions are asked for.
  twice.Add(std::make_shared<FixedProvider>("x", false));
  twice.Add(std::make_shared<FixedProvider>("x", false));
  EXPECT_TRUE(Await(twice.GetSuggestionsAsync()).IsFaulted());
  EXPECT_EQ(Result(FriendSuggestionProviderCollection().GetSuggestionsAsync()).Count(), 0u);
  // Removing the second leaves one, which also shows that both had been stored.
  EXPECT_TRUE(twice.Remove(twice[1]));
  EXPECT_EQ(twice.Count(), 1u);
}

}  // namespace
}  // namespace VNT::Friends::Testing
