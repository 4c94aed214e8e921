#pragma once
// The loopback stand-in game server: a real HTTP/1.1 server on 127.0.0.1 that speaks the game
// server's sign-in API and answers everything else as a test scripts it. Client tests (and the
// headless client) point their base address at BaseUrl() and then read back exactly what arrived.
//
//   StandInServer server({.clientId = "test-client", .clientSecret = "test-secret"});
//   server.AddAccount("ada", "pw");
//   server.Script("GET", "api/v1/user", {.status = 401, .times = 1});   // first call refused...
//   server.Script("GET", "api/v1/user", {.body = R"({"id":7})"});        // ...then answered
//   server.Start();
//   ... client requests against server.BaseUrl() ...
//   EXPECT_EQ(server.RequestsTo("api/v1/user").size(), 2u);
//
// How a request is answered, first rule that applies:
//   1. maintenance mode: 503;
//   2. excluded-version mode and the request's "AppVersion" is that version: 400
//      {"code":"authentication-excludedappversion"};
//   3. the path requires a token (RequireAuth) and the request has no valid one: 401;
//   4. the first queued scripted answer of (method, path) that still has uses and whose query
//      condition holds (a scripted answer with requireAuth refuses with 401 without using itself up);
//   5. the route of (method, path): the built-in "api/token" and "api/register" (POST), the
//      platform routes below, or one added with Route();
//   6. 404 with an empty body.
// Before all of these, and never recorded: the harness's control routes (ControlKey).
// Paths are written without the leading "/" and without the query ("api/v1/user"); methods in
// upper case ("GET"). Every answer carries "servertime" (see SetServerTime) unless it says otherwise.
//
// The data set: the server is made with the game's default data (data/standin/, or
// StandInOptions::dataDirectory), read when it is constructed; a missing or malformed file is an
// InvalidOperationException naming it. Its routes answer only signed-in requests (401 otherwise;
// pictures excepted) and, like the built-in ones, are replaced by Route() and answered after any script:
//   - get/<path>.json: GET <path> answers the file's JSON, whatever the query ("version" included;
//     tests read the query from the record);
//   - images/<file>.png|.jpg|.jpeg: GET "images/<file>" answers the picture's bytes with its image
//     type, without asking for a token (a picture host, not the game API);
//   - server/event-schedules.json: GET "api/v1/content/events/schedules" answers its windows with
//     start and end as the server clock's now plus each window's offsets (no "endOffset": end 0);
//   - accounts/<name>.json: per account state, the answer every new account starts with:
//     accounts/contentids-active.json is GET "api/v1/contentids/active" (SetActiveContentIds
//     changes it for one account);
//   - accounts/inventory.json: what every new account owns (consumables, collectibles, active
//     collectibles, packs, waiting rewards) and the first id grants hand out; server/pack-grants.json:
//     what each Default pack grants and each Pick pack offers, by pack content id. The inventory
//     routes (GET "api/v2/user/{consumables,collectibles,activecollectibles,packs,rewards}", PUT
//     ".../consumables/{id}/apply", PUT ".../packs/{id}/open", PUT "/api/v2/user/packs/pickoptions/{id}",
//     POST ".../activecollectibles", POST ".../rewards/claim") change the account's inventory as the
//     game server does; unknown ids are refused with 404 and change nothing. They are answered
//     after scripts and routes.
//   - accounts/economy.json: what every new account owns to sell and the web-shop payments it made;
//     its balances start at the first settings record's `startAmount` of each currency of
//     get/api/v2/content/currencies.json. The economy routes (balances, cycles and their claim, buy,
//     sell, store payments; see tools/standin/Economy.h) change the account's balances as the game
//     server does. They too are answered after scripts and routes;
//   - accounts/players.json: ready players [{"username", "user": {...}, "franchise": {...},
//     "identities": {"googleplaygames": playerId, "apple": userIdentity}}], made without a password
//     (the password grant refuses an empty one; AddAccount gives one); the platform token routes
//     know their identities (a kept state's links replace the data set's);
//   - names-refused.json: the names both name checks refuse (ASCII case ignored);
//   - accounts/user-players.json: every new franchise's roster and a player's other cards and
//     statistics (the player card routes of tools/standin/Players.cpp).
//
// Threading: each connection is served on its own thread, so slow (delayed) answers never hold up
// other requests. Every member may be called from any thread at any time, before or after Start().
// Callbacks (scripted and routes) run on connection threads, outside the server's lock, so they may
// call back into the server.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace VNT::Tools {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One request as it arrived.
struct RecordedRequest {
  std::string method;   // "GET", "POST", …
  std::string path;     // as sent, without the leading "/" and without the query
  std::string query;    // the raw text after "?", empty when there is none
  HeaderList headers;   // in arrival order, duplicates kept, names as the client spelled them
  std::string body;     // raw bytes (a chunked body de-chunked)
  HeaderList form;      // decoded fields of an application/x-www-form-urlencoded body, in order

