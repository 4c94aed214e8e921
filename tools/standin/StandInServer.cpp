#include "tools/standin/StandInServer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <mutex>
#include <random>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "tools/standin/Economy.h"
#include "tools/standin/HttpListener.h"
#include "tools/standin/Inventory.h"

namespace VNT::Tools {

using internal::EqualsIgnoreAsciiCase;

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreAsciiCase(key, name)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> RecordedRequest::Field(std::string_view name) const {
  for (const auto& [key, value] : form) {
    if (key == name) return value;
  }
  return std::nullopt;
}

namespace {

constexpr std::size_t kStreamPieceBytes = 64 * 1024;
constexpr std::int64_t kUserNameChangeCurrency = 11;  // the user rename's token

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string NormalizePath(std::string path) {
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  return path;
}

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

ScriptedAnswer Empty(int status) {
  ScriptedAnswer answer;
  answer.status = status;
  answer.contentType.clear();
  return answer;
}

ScriptedAnswer Json(int status, const nlohmann::ordered_json& body) {
  ScriptedAnswer answer;
  answer.status = status;
  answer.body = body.dump();
  return answer;
}

ScriptedAnswer Code(int status, const char* code) { return Json(status, nlohmann::ordered_json{{"code", code}}); }

std::string TextMember(const nlohmann::json& object, const char* name) {
  if (!object.is_object()) return {};
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

struct StandInServer::Impl {
  explicit Impl(StandInOptions options)
      : options(std::move(options)),
        random(std::random_device{}()),
        listener([this](const internal::IncomingRequest& request, internal::Exchange& exchange) {
          Handle(request, exchange);
        }) {
    routes[{"POST", "api/token"}] = [this](const RecordedRequest& request) { return Token(request); };
    routes[{"POST", "api/register"}] = [this](const RecordedRequest& request) { return Register(request); };
    LoadDataSet();
    for (const auto& [name, platform] : kPlatforms) {
      std::string segment = name;
      routes[{"POST", "api/v1/" + segment + "/token"}] = [this, segment](const RecordedRequest& request) {
        return PlatformToken(segment, request);
      };
      routes[{"POST", "api/v1/externalconnections/" + segment}] = [this, segment](const RecordedRequest& request) {
        return LinkIdentity(segment, request);
      };
    }
    routes[{"GET", "api/v1/user/externalconnections"}] = [this](const RecordedRequest& request) { return Links(request); };
    prefixRoutes.push_back({{"DELETE", "api/v1/user/externalconnections/"},
                            [this](const RecordedRequest& request) { return Unlink(request); }});
    routes[{"GET", "country"}] = [](const RecordedRequest&) {
      ScriptedAnswer answer;
      answer.body = "us\n";
      answer.contentType = "text/plain";
      return answer;
    };
    AddAccountRoutes();
    LoadState();
  }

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
  };

  enum class ClockMode { Real, Fixed, Off };

  using RouteKey = std::pair<std::string, std::string>;  // method, path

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
  std::map<std::string, Account> accounts;
  std::unordered_map<std::string, std::string> accessTokens;  // token -> user name
  struct Link {
    std::int64_t id = 0;
    std::string username;
    std::int32_t platformId = 0;
    std::string externalUserId;
  };
  std::vector<Link> links;
  std::vector<std::pair<RouteKey, AnswerCallback>> prefixRoutes;  // (method, path prefix)
  std::int32_t nextAccountId = 1001;
  std::int64_t nextLinkId = 4021;
  std::int64_t nextFranchiseId = 7001;
  std::int64_t nextPreferenceId = 1;
  std::set<std::string> refusedNames;  // lower-cased
  std::mt19937_64 random;
  std::optional<std::string> defaultActiveContentIds;
  internal::InventoryCatalogue catalogue;
  nlohmann::json defaultInventory = nlohmann::json::object();
  internal::EconomyCatalogue economyCatalogue;
  nlohmann::json defaultEconomy = nlohmann::json::object();
  std::map<RouteKey, std::size_t> droppedAnswers;  // answers performed but never sent
  int port = 0;
  bool started = false;
  // Last, so that it is gone before the state its handlers use.
  internal::HttpListener listener;

  // ---- the data set ------------------------------------------------------------------------------

  static std::string ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) throw Engine::InvalidOperationException("Stand-in data set: cannot read " + file.string());
    std::string body = text.str();
    if (!nlohmann::json::accept(body)) throw Engine::InvalidOperationException("Stand-in data set: " + file.string() + " is no JSON");
    return body;
  }

