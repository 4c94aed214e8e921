/*
 * Answers HTTP requests from scripts and registered routes, and lets a harness steer and inspect
 * the exchange. The listener passes a request to Handle, which tries the control routes, records
 * the request, has Decide choose an answer, and then may hold, drop or delay it before Write sends
 * it. The public methods change or read the same state from other threads, so the mutex guards it;
 * methods ending in Locked expect it to be held already. Route handlers run with the mutex free.
 * Start must come before Port or BaseUrl, and routes, data and saved state are loaded in the
 * constructor, before the listener starts.
 */
#include "tools/standin/StandInServer.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::EqualsIgnoreAsciiCase;

// Names match in any ASCII case and the first match wins when a header is repeated.
std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreAsciiCase(key, name)) return value;
  }
  return std::nullopt;
}

// Unlike header names, form names must match exactly. A field sent empty gives an empty string,
// while an absent one gives nullopt.
std::optional<std::string> RecordedRequest::Field(std::string_view name) const {
  for (const auto& [key, value] : form) {
    if (key == name) return value;
  }
  return std::nullopt;
}

namespace {

constexpr std::size_t kStreamPieceBytes = 64 * 1024;

// Script and route keys hold upper-case methods, so "put" given by a harness still finds a PUT
// request. Bytes outside a to z are unchanged, whatever the locale.
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Removes one leading slash, since recorded paths and route keys carry none: "/api/token" becomes
// "api/token".
std::string NormalizePath(std::string path) {
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  return path;
}

// A status not listed is still sent with its number, only with "Unknown" as its phrase.
const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Unknown";
  }
}

bool HasHeader(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& header) { return EqualsIgnoreAsciiCase(header.first, name); });
}

// The route whose "*" stands for one non-empty segment of the path, or none.
AnswerCallback FindPatternRoute(const std::vector<std::pair<std::pair<std::string, std::string>, AnswerCallback>>& patterns,
                                const RecordedRequest& request) {
  for (const auto& [key, handler] : patterns) {
    if (key.first != request.method) continue;
    const std::string_view pattern = key.second;
    const auto star = pattern.find('*');
    const std::string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    const std::string_view path = request.path;
    if (path.size() <= head.size() + tail.size() || !path.starts_with(head) || !path.ends_with(tail)) continue;
    const std::string_view segment = path.substr(head.size(), path.size() - head.size() - tail.size());
    // A slash means that the star would cover several segments, so the search goes on with the
    // next pattern.
    if (segment.find('/') == std::string_view::npos) return handler;
  }
  return nullptr;
}

}  // namespace

// The listener's callback captures this object, so the listener must be stopped before the
// object's members go away.
StandInServer::Impl::Impl(StandInOptions options)
    : options(std::move(options)),
      random(std::random_device{}()),
      listener([this](const internal::IncomingRequest& request, internal::Exchange& exchange) {
        Handle(request, exchange);
      }) {
  {
    std::random_device seed;
    static constexpr char kHex[] = "0123456789abcdef";
    // Adds 32 hex digits, one per draw. The key is made anew for each server object, so a harness
    // has to ask ControlKey for it.
    for (int i = 0; i < 32; ++i) controlKey += kHex[seed() & 0xF];
  }
  clockOffset = this->options.clockOffset;
  // The order counts: a later route of the same (method, path) replaces an earlier one, and the
  // ready players need the data set's starting inventory and economy.
  AddSignInRoutes();
  LoadDataSet();
  AddPlatformRoutes();
  AddAccountRoutes();
  AddLeagueRoutes();
  AddLeagueDataRoutes();
  AddPlayerRoutes(options.dataDirectory.empty() ? std::filesystem::path(VNT_STANDIN_DATA_DIR)
                                                : std::filesystem::path(options.dataDirectory));
  AddMarketRoutes(options.dataDirectory.empty() ? std::filesystem::path(VNT_STANDIN_DATA_DIR)
                                                : std::filesystem::path(options.dataDirectory));
  AddPlaybookRoutes(options.dataDirectory.empty() ? std::filesystem::path(VNT_STANDIN_DATA_DIR)
                                                  : std::filesystem::path(options.dataDirectory));
  AddSeasonRoutes(options.dataDirectory.empty() ? std::filesystem::path(VNT_STANDIN_DATA_DIR)
                                                : std::filesystem::path(options.dataDirectory));
  AddDuelRoutes(options.dataDirectory.empty() ? std::filesystem::path(VNT_STANDIN_DATA_DIR)
                                              : std::filesystem::path(options.dataDirectory));
  LoadState();
}