  // The first value of a header (names compare ASCII case-insensitively), or none.
  std::optional<std::string> Header(std::string_view name) const;
  // The first value of a form field (exact name), or none.
  std::optional<std::string> Field(std::string_view name) const;
};

// A scripted answer. The defaults give "200, JSON content type, empty body, for every request".
//
// Misbehaviour for hostile-input tests:
//   - a "Content-Length" in `headers` replaces the real one, so a value larger than the body cuts
//     the answer off (the connection closes after the body);
//   - `body` holds raw bytes: truncated JSON, invalid UTF-8 and so on are sent as given;
//   - duplicate headers are sent as listed; `rawHeaderLines` are written verbatim (malformed lines);
//   - a "servertime" in `headers` replaces the automatic one (e.g. a value that is not a number);
//   - `streamedBodyBytes` sends a huge body without holding it in memory;
//   - `noAnswer` closes the connection without sending a byte.
// An answer that overrides "Content-Length" or has raw header lines always closes its connection
// afterwards, since the client cannot know where it ends.
struct ScriptedAnswer {
  int status = 200;
  HeaderList headers{};                  // sent in this order, after the automatic ones
  std::string body{};
  std::string contentType = "application/json";  // empty: no "Content-Type" header
  std::chrono::milliseconds delay{0};    // waited before answering; Stop() cuts it short
  bool noAnswer = false;                 // close the connection without any response
  std::optional<std::size_t> times{};    // how many requests it answers; none: all of them
  bool requireAuth = false;              // 401 unless the request carries a valid access token
  std::optional<std::string> query{};    // answer only requests whose raw query equals this
  bool sendServerTime = true;            // false: no automatic "servertime" header
  std::vector<std::string> rawHeaderLines{};  // written verbatim, each followed by CRLF
  std::uint64_t streamedBodyBytes = 0;   // >0: the body is this many bytes of `body` repeated
                                         // ('x' when `body` is empty), streamed in pieces
};

// Computes an answer from the request. For a scripted callback the answer is used as it is: its
// `times`, `query` and `requireAuth` are not looked at (use RequireAuth for routes of callbacks).
using AnswerCallback = std::function<ScriptedAnswer(const RecordedRequest&)>;

struct StandInOptions {
  // The OAuth client credentials the sign-in routes accept. There are none built in: the caller
  // (a test, or the command line) decides them.
  std::string clientId{};
  std::string clientSecret{};
  int port = 0;  // 0: any free port
  // The data set's folder; empty: the repository's data/standin.
  std::string dataDirectory{};
  // A folder for the server's state (accounts, tokens, links, the account records, inventories,
  // economies): read back when a server is made and written after every change, so a later run
  // finds its tokens again. Empty: nothing is kept.
  std::string stateDirectory{};
  // Every answer waits this long before it is sent, on top of its own delay: a distant server's
  // round trip on loopback (benchmarks). Stop() cuts it short like any delay.
  std::chrono::milliseconds answerDelay{0};
  // The server clock runs this far from the real one from the start, so the data set's times
  // (made from the server's now) move with it: a run that needs another day of the week.
  std::chrono::seconds clockOffset{0};
};

