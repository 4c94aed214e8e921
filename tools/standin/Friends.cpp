// Friends: friend lists, friend tokens and friend requests between the accounts, as the game server
// keeps them. A friendship is one record seen from both sides (its id is each side's Friend.id); a
// request is one record that its sender lists as sent and its receiver as received, each side
// showing the other party's user and franchise. The limits are the data set's server settings
// "MaxFriends" and "MaxFriendRequests". The data set's accounts/friends.json adds accounts and makes
// some of them friends of, or requests to and from, the ready player.
//
//   GET    "api/v1/users/{id}/friends"                 that user's friends (404 for an unknown user)
//   DELETE "api/v1/user/friends/{id}"                  ends one of the caller's friendships (404 otherwise)
//   POST   "api/v1/user/friends" {"userId", "friendToken"}
//                                                      befriends the inviter when the token is one the
//                                                      inviter was issued (else 400 with a code)
//   POST   "api/v1/user/friends/generatetoken"          a new token of the caller, a JSON string
//   GET    "api/v1/user/friends/sentrequests", ".../receivedrequests"
//   POST   ".../sentrequests" {"ReceiverUserId"}       400 when already friends, pending either way, or
//                                                      the caller has "MaxFriendRequests" pending
//   POST   ".../receivedrequests/accept" {"Id"}        400 when lapsed or either side is at "MaxFriends"
//   DELETE ".../receivedrequests/{id}", ".../sentrequests/{id}"   reject, cancel (404 for another id)
//
// Not kept in the state folder: a later run starts again from the data set.
#include <algorithm>
#include <random>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;

namespace internal {

struct FriendsState {
  // The order of the two names carries no meaning, so each lookup has to try both sides. One
  // record serves both users, and removing it ends the friendship for both.
  struct Friendship {
    std::int64_t id = 0;
    std::string first, second;  // user names
  };
  struct Request {
    std::int64_t id = 0;
    std::string sender, receiver;
    // Compared with NowLocked(), in seconds. The request is pending while this lies after the
    // current time and has lapsed once the two are equal.
    std::int64_t expirationTimestamp = 0;
  };
  std::vector<Friendship> friendships;
  std::vector<Request> requests;
  // A multimap, since a user may be issued several tokens and a new one leaves the earlier ones
  // valid.
  std::multimap<std::string, std::string> tokens;  // user name → a token it was issued
  // The two counters are independent and their values may meet. That does no harm, because a
  // DELETE path settles which list is searched before the id is compared.
  std::int64_t nextFriendshipId = 9001;
  std::int64_t nextRequestId = 9501;
  // These two limits hold unless the settings file has an integer of the matching name.
  std::int64_t maxFriends = 50;
  std::int64_t maxFriendRequests = 25;
};

}  // namespace internal

namespace {

// 604800 seconds: a request made at 1000 lapses at 605800.
constexpr std::int64_t kRequestSeconds = 7 * 24 * 3600;
// Serves both as the prefix of the DELETE route and as the length to cut from its path, so the two
// can't drift apart.
constexpr std::string_view kUser = "api/v1/user/friends/";

std::optional<std::int64_t> Digits(std::string_view text) {
  // Eighteen digits always fit in 64 bits, whose largest value has nineteen, so stoll can't throw
  // for range. Signs and spaces are refused too, which leaves plain ids.
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(text));
}