  void LoadDataSet() {
    namespace fs = std::filesystem;
    fs::path root = options.dataDirectory.empty() ? fs::path(VNT_STANDIN_DATA_DIR) : fs::path(options.dataDirectory);
    if (!fs::is_directory(root)) throw Engine::InvalidOperationException("Stand-in data set: no folder " + root.string());
    fs::path get = root / "get";
    if (fs::is_directory(get)) {
      for (const auto& entry : fs::recursive_directory_iterator(get)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string body = ReadJsonFile(entry.path());
        std::string path = fs::relative(entry.path(), get).replace_extension().generic_string();
        routes[{"GET", path}] = [this, body](const RecordedRequest& request) {
          if (!Authorized(request)) return Empty(401);
          ScriptedAnswer answer;
          answer.body = body;
          return answer;
        };
      }
    }
    // Pictures at absolute addresses, as a CDN serves them: no token asked, the bytes as stored.
    fs::path images = root / "images";
    if (fs::is_directory(images)) {
      for (const auto& entry : fs::recursive_directory_iterator(images)) {
        if (!entry.is_regular_file()) continue;
        std::string extension = entry.path().extension().string();
        std::string type = extension == ".png" ? "image/png" : (extension == ".jpg" || extension == ".jpeg") ? "image/jpeg" : "";
        if (type.empty()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in.good() && !in.eof()) throw Engine::InvalidOperationException("Stand-in data set: cannot read " + entry.path().string());
        std::string path = "images/" + fs::relative(entry.path(), images).generic_string();
        routes[{"GET", path}] = [body = bytes.str(), type](const RecordedRequest&) {
          ScriptedAnswer answer;
          answer.body = body;
          answer.contentType = type;
          return answer;
        };
      }
    }
    // Live-event windows relative to the server clock, so one event is open and one later whatever
    // the day the data set is used.
    fs::path eventSchedules = root / "server" / "event-schedules.json";
    if (fs::is_regular_file(eventSchedules)) {
      nlohmann::json file = nlohmann::json::parse(ReadJsonFile(eventSchedules));
      nlohmann::json windows = file.contains("schedules") ? file["schedules"] : nlohmann::json::array();
      routes[{"GET", "api/v1/content/events/schedules"}] = [this, windows](const RecordedRequest& request) {
        if (!Authorized(request)) return Empty(401);
        std::int64_t now = 0;
        {
          std::lock_guard lock(mutex);
          now = NowLocked();
        }
        nlohmann::json schedules = nlohmann::json::array();
        for (const auto& window : windows) {
          const std::int64_t end = window.contains("endOffset") ? now + window["endOffset"].get<std::int64_t>() : 0;
          schedules.push_back({{"id", window.value("id", std::int64_t{0})},
                               {"eventId", window.value("eventId", std::int64_t{0})},
                               {"startTimestamp", now + window.value("startOffset", std::int64_t{0})},
                               {"endTimestamp", end}});
        }
        ScriptedAnswer answer;
        answer.body = schedules.dump();
        return answer;
      };
    }
    fs::path activeIds = root / "accounts" / "contentids-active.json";
    if (fs::is_regular_file(activeIds)) defaultActiveContentIds = ReadJsonFile(activeIds);
    routes[{"GET", "api/v1/contentids/active"}] = [this](const RecordedRequest& request) { return ActiveContentIds(request); };

    // The inventory: content lists to copy owned records' types from, what packs grant, and what
    // every new account owns.
    auto readList = [&](const char* relative, nlohmann::json& into) {
      fs::path file = get / relative;
      if (fs::is_regular_file(file)) into = nlohmann::json::parse(ReadJsonFile(file));
    };
    readList("api/v2/content/consumables.json", catalogue.consumables);
    readList("api/v2/content/collectibles.json", catalogue.collectibles);
    readList("api/v2/content/packs.json", catalogue.packs);
    readList("api/v2/content/rewards.json", catalogue.rewards);
    fs::path packGrants = root / "server" / "pack-grants.json";
    if (fs::is_regular_file(packGrants)) {
      nlohmann::json grants = nlohmann::json::parse(ReadJsonFile(packGrants));
      if (grants.contains("contents")) catalogue.packContents = grants["contents"];
      if (grants.contains("pickOptions")) catalogue.pickOptions = grants["pickOptions"];
    }
    fs::path inventory = root / "accounts" / "inventory.json";
    if (fs::is_regular_file(inventory)) defaultInventory = nlohmann::json::parse(ReadJsonFile(inventory));

    // The economy: currencies and their settings (new accounts' balances), products (what a price
    // buys), and what every new account owns to sell and has paid for in the web shop.
    readList("api/v2/content/currencies.json", economyCatalogue.currencies);
    readList("api/v2/content/currencies/settings.json", economyCatalogue.settings);
    readList("api/v2/content/products.json", economyCatalogue.products);
    fs::path economy = root / "accounts" / "economy.json";
    if (fs::is_regular_file(economy)) defaultEconomy = nlohmann::json::parse(ReadJsonFile(economy));
    // The ready players, after the inventory they start with.
    LoadAccountData(root);
  }

  // The signed-in account's economy answer, or none when the request is no economy request.
  std::optional<ScriptedAnswer> EconomyAnswer(const RecordedRequest& request) {
    std::lock_guard lock(mutex);
    std::optional<std::string> user = UserOf(request);
    if (!user) {
      internal::Economy probe(nlohmann::json::object(), &economyCatalogue, 0, 0);
      internal::Inventory scratch(nlohmann::json::object(), &catalogue);
      if (!probe.Answer(request.method, request.path, request.body, 0, scratch)) return std::nullopt;
      return Empty(401);
    }
    auto account = accounts.find(*user);
    if (account == accounts.end() || !account->second.economy || !account->second.inventory) return std::nullopt;
    auto answer = account->second.economy->Answer(request.method, request.path, request.body, NowLocked(),
                                                  *account->second.inventory);
    if (!answer) return std::nullopt;
    ScriptedAnswer scripted;
    scripted.status = answer->status;
    scripted.body = answer->body;
    if (answer->body.empty()) scripted.contentType.clear();
    return scripted;
  }

  // The signed-in account's inventory answer, or none when the request is no inventory request.
  std::optional<ScriptedAnswer> InventoryAnswer(const RecordedRequest& request) {
    std::lock_guard lock(mutex);
    std::optional<std::string> user = UserOf(request);
    if (!user) {
      internal::Inventory probe(nlohmann::json::object(), &catalogue);
      if (!probe.Answer(request.method, request.path, request.body)) return std::nullopt;
      return Empty(401);
    }
    auto account = accounts.find(*user);
    if (account == accounts.end() || !account->second.inventory) return std::nullopt;
    auto answer = account->second.inventory->Answer(request.method, request.path, request.body);
    if (!answer) return std::nullopt;
    if (request.method != "GET") SaveStateLocked();
    ScriptedAnswer scripted;
    scripted.status = answer->status;
    scripted.body = answer->body;
    return scripted;
  }