class StandInServer {
 public:
  explicit StandInServer(StandInOptions options);
  ~StandInServer();  // Stop()
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  // ---- lifecycle -------------------------------------------------------------------------------
  // Binds 127.0.0.1 and serves on background threads. A server starts once: starting twice, or
  // again after Stop(), is an InvalidOperationException; a port that cannot be bound likewise.
  void Start();
  // Closes the listener and every open connection and joins all threads; pending delays end at
  // once and their requests get no answer. Idempotent.
  void Stop();
  int Port() const;             // the bound port; InvalidOperationException before Start()
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>/"

  // ---- scripted answers and routes -------------------------------------------------------------
  // Queues an answer for (method, path); answers of one route are tried in the order queued.
  void Script(std::string method, std::string path, ScriptedAnswer answer);
  // Answers each request with what `callback` returns. A template, so that a braced answer
  // (`{.body = ...}`) never becomes a candidate std::function, which clang 14 fails on hard.
  template <class Callback>
    requires std::is_invocable_r_v<ScriptedAnswer, Callback&, const RecordedRequest&>
  void Script(std::string method, std::string path, Callback callback,
              std::optional<std::size_t> times = std::nullopt) {
    ScriptCallback(std::move(method), std::move(path), AnswerCallback(std::move(callback)), times);
  }
  void ScriptCallback(std::string method, std::string path, AnswerCallback callback,
                      std::optional<std::size_t> times = std::nullopt);
  void ClearScripts();
  // The next `times` requests to (method, path) are answered as usual, their effects included, but
  // the answer is never sent: the connection closes without a byte (a server that performed a
  // request and then lost the connection).
  void DropAnswers(std::string method, std::string path, std::size_t times = 1);
  // Sets the route of (method, path), replacing an earlier or built-in one.
  void Route(std::string method, std::string path, AnswerCallback handler);
  // Requests to this path (any method) need "Authorization: Bearer <valid access token>".
  void RequireAuth(std::string path);

  // ---- the record ------------------------------------------------------------------------------
  std::vector<RecordedRequest> Requests() const;  // in arrival order
  std::vector<RecordedRequest> RequestsTo(std::string_view path) const;
  void ClearRecord();
  // Waits until at least `count` requests are in the record; false when the timeout passed first.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

  // ---- the server clock ------------------------------------------------------------------------
  // Default: "servertime" is the real current Unix seconds on every answer.
  // A value: always that value. None: no "servertime" header at all.
  void SetServerTime(std::optional<std::int64_t> unixSeconds);
  // The real clock shifted by `offset` (zero restores the default).
  void SetServerTimeOffset(std::chrono::seconds offset);