// The integer member `name` of a JSON object body, or none.
std::optional<std::int64_t> IntegerMember(const std::string& body, const char* name) {
  // Malformed text gives a discarded value instead of an exception. It is no object, so it ends as
  // none like a missing member does.
  auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  auto it = json.find(name);
  if (it == json.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

}  // namespace

// Loads the limits and the data set's friends first, then registers the handlers. The handlers run
// long after this function has returned, so they take the helper lambdas by value and reach the
// data through `this`; capturing a local by reference would leave it dangling.
void StandInServer::Impl::AddFriendRoutes(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  friends = std::make_shared<internal::FriendsState>();
  auto& state = *friends;
  if (fs::path file = root / "get" / "api" / "v1" / "configuration" / "settings.json"; fs::is_regular_file(file)) {
    for (const auto& setting : nlohmann::json::parse(ReadJsonFile(file))) {
      // An entry of another shape is passed over, and the default limit stands.
      if (!setting.is_object() || !setting.contains("value") || !setting["value"].is_number_integer()) continue;
      const std::string name = setting.value("name", "");
      if (name == "MaxFriends") state.maxFriends = setting["value"].get<std::int64_t>();
      if (name == "MaxFriendRequests") state.maxFriendRequests = setting["value"].get<std::int64_t>();
    }
  }
  if (fs::path file = root / "accounts" / "friends.json"; fs::is_regular_file(file)) {
    auto data = nlohmann::ordered_json::parse(ReadJsonFile(file));
    auto bad = [&](const std::string& what) {
      return Engine::InvalidOperationException("Stand-in data set: " + file.string() + ": " + what);
    };
    const auto players = data.value("accounts", nlohmann::ordered_json::array());
    const auto friendLists = data.value("friends", nlohmann::ordered_json::object());
    const auto requestList = data.value("requests", nlohmann::ordered_json::array());
    // Accounts come before friendships and requests, because `known` below accepts just the names
    // that are in `accounts` by then.
    for (const auto& player : players) {
      const std::string username = player.value("username", "");
      if (username.empty() || !player.contains("user") || !player.contains("franchise")) throw bad("an account needs a username, a user and a franchise");
      Account& account = AccountNamed(username);
      // The record's own id is replaced by the account's. nameOf searches by account id, so a
      // client that sends back the id it was shown finds the same user.
      account.user = player["user"];
      (*account.user)["id"] = account.id;
      account.franchise = player["franchise"];
      (*account.franchise)["id"] = nextFranchiseId++;
      (*account.franchise)["userId"] = account.id;
    }
    // Stops the loading with an error when a name has no account, so that a misspelt name can't
    // leave a friendship with nobody on its other side. Names not added above, such as the ready
    // player's, must have been in `accounts` before this function ran.
    auto known = [&](const nlohmann::ordered_json& name) {
      if (!name.is_string() || !accounts.count(name.get<std::string>())) throw bad("no account " + name.dump());
      return name.get<std::string>();
    };
    // Each entry makes one record that counts for both users, so a pair belongs under one owner;
    // listed under both, it would make two friendships.
    for (const auto& [owner, list] : friendLists.items())
      for (const auto& other : list) state.friendships.push_back({state.nextFriendshipId++, known(owner), known(other)});
    // The file gives lifetimes and not dates, so its requests are fresh on each run. An
    // "expiresIn" of 3600 lapses an hour after loading, and 0 gives a request that has already
    // lapsed.
    const std::int64_t now = NowLocked();
    for (const auto& request : requestList)
      state.requests.push_back({state.nextRequestId++, known(request.at("from")), known(request.at("to")),
                                now + request.value("expiresIn", kRequestSeconds)});
  }

  // Requires the lock. The record a user sees of the other side.
  auto side = [this](const std::string& name, std::int64_t id, const char* stamp = nullptr, std::int64_t value = 0) {
    nlohmann::ordered_json record{{"id", id}};
    // Passed for requests, which show when they lapse; a friendship has no such member.
    if (stamp) record[stamp] = value;
    // Throws for a name without an account, so callers make sure of the account first. A missing
    // user or franchise shows as null.
    const Account& other = accounts.at(name);
    record["user"] = other.user ? *other.user : nlohmann::ordered_json();
    record["franchise"] = other.franchise ? *other.franchise : nlohmann::ordered_json();
    return record;
  };
  // Requires the lock. The other side of each of the user's friendships whose account still exists.
  auto friendsOf = [this, side](const std::string& name) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& f : friends->friendships) {
      const std::string& other = f.first == name ? f.second : f.second == name ? f.first : std::string();
      // An empty name means that the record doesn't involve this user.
      if (!other.empty() && accounts.count(other) && accounts.at(other).user) list.push_back(side(other, f.id));
    }
    return list;
  };
  auto count = [this](const std::string& name) {
    return std::count_if(friends->friendships.begin(), friends->friendships.end(),
                         [&](const auto& f) { return f.first == name || f.second == name; });
  };
  auto areFriends = [this](const std::string& a, const std::string& b) {
    return std::any_of(friends->friendships.begin(), friends->friendships.end(), [&](const auto& f) {
      return (f.first == a && f.second == b) || (f.first == b && f.second == a);
    });
  };
  // Gives an empty name for an unknown id and for an account without a user; callers turn that
  // into a 404.
  auto nameOf = [this](std::int64_t userId) -> std::string {
    for (const auto& [name, account] : accounts)
      if (account.user && account.id == userId) return name;
    return {};
  };
  // Shared by the token invite and the accepted request. It checks neither limits nor an existing
  // friendship, so callers do what checking they need first. The erasure drops requests in both
  // directions and invalidates iterators and references into the request list.
  auto befriend = [this, side](const std::string& caller, const std::string& other) {
    auto& state = *friends;
    const std::int64_t id = state.nextFriendshipId++;
    state.friendships.push_back({id, caller, other});
    // Friends have nothing pending between them any more.
    std::erase_if(state.requests, [&](const auto& r) {
      return (r.sender == caller && r.receiver == other) || (r.sender == other && r.receiver == caller);
    });
    return Json(200, side(other, id));
  };
  auto requestList = [this, side](const std::string& caller, bool sent) {
    auto list = nlohmann::ordered_json::array();
    // Lapsed requests are listed too; their timestamp tells the client that they can't be accepted
    // any more.
    for (const auto& r : friends->requests) {
      if ((sent ? r.sender : r.receiver) != caller) continue;
      const std::string& other = sent ? r.receiver : r.sender;
      if (accounts.count(other)) list.push_back(side(other, r.id, "expirationTimestamp", r.expirationTimestamp));
    }
    return Json(200, list);
  };

  patternRoutes.push_back({{"GET", "api/v1/users/*/friends"}, [this, nameOf, friendsOf](const RecordedRequest& request) {
    const std::string_view path = request.path;
    // The route's pattern guarantees both fixed parts, so the length can't go below zero. An id
    // that is no number becomes none and ends in the 404 below.
    auto id = Digits(path.substr(13, path.size() - 13 - 8));  // between "api/v1/users/" and "/friends"
    return WithCaller(request, [&](const std::string&, Account&) {
      const std::string owner = id ? nameOf(*id) : std::string();
      if (owner.empty()) return Empty(404);
      return Json(200, friendsOf(owner));
    });
  }});
  routes[{"POST", "api/v1/user/friends"}] = [this, nameOf, count, areFriends, befriend](const RecordedRequest& request) {
    auto inviterId = IntegerMember(request.body, "userId");
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    const std::string token = body.is_object() && body.contains("friendToken") && body["friendToken"].is_string()
                                  ? body["friendToken"].get<std::string>() : std::string();
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!account.user) return Empty(404);
      const std::string inviter = inviterId ? nameOf(*inviterId) : std::string();
      if (inviter.empty()) return Empty(404);
      if (inviter == caller) return Code(400, "friends-self");
      // The token is the inviter's word that this invite is theirs; nothing else befriends.
      auto [first, last] = friends->tokens.equal_range(inviter);
      // The search covers the tokens of this inviter alone, so a token issued to somebody else
      // doesn't match. The token is not taken out after a match, and other callers can use it as
      // well.
      if (token.empty() || std::none_of(first, last, [&](const auto& issued) { return issued.second == token; }))
        return Code(400, "friends-invalidtoken");
      if (areFriends(caller, inviter)) return Code(400, "friends-alreadyfriends");
      // Both users gain a friend, so both need room. At a limit of 50, a user with 49 friends
      // passes and one with 50 is refused.
      if (count(caller) >= friends->maxFriends || count(inviter) >= friends->maxFriends) return Code(400, "friends-limitreached");
      return befriend(caller, inviter);
    });
  };
  routes[{"POST", "api/v1/user/friends/generatetoken"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!account.user) return Empty(404);
      static constexpr char kHex[] = "0123456789abcdef";
      std::string token;
      for (int i = 0; i < 32; ++i) token += kHex[random() & 15];
      friends->tokens.emplace(caller, token);
      return Json(200, token);
    });
  };
  routes[{"GET", "api/v1/user/friends/sentrequests"}] = [this, requestList](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account&) { return requestList(caller, true); });
  };
  routes[{"GET", "api/v1/user/friends/receivedrequests"}] = [this, requestList](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account&) { return requestList(caller, false); });
  };
  routes[{"POST", "api/v1/user/friends/sentrequests"}] = [this, nameOf, areFriends, side](const RecordedRequest& request) {
    auto receiverId = IntegerMember(request.body, "ReceiverUserId");
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!account.user) return Empty(404);
      const std::string receiver = receiverId ? nameOf(*receiverId) : std::string();
      if (receiver.empty()) return Empty(404);
      if (receiver == caller) return Code(400, "friendrequest-self");
      if (areFriends(caller, receiver)) return Code(400, "friendrequest-alreadyfriends");
      auto& state = *friends;
      const std::int64_t now = NowLocked();
      // The same boundary as in accepting: at the exact second of expiry a request no longer
      // counts here and can no longer be accepted there. A lapsed one therefore never blocks a new
      // request between the same two users.
      auto pending = [&](const auto& r) { return r.expirationTimestamp > now; };
      if (std::any_of(state.requests.begin(), state.requests.end(), [&](const auto& r) {
            return pending(r) && ((r.sender == caller && r.receiver == receiver) || (r.sender == receiver && r.receiver == caller));
          }))
        return Code(400, "friendrequest-alreadypending");
      // Counts what the caller has sent and is still pending, not what the caller has received.
      // With a limit of 25, the 26th is refused until one is accepted, withdrawn or lapses.
      if (std::count_if(state.requests.begin(), state.requests.end(), [&](const auto& r) { return pending(r) && r.sender == caller; }) >=
          state.maxFriendRequests)
        return Code(400, "friendrequest-limitreached");
      const std::int64_t id = state.nextRequestId++;
      state.requests.push_back({id, caller, receiver, now + kRequestSeconds});
      return Json(200, side(receiver, id, "expirationTimestamp", now + kRequestSeconds));
    });
  };
  routes[{"POST", "api/v1/user/friends/receivedrequests/accept"}] = [this, count, befriend](const RecordedRequest& request) {
    auto id = IntegerMember(request.body, "Id");
    return WithCaller(request, [&](const std::string& caller, Account&) {
      auto& requests = friends->requests;
      // Matching the receiver as well keeps a caller from accepting a request addressed to another
      // user, or one they sent themselves; both look like an unknown id.
      auto found = std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return id && r.id == *id && r.receiver == caller; });
      if (found == requests.end() || !accounts.count(found->sender)) return Empty(404);
      if (found->expirationTimestamp <= NowLocked()) return Code(400, "friendrequest-expired");
      // A copy, since befriend erases the request while it still compares against this name; a
      // reference into the record would not survive that.
      const std::string sender = found->sender;
      if (count(caller) >= friends->maxFriends || count(sender) >= friends->maxFriends) return Code(400, "friends-limitreached");
      return befriend(caller, sender);
    });
  };
  prefixRoutes.push_back({{"DELETE", std::string(kUser)}, [this](const RecordedRequest& request) {
    std::string_view rest = std::string_view(request.path).substr(kUser.size());
    int kind = 0;  // 0 a friendship, 1 a received request, 2 a sent one
    // Without either prefix the rest is taken as a friendship id: "9001" gives kind 0, and
    // "sentrequests/9501" gives kind 2 with id 9501.
    for (auto [prefix, k] : {std::pair{std::string_view("receivedrequests/"), 1}, std::pair{std::string_view("sentrequests/"), 2}})
      if (rest.starts_with(prefix)) {
        rest.remove_prefix(prefix.size());
        kind = k;
      }
    auto id = Digits(rest);
    return WithCaller(request, [&](const std::string& caller, Account&) {
      if (!id) return Empty(404);
      if (kind == 0) {
        // Either side may end the friendship; anyone else's id removes nothing and gives the same
        // 404 as an unknown one.
        const auto removed = std::erase_if(friends->friendships, [&](const auto& f) {
          return f.id == *id && (f.first == caller || f.second == caller);
        });
        return removed ? Empty(200) : Empty(404);
      }
      const auto removed = std::erase_if(friends->requests, [&](const auto& r) {
        // The path decides the role: a receiver can reject and a sender can cancel, but a sender
        // who uses the received path gets a 404.
        return r.id == *id && (kind == 1 ? r.receiver : r.sender) == caller;
      });
      return removed ? Empty(200) : Empty(404);
    });
  }});
}