void StandInServer::Impl::LoadDataSet() {
  namespace fs = std::filesystem;
  fs::path root = options.dataDirectory.empty() ? fs::path(VNT_STANDIN_DATA_DIR) : fs::path(options.dataDirectory);
  // Thrown out of the constructor, so a server without its data folder never comes into being.
  if (!fs::is_directory(root)) throw Engine::InvalidOperationException("Stand-in data set: no folder " + root.string());
  AddContentRoutes(root);
  LoadItemCatalogues(root);
  LoadMissionData(root);
  LoadCollectionData(root);
  AddSeasonTrackerRoutes();
  // The ready players, after the inventory they start with.
  LoadAccountData(root);
  LoadLeagueData(root);
  // The leaderboards, which rank the ready players among generated franchises.
  LoadLeaderboardData(root);
  // Their friends, after the players.
  AddFriendRoutes(root);
  // Challenge completion, which consumes player cards and marks missions.
  AddChallengeRoutes(root);
  // Player training: sessions and timers.
  AddTrainingRoutes(root);
}

// Takes no lock although it reads accessTokens, so the caller must hold the mutex.
std::optional<std::string> StandInServer::Impl::UserOf(const RecordedRequest& request) const {
  auto header = request.Header("Authorization");
  constexpr std::string_view scheme = "Bearer ";
  // The scheme matches in any case, so "bearer abc" is accepted. A header no longer than "Bearer "
  // is refused, which leaves at least one character for the token lookup.
  if (!header || header->size() <= scheme.size() || !EqualsIgnoreAsciiCase(header->substr(0, scheme.size()), scheme)) {
    return std::nullopt;
  }
  auto found = accessTokens.find(header->substr(scheme.size()));
  if (found == accessTokens.end()) return std::nullopt;
  return found->second;
}

// For callers that do not hold the mutex; code that already holds it uses IsAuthorized, as Decide
// does.
bool StandInServer::Impl::Authorized(const RecordedRequest& request) {
  std::lock_guard lock(mutex);
  return IsAuthorized(request);
}

std::string StandInServer::Impl::Caller(const RecordedRequest& request) const {
  if (!IsAuthorized(request)) return {};
  // 7 is the length of "Bearer ", which leaves the bare token as the key. An unauthorized request
  // has already returned an empty name.
  return accessTokens.at(request.Header("Authorization")->substr(7));
}

// ---- answering -----------------------------------------------------------------------------------

// The harness's control routes (StandInServer::ControlKey); none for another path.
std::optional<ScriptedAnswer> StandInServer::Impl::Control(const RecordedRequest& request) {
  constexpr std::string_view prefix = "standin/control/";
  if (!request.path.starts_with(prefix)) return std::nullopt;
  // The same time for every wrong key of the right length: the key is what guards the switch.
  const std::string given = request.Header("StandIn-Control-Key").value_or("");
  // Differences are collected with OR instead of returning at the first one: equal characters add
  // 0, while '3' against '5' adds 6. A wrong length starts at 1, so a correct beginning of the key
  // is not enough.
  unsigned differs = given.size() != controlKey.size() ? 1u : 0u;
  for (std::size_t i = 0; i < given.size() && i < controlKey.size(); ++i)
    differs |= static_cast<unsigned char>(given[i] ^ controlKey[i]);
  // The key is checked before the mode, so without it even an unknown mode gets 403, not 404.
  if (differs != 0) return Empty(403);
  const std::string_view mode = std::string_view(request.path).substr(prefix.size());
  // For these modes the request body is the argument, and the outcome's line becomes the answer
  // text with status 200 or 400. Another method falls through to the 404 below.
  if ((mode == "accept" || mode == "tier-levels-from" || mode == "hold" || mode == "release") && request.method == "PUT") {
    ControlOutcome outcome;
    {
      std::lock_guard lock(mutex);
      if (mode == "accept")
        outcome = AcceptRequestsLocked(request.body);
      else if (mode == "tier-levels-from")
        outcome = NumberTiersFromLocked(request.body);
      else
        outcome = HoldAnswersLocked(mode, request.body);
    }
    ScriptedAnswer answer = Empty(outcome.ok ? 200 : 400);
    answer.body = outcome.line;
    answer.contentType = "text/plain";
    return answer;
  }
  if ((mode != "maintenance" && mode != "suspension") || request.method != "PUT") return Empty(404);
  // The comparison is exact: "ON" or "on" with a line break is refused, and nothing changes.
  if (request.body != "on" && request.body != "off") {
    auto refused = Empty(400);
    refused.body = std::string(mode) + " is on or off";
    refused.contentType = "text/plain";
    return refused;
  }
  const bool on = request.body == "on";
  {
    std::lock_guard lock(mutex);
    if (mode == "maintenance") {
      maintenance = on;
    } else {
      // Every signed-in account (one holding a refresh token) is suspended without an end, its
      // access tokens made invalid so its next call refreshes and meets the suspension; off lifts
      // every suspension.
      const std::int64_t now = NowLocked();
      for (auto& [name, account] : accounts) {
        if (!on)
          account.suspensionBody.reset();
        else if (!account.refreshToken.empty())
          account.suspensionBody = SuspensionBody(now, 0, "standin", account.id);
      }
      if (on) accessTokens.clear();
      SaveStateLocked();
    }
  }
  ScriptedAnswer answer = Empty(200);
  answer.body = std::string(mode) + " " + request.body;
  answer.contentType = "text/plain";
  return answer;
}