  // ---- accounts and server modes ---------------------------------------------------------------
  // Adds an account for the password grant, or changes the password of an existing one.
  void AddAccount(std::string username, std::string password);
  // From now on the token endpoint refuses this account with 400 and `suspensionBody` (see
  // SuspensionBody). ArgumentException for an unknown account.
  void SuspendAccount(const std::string& username, std::string suspensionBody);
  // The suspension body the game server sends, with one "user" claim for `userId`.
  static std::string SuspensionBody(std::int64_t startTimestamp, std::int64_t endTimestamp,
                                    const std::string& suspensionTypeKey, std::int64_t userId);
  // Every request whose "AppVersion" equals this is refused as an excluded version; none: off.
  void SetExcludedAppVersion(std::optional<std::string> appVersion);
  // Every request is answered with 503 while on.
  void SetMaintenance(bool on);
  // The key of the harness's control routes, random per server: a harness that drives a client
  // against this server (vnt's script host) switches its modes over loopback mid-run with
  //   PUT "standin/control/maintenance", body "on" or "off", header "StandIn-Control-Key: <key>"
  // ("suspension on": every account holding a refresh token suspended without an end, type
  // "standin", its access tokens invalid; "suspension off" lifts every suspension; PUT
  // "standin/control/accept" with a user name: that player accepts every pending friend request a
  // signed-in account sent it, answered "<name> accepted N request(s)", 400 naming why when none;
  // PUT "standin/control/hold" with a path: that path's answers, performed, wait until PUT
  // "standin/control/release" with the path lets them go, answered "released N answers of PATH",
  // so a harness's second tap lands while the first call is surely in flight; 400 for a path held
  // twice or released unheld)
  // answered 200 with the mode as a line ("maintenance on"), 403 without the key (nothing changes:
  // any local program can reach the port), 404 for another mode, 400 for another value. These
  // routes are answered in maintenance too and are not recorded: they are not the client's traffic.
  std::string ControlKey() const;
  // Makes every access token issued so far invalid (refresh tokens stay valid).
  void ExpireAccessTokens();

  // ---- per account state -----------------------------------------------------------------------
  // The answer body of "api/v1/contentids/active" for this account; none: 404 (a player without a
  // segmentation). ArgumentException for an unknown account.
  void SetActiveContentIds(const std::string& username, std::optional<std::string> body);
  // Replaces the account's inventory (the form of accounts/inventory.json); its current state.
  void SetInventory(const std::string& username, const std::string& json);
  std::string Inventory(const std::string& username) const;
  // Replaces the account's economy (the form Economy() answers; balances and cycles missing from it
  // are made from the settings, as for a new account); its current state.
  void SetEconomy(const std::string& username, const std::string& json);
  std::string Economy(const std::string& username) const;
  // Replaces the account's user missions (a JSON array of {"id", "baseId", "startTimestamp",
  // "endTimestamp", "progress", "claimedTimestamp"}, timestamps absolute, members left out 0); its current ones. A new
  // account starts with accounts/missions.json, whose windows are offsets from its first use.
  // GET "api/v2/user/missions" answers them; PUT "api/v2/user/missions/{id}/claim" refuses an
  // unknown, claimed or incomplete one with 400 {"code"} and otherwise grants the mission's rewards
  // (get/api/v3/content/missions.json) as new owned references in the inventory, a granted mission
  // (17) or collection (18) becoming user missions; a repeatable mission's progress goes back to 0,
  // any other is claimed now.
  void SetUserMissions(const std::string& username, const std::string& json);
  std::string UserMissions(const std::string& username) const;
  // Sets one user mission's progress; ArgumentException for an unknown account or mission.
  void SetUserMissionProgress(const std::string& username, std::int64_t userMissionId, std::int64_t progress);

  // Replaces the account's collection groups (a JSON array as GET "api/v1/user/collectiongroups"
  // answers it); its current ones. A new account has none; the player cards its grants bring enter
  // the book groups of get/api/v2/content/collectiblegroups.json, raising the user's collectionPoints.
  void SetCollectionGroups(const std::string& username, const std::string& json);
  std::string CollectionGroups(const std::string& username) const;

  // Replace the account's season-reset trackers (a JSON array of {"key", "progress"}, as GET
  // "api/v1/user/seasontrackers" answers it) and its history of one season year (as GET
  // "api/v1/user/seasontrackers/history/{year}" answers it). A new account has none: [].
  void SetSeasonTrackers(const std::string& username, const std::string& json);
  void SetSeasonTrackerHistory(const std::string& username, std::int32_t seasonYear, const std::string& json);