  bool Authorized(const RecordedRequest& request) {
    std::lock_guard lock(mutex);
    return IsAuthorized(request);
  }

  ScriptedAnswer ActiveContentIds(const RecordedRequest& request) {
    std::lock_guard lock(mutex);
    std::optional<std::string> user = UserOf(request);
    if (!user) return Empty(401);
    auto account = accounts.find(*user);
    if (account == accounts.end() || !account->second.activeContentIds) return Empty(404);
    ScriptedAnswer answer;
    answer.body = *account->second.activeContentIds;
    return answer;
  }

  // Requires the lock. The account a valid access token belongs to.
  std::optional<std::string> UserOf(const RecordedRequest& request) const {
    auto header = request.Header("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    if (!header || header->size() <= scheme.size() || !EqualsIgnoreAsciiCase(header->substr(0, scheme.size()), scheme)) {
      return std::nullopt;
    }
    auto found = accessTokens.find(header->substr(scheme.size()));
    if (found == accessTokens.end()) return std::nullopt;
    return found->second;
  }

  // ---- answering ---------------------------------------------------------------------------------

  void Handle(const internal::IncomingRequest& incoming, internal::Exchange& exchange) {
    const RecordedRequest& request = incoming.request;
    {
      std::lock_guard lock(mutex);
      record.push_back(request);
    }
    recorded.notify_all();

    ScriptedAnswer answer = Decide(request);
    if (request.method != "GET" && StateFile()) SaveState();
    if (DropsAnswer(request)) {
      exchange.CloseAfterAnswer();
      return;
    }
    if (answer.delay.count() > 0 && !exchange.Sleep(answer.delay)) {
      exchange.CloseAfterAnswer();
      return;
    }
    if (answer.noAnswer) {
      exchange.CloseAfterAnswer();
      return;
    }
    Write(answer, incoming, exchange);
  }

  bool DropsAnswer(const RecordedRequest& request) {
    std::lock_guard lock(mutex);
    auto it = droppedAnswers.find({request.method, request.path});
    if (it == droppedAnswers.end()) return false;
    if (--it->second == 0) droppedAnswers.erase(it);
    return true;
  }

