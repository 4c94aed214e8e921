#pragma once
// Internal to the stand-in server: its state and what its area files share. StandInServer.cpp owns
// the listener and the dispatch; each area file defines its own part of Impl and registers its own
// routes: SignIn (tokens and device accounts), PlatformIdentity (platform sign-in and linked
// accounts), GameAccount (users, franchises, preferences), Content (the data set's read-only
// routes), ItemRoutes (the inventory and economy answers), Leagues (joining a league) and KeptState
// (the state folder).
// All of it runs under one lock (`mutex`), which is why the areas share a single struct.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/standin/Economy.h"
#include "tools/standin/HttpListener.h"
#include "tools/standin/Inventory.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Tools {

namespace internal {

struct FriendsState;  // Friends.cpp
struct MarketState;   // Market.cpp
struct SeasonsState;  // Seasons.cpp
struct DuelsState;  // Duels.cpp

inline ScriptedAnswer Empty(int status) {
  ScriptedAnswer answer;
  answer.status = status;
  answer.contentType.clear();
  return answer;
}

inline ScriptedAnswer Json(int status, const nlohmann::ordered_json& body) {
  ScriptedAnswer answer;
  answer.status = status;
  answer.body = body.dump();
  return answer;
}

inline ScriptedAnswer Code(int status, const char* code) { return Json(status, nlohmann::ordered_json{{"code", code}}); }

inline std::string TextMember(const nlohmann::json& object, const char* name) {
  if (!object.is_object()) return {};
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// A data set or state file's text; InvalidOperationException naming it when it cannot be read or
// is no JSON.
std::string ReadJsonFile(const std::filesystem::path& file);

// ---- played matches' plays (MatchPlays.cpp) ----------------------------------------------------
struct GeneratedMatch {
  std::int64_t matchId = 0;  // also the seed
  std::int64_t homeFranchiseId = 0, awayFranchiseId = 0;
  int homeScore = 0, awayScore = 0;
  std::vector<std::int64_t> homePlayers, awayPlayers;
  bool overtime = false;
};
// The plays of a whole game ending at the match's score, the same for the same input.
nlohmann::json GenerateMatchPlays(const GeneratedMatch& match);

}  // namespace internal

struct StandInServer::Impl {
  explicit Impl(StandInOptions options);

  struct QueuedAnswer {
    ScriptedAnswer answer;
    AnswerCallback compute;  // set for a computed answer
    std::optional<std::size_t> remaining;
  };

  struct Account {
    std::int32_t id = 0;
    std::string password;
    std::string refreshToken;  // the only refresh token the account accepts
    std::optional<std::string> suspensionBody;
    std::optional<std::string> activeContentIds;  // none: 404
    // The game account: its user (id = the account id), franchise and stored preferences.
    std::optional<nlohmann::ordered_json> user;
    std::optional<nlohmann::ordered_json> franchise;
    std::vector<nlohmann::ordered_json> preferences;
    std::shared_ptr<internal::Inventory> inventory;
    std::shared_ptr<internal::Economy> economy;
    std::optional<std::int64_t> leagueId;  // the league the franchise plays in
    // The franchise's player cards ({"cards": [UserPlayer...], "statistics": [...]}), made with the
    // data set's roster when first asked for (Players.cpp).
    std::optional<nlohmann::json> players;
  };

  // A league of up to 32 franchises ({"id", "name", "week", "startPreparationTimestamp",
  // "endPreparationTimestamp"} as the server sends it), filled in the order franchises join.
  struct League {
    nlohmann::ordered_json record;
    std::vector<std::int64_t> franchiseIds;
  };

  // A league the data set generates at start (LeagueData.cpp): the account's franchise among 31
  // generated ones with their owners, the whole schedule, the standings, the run timer. Not kept in
  // the state folder: every start makes it anew.
  struct GeneratedLeague {
    nlohmann::ordered_json record;
    std::vector<nlohmann::ordered_json> franchises;  // in league order, the account's among them
    std::vector<nlohmann::ordered_json> users;       // the generated owners
    nlohmann::ordered_json schedule = nlohmann::ordered_json::array();
    nlohmann::ordered_json standings = nlohmann::ordered_json::array();
    nlohmann::ordered_json runTimer;
    nlohmann::ordered_json formats = nlohmann::ordered_json::array();  // one per franchise, league order
  };

  enum class ClockMode { Real, Fixed, Off };

  using RouteKey = std::pair<std::string, std::string>;  // method, path