  // ---- the game account ------------------------------------------------------------------------
  // Built-in routes, all signed in (401 otherwise), on the caller's account:
  //   POST   "api/v1/user" {"name"}: makes its user (id = the account id, created and last login
  //          now, 0 points, logo 0); a second one is 400 {"code":"user-alreadyexists"};
  //   GET    "api/v1/user": its user, 404 without one; PUT "api/v1/user/name" {"name"} renames it
  //          and takes one unit of currency 11 (the user name-change token) when it holds it;
  //   DELETE "api/v1/user": removes the account with its links and records (200); its tokens are
  //          refused from then on;
  //   POST   "api/v1/user/name/validate", "api/v1/user/franchise/name/validate" {"name"}:
  //          {"isValid": false} for the data set's refused names, else true;
  //   GET    "api/v1/users/{id}", "api/v1/users/{id}/franchises", "api/v1/franchises/{id}",
  //          "api/v1/franchises/{id}/user" (any account's; 404 for an unknown id), and
  //          "api/v1/users/filter", "api/v1/franchises/filter" with "?ids=1&ids=2" (the known ones,
  //          in the order asked);
  //   POST   "api/v1/user/franchise" {"name", "logoId" a number}: its franchise (404 without a
  //          user; a second one is 400 {"code":"franchise-alreadyexists"}); PUT
  //          "api/v1/user/franchise/name" renames it;
  //   GET/POST "api/v1/user/preferences", PUT "api/v1/user/preferences/{id}" {"value"}: its stored
  //          preferences {"id", "name", "value"} (a second POST of a name is 400);
  //   POST   "api/v1/user/devices" {"DeviceToken"}, PUT "api/v1/user/appsflyeruid" {"uid"}: {}.
  //   POST   "api/v1/leagues/join": its franchise goes into the first league with a free place (of
  //          32) that does not hold it, a new one when none has ({"id" from 8001, "name", "week" 0,
  //          preparation from now for a day}), and leaves its former league; "api/v1/leagues/{id}/join"
  //          into that one (404 unknown, 400 {"code":"league-full"}; the league again, granting
  //          nothing, when it is already there). Each join adds a waiting reward of every data-set
  //          reward tagged "League:Joined". 404 without a franchise.

  // ---- platform identities and linked accounts -------------------------------------------------
  // Built-in routes (client credentials "clientId"/"clientSecret" in the JSON body of the token
  // paths; the identity under "userIdentity" for Apple, "playerId" for Play Games, next to a
  // non-empty "authorizationCode"):
  //   POST "api/v1/apple/token", "api/v1/googleplaygames/token": the tokens of the account the
  //        identity is linked to; 404 for an identity no account has; 400 with a code for bad
  //        clients or credentials;
  //   POST "api/v1/externalconnections/apple", ".../googleplaygames" (signed in): links the
  //        identity to the caller's account and answers the ExternalConnection
  //        {"id", "userId", "platformId", "externalUserId"} (the same record again when it is
  //        already the caller's); 400 {"code":"externalconnection-alreadylinked"} when it belongs
  //        to another account;
  //   GET  "api/v1/user/externalconnections" (signed in): the caller's links;
  //   DELETE "api/v1/user/externalconnections/{id}" (signed in): removes one of the caller's
  //        links (200), 404 for any other id;
  //   GET  "country": "us\n" as plain text (the IP-geolocation service's answer).
  // Links the identity (`platform` "apple" or "googleplaygames") to an account, as the link route
  // does. ArgumentException for an unknown account or platform.
  void AddPlatformIdentity(const std::string& platform, std::string externalUserId, const std::string& username);
  // The account's user id (the "userId" of its links). ArgumentException for an unknown account.
  std::int32_t AccountId(const std::string& username) const;

  // ---- the transfer market ---------------------------------------------------------------------
  // Buys a listing as another account (by default the data set's second one, "playoff-player"),
  // as that account's PUT "api/v3/market/players/{id}" would: the seller is paid less the fee, loses
  // the card and gets a result. The answer's status (200; 404 gone; 400 refused, e.g. short of
  // coins or the buyer's own listing). ArgumentException for an unknown account.
  int BuyMarketListing(std::int64_t listingId, const std::string& buyer = "playoff-player");

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace VNT::Tools