  ScriptedAnswer Decide(const RecordedRequest& request) {
    AnswerCallback callback;
    {
      std::lock_guard lock(mutex);
      if (maintenance) return Empty(503);
      if (excludedAppVersion && request.Header("AppVersion") == excludedAppVersion) {
        return Code(400, "authentication-excludedappversion");
      }
      bool authorized = IsAuthorized(request);
      if (!authorized && authPaths.count(request.path) != 0) return Empty(401);

      RouteKey key{request.method, request.path};
      if (auto it = scripts.find(key); it != scripts.end()) {
        auto& queue = it->second;
        for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
          if (entry->remaining == std::size_t{0}) continue;
          if (!entry->compute && entry->answer.query && *entry->answer.query != request.query) continue;
          if (!entry->compute && entry->answer.requireAuth && !authorized) return Empty(401);
          ScriptedAnswer answer = entry->answer;
          callback = entry->compute;
          if (entry->remaining && --*entry->remaining == 0) queue.erase(entry);
          if (!callback) return answer;
          break;
        }
      }
      if (!callback) {
        auto route = routes.find(key);
        if (route != routes.end()) {
          callback = route->second;
        } else {
          for (const auto& [prefix, handler] : prefixRoutes) {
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

  std::optional<std::string> ServerTimeText() {
    std::lock_guard lock(mutex);
    if (clockMode == ClockMode::Off) return std::nullopt;
    return std::to_string(NowLocked());
  }

  // Requires the lock. The server's own time in Unix seconds (the fixed time when one is set).
  std::int64_t NowLocked() const {
    if (clockMode == ClockMode::Fixed) return fixedTime;
    auto now = std::chrono::system_clock::now() + clockOffset;
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  }

  void Write(const ScriptedAnswer& answer, const internal::IncomingRequest& incoming, internal::Exchange& exchange) {
    bool ownLength = HasHeader(answer.headers, "Content-Length");
    bool close = !incoming.keepAlive || ownLength || !answer.rawHeaderLines.empty();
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
    if (incoming.request.method == "HEAD") return;
    bool sent = answer.streamedBodyBytes > 0 ? Stream(answer, exchange) : exchange.Send(answer.body);
    if (!sent) exchange.CloseAfterAnswer();
  }

  static bool Stream(const ScriptedAnswer& answer, internal::Exchange& exchange) {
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
      offset = (offset + count) % pattern.size();
    }
    return true;
  }

  // ---- sign-in -----------------------------------------------------------------------------------

  // Requires the lock.
  bool IsAuthorized(const RecordedRequest& request) const { return UserOf(request).has_value(); }

  // Requires the lock.
  std::string NewToken() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 4; ++i) {
      std::uint64_t bits = random();
      for (int j = 0; j < 16; ++j, bits >>= 4) token += kDigits[bits & 0xF];
    }
    return token;
  }

  // Requires the lock. Issues a new token pair; the account's previous refresh token stops working.
  std::pair<std::string, std::string> Issue(const std::string& username, Account& account) {
    std::string access = NewToken();
    account.refreshToken = NewToken();
    accessTokens[access] = username;
    return {access, account.refreshToken};
  }

  bool ValidClient(const std::string& clientId, const std::string& clientSecret) const {
    return clientId == options.clientId && clientSecret == options.clientSecret;
  }

  ScriptedAnswer Token(const RecordedRequest& request) {
    auto field = [&](std::string_view name) { return request.Field(name).value_or(""); };
    std::lock_guard lock(mutex);
    if (!ValidClient(field("client_id"), field("client_secret"))) return Code(400, "authentication-invalidclient");

    std::string grant = field("grant_type");
    std::string username;
    if (grant == "password") {
      username = field("username");
      auto it = accounts.find(username);
      if (it == accounts.end() || it->second.password.empty() || it->second.password != field("password")) {
        return Code(400, "authentication-invalidgrant");
      }
    } else if (grant == "refresh_token") {
      std::string refreshToken = field("refresh_token");
      auto it = std::find_if(accounts.begin(), accounts.end(), [&](const auto& entry) {
        return !refreshToken.empty() && entry.second.refreshToken == refreshToken;
      });
      if (it == accounts.end()) return Code(400, "authentication-invalidgrant");
      username = it->first;
    } else {
      return Code(400, "authentication-invalidgrant");
    }

    Account& account = accounts[username];
    if (account.suspensionBody) {
      ScriptedAnswer answer;
      answer.status = 400;
      answer.body = *account.suspensionBody;
      return answer;
    }
    auto [access, refresh] = Issue(username, account);
    return Json(200, nlohmann::ordered_json{{"access_token", access},
                                            {"refresh_token", refresh},
                                            {"token_type", "bearer"},
                                            {"expires_in", 3600}});
  }

  // Requires the lock. The account of that name, made (with the next user id) when new.
  // The account of that name, made on first use with its own id and the data set's starting
  // segmentation.
  Account& AccountNamed(const std::string& username) {
    Account& account = accounts[username];
    if (account.id == 0) {
      account.id = nextAccountId++;
      account.activeContentIds = defaultActiveContentIds;
      account.inventory = std::make_shared<internal::Inventory>(defaultInventory, &catalogue);
      account.economy = std::make_shared<internal::Economy>(defaultEconomy, &economyCatalogue, account.id, NowLocked());
    }
    return account;
  }

  // ---- platform identities -----------------------------------------------------------------------

  static constexpr std::pair<const char*, std::int32_t> kPlatforms[] = {{"apple", 1}, {"googleplaygames", 2}};

  static std::int32_t PlatformNumber(const std::string& segment) {
    for (const auto& [name, number] : kPlatforms)
      if (segment == name) return number;
    return 0;
  }
  static const char* IdentityKey(const std::string& segment) { return segment == "apple" ? "userIdentity" : "playerId"; }

  // The identity named by a credentials body, or "" when the body is not a usable one.
  static std::string Identity(const std::string& segment, const nlohmann::json& body) {
    if (TextMember(body, "authorizationCode").empty()) return {};
    return TextMember(body, IdentityKey(segment));
  }

  // Requires the lock.
  const Link* FindLink(std::int32_t platformId, const std::string& externalUserId) const {
    for (const auto& link : links)
      if (link.platformId == platformId && link.externalUserId == externalUserId) return &link;
    return nullptr;
  }

  // Requires the lock. The signed-in caller's user name, or "".
  std::string Caller(const RecordedRequest& request) const {
    if (!IsAuthorized(request)) return {};
    return accessTokens.at(request.Header("Authorization")->substr(7));
  }

  nlohmann::ordered_json LinkJson(const Link& link) {
    return {{"id", link.id},
            {"userId", accounts[link.username].id},
            {"platformId", link.platformId},
            {"externalUserId", link.externalUserId}};
  }

  ScriptedAnswer PlatformToken(const std::string& segment, const RecordedRequest& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    std::lock_guard lock(mutex);
    if (!ValidClient(TextMember(body, "clientId"), TextMember(body, "clientSecret"))) {
      return Code(400, "authentication-invalidclient");
    }
    std::string identity = Identity(segment, body);
    if (identity.empty()) return Code(400, "authentication-invalidgrant");
    const Link* link = FindLink(PlatformNumber(segment), identity);
    if (!link) return Empty(404);
    std::string username = link->username;
    Account& account = accounts[username];
    if (account.suspensionBody) {
      ScriptedAnswer answer;
      answer.status = 400;
      answer.body = *account.suspensionBody;
      return answer;
    }
    auto [access, refresh] = Issue(username, account);
    return Json(200, nlohmann::ordered_json{{"access_token", access}, {"refresh_token", refresh}});
  }

  ScriptedAnswer LinkIdentity(const std::string& segment, const RecordedRequest& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    std::lock_guard lock(mutex);
    std::string caller = Caller(request);
    if (caller.empty()) return Empty(401);
    std::string identity = Identity(segment, body);
    if (identity.empty()) return Code(400, "externalconnection-invalidcredentials");
    if (const Link* existing = FindLink(PlatformNumber(segment), identity)) {
      if (existing->username != caller) return Code(400, "externalconnection-alreadylinked");
      return Json(200, LinkJson(*existing));
    }
    links.push_back({nextLinkId++, caller, PlatformNumber(segment), identity});
    return Json(200, LinkJson(links.back()));
  }

  ScriptedAnswer Links(const RecordedRequest& request) {
    std::lock_guard lock(mutex);
    std::string caller = Caller(request);
    if (caller.empty()) return Empty(401);
    auto list = nlohmann::ordered_json::array();
    for (const auto& link : links)
      if (link.username == caller) list.push_back(LinkJson(link));
    return Json(200, list);
  }

  ScriptedAnswer Unlink(const RecordedRequest& request) {
    std::lock_guard lock(mutex);
    std::string caller = Caller(request);
    if (caller.empty()) return Empty(401);
    std::string id = request.path.substr(std::string_view("api/v1/user/externalconnections/").size());
    for (auto it = links.begin(); it != links.end(); ++it) {
      if (it->username == caller && std::to_string(it->id) == id) {
        links.erase(it);
        return Empty(200);
      }
    }
    return Empty(404);
  }

  // ---- the game account: users, franchises, preferences ---------------------------------------

  static nlohmann::json ParseBody(const RecordedRequest& request) {
    return nlohmann::json::parse(request.body, nullptr, false);
  }

  static std::string LowerAscii(std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  }

  // The ids of "ids=1&ids=2" in order; other parameters and ids that are no numbers are passed over.
  static std::vector<std::int64_t> QueryIds(const std::string& query) {
    std::vector<std::int64_t> ids;
    std::stringstream parts(query);
    std::string part;
    while (std::getline(parts, part, '&')) {
      if (!part.starts_with("ids=")) continue;
      std::string digits = part.substr(4);
      if (digits.empty() || digits.size() > 18 ||
          !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      ids.push_back(std::stoll(digits));
    }
    return ids;
  }

  // A path's last segment as an id, or none.
  static std::optional<std::int64_t> IdSegment(std::string_view text) {
    if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    return std::stoll(std::string(text));
  }

  std::int64_t NowSeconds() const {
    auto now = std::chrono::system_clock::now() + clockOffset;
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  }

  // Requires the lock.
  Account* FindByUserId(std::int64_t userId) {
    for (auto& [name, account] : accounts)
      if (account.user && account.id == userId) return &account;
    return nullptr;
  }
  // Requires the lock.
  Account* FindByFranchiseId(std::int64_t franchiseId) {
    for (auto& [name, account] : accounts)
      if (account.franchise && (*account.franchise)["id"] == franchiseId) return &account;
    return nullptr;
  }

  bool IsRefusedName(const std::string& name) {
    std::lock_guard lock(mutex);
    return refusedNames.count(LowerAscii(name)) != 0;
  }

  // Runs `work` on the signed-in caller's account under the lock; 401 for any other request.
  template <class Work>
  ScriptedAnswer WithCaller(const RecordedRequest& request, Work work) {
    std::lock_guard lock(mutex);
    std::string caller = Caller(request);
    if (caller.empty()) return Empty(401);
    return work(caller, accounts.at(caller));
  }

  static ScriptedAnswer NameCheck(bool valid) { return Json(200, nlohmann::ordered_json{{"isValid", valid}}); }

  void AddAccountRoutes() {
    routes[{"POST", "api/v1/user"}] = [this](const RecordedRequest& request) {
      auto body = ParseBody(request);
      std::string name = TextMember(body, "name");
      return WithCaller(request, [&](const std::string&, Account& account) {
        if (account.user) return Code(400, "user-alreadyexists");
        if (name.empty()) return Code(400, "user-invalidname");
        std::int64_t now = NowSeconds();
        account.user = nlohmann::ordered_json{{"id", account.id},           {"name", name},
                                              {"createdTimestamp", now},    {"lastLoginTimestamp", now},
                                              {"collectionPoints", 0},      {"logoId", 0}};
        return Json(200, *account.user);
      });
    };
    routes[{"GET", "api/v1/user"}] = [this](const RecordedRequest& request) {
      return WithCaller(request, [](const std::string&, Account& account) {
        return account.user ? Json(200, *account.user) : Empty(404);
      });
    };
    routes[{"DELETE", "api/v1/user"}] = [this](const RecordedRequest& request) {
      return WithCaller(request, [&](const std::string& caller, Account&) {
        // The account goes with everything it had; its tokens are refused from now on.
        for (auto it = accessTokens.begin(); it != accessTokens.end();) {
          if (it->second == caller) it = accessTokens.erase(it);
          else ++it;
        }
        links.erase(std::remove_if(links.begin(), links.end(), [&](const Link& link) { return link.username == caller; }),
                    links.end());
        accounts.erase(caller);
        return Empty(200);
      });
    };
    routes[{"PUT", "api/v1/user/name"}] = [this](const RecordedRequest& request) {
      std::string name = TextMember(ParseBody(request), "name");
      return WithCaller(request, [&](const std::string&, Account& account) {
        if (!account.user) return Empty(404);
        if (name.empty()) return Code(400, "user-invalidname");
        (*account.user)["name"] = name;
        // A rename costs one user name-change token (currency 11), as the game server charges it.
        if (account.economy) account.economy->Spend(kUserNameChangeCurrency, 1, NowLocked());
        return Json(200, *account.user);
      });
    };
    routes[{"POST", "api/v1/user/name/validate"}] = [this](const RecordedRequest& request) {
      std::string name = TextMember(ParseBody(request), "name");
      if (!Authorized(request)) return Empty(401);
      return NameCheck(!IsRefusedName(name));
    };
    routes[{"POST", "api/v1/user/franchise/name/validate"}] = routes[{"POST", "api/v1/user/name/validate"}];
    routes[{"GET", "api/v1/users/filter"}] = [this](const RecordedRequest& request) {
      auto ids = QueryIds(request.query);
      return WithCaller(request, [&](const std::string&, Account&) {
        auto list = nlohmann::ordered_json::array();
        for (std::int64_t id : ids)
          if (Account* owner = FindByUserId(id)) list.push_back(*owner->user);
        return Json(200, list);
      });
    };
    routes[{"GET", "api/v1/franchises/filter"}] = [this](const RecordedRequest& request) {
      auto ids = QueryIds(request.query);
      return WithCaller(request, [&](const std::string&, Account&) {
        auto list = nlohmann::ordered_json::array();
        for (std::int64_t id : ids)
          if (Account* owner = FindByFranchiseId(id)) list.push_back(*owner->franchise);
        return Json(200, list);
      });
    };
    // "api/v1/users/{id}" and "api/v1/users/{id}/franchises".
    prefixRoutes.push_back({{"GET", "api/v1/users/"}, [this](const RecordedRequest& request) {
      std::string rest = request.path.substr(std::string_view("api/v1/users/").size());
      bool franchises = rest.ends_with("/franchises");
      if (franchises) rest.resize(rest.size() - std::string_view("/franchises").size());
      auto id = IdSegment(rest);
      return WithCaller(request, [&](const std::string&, Account&) {
        Account* owner = id ? FindByUserId(*id) : nullptr;
        if (!owner) return Empty(404);
        if (!franchises) return Json(200, *owner->user);
        auto list = nlohmann::ordered_json::array();
        if (owner->franchise) list.push_back(*owner->franchise);
        return Json(200, list);
      });
    }});
    // "api/v1/franchises/{id}" and "api/v1/franchises/{id}/user".
    prefixRoutes.push_back({{"GET", "api/v1/franchises/"}, [this](const RecordedRequest& request) {
      std::string rest = request.path.substr(std::string_view("api/v1/franchises/").size());
      bool owner = rest.ends_with("/user");
      if (owner) rest.resize(rest.size() - std::string_view("/user").size());
      auto id = IdSegment(rest);
      return WithCaller(request, [&](const std::string&, Account&) {
        Account* found = id ? FindByFranchiseId(*id) : nullptr;
        if (!found) return Empty(404);
        return Json(200, owner ? *found->user : *found->franchise);
      });
    }});
    routes[{"POST", "api/v1/user/franchise"}] = [this](const RecordedRequest& request) {
      auto body = ParseBody(request);
      std::string name = TextMember(body, "name");
      auto logo = body.is_object() ? body.find("logoId") : body.end();
      bool numberLogo = logo != body.end() && logo->is_number_integer();
      return WithCaller(request, [&](const std::string&, Account& account) {
        if (!account.user) return Empty(404);
        if (account.franchise) return Code(400, "franchise-alreadyexists");
        if (name.empty() || !numberLogo) return Code(400, "franchise-invalid");
        account.franchise = nlohmann::ordered_json{{"id", nextFranchiseId++}, {"userId", account.id}, {"name", name},
                                                   {"tierPoints", 0},        {"highestTierPoints", 0}};
        return Json(200, *account.franchise);
      });
    };
    routes[{"PUT", "api/v1/user/franchise/name"}] = [this](const RecordedRequest& request) {
      std::string name = TextMember(ParseBody(request), "name");
      return WithCaller(request, [&](const std::string&, Account& account) {
        if (!account.franchise) return Empty(404);
        if (name.empty()) return Code(400, "franchise-invalidname");
        (*account.franchise)["name"] = name;
        return Json(200, *account.franchise);
      });
    };
    routes[{"GET", "api/v1/user/preferences"}] = [this](const RecordedRequest& request) {
      return WithCaller(request, [](const std::string&, Account& account) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& preference : account.preferences) list.push_back(preference);
        return Json(200, list);
      });
    };
    routes[{"POST", "api/v1/user/preferences"}] = [this](const RecordedRequest& request) {
      auto body = ParseBody(request);
      std::string name = TextMember(body, "name");
      std::string value = TextMember(body, "value");
      return WithCaller(request, [&](const std::string&, Account& account) {
        if (name.empty()) return Code(400, "preference-invalidname");
        for (const auto& preference : account.preferences)
          if (preference["name"] == name) return Code(400, "preference-alreadyexists");
        account.preferences.push_back({{"id", nextPreferenceId++}, {"name", name}, {"value", value}});
        return Json(200, account.preferences.back());
      });
    };
    prefixRoutes.push_back({{"PUT", "api/v1/user/preferences/"}, [this](const RecordedRequest& request) {
      auto id = IdSegment(std::string_view(request.path).substr(std::string_view("api/v1/user/preferences/").size()));
      std::string value = TextMember(ParseBody(request), "value");
      return WithCaller(request, [&](const std::string&, Account& account) {
        for (auto& preference : account.preferences) {
          if (id && preference["id"] == *id) {
            preference["value"] = value;
            return Json(200, preference);
          }
        }
        return Empty(404);
      });
    }});
    routes[{"POST", "api/v1/user/devices"}] = [this](const RecordedRequest& request) {
      return WithCaller(request, [](const std::string&, Account&) { return Json(200, nlohmann::ordered_json::object()); });
    };
    routes[{"PUT", "api/v1/user/appsflyeruid"}] = [this](const RecordedRequest& request) {
      return WithCaller(request, [](const std::string&, Account&) { return Json(200, nlohmann::ordered_json::object()); });
    };
  }

