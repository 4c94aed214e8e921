// Tokens and accounts: the password and refresh-token grants of "api/token", the device accounts
// of "api/register", suspensions and expired tokens.
#include <algorithm>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Json;
using internal::TextMember;

// Both handlers lock the mutex themselves, so they must be called with it free, as Decide does.
void StandInServer::Impl::AddSignInRoutes() {
  routes[{"POST", "api/token"}] = [this](const RecordedRequest& request) { return Token(request); };
  routes[{"POST", "api/register"}] = [this](const RecordedRequest& request) { return Register(request); };
}

// Four random draws give 16 hex digits apiece, lowest four bits first, so a token has 64 digits; a
// draw ending in 0x2A starts its part with "a2". The generator is shared state, so the caller must
// hold the mutex.
std::string StandInServer::Impl::NewToken() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 4; ++i) {
    std::uint64_t bits = random();
    for (int j = 0; j < 16; ++j, bits >>= 4) token += kDigits[bits & 0xF];
  }
  return token;
}

// Overwrites the account's refresh token, so the previous one stops working at once, while access
// tokens issued earlier stay in accessTokens. Needs the mutex held.
std::pair<std::string, std::string> StandInServer::Impl::Issue(const std::string& username, Account& account) {
  std::string access = NewToken();
  account.refreshToken = NewToken();
  accessTokens[access] = username;
  return {access, account.refreshToken};
}

bool StandInServer::Impl::ValidClient(const std::string& clientId, const std::string& clientSecret) const {
  return clientId == options.clientId && clientSecret == options.clientSecret;
}

// The client pair is checked first, then the grant finds the account, and only then does a
// suspension count: a wrong password on a suspended account gets the invalid-grant answer, not the
// suspension.
ScriptedAnswer StandInServer::Impl::Token(const RecordedRequest& request) {
  auto field = [&](std::string_view name) { return request.Field(name).value_or(""); };
  std::lock_guard lock(mutex);
  if (!ValidClient(field("client_id"), field("client_secret"))) return Code(400, "authentication-invalidclient");

  std::string grant = field("grant_type");
  std::string username;
  if (grant == "password") {
    username = field("username");
    auto it = accounts.find(username);
    // An account with an empty password can't use this grant, even when the request's password is
    // empty too.
    if (it == accounts.end() || it->second.password.empty() || it->second.password != field("password")) {
      return Code(400, "authentication-invalidgrant");
    }
  } else if (grant == "refresh_token") {
    std::string refreshToken = field("refresh_token");
    auto it = std::find_if(accounts.begin(), accounts.end(), [&](const auto& entry) {
      // Accounts that have not signed in hold an empty refresh token; without the empty test, a
      // request lacking the field would match one of them.
      return !refreshToken.empty() && entry.second.refreshToken == refreshToken;
    });
    if (it == accounts.end()) return Code(400, "authentication-invalidgrant");
    username = it->first;
  } else {
    return Code(400, "authentication-invalidgrant");
  }

  Account& account = accounts[username];
  // Returns before Issue, so the refresh token is not replaced and can still be used once the
  // suspension is lifted.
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

ScriptedAnswer StandInServer::Impl::Register(const RecordedRequest& request) {
  // With exceptions turned off, malformed JSON becomes a discarded value instead of a throw.
  auto body = nlohmann::json::parse(request.body, nullptr, false);
  std::lock_guard lock(mutex);
  if (!ValidClient(TextMember(body, "clientId"), TextMember(body, "clientSecret"))) {
    return Code(400, "authentication-invalidclient");
  }
  std::string username;
  // Redraws while the name is taken, because AccountNamed would hand back the existing account and
  // the next line would overwrite its password.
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

StandInServer::Impl::Account& StandInServer::Impl::AccountNamed(const std::string& username) {
  Account& account = accounts[username];
  // Id 0 marks an entry that operator[] has just created, so starting items are given once and
  // nextAccountId must never yield 0. The id is set first because the economy is built with it.
  if (account.id == 0) {
    account.id = nextAccountId++;
    account.activeContentIds = defaultActiveContentIds;
    account.inventory = std::make_shared<internal::Inventory>(defaultInventory, &catalogue);
    account.economy = std::make_shared<internal::Economy>(defaultEconomy, &economyCatalogue, account.id, NowLocked());
    GrantTrainingItemsLocked(username, account);
  }
  return account;
}

// For a name already in use only the password changes; id, inventory and tokens stay.
void StandInServer::AddAccount(std::string username, std::string password) {
  if (username.empty()) throw Engine::ArgumentException("An account needs a user name.", "username");
  std::lock_guard lock(impl_->mutex);
  impl_->AccountNamed(username).password = std::move(password);
  impl_->SaveStateLocked();
}

// Access tokens already issued are left alone, so the account meets the suspension at its next
// token request. The text is sent as given, with status 400.
void StandInServer::SuspendAccount(const std::string& username, std::string suspensionBody) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  it->second.suspensionBody = std::move(suspensionBody);
  impl_->SaveStateLocked();
}

std::string StandInServer::SuspensionBody(std::int64_t startTimestamp, std::int64_t endTimestamp,
                                          const std::string& suspensionTypeKey, std::int64_t userId) {
  // The user id appears twice, as a number and as text: for 7, "userId" is 7 and "value" is "7".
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

// Refresh tokens survive, so a client can still get a new access token through the refresh grant.
void StandInServer::ExpireAccessTokens() {
  std::lock_guard lock(impl_->mutex);
  impl_->accessTokens.clear();
  impl_->SaveStateLocked();
}

}  // namespace VNT::Tools