  struct Link {
    std::int64_t id = 0;
    std::string username;
    std::int32_t platformId = 0;
    std::string externalUserId;
  };

  StandInOptions options;

  mutable std::mutex mutex;
  mutable std::condition_variable recorded;
  std::vector<RecordedRequest> record;
  std::map<RouteKey, std::deque<QueuedAnswer>> scripts;
  std::map<RouteKey, AnswerCallback> routes;
  std::set<std::string> authPaths;
  ClockMode clockMode = ClockMode::Real;
  std::int64_t fixedTime = 0;
  std::chrono::seconds clockOffset{0};
  std::optional<std::string> excludedAppVersion;
  bool maintenance = false;
  std::string controlKey;  // the harness's control routes (ControlKey)
  std::map<std::string, Account> accounts;
  std::unordered_map<std::string, std::string> accessTokens;  // token -> user name
  std::vector<Link> links;
  std::vector<std::pair<RouteKey, AnswerCallback>> prefixRoutes;  // (method, path prefix)
  std::int32_t nextAccountId = 1001;
  std::int64_t nextLinkId = 4021;
  std::int64_t nextFranchiseId = 7001;
  std::int64_t nextPreferenceId = 1;
  std::map<std::int64_t, League> leagues;
  std::map<std::int64_t, GeneratedLeague> generatedLeagues;
  std::map<std::int64_t, nlohmann::ordered_json> leagueResults;  // franchise id -> its past results
  std::int64_t nextLeagueId = 8001;
  std::set<std::string> refusedNames;  // lower-cased
  std::mt19937_64 random;
  std::optional<std::string> defaultActiveContentIds;
  internal::InventoryCatalogue catalogue;
  nlohmann::json defaultInventory = nlohmann::json::object();
  internal::EconomyCatalogue economyCatalogue;
  nlohmann::json defaultEconomy = nlohmann::json::object();
  std::map<RouteKey, std::size_t> droppedAnswers;  // answers performed but never sent
  // Paths whose answers wait, performed, until the harness releases them: how many wait now, and
  // which hold it is (a path held again at once is a new hold; the last one's answers go).
  struct HeldPath {
    std::size_t waiting = 0;
    std::uint64_t hold = 0;
  };
  std::map<std::string, HeldPath> heldAnswers;
  std::uint64_t holds = 0;
  // (method, path with "*" for one segment): "api/v1/users/*/friends"; tried before the prefix routes.
  std::vector<std::pair<RouteKey, AnswerCallback>> patternRoutes;
  std::shared_ptr<internal::FriendsState> friends;
  int port = 0;
  bool started = false;
  // Last, so that it is gone before the state its handlers use.
  internal::HttpListener listener;

  // ---- answering and access (StandInServer.cpp) -----------------------------------------------

  // What a harness's control did: the answer line, or the reason it did nothing as the error.
  struct ControlOutcome {
    bool ok = false;
    std::string line;
  };

  // Reads the data set's folder, area by area.
  void LoadDataSet();
  void Handle(const internal::IncomingRequest& incoming, internal::Exchange& exchange);
  bool DropsAnswer(const RecordedRequest& request);
  // An answer of a held path waits until the harness releases it; false when the server stops first.
  bool AwaitRelease(const RecordedRequest& request, internal::Exchange& exchange);
  // Requires the lock. The harness's "hold PATH" and "release PATH".
  ControlOutcome HoldAnswersLocked(std::string_view mode, const std::string& path);
  ScriptedAnswer Decide(const RecordedRequest& request);
  std::optional<ScriptedAnswer> Control(const RecordedRequest& request);
  std::optional<std::string> ServerTimeText();
  // Requires the lock. The server's own time in Unix seconds (the fixed time when one is set).
  std::int64_t NowLocked() const;
  void Write(const ScriptedAnswer& answer, const internal::IncomingRequest& incoming, internal::Exchange& exchange);
  static bool Stream(const ScriptedAnswer& answer, internal::Exchange& exchange);

  // Requires the lock. The account a valid access token belongs to.
  std::optional<std::string> UserOf(const RecordedRequest& request) const;
  // Requires the lock.
  bool IsAuthorized(const RecordedRequest& request) const { return UserOf(request).has_value(); }
  bool Authorized(const RecordedRequest& request);
  // Requires the lock. The signed-in caller's user name, or "".
  std::string Caller(const RecordedRequest& request) const;