// Accepts the receiver's pending requests in one go, without a request from the client. It first
// collects the senders, then checks the limits, then makes the friendships, so a refusal leaves
// everything as it was.
StandInServer::Impl::ControlOutcome StandInServer::Impl::AcceptRequestsLocked(const std::string& receiver) {
  if (!friends || !accounts.count(receiver) || !accounts.at(receiver).user) return {false, "no player " + receiver};
  auto& state = *friends;
  const std::int64_t now = NowLocked();
  auto count = [&](const std::string& name) {
    return std::count_if(state.friendships.begin(), state.friendships.end(), [&](const auto& f) { return f.first == name || f.second == name; });
  };
  // Names are copied out because the erasure below moves the request records.
  std::vector<std::string> senders;
  for (const auto& r : state.requests) {
    if (r.receiver != receiver || r.expirationTimestamp <= now || !accounts.count(r.sender)) continue;
    // A sender without a refresh token counts as not signed in, and their request stays pending.
    if (accounts.at(r.sender).refreshToken.empty()) continue;
    senders.push_back(r.sender);
  }
  if (senders.empty()) return {false, receiver + " has no pending request from a signed-in player"};
  for (const auto& sender : senders)
    if (count(receiver) >= state.maxFriends || count(sender) >= state.maxFriends) return {false, "friends-limitreached"};
  for (const auto& sender : senders) {
    state.friendships.push_back({state.nextFriendshipId++, receiver, sender});
    // Clears requests in both directions, as befriend does, so that new friends have nothing
    // pending between them.
    std::erase_if(state.requests, [&](const auto& r) {
      return (r.sender == sender && r.receiver == receiver) || (r.sender == receiver && r.receiver == sender);
    });
  }
  return {true, receiver + " accepted " + std::to_string(senders.size()) + (senders.size() == 1 ? " request" : " requests")};
}

bool StandInServer::Impl::AreFriendsLocked(const std::string& first, const std::string& second) const {
  // Before AddFriendRoutes has run there is no friends state, and nobody counts as a friend.
  if (!friends) return false;
  return std::any_of(friends->friendships.begin(), friends->friendships.end(), [&](const auto& f) {
    return (f.first == first && f.second == second) || (f.first == second && f.second == first);
  });
}

}  // namespace VNT::Tools