  // The data set's ready players ("accounts/players.json": [{"username", "user", "franchise"}]),
  // without passwords: AddAccount gives one. And the names the name checks refuse
  // ("names-refused.json": ["name", ...], compared ignoring ASCII case).
  void LoadAccountData(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    if (fs::path file = root / "accounts" / "players.json"; fs::is_regular_file(file)) {
      auto players = nlohmann::ordered_json::parse(ReadJsonFile(file));
      if (!players.is_array()) throw Engine::InvalidOperationException("Stand-in data set: " + file.string() + " is no list");
      for (const auto& player : players) {
        std::string username = player.value("username", "");
        if (username.empty()) throw Engine::InvalidOperationException("Stand-in data set: a player in " + file.string() + " has no username");
        Account& account = AccountNamed(username);
        if (player.contains("user")) {
          account.user = player["user"];
          (*account.user)["id"] = account.id;
        }
        if (player.contains("franchise")) {
          account.franchise = player["franchise"];
          (*account.franchise)["id"] = nextFranchiseId++;
          (*account.franchise)["userId"] = account.id;
        }
        // {"googleplaygames": "<player id>", "apple": "<user identity>"}: the platform token routes
        // know these identities as this player's.
        if (player.contains("identities")) {
          if (!player["identities"].is_object())
            throw Engine::InvalidOperationException("Stand-in data set: the identities of " + username + " are no object");
          for (const auto& [platform, identity] : player["identities"].items()) {
            const std::int32_t number = PlatformNumber(platform);
            if (number == 0 || !identity.is_string() || identity.get<std::string>().empty())
              throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad identity for \"" + platform + "\"");
            // Numbered below the links players make (those start at 4021).
            links.push_back({4001 + static_cast<std::int64_t>(links.size()), username, number, identity.get<std::string>()});
          }
        }
      }
    }
    if (fs::path file = root / "names-refused.json"; fs::is_regular_file(file)) {
      auto names = nlohmann::json::parse(ReadJsonFile(file));
      if (!names.is_array()) throw Engine::InvalidOperationException("Stand-in data set: " + file.string() + " is no list");
      for (const auto& name : names)
        if (name.is_string()) refusedNames.insert(LowerAscii(name.get<std::string>()));
    }
  }

  // ---- kept state ---------------------------------------------------------------------------------
  // With a state folder, accounts, tokens, links, the account records, inventories and economies are
  // written to <folder>/standin-state.json (0600, replaced atomically) after every change and read
  // back when a server is made, so a later run (a restarted client) finds its tokens again.

  std::optional<std::filesystem::path> StateFile() const {
    if (options.stateDirectory.empty()) return std::nullopt;
    return std::filesystem::path(options.stateDirectory) / "standin-state.json";
  }

  // Requires the lock.
  void SaveStateLocked() {
    auto file = StateFile();
    if (!file) return;
    nlohmann::ordered_json state;
    state["nextAccountId"] = nextAccountId;
    state["nextLinkId"] = nextLinkId;
    state["nextFranchiseId"] = nextFranchiseId;
    state["nextPreferenceId"] = nextPreferenceId;
    auto& list = state["accounts"] = nlohmann::ordered_json::array();
    for (const auto& [name, account] : accounts) {
      nlohmann::ordered_json entry{{"username", name},       {"id", account.id}, {"password", account.password},
                                   {"refreshToken", account.refreshToken}};
      if (account.activeContentIds) entry["activeContentIds"] = *account.activeContentIds;
      if (account.suspensionBody) entry["suspensionBody"] = *account.suspensionBody;
      if (account.user) entry["user"] = *account.user;
      if (account.franchise) entry["franchise"] = *account.franchise;
      entry["preferences"] = account.preferences;
      if (account.inventory) entry["inventory"] = account.inventory->State();
      if (account.economy) entry["economy"] = account.economy->State();
      list.push_back(std::move(entry));
    }
    auto& tokens = state["accessTokens"] = nlohmann::ordered_json::object();
    for (const auto& [token, name] : accessTokens) tokens[token] = name;
    auto& linked = state["links"] = nlohmann::ordered_json::array();
    for (const auto& link : links)
      linked.push_back({{"id", link.id}, {"username", link.username}, {"platformId", link.platformId},
                        {"externalUserId", link.externalUserId}});
    std::filesystem::create_directories(file->parent_path());
    std::filesystem::path temporary = *file;
    temporary += ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << state.dump();
      if (!out.good()) throw Engine::InvalidOperationException("Stand-in state: cannot write " + temporary.string());
    }
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::rename(temporary, *file);
  }

  void SaveState() {
    std::lock_guard lock(mutex);
    SaveStateLocked();
  }

  void LoadState() {
    auto file = StateFile();
    if (!file || !std::filesystem::is_regular_file(*file)) return;
    auto state = nlohmann::ordered_json::parse(ReadJsonFile(*file));
    try {
      nextAccountId = state.at("nextAccountId").get<std::int32_t>();
      nextLinkId = state.at("nextLinkId").get<std::int64_t>();
      nextFranchiseId = state.at("nextFranchiseId").get<std::int64_t>();
      nextPreferenceId = state.at("nextPreferenceId").get<std::int64_t>();
      accounts.clear();
      for (const auto& entry : state.at("accounts")) {
        Account& account = accounts[entry.at("username").get<std::string>()];
        account.id = entry.at("id").get<std::int32_t>();
        account.password = entry.at("password").get<std::string>();
        account.refreshToken = entry.at("refreshToken").get<std::string>();
        if (entry.contains("activeContentIds")) account.activeContentIds = entry["activeContentIds"].get<std::string>();
        if (entry.contains("suspensionBody")) account.suspensionBody = entry["suspensionBody"].get<std::string>();
        if (entry.contains("user")) account.user = entry["user"];
        if (entry.contains("franchise")) account.franchise = entry["franchise"];
        for (const auto& preference : entry.at("preferences")) account.preferences.push_back(preference);
        account.inventory = std::make_shared<internal::Inventory>(
            entry.contains("inventory") ? nlohmann::json(entry["inventory"]) : defaultInventory, &catalogue);
        account.economy = std::make_shared<internal::Economy>(
            entry.contains("economy") ? nlohmann::json(entry["economy"]) : defaultEconomy, &economyCatalogue, account.id, NowLocked());
      }
      for (const auto& [token, name] : state.at("accessTokens").items()) accessTokens[token] = name.get<std::string>();
      // The kept links replace the data set's: they are the same ones, or what the players changed.
      links.clear();
      for (const auto& link : state.at("links"))
        links.push_back({link.at("id").get<std::int64_t>(), link.at("username").get<std::string>(),
                         link.at("platformId").get<std::int32_t>(), link.at("externalUserId").get<std::string>()});
    } catch (const nlohmann::json::exception& failure) {
      throw Engine::InvalidOperationException("Stand-in state: " + file->string() + " is malformed: " + failure.what());
    }
  }

  ScriptedAnswer Register(const RecordedRequest& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    std::lock_guard lock(mutex);
    if (!ValidClient(TextMember(body, "clientId"), TextMember(body, "clientSecret"))) {
      return Code(400, "authentication-invalidclient");
    }
    std::string username;
    do {
      username = "device-" + NewToken().substr(0, 12);
    } while (accounts.count(username) != 0);
    Account& account = AccountNamed(username);
    account.password = NewToken();
    auto [access, refresh] = Issue(username, account);
    return Json(200, nlohmann::ordered_json{{"access_token", access},
                                            {"refresh_token", refresh},
                                            {"userName", username},
                                            {"password", account.password}});
  }
};