  // Runs `work` on the signed-in caller's account under the lock; 401 for any other request.
  template <class Work>
  ScriptedAnswer WithCaller(const RecordedRequest& request, Work work) {
    std::lock_guard lock(mutex);
    std::string caller = Caller(request);
    if (caller.empty()) return internal::Empty(401);
    return work(caller, accounts.at(caller));
  }

  // ---- sign-in (SignIn.cpp) --------------------------------------------------------------------

  // "api/token" and "api/register".
  void AddSignInRoutes();
  // Requires the lock.
  std::string NewToken();
  // Requires the lock. Issues a new token pair; the account's previous refresh token stops working.
  std::pair<std::string, std::string> Issue(const std::string& username, Account& account);
  bool ValidClient(const std::string& clientId, const std::string& clientSecret) const;
  ScriptedAnswer Token(const RecordedRequest& request);
  ScriptedAnswer Register(const RecordedRequest& request);
  // Requires the lock. The account of that name, made on first use with its own id and the data
  // set's starting segmentation, inventory and economy.
  Account& AccountNamed(const std::string& username);

  // ---- platform identities (PlatformIdentity.cpp) ----------------------------------------------

  // The platform token and link routes, the caller's links and "country".
  void AddPlatformRoutes();
  // The platform id of "apple" or "googleplaygames", 0 for any other name.
  static std::int32_t PlatformNumber(const std::string& segment);
  // Requires the lock.
  const Link* FindLink(std::int32_t platformId, const std::string& externalUserId) const;
  nlohmann::ordered_json LinkJson(const Link& link);
  ScriptedAnswer PlatformToken(const std::string& segment, const RecordedRequest& request);
  ScriptedAnswer LinkIdentity(const std::string& segment, const RecordedRequest& request);
  ScriptedAnswer Links(const RecordedRequest& request);
  ScriptedAnswer Unlink(const RecordedRequest& request);

  // ---- the game account: users, franchises, preferences (GameAccount.cpp) ----------------------

  void AddAccountRoutes();
  // The data set's ready players and the names the name checks refuse.
  void LoadAccountData(const std::filesystem::path& root);
  std::int64_t NowSeconds() const;
  // Requires the lock.
  Account* FindByUserId(std::int64_t userId);
  // Requires the lock.
  Account* FindByFranchiseId(std::int64_t franchiseId);
  bool IsRefusedName(const std::string& name);

  // ---- leagues (Leagues.cpp) ------------------------------------------------------------------

  // Joining a league: a random one that is filling up, or one by id.
  void AddLeagueRoutes();
  // Requires the lock. Moves the caller's franchise into `league` and grants the join rewards.
  ScriptedAnswer JoinLocked(Account& account, League& league);

  // ---- league data (LeagueData.cpp) ------------------------------------------------------------

  // server/leagues.json: the generated leagues of the ready players and their past results.
  void LoadLeagueData(const std::filesystem::path& root);
  // The league reads (league, schedule, standings, run timer, franchises, a franchise's league and
  // results, the users of ids) and the match creation; after the account routes, which it extends.
  void AddLeagueDataRoutes();
  // Requires the lock. The two statistics records (home, then away) of the generated leagues'
  // played match of that `matchId`, appended to `answer`; nothing for another id.
  void AppendLeagueMatchStatisticsLocked(std::int64_t matchId, nlohmann::json& answer);

  // ---- friends (Friends.cpp) ------------------------------------------------------------------

  // The friend lists, friend tokens and friend requests between accounts, with the data set's
  // friends of the ready player (accounts/friends.json) and the limits of the server settings.
  void AddFriendRoutes(const std::filesystem::path& root);

  // ---- player training (Training.cpp) ----------------------------------------------------------

