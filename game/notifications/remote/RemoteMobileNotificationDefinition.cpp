/*
 * Turns a push message's type number into its configured definition and carries out the client
 * refresh that definition stands for. The collection parses the number, scans its items in order
 * and returns the first match, which can then be asked for deep-link pairs and run for its
 * refresh. A refresh drops cache entries or runs an injected action, and two of them publish on
 * the bus the base class keeps. Injection has to come before the first refresh: a collaborator
 * that is still null skips its step without an error.
 */
#include "game/notifications/remote/RemoteMobileNotificationDefinition.h"

#include <charconv>
#include <limits>

#include "engine/base/Exceptions.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/content/rewards/RewardDataSources.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/storage/ICache.h"
#include "game/friends/data/FriendCachedDataSources.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/market/logic/MarketPlayerSoldAction.h"
#include "game/progression/presentation/UserRewardGrantedMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Notifications {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;

// The switch has no default, so a value outside the enumeration drops out of it and comes back as
// digits: 11 gives "11".
std::string RemoteMobileNotificationDefinition::NameOf(MessageType type) {
  switch (type) {
    case MessageType::PlayerSold: return "PlayerSold";
    case MessageType::MatchSimulated: return "MatchSimulated";
    case MessageType::ByeWeek: return "ByeWeek";
    case MessageType::LeagueStarted: return "LeagueStarted";
    case MessageType::FriendRequestAccepted: return "FriendRequestAccepted";
    case MessageType::QuickGameReset: return "QuickGameReset";
    case MessageType::FriendlyDuelPlayed: return "FriendlyDuelPlayed";
    case MessageType::FriendOnline: return "FriendOnline";
    case MessageType::FacebookFriendForceAdd: return "FacebookFriendForceAdd";
    case MessageType::FriendInLeagueQueue: return "FriendInLeagueQueue";
  }
  return std::to_string(static_cast<int32_t>(type));
}

void RemoteMobileNotificationDefinition::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _messageBus = std::move(messageBus);
}

// The base's methods are collected before this class's own, and each override below repeats that
// order, so a subclass gets the bus as well as its own collaborators.
void RemoteMobileNotificationDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  Orvex::Core::BaseConfigAsset::CollectInjectionMethods(methods);
  methods.Add(&RemoteMobileNotificationDefinition::Constructor);
}

// For types with no client data to refresh: an already completed task, so an awaiting caller
// carries on at once.
Engine::Task<void> RemoteMobileNotificationDefinition::HandleDataChangesAsync(std::shared_ptr<Orvex::Core::Dictionary>) {
  return Engine::CompletedTask();
}

// ---- friend request accepted --------------------------------------------------------------------

void FriendRequestAcceptedRemoteMobileNotificationDefinition::Constructor(std::shared_ptr<Orvex::Core::ICache> cache,
                                                                          std::shared_ptr<Account::IUser> user) {
  _cache = std::move(cache);
  _user = std::move(user);
}

void FriendRequestAcceptedRemoteMobileNotificationDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  RemoteMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&FriendRequestAcceptedRemoteMobileNotificationDefinition::Constructor);
}

Orvex::Core::StringDictionary FriendRequestAcceptedRemoteMobileNotificationDefinition::GetDeeplinkData() {
  Orvex::Core::StringDictionary data;
  // Route parameters are strings, so the index travels as text.
  data.Set("initialtabindex", "0");
  return data;
}

// No coroutine: all the work is done by the time the completed task is returned. The deletes come
// before the publish, so a subscriber that reads the lists on the message does not find the old
// entries.
Engine::Task<void> FriendRequestAcceptedRemoteMobileNotificationDefinition::HandleDataChangesAsync(
    std::shared_ptr<Orvex::Core::Dictionary>) {
  if (_cache) {
    // Two levels to check before the id is read: the pointer is null when no user object was
    // injected, and what it points at is empty when nobody is signed in.
    const auto* user = _user ? &_user->current() : nullptr;
    // Without a signed-in user there is no friend list of ours to drop ("User/0/friends" is nobody's).
    if (user && *user) _cache->Delete(Friends::FriendCacheKeys::Friends((*user)->id));
    // These two keys carry no user id, so they can be dropped without a signed-in user.
    _cache->Delete(Friends::FriendCacheKeys::kSentRequests);
    _cache->Delete(Friends::FriendCacheKeys::kReceivedRequests);
  }
  if (_messageBus) _messageBus->Publish(Friends::FriendRequestAcceptedMessage{});
  return Engine::CompletedTask();
}

// ---- market player sold -------------------------------------------------------------------------