StandInServer::StandInServer(StandInOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

StandInServer::~StandInServer() { Stop(); }

void StandInServer::Start() {
  int port = impl_->listener.Start(impl_->options.port);
  std::lock_guard lock(impl_->mutex);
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
  auto remaining = answer.times;
  impl_->scripts[{UpperAscii(std::move(method)), NormalizePath(std::move(path))}].push_back(
      {std::move(answer), nullptr, remaining});
}

void StandInServer::Script(std::string method, std::string path, AnswerCallback callback,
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

void StandInServer::Route(std::string method, std::string path, AnswerCallback handler) {
  if (!handler) throw Engine::ArgumentNullException("handler");
  std::lock_guard lock(impl_->mutex);
  impl_->routes[{UpperAscii(std::move(method)), NormalizePath(std::move(path))}] = std::move(handler);
}

void StandInServer::RequireAuth(std::string path) {
  std::lock_guard lock(impl_->mutex);
  impl_->authPaths.insert(NormalizePath(std::move(path)));
}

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

bool StandInServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->recorded.wait_for(lock, timeout, [&] { return impl_->record.size() >= count; });
}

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

void StandInServer::AddAccount(std::string username, std::string password) {
  if (username.empty()) throw Engine::ArgumentException("An account needs a user name.", "username");
  std::lock_guard lock(impl_->mutex);
  impl_->AccountNamed(username).password = std::move(password);
  impl_->SaveStateLocked();
}

void StandInServer::SetInventory(const std::string& username, const std::string& json) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  auto state = nlohmann::json::parse(json, nullptr, false);
  if (state.is_discarded() || !state.is_object()) throw Engine::ArgumentException("The inventory is no JSON object.", "json");
  it->second.inventory = std::make_shared<internal::Inventory>(state, &impl_->catalogue);
  impl_->SaveStateLocked();
}