  // Every account's training sessions and timers, the start and the claim, on the stand-in clock.
  void AddTrainingRoutes(const std::filesystem::path& root);
  // Requires the lock. (subject timer id, seconds) of a PUT that applies a timer-reduction unit
  // (type 1) the inventory holds, or none.
  std::optional<std::pair<std::int64_t, std::int64_t>> TimerReductionOf(const RecordedRequest& request,
                                                                        const internal::Inventory& inventory);
  // Requires the lock. Whether the account has a timer of that id.
  bool HasTimerLocked(const std::string& username, std::int64_t timerId);
  // Requires the lock. Lowers the account's timer's end by `seconds`.
  void ApplyTimerReductionLocked(const std::string& username, std::int64_t timerId, std::int64_t seconds);
  // Requires the lock. (subject card id, points) of a PUT that applies a fitness-replenishment unit
  // (type 2) the inventory holds, or none.
  std::optional<std::pair<std::int64_t, std::int64_t>> FitnessReplenishmentOf(const RecordedRequest& request,
                                                                              const internal::Inventory& inventory);
  // Requires the lock. Moves the account's card's fitness timestamp earlier by points x
  // "FitnessReplenishmentDuration"; nothing for a card the account does not own.
  void ApplyFitnessReplenishmentLocked(const std::string& username, Account& account, std::int64_t cardId, std::int64_t points);
  // Requires the lock. A card that left the account takes its training session and timers with it.
  void ForgetTrainingLocked(const std::string& username, std::int64_t cardId);
  // Requires the lock. A new account's training consumables (accounts/training-items.json).
  void GrantTrainingItemsLocked(const std::string& username, Account& account);
  struct TrainingState;
  struct TrainingFranchise;
  // Requires the lock. The account's sessions and timers, made with the data set's start on first
  // use; none without a franchise.
  TrainingFranchise* TrainingsLocked(const std::string& username, Account& account);
  std::shared_ptr<TrainingState> training;

  // ---- player cards (Players.cpp) ----------------------------------------------------------------

  // The owned, franchise and match cards, substitutions, locations, statistics and the sale of a card.
  void AddPlayerRoutes(const std::filesystem::path& root);
  // Requires the lock. The account's cards, made from the data set's roster on first use; none
  // without a franchise.
  nlohmann::json* PlayerCardsLocked(const std::string& username, Account& account);
  // Requires the lock. The player cards of a grant's answer join the franchise's cards as
  // Unassigned, under their owned ids, as the game server holds what a pack or a claim granted.
  void EnterGrantedPlayerCardsLocked(const std::string& username, Account& account, const std::string& answer);
  nlohmann::json playerContent = nlohmann::json::array();   // get/api/v2/content/players.json
  nlohmann::json playerStart = nlohmann::json::object();    // accounts/user-players.json
  nlohmann::json quickSellPrices = nlohmann::json::array();  // get/api/v1/content/sellprices.json
  // The cards a franchise without an account plays a generated match with: 22 of the roster's
  // content ids (11 a side), ids franchise × 100 + 1..22 as the plays name them.
  nlohmann::json StandInCardsOf(std::int64_t franchiseId) const;

  // ---- the playbook (Playbook.cpp) ------------------------------------------------------------

  // The presets, the active pair and the line-up of each franchise; after the player routes.
  void AddPlaybookRoutes(const std::filesystem::path& root);
  // Requires the lock. The account's playbook ({"offense", "defense", "active", "lineup", "nextId"}),
  // made from the data set on first use; none without a franchise.
  nlohmann::ordered_json* PlaybookLocked(const std::string& username, Account& account);
  // A franchise's side of a played match the caller does not own ("offense", "defense" or "lineup"):
  // the data set's default preset, or the line-up of its numbered cards; null without a preset.
  nlohmann::ordered_json OtherSideLocked(std::int64_t franchiseId, const std::string& member) const;
  nlohmann::json playbookStart = nlohmann::json::object();  // accounts/playbook.json
  std::map<std::string, nlohmann::ordered_json> playbooks;  // by user name

  // ---- the data set's content (Content.cpp) ----------------------------------------------------

  // GET routes of get/, the pictures of images/, the event schedules and "api/v1/contentids/active".
  void AddContentRoutes(const std::filesystem::path& root);
  // `text` with every "{standin}" replaced by this server's address ("http://127.0.0.1:<port>/").
  std::string WithThisServer(std::string text) const;
  // GET "api/v1/content/tiers": the ladder `body`, renumbered while the harness asks for it.
  void AddTierLadderRoute(const std::string& body);
  ScriptedAnswer ActiveContentIds(const RecordedRequest& request);

  // ---- inventory and economy (ItemRoutes.cpp) --------------------------------------------------

  // The content lists, pack grants and starting holdings the inventories and economies use.
  void LoadItemCatalogues(const std::filesystem::path& root);
  // The signed-in account's inventory answer, or none when the request is no inventory request.
  std::optional<ScriptedAnswer> InventoryAnswer(const RecordedRequest& request);
  // The signed-in account's economy answer, or none when the request is no economy request.
  std::optional<ScriptedAnswer> EconomyAnswer(const RecordedRequest& request);

  // ---- missions (Missions.cpp) ----------------------------------------------------------------