// Control requests return before the recording, so they don't appear in Requests, and maintenance,
// holds and drops don't affect them. A harness can therefore always switch maintenance off again
// through its route.
void StandInServer::Impl::Handle(const internal::IncomingRequest& incoming, internal::Exchange& exchange) {
  const RecordedRequest& request = incoming.request;
  if (auto control = Control(request)) {
    Write(*control, incoming, exchange);
    return;
  }
  {
    std::lock_guard lock(mutex);
    record.push_back(request);
  }
  // The request is recorded before its answer is decided, so WaitForRequests can wake while the
  // answer is still held or delayed.
  recorded.notify_all();

  ScriptedAnswer answer = Decide(request);
  // Saved before the holding and dropping below: a change made by the handler is kept even when
  // the client never receives the answer, as with a connection lost after the server did its work.
  if (request.method != "GET" && StateFile()) SaveState();
  if (!AwaitRelease(request, exchange)) {
    exchange.CloseAfterAnswer();
    return;
  }
  if (DropsAnswer(request)) {
    exchange.CloseAfterAnswer();
    return;
  }
  const auto delay = answer.delay + options.answerDelay;
  // The answer's own delay and the server-wide one add up. A false return from Sleep means that
  // the wait was cut short, so the connection is closed without an answer.
  if (delay.count() > 0 && !exchange.Sleep(delay)) {
    exchange.CloseAfterAnswer();
    return;
  }
  if (answer.noAnswer) {
    exchange.CloseAfterAnswer();
    return;
  }
  Write(answer, incoming, exchange);
}

StandInServer::Impl::ControlOutcome StandInServer::Impl::HoldAnswersLocked(std::string_view mode, const std::string& given) {
  // The path as the client's requests carry it, without the leading slash.
  const std::string path = given.starts_with('/') ? given.substr(1) : given;
  if (path.empty()) return {.ok = false, .line = std::string(mode) + " needs a path"};
  if (mode == "hold") {
    // The key is the path alone, so a hold covers every method. A second hold on the same path is
    // refused and leaves the first one and its count in place; the number from holds tells
    // successive holds of one path apart.
    if (!heldAnswers.emplace(path, HeldPath{.waiting = 0, .hold = ++holds}).second)
      return {.ok = false, .line = path + " is held already"};
    return {.ok = true, .line = "hold " + path};
  }
  const auto held = heldAnswers.find(path);
  if (held == heldAnswers.end()) return {.ok = false, .line = path + " is not held"};
  const std::size_t waiting = held->second.waiting;
  // Erasing the entry is the release itself: waiting requests notice at their next poll in
  // AwaitRelease.
  heldAnswers.erase(held);
  return {.ok = true, .line = "released " + std::to_string(waiting) + " answer" + (waiting == 1 ? "" : "s") + " of " + path};
}