std::string StandInServer::Inventory(const std::string& username) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  return it->second.inventory->State().dump();
}

void StandInServer::SetEconomy(const std::string& username, const std::string& json) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  auto state = nlohmann::json::parse(json, nullptr, false);
  if (state.is_discarded() || !state.is_object()) throw Engine::ArgumentException("The economy is no JSON object.", "json");
  it->second.economy = std::make_shared<internal::Economy>(state, &impl_->economyCatalogue, it->second.id, impl_->NowLocked());
}

std::string StandInServer::Economy(const std::string& username) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  return it->second.economy->State().dump();
}

void StandInServer::DropAnswers(std::string method, std::string path, std::size_t times) {
  std::lock_guard lock(impl_->mutex);
  if (times == 0) return;
  impl_->droppedAnswers[{UpperAscii(std::move(method)), NormalizePath(std::move(path))}] += times;
}

void StandInServer::SetActiveContentIds(const std::string& username, std::optional<std::string> body) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  it->second.activeContentIds = std::move(body);
  impl_->SaveStateLocked();
}

void StandInServer::AddPlatformIdentity(const std::string& platform, std::string externalUserId,
                                        const std::string& username) {
  std::int32_t number = Impl::PlatformNumber(platform);
  if (number == 0) throw Engine::ArgumentException("No platform named '" + platform + "'.", "platform");
  std::lock_guard lock(impl_->mutex);
  if (impl_->accounts.count(username) == 0)
    throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  impl_->links.push_back({impl_->nextLinkId++, username, number, std::move(externalUserId)});
  impl_->SaveStateLocked();
}