  // The mission content, the user missions every account starts with, and the mission routes.
  void LoadMissionData(const std::filesystem::path& root);
  // Requires the lock. The account's user missions, made from the data set's start on first use.
  nlohmann::json& UserMissionsLocked(const std::string& username);
  // Requires the lock. Records a granted mission (17) or mission collection (18) as user missions.
  void RecordMissionGrantLocked(const std::string& username, const nlohmann::json& reference);
  ScriptedAnswer ClaimMission(const RecordedRequest& request);
  // Requires the lock. The subject of a PUT that applies one of the account's mission-completion
  // consumables (type 8), or none when the request applies no such unit.
  std::optional<std::int64_t> MissionCompletionOfLocked(const RecordedRequest& request, const internal::Inventory& inventory) const;
  // Requires the lock. Whether the account holds that user mission; completing it sets its
  // progress to the mission's threshold.
  bool HasUserMissionLocked(const std::string& username, std::int64_t userMissionId);
  void CompleteUserMissionLocked(const std::string& username, std::int64_t userMissionId);
  // A match the caller played: their unclaimed missions on "matches_played" (and on "wins" when
  // won) count one up, to at most the threshold.
  void CountMatchForMissionsLocked(const std::string& username, bool won);
  // Requires the lock. The missions and collections an economy answer (a purchase) granted.
  void RecordMissionGrantsOfAnswerLocked(const std::string& username, const std::string& answer);

  nlohmann::json missionContent = nlohmann::json::array();
  nlohmann::json missionStart = nlohmann::json::array();
  // A data-set player's own start in place of missionStart (players.json "missions"), by user name.
  std::map<std::string, nlohmann::json> missionStartOf;
  // The coin stacks a claim credits (get/api/v1/content/coinstacks.json).
  nlohmann::json coinStackContent = nlohmann::json::array();
  std::map<std::string, nlohmann::json> userMissions;  // by user name
  std::int64_t nextUserMissionId = 880000;

  // ---- the collection book (Collections.cpp) ---------------------------------------------------

  // The book's groups and the route of the user's collection groups.
  // ---- leaderboards (Leaderboards.cpp) ----------------------------------------------------------
  // The boards of the data set's server/leaderboards.json and their two routes.
  void LoadLeaderboardData(const std::filesystem::path& root);
  // Require the lock. The board of the id, or null; every entry of a board, ranked.
  const nlohmann::json* LeaderboardLocked(std::int64_t id) const;
  nlohmann::json LeaderboardEntriesLocked(const nlohmann::json& board) const;
  nlohmann::json leaderboards = nlohmann::json::array();
  // Requires the lock. The tier-point stacks an inventory answer grants, added to the franchise.
  void RecordTierPointGrantsLocked(Account& account, const std::string& answer);
  nlohmann::json tierPointStacks = nlohmann::json::array();
  void LoadCollectionData(const std::filesystem::path& root);
  // Requires the lock. The account's collection groups (none at first).
  nlohmann::json& CollectionGroupsLocked(const std::string& username);
  // Requires the lock. Enters the player cards of a grant's answer into the account's book.
  void RecordCollectionGrantsLocked(const std::string& username, Account& account, const std::string& answer);

  nlohmann::json collectibleGroups = nlohmann::json::array();
  std::map<std::string, nlohmann::json> collectionGroups;  // by user name
  std::int64_t nextCollectedId = 770000;

  // ---- the season-reset trackers (SeasonTrackers.cpp) -------------------------------------------

  void AddSeasonTrackerRoutes();
  std::map<std::string, nlohmann::json> seasonTrackers;                              // by user name
  std::map<std::pair<std::string, std::int32_t>, nlohmann::json> seasonTrackerHistory;  // by user name, year

  // ---- the transfer market (Market.cpp) ---------------------------------------------------------

  // The one market of every account: listings, buys, withdrawals, relists, results, statistics,
  // with the data set's listings (accounts/market.json) and the market's server settings; after the
  // player cards, whose cards it lists.
  void AddMarketRoutes(const std::filesystem::path& root);
  std::shared_ptr<internal::MarketState> market;
  // Requires the lock. The buy of a listing by an account, as PUT "api/v3/market/players/{id}" answers it.
  std::function<ScriptedAnswer(const std::string&, Account&, std::optional<std::int64_t>)> buyListing;

  // ---- season modes (Seasons.cpp) ----------------------------------------------------------------