// Returns true when the answer may go out and false when the exchange ended the wait. The mutex is
// free during the naps, because HoldAnswersLocked needs it to release the path.
bool StandInServer::Impl::AwaitRelease(const RecordedRequest& request, internal::Exchange& exchange) {
  std::uint64_t hold = 0;
  {
    std::lock_guard lock(mutex);
    const auto held = heldAnswers.find(request.path);
    if (held == heldAnswers.end()) return true;
    ++held->second.waiting;
    hold = held->second.hold;
  }
  // The stop's wake-up is the exchange's, so the wait polls the release between its naps.
  for (;;) {
    if (!exchange.Sleep(std::chrono::milliseconds(5))) return false;
    std::lock_guard lock(mutex);
    const auto held = heldAnswers.find(request.path);
    // If the path is released and held again during one nap, the entry exists but its number has
    // changed, say from 1 to 2. The earlier request still goes out and does not get caught by the
    // new hold.
    if (held == heldAnswers.end() || held->second.hold != hold) return true;
  }
}

bool StandInServer::Impl::DropsAnswer(const RecordedRequest& request) {
  std::lock_guard lock(mutex);
  auto it = droppedAnswers.find({request.method, request.path});
  if (it == droppedAnswers.end()) return false;
  // The entry goes when its count reaches 0, so a stored count is at least 1 and the decrement
  // can't wrap.
  if (--it->second == 0) droppedAnswers.erase(it);
  return true;
}

// Maintenance comes first, then the excluded version, required sign-in, scripts, exact routes,
// pattern routes, prefix routes, and last the inventory and economy paths. A handler is only
// chosen under the lock and called after it, because handlers such as Token lock the mutex
// themselves.
ScriptedAnswer StandInServer::Impl::Decide(const RecordedRequest& request) {
  AnswerCallback callback;
  {
    std::lock_guard lock(mutex);
    if (maintenance) return Empty(503);
    // The first test matters: with no version excluded, a request lacking the header would compare
    // equal, nullopt to nullopt, and be refused.
    if (excludedAppVersion && request.Header("AppVersion") == excludedAppVersion) {
      return Code(400, "authentication-excludedappversion");
    }
    bool authorized = IsAuthorized(request);
    if (!authorized && authPaths.count(request.path) != 0) return Empty(401);

    RouteKey key{request.method, request.path};
    if (auto it = scripts.find(key); it != scripts.end()) {
      auto& queue = it->second;
      for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        // An entry without a count never equals 0 here, so it stays usable without limit.
        if (entry->remaining == std::size_t{0}) continue;
        // A query mismatch passes over this entry without using it up, so several scripts for one
        // path can answer different queries. Entries with a callback skip this check and the next.
        if (!entry->compute && entry->answer.query && *entry->answer.query != request.query) continue;
        // The 401 leaves the count alone, so the scripted answer is still there when the client
        // retries signed in.
        if (!entry->compute && entry->answer.requireAuth && !authorized) return Empty(401);
        ScriptedAnswer answer = entry->answer;
        callback = entry->compute;
        // The answer and callback were copied above because erase invalidates entry. With a count
        // of 2, the first use leaves 1 and the second removes the entry.
        if (entry->remaining && --*entry->remaining == 0) queue.erase(entry);
        if (!callback) return answer;
        break;
      }
    }
    if (!callback) {
      auto route = routes.find(key);
      if (route != routes.end()) {
        callback = route->second;
      } else if (auto pattern = FindPatternRoute(patternRoutes, request); pattern) {
        callback = pattern;
      } else {
        for (const auto& [prefix, handler] : prefixRoutes) {
          // There is no break, so among several matching prefixes the last one in prefixRoutes
          // wins.
          if (prefix.first == request.method && request.path.starts_with(prefix.second)) callback = handler;
        }
      }
    }
  }
  if (!callback) {
    // After scripts and routes: the account's inventory, whose paths carry ids.
    if (auto answer = InventoryAnswer(request)) return *answer;
    if (auto answer = EconomyAnswer(request)) return *answer;
    return Empty(404);
  }
  try {
    // A handler that throws costs only its own request: the failure is logged and sent as a 500
    // with its message as the text.
    return callback(request);
  } catch (const std::exception& failure) {
    Engine::Console::LogError("Stand-in server: the answer to " + request.method + " /" + request.path +
                              " failed: " + failure.what());
    ScriptedAnswer answer = Empty(500);
    answer.contentType = "text/plain";
    answer.body = failure.what();
    return answer;
  }
}