void MarketPlayerSoldRemoteMobileNotificationDefinition::Constructor(std::shared_ptr<Market::IMarketPlayerSoldAction> action) {
  _marketPlayerSoldAction = std::move(action);
}

void MarketPlayerSoldRemoteMobileNotificationDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  RemoteMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&MarketPlayerSoldRemoteMobileNotificationDefinition::Constructor);
}

Orvex::Core::StringDictionary MarketPlayerSoldRemoteMobileNotificationDefinition::GetDeeplinkData() {
  Orvex::Core::StringDictionary data;
  data.Set("initialtabindex", "2");
  return data;
}

Engine::Task<void> MarketPlayerSoldRemoteMobileNotificationDefinition::HandleDataChangesAsync(
    std::shared_ptr<Orvex::Core::Dictionary> parameters) {
  // Builds one line such as "Handling data changes A=1,B=2"; the comma goes before each pair
  // except the first.
  std::string line = "Handling data changes ";
  bool first = true;
  if (parameters)
    for (const auto& [key, value] : *parameters) {
      line += (first ? "" : ",") + key + "=" + value.ToString();
      first = false;
    }
  Log::Debug(LogChannel::MobileNotifications, line);
  // The presence of the key decides; its value is not read here.
  if (!parameters || !parameters->ContainsKey("PlayerSold")) {
    Log::Debug(LogChannel::MobileNotifications, "PlayerSold key not found");
    co_return;
  }
  if (!_marketPlayerSoldAction) co_return;
  const auto fee = _transferFee.GetData();
  Market::MarketPlayerSoldInput input;
  input.currencyId = _currencyIdentifier.identifier;
  input.feePercentage = fee ? fee->value : 0;
  // The action is held until its run ends.
  auto action = _marketPlayerSoldAction;
  // The task stays in a local across the await. Its result is discarded, but a failure still
  // reaches whoever awaits this refresh.
  auto run = action->ProcessAsync(input);
  (void)co_await run;
}

// ---- quick game reset ---------------------------------------------------------------------------

void QuickGameResetMobileNotificationDefinition::Constructor(std::shared_ptr<Orvex::Core::ICache> cache,
                                                             std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> action) {
  _cache = std::move(cache);
  _userRewardGetAllAction = std::move(action);
}

void QuickGameResetMobileNotificationDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  RemoteMobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&QuickGameResetMobileNotificationDefinition::Constructor);
}

// The order matters: with the old entry still cached, the read could be answered from it, and a
// message published before the read would announce rewards not yet fetched. If the read fails, the
// exception leaves at the await and nothing is published.
Engine::Task<void> QuickGameResetMobileNotificationDefinition::HandleDataChangesAsync(std::shared_ptr<Orvex::Core::Dictionary>) {
  if (_cache) _cache->Delete(Orvex::Content::UserRewardCachedDataSource::GetCacheKey());
  if (_userRewardGetAllAction) {
    auto action = _userRewardGetAllAction;
    auto read = action->ProcessAsync();
    (void)co_await read;
  }
  // Read through this after the await, so the definition must stay alive until the run ends.
  auto bus = _messageBus;
  if (bus) bus->Publish(Progression::UserRewardGrantedMessage{});
}

// ---- collection ---------------------------------------------------------------------------------

void RemoteMobileNotificationCollection::Initialize() {
  for (const auto& definition : _items)
    if (definition) definition->Init();
}

// Strips one sign, since from_chars takes no plus, then reads the magnitude in 64 bits. Format is
// tested before range: "5 ", "--5" and an over-long number with a trailing letter are format
// errors, while clean digits beyond 32 bits throw OverflowException.
int32_t RemoteMobileNotificationCollection::ParseMessageType(std::string_view text) {
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (digits.empty() || digits.front() == '-' || digits.front() == '+' || end != digits.data() + digits.size() ||
      error == std::errc::invalid_argument)
    throw Engine::FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
  // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (error == std::errc::result_out_of_range || magnitude > limit)
    throw Engine::OverflowException("Value was either too large or too small for an Int32.");
  // Negated in 64 bits, because 2147483648 has no int32_t counterpart to negate.
  return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

// Errors from the parse pass through to the caller. When two definitions share a type, the earlier
// one in the list wins; null entries are skipped.
std::shared_ptr<RemoteMobileNotificationDefinition> RemoteMobileNotificationCollection::GetByMessageTypeFromData(
    const Orvex::Core::StringDictionary* data) const {
  if (!data) return nullptr;
  const std::string* text = data->Find("MessageType");
  const int32_t type = text ? ParseMessageType(*text) : 0;
  for (const auto& definition : _items)
    if (definition && static_cast<int32_t>(definition->messageType) == type) return definition;
  return nullptr;
}

}  // namespace VNT::Notifications