  // Seasons per mode, pending fixtures, played matches with plays and statistics, the settings and
  // the claim (server/seasons.json); after the account, league and player routes, whose prefixes it
  // extends.
  void AddSeasonRoutes(const std::filesystem::path& root);
  // Requires the lock. (type, value) of the season-mode consumable (type 5, 7, or 6 of mode 2 or 4) a consumable apply
  // request names among the account's owned ones, or none.
  std::optional<std::pair<std::int64_t, std::int64_t>> SeasonConsumableOfLocked(const Account& account,
                                                                               const RecordedRequest& request) const;
  // Requires the lock. What an applied season-mode consumable (type, mode) does to the account's seasons.
  std::function<void(const std::string&, Account&, std::int64_t, std::int64_t)> applySeasonConsumable;
  std::shared_ptr<internal::SeasonsState> seasons;
  // Requires the lock. Whether the account's fixture of that mode is pending (a fixture ticket
  // applied to anything else is refused with 400), and the play of it once the ticket was applied
  // (Seasons.cpp; the plays from MatchPlays.cpp).
  std::function<bool(const std::string&, Account&, std::int64_t, std::int64_t)> fixturePlayable;
  std::function<void(const std::string&, Account&, std::int64_t, std::int64_t)> playFixture;
  // Requires the lock. (home, away) franchise ids of a played match by its id, as the caller sees
  // it (its fixtures' matches and the generated leagues' scored ones), or none.
  std::function<std::optional<std::pair<std::int64_t, std::int64_t>>(const std::string&, Account&, std::int64_t)> playedMatchSides;

  // ---- friend duels (Duels.cpp) --------------------------------------------------------------

  // The data set's friend duels (server/duels.json) by side and by id, and the duel records; after
  // the friends, whose franchises they name.
  void AddDuelRoutes(const std::filesystem::path& root);
  std::shared_ptr<internal::DuelsState> duels;
  // Requires the lock. The two statistics records (home, then away) of the caller's duel with that
  // match id, appended to `answer`; nothing for another id.
  void AppendDuelMatchStatisticsLocked(const std::string& caller, std::int64_t matchId, nlohmann::json& answer);
  // Requires the lock. The duel type (the unit's value) of the duel ticket (type 3) a consumable apply
  // request names among the account's owned units, or none.
  std::optional<std::int64_t> DuelTicketOfLocked(const Account& account, const RecordedRequest& request) const;
  // Requires the lock. Plays a duel of that type with the caller at home and the franchise away (a
  // seeded score, the generator's plays, first in the duel list, so both records count it) and
  // answers its id; 0, playing nothing, when that franchise is no friend's.
  std::function<std::int64_t(const std::string&, std::int64_t, std::int64_t)> playDuel;
  // The plays of the duels played by ticket, by match id (GET "api/v1/matches/{id}/plays").
  std::map<std::int64_t, nlohmann::json> duelPlays;
  // Requires the lock. Whether the franchise is one of the caller's friends'.
  bool IsFriendFranchiseLocked(const std::string& caller, std::int64_t franchiseId) const;
  // Requires the lock. Whether the two accounts are friends (Friends.cpp).
  bool AreFriendsLocked(const std::string& first, const std::string& second) const;
  // Requires the lock. The harness's "accept NAME" (Friends.cpp): that account accepts every
  // pending request a signed-in account (one holding a refresh token) sent it, as its own accept
  // would; the answer line, or the reason none was accepted as the error.
  ControlOutcome AcceptRequestsLocked(const std::string& receiver);
  // Requires the lock. The harness's "tier-levels-from N" (Content.cpp): from then on, for the
  // stand-in's life, the content's tier ladder is numbered from N (its top tier N, the next N + 1,
  // and so on), here as in the reads; "tier-levels-from" with the data set's top level undoes it.
  ControlOutcome NumberTiersFromLocked(const std::string& level);
  // The tier ladder's top level in the data set, and what the harness added to every level.
  std::int64_t tierLadderTop = 1;
  std::int64_t tierLevelOffset = 0;

  // ---- challenges (Challenges.cpp) --------------------------------------------------------------

  // The challenge content and POST "api/v2/user/challenges/{id}/complete".
  void AddChallengeRoutes(const std::filesystem::path& root);
  ScriptedAnswer CompleteChallenge(const RecordedRequest& request);

  nlohmann::json challengeContent = nlohmann::json::array();  // get/api/v2/content/challenges.json

  // ---- kept state (KeptState.cpp) --------------------------------------------------------------

  std::optional<std::filesystem::path> StateFile() const;
  // Requires the lock.
  void SaveStateLocked();
  void SaveState();
  void LoadState();
};

}  // namespace VNT::Tools