std::optional<std::string> StandInServer::Impl::ServerTimeText() {
  std::lock_guard lock(mutex);
  if (clockMode == ClockMode::Off) return std::nullopt;
  return std::to_string(NowLocked());
}

// A fixed time ignores the offset. With the clock off this still returns the real time plus the
// offset, since only the servertime header disappears and suspensions still need a time.
std::int64_t StandInServer::Impl::NowLocked() const {
  if (clockMode == ClockMode::Fixed) return fixedTime;
  auto now = std::chrono::system_clock::now() + clockOffset;
  return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

void StandInServer::Impl::Write(const ScriptedAnswer& answer, const internal::IncomingRequest& incoming,
                                internal::Exchange& exchange) {
  bool ownLength = HasHeader(answer.headers, "Content-Length");
  // A scripted Content-Length or raw header line may not agree with the bytes sent, and the client
  // then couldn't tell where the next answer begins, so the connection is not reused.
  bool close = !incoming.keepAlive || ownLength || !answer.rawHeaderLines.empty();
  // When a streamed size is set, it decides the length and the body is merely the pattern that
  // Stream repeats.
  std::uint64_t length = answer.streamedBodyBytes > 0 ? answer.streamedBodyBytes : answer.body.size();

  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonPhrase(answer.status) + "\r\n";
  if (!answer.contentType.empty() && !HasHeader(answer.headers, "Content-Type")) {
    head += "Content-Type: " + answer.contentType + "\r\n";
  }
  if (!ownLength) head += "Content-Length: " + std::to_string(length) + "\r\n";
  if (answer.sendServerTime && !HasHeader(answer.headers, "servertime")) {
    if (auto time = ServerTimeText()) head += "servertime: " + *time + "\r\n";
  }
  for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
  for (const auto& line : answer.rawHeaderLines) head += line + "\r\n";
  if (close) head += "Connection: close\r\n";
  head += "\r\n";
  if (close) exchange.CloseAfterAnswer();

  if (!exchange.Send(head)) {
    exchange.CloseAfterAnswer();
    return;
  }
  // A HEAD answer keeps the headers, including the length the body would have, but sends no body.
  if (incoming.request.method == "HEAD") return;
  bool sent = answer.streamedBodyBytes > 0 ? Stream(answer, exchange) : exchange.Send(answer.body);
  if (!sent) exchange.CloseAfterAnswer();
}

// Produces bodies of any size from one buffer slightly over 64 KiB. Returns false as soon as a
// send fails.
bool StandInServer::Impl::Stream(const ScriptedAnswer& answer, internal::Exchange& exchange) {
  const std::string pattern = answer.body.empty() ? std::string("x") : answer.body;
  // The pattern repeated, long enough that a piece can start anywhere within one pattern.
  std::string piece;
  while (piece.size() < kStreamPieceBytes + pattern.size()) piece += pattern;
  std::uint64_t left = answer.streamedBodyBytes;
  std::size_t offset = 0;
  while (left > 0) {
    std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, kStreamPieceBytes));
    if (!exchange.Send(std::string_view(piece).substr(offset, count))) return false;
    left -= count;
    // Keeps the pattern unbroken across pieces: with "abc", 65536 bytes end after an "a", since
    // 65536 % 3 is 1, so the next piece starts at offset 1 with "b".
    offset = (offset + count) % pattern.size();
  }
  return true;
}

// ---- the server object ----------------------------------------------------------------------------

StandInServer::StandInServer(StandInOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Stops the listener while impl_ is still whole, because its callback uses the other members. This
// also runs after an explicit Stop, so stopping twice must work.
StandInServer::~StandInServer() { Stop(); }

void StandInServer::Start() {
  int port = impl_->listener.Start(impl_->options.port);
  std::lock_guard lock(impl_->mutex);
  // The port is the one the listener reports. It is set together with started, so Port throws
  // until the listener has come up; Stop leaves both as they are.
  impl_->port = port;
  impl_->started = true;
}

void StandInServer::Stop() { impl_->listener.Stop(); }

int StandInServer::Port() const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->started) throw Engine::InvalidOperationException("The stand-in server has not been started.");
  return impl_->port;
}