std::int32_t StandInServer::AccountId(const std::string& username) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  return it->second.id;
}

void StandInServer::SuspendAccount(const std::string& username, std::string suspensionBody) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  it->second.suspensionBody = std::move(suspensionBody);
  impl_->SaveStateLocked();
}

std::string StandInServer::SuspensionBody(std::int64_t startTimestamp, std::int64_t endTimestamp,
                                          const std::string& suspensionTypeKey, std::int64_t userId) {
  nlohmann::ordered_json claim{{"id", 1},
                               {"userId", userId},
                               {"type", "user"},
                               {"value", std::to_string(userId)},
                               {"createdTimestamp", startTimestamp}};
  nlohmann::ordered_json body{{"code", "authentication-userissuspended"},
                              {"startTimestamp", startTimestamp},
                              {"endTimestamp", endTimestamp},
                              {"suspensionTypeKey", suspensionTypeKey},
                              {"claims", nlohmann::ordered_json::array({claim})}};
  return body.dump();
}

void StandInServer::SetExcludedAppVersion(std::optional<std::string> appVersion) {
  std::lock_guard lock(impl_->mutex);
  impl_->excludedAppVersion = std::move(appVersion);
}

void StandInServer::SetMaintenance(bool on) {
  std::lock_guard lock(impl_->mutex);
  impl_->maintenance = on;
}

void StandInServer::ExpireAccessTokens() {
  std::lock_guard lock(impl_->mutex);
  impl_->accessTokens.clear();
  impl_->SaveStateLocked();
}

}  // namespace VNT::Tools