std::string StandInServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/"; }

void StandInServer::Script(std::string method, std::string path, ScriptedAnswer answer) {
  std::lock_guard lock(impl_->mutex);
  // The count is read before the answer is moved into the entry. New entries join the end of the
  // queue, so scripts for one route are used in the order they were added.
  auto remaining = answer.times;
  impl_->scripts[{UpperAscii(std::move(method)), NormalizePath(std::move(path))}].push_back(
      {std::move(answer), nullptr, remaining});
}

void StandInServer::ScriptCallback(std::string method, std::string path, AnswerCallback callback,
                                   std::optional<std::size_t> times) {
  if (!callback) throw Engine::ArgumentNullException("callback");
  std::lock_guard lock(impl_->mutex);
  impl_->scripts[{UpperAscii(std::move(method)), NormalizePath(std::move(path))}].push_back(
      {ScriptedAnswer{}, std::move(callback), times});
}

void StandInServer::ClearScripts() {
  std::lock_guard lock(impl_->mutex);
  impl_->scripts.clear();
}

// Replaces a handler already registered for the same method and path, including the built-in ones;
// scripts still come before it.
void StandInServer::Route(std::string method, std::string path, AnswerCallback handler) {
  if (!handler) throw Engine::ArgumentNullException("handler");
  std::lock_guard lock(impl_->mutex);
  impl_->routes[{UpperAscii(std::move(method)), NormalizePath(std::move(path))}] = std::move(handler);
}

// Applies to this exact path under any method and is checked before scripts, so a script can't
// answer an unauthorized request there.
void StandInServer::RequireAuth(std::string path) {
  std::lock_guard lock(impl_->mutex);
  impl_->authPaths.insert(NormalizePath(std::move(path)));
}

// Returns a copy, so the caller can read it while new requests are being recorded.
std::vector<RecordedRequest> StandInServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->record;
}

std::vector<RecordedRequest> StandInServer::RequestsTo(std::string_view path) const {
  std::string wanted = NormalizePath(std::string(path));
  std::lock_guard lock(impl_->mutex);
  std::vector<RecordedRequest> matching;
  for (const auto& request : impl_->record) {
    if (request.path == wanted) matching.push_back(request);
  }
  return matching;
}

void StandInServer::ClearRecord() {
  std::lock_guard lock(impl_->mutex);
  impl_->record.clear();
}

// Counts everything recorded since the last ClearRecord, not just new arrivals, so it returns at
// once if enough are there. False means that the timeout passed first.
bool StandInServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->recorded.wait_for(lock, timeout, [&] { return impl_->record.size() >= count; });
}

// Without a value the servertime header is no longer sent; SetServerTimeOffset brings back the
// running clock, with 0 for the real time.
void StandInServer::SetServerTime(std::optional<std::int64_t> unixSeconds) {
  std::lock_guard lock(impl_->mutex);
  impl_->clockMode = unixSeconds ? Impl::ClockMode::Fixed : Impl::ClockMode::Off;
  impl_->fixedTime = unixSeconds.value_or(0);
}

void StandInServer::SetServerTimeOffset(std::chrono::seconds offset) {
  std::lock_guard lock(impl_->mutex);
  impl_->clockMode = Impl::ClockMode::Real;
  impl_->clockOffset = offset;
}

void StandInServer::DropAnswers(std::string method, std::string path, std::size_t times) {
  std::lock_guard lock(impl_->mutex);
  // Without this return, += would create an entry with count 0, and the decrement in DropsAnswer
  // would wrap to a huge number. Repeated calls add up: 2 and then 3 drop five answers.
  if (times == 0) return;
  impl_->droppedAnswers[{UpperAscii(std::move(method)), NormalizePath(std::move(path))}] += times;
}

void StandInServer::SetExcludedAppVersion(std::optional<std::string> appVersion) {
  std::lock_guard lock(impl_->mutex);
  impl_->excludedAppVersion = std::move(appVersion);
}

std::string StandInServer::ControlKey() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->controlKey;
}

void StandInServer::SetMaintenance(bool on) {
  std::lock_guard lock(impl_->mutex);
  impl_->maintenance = on;
}

}  // namespace VNT::Tools
