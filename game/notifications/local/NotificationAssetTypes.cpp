/*
 * Fills notification channels, local and push notification definitions and badge tasks from
 * configuration assets, and loads the four lists that hold them. The load functions at the end
 * share LoadConfig, which registers the types before asking ConfigAssetRegistry for a fixed key.
 * The Deserialize methods copy an asset's fields into members, mostly passing the member's current
 * value as the fallback, so defaults stay with the classes. A derived definition lets its parent
 * read the shared fields before its own. Fields that name a channel or deep link load that asset
 * in turn, so registration has to come before any read.
 */
#include "game/notifications/local/NotificationAssetTypes.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/presentation/notifications/TaskNotificationCollection.h"
#include "game/notifications/badges/GameTaskNotifications.h"
#include "game/notifications/badges/SeasonAndRosterTaskNotifications.h"
#include "game/notifications/data/MobileNotificationChannelDefinition.h"
#include "game/notifications/data/MobileNotificationDefinition.h"
#include "game/notifications/local/RefillAndLeagueNotifications.h"
#include "game/notifications/local/SeasonNotifications.h"
#include "game/notifications/local/TrainingNotifications.h"
#include "game/notifications/logic/LocalMobileNotificationCollection.h"
#include "game/notifications/remote/RemoteMobileNotificationDefinition.h"

namespace VNT::Notifications {

namespace {

// Resolves a field that names another asset: the key is read, loaded through the registry and cast
// to T. Callers check Has first, so an absent field keeps the member as it is, while a field that
// is present but empty clears it to null.
template <class T>
std::shared_ptr<T> ReadAssetKey(const Engine::AssetReader& fields, const std::string& field) {
  const std::string key = fields.GetString(field);
  // An empty key means no reference and is not an error.
  if (key.empty()) return nullptr;
  // The cast gives null both for an asset of another type and for a null result, so the one check
  // below covers both.
  auto asset = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  // The message carries the asset being read as well as the key, because the wrong entry is in the
  // asset that refers, not in the one referred to.
  if (!asset) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no " + Engine::ShortTypeName<T>() + ".");
  return asset;
}

// The field's number when it is one of `allowed`; absent: `fallback`.
template <class E>
E ReadEnum(const Engine::AssetReader& fields, const std::string& field, E fallback, std::initializer_list<std::int32_t> allowed) {
  // The fallback is returned without being checked against `allowed`, so a member's default may be
  // a number that an asset could not write itself.
  if (!fields.Has(field)) return fallback;
  const std::int32_t value = fields.GetInt(field);
  // The numbers are compared one by one and not as a range, because a set may have gaps: with {0,
  // 2, 3, 4} a 1 is refused. A new enumerator therefore has to be added to the caller's list too,
  // or assets that use it fail to load.
  for (std::int32_t member : allowed)
    if (member == value) return static_cast<E>(value);
  // Throwing here keeps the cast above from ever producing an enum value that the rest of the code
  // has no case for.
  throw Engine::FormatException("Asset " + fields.Origin() + ": " + field + " " + std::to_string(value) + " is no " +
                                Engine::ShortTypeName<E>() + ".");
}

// The one list of match mode numbers for all definitions that hold a mode, so a new mode is
// admitted here once. A 5 in an asset throws; an absent field keeps the mode passed in.
Modes::MatchMode ReadMatchMode(const Engine::AssetReader& fields, Modes::MatchMode fallback) {
  return ReadEnum(fields, "_matchMode", fallback, {0, 1, 2, 3, 4});
}

// A badge's tracked currency, its fields inline as the currency list holds them; absent: none.
std::shared_ptr<Orvex::Economy::CurrencyDefinition> ReadCurrency(const Engine::AssetReader& fields, const std::string& field) {
  // Callers assign the result without a check of their own, so an absent field clears the tracked
  // currency, where the other readers keep the member's value.
  if (!fields.Has(field)) return nullptr;
  // Each read builds its own object from the nested fields and loads nothing by key. Two badges
  // that track the same currency hold separate objects, so they must not be compared by pointer.
  auto currency = std::make_shared<Orvex::Economy::CurrencyDefinition>();
  currency->Deserialize(fields.GetObject(field));
  return currency;
}

// Reads a bare number into an identifier wrapper and keeps the present number when the field is
// absent. It fits wrappers around a 64-bit number; those that hold text are read with GetString
// where they occur.
template <class TIdentifier>
void ReadIdentifier(const Engine::AssetReader& fields, const std::string& field, TIdentifier& identifier) {
  identifier.identifier = fields.GetLong(field, identifier.identifier);
}

}  // namespace

// Each simple field is read with its own member as the fallback, so an asset needs to list only
// what differs from the class defaults.
void MobileNotificationChannelDefinition::Deserialize(const Engine::AssetReader& fields) {
  _identifier = fields.GetString("_identifier", _identifier);
  _name = fields.GetString("_name", _name);
  _description = fields.GetString("_description", _description);
  // 1 lies inside the span of the accepted numbers but is refused.
  _style = ReadEnum(fields, "_style", _style, {0, 2, 3, 4});
  _showsBadge = fields.GetBool("_showsBadge", _showsBadge);
  _showsLights = fields.GetBool("_showsLights", _showsLights);
  _highPriority = fields.GetBool("_highPriority", _highPriority);
  // -1 is a value an asset may write here, not a mark for a missing field.
  _privacy = ReadEnum(fields, "_privacy", _privacy, {-1, 0, 1});
  _vibrates = fields.GetBool("_vibrates", _vibrates);
  // The guard keeps the default pattern when the field is absent; a pattern in the asset replaces
  // the whole list and is not appended to it.
  if (fields.Has("_vibrationPattern")) _vibrationPattern = fields.GetLongList("_vibrationPattern");
}

// Reads what a notification has regardless of its texts and schedule.
// LocalMobileNotificationDefinition calls this first, so a field added here reaches all the local
// types that pass through it.
void MobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  identifier = fields.GetInt("identifier", identifier);
  // This is a registry load inside a registry load. It works because LoadConfig registers the
  // channel type before it loads any list.
  if (fields.Has("channel")) channel = ReadAssetKey<MobileNotificationChannelDefinition>(fields, "channel");
  smallIconIdentifier = fields.GetString("smallIconIdentifier", smallIconIdentifier);
  largeIconIdentifier = fields.GetString("largeIconIdentifier", largeIconIdentifier);
  if (fields.Has("deeplink")) deeplink = ReadAssetKey<Orvex::Presentation::DeeplinkDefinition>(fields, "deeplink");
}

// The common part of the local types: their Deserialize methods call this before reading their own
// fields. Leaving out that call would silently keep the default texts, channel and schedule.
void LocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  MobileNotificationDefinition::Deserialize(fields);
  shouldShowInGame = fields.GetBool("shouldShowInGame", shouldShowInGame);
  // Has is checked because ReadLocalizedString is given no fallback; without the check there would
  // be no way to keep the present text.
  if (fields.Has("titleLocalization")) titleLocalization = Orvex::Content::ReadLocalizedString(fields, "titleLocalization");
  if (fields.Has("bodyLocalization")) bodyLocalization = Orvex::Content::ReadLocalizedString(fields, "bodyLocalization");
  name = fields.GetString("name", name);
  scheduleType = ReadEnum(fields, "scheduleType", scheduleType, {0, 1, 2, 3});
  shouldReschedule = fields.GetBool("shouldReschedule", shouldReschedule);
  cancelPendingOnSchedule = fields.GetBool("cancelPendingOnSchedule", cancelPendingOnSchedule);
}

// Read by both refill types. The currency number matters twice in Create: it selects the balance
// and it completes the names of the two settings that describe the refill.
void BaseReplenishmentCompletedLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  ReadIdentifier(fields, "_currencyIdentifier", _currencyIdentifier);
  // Added to the computed moment of the full refill, so 60 delivers a minute after the balance is
  // full.
  _amountOfSecondsAfterReplenishment = fields.GetInt("_amountOfSecondsAfterReplenishment", _amountOfSecondsAfterReplenishment);
}

// Adds the match mode to the refill fields; ShouldSchedule asks for the season of that mode, and
// season updates of other modes are ignored.
void SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  BaseReplenishmentCompletedLocalMobileNotificationDefinition::Deserialize(fields);
  _matchMode = ReadMatchMode(fields, _matchMode);
}

void InactiveReminderLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  // Counted from the moment Create runs, not from a stored time of the last visit.
  _amountOfSecondsAfterInactivity = fields.GetInt("_amountOfSecondsAfterInactivity", _amountOfSecondsAfterInactivity);
}

void MissionsResetLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  // The collection is a plain number here and not an identifier wrapper, so it is read without
  // ReadIdentifier.
  _trackedCollectionId = fields.GetLong("_trackedCollectionId", _trackedCollectionId);
  // Added to the mission's end time, so a negative number delivers before the reset and a positive
  // one after it.
  _offsetDeliveryInSeconds = fields.GetInt("_offsetDeliveryInSeconds", _offsetDeliveryInSeconds);
}

void LeagueSimulationReminderLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  // The lead before the next league run. Create schedules nothing once the time left is down to
  // this number or below.
  _amountOfSecondsBeforeSimulation = fields.GetInt("_amountOfSecondsBeforeSimulation", _amountOfSecondsBeforeSimulation);
}

// Combines a lead time, a mode, a currency and a balance threshold; each is optional in the asset
// and falls back separately.
void SeasonStartingReminderLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  _amountOfSecondsBeforeSeasonStarts = fields.GetInt("_amountOfSecondsBeforeSeasonStarts", _amountOfSecondsBeforeSeasonStarts);
  _matchMode = ReadMatchMode(fields, _matchMode);
  ReadIdentifier(fields, "_currencyIdentifier", _currencyIdentifier);
  _balanceAmountThreshold = fields.GetInt("_balanceAmountThreshold", _balanceAmountThreshold);
}

void SeasonStartedLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  _matchMode = ReadMatchMode(fields, _matchMode);
}

void SeasonEndingReminderLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  _amountOfSecondsBeforeSeasonEnds = fields.GetInt("_amountOfSecondsBeforeSeasonEnds", _amountOfSecondsBeforeSeasonEnds);
  _matchMode = ReadMatchMode(fields, _matchMode);
  _hasNextRewardParameter = fields.GetBool("_hasNextRewardParameter", _hasNextRewardParameter);
}

// Both bounds of the delay are read independently, so an asset that sets only one of them is
// combined with the default of the other.
void SeasonClaimableLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  _minRandomDelayInSeconds = fields.GetInt("_minRandomDelayInSeconds", _minRandomDelayInSeconds);
  _maxRandomDelayInSeconds = fields.GetInt("_maxRandomDelayInSeconds", _maxRandomDelayInSeconds);
  _matchMode = ReadMatchMode(fields, _matchMode);
}

void SeasonRegisterReminderLocalMobileNotificationReminderDefinition::Deserialize(const Engine::AssetReader& fields) {
  // The parent here is the reminder class and not LocalMobileNotificationDefinition. Calling
  // further up would skip whatever the reminder level reads.
  LocalMobileNotificationReminderDefinition::Deserialize(fields);
  _matchMode = ReadMatchMode(fields, _matchMode);
  // The asset names these fields _currency and _product, unlike the _currencyIdentifier of the
  // other types, but they hold bare numbers just the same.
  ReadIdentifier(fields, "_currency", _currency);
  ReadIdentifier(fields, "_product", _product);
}

void StartTrainingLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  _amountOfSecondsBeforeSimulation = fields.GetInt("_amountOfSecondsBeforeSimulation", _amountOfSecondsBeforeSimulation);
  // This identifier holds text, so it is read as a string; ReadIdentifier would ask for a number.
  _focusThreshold.identifier = fields.GetString("_focusThreshold", _focusThreshold.identifier);
}

void TrainingCompleteLocalMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  LocalMobileNotificationDefinition::Deserialize(fields);
  _delayBeforeSendingNotification = fields.GetInt("_delayBeforeSendingNotification", _delayBeforeSendingNotification);
}

// The root of the push types. It calls no parent and does not pass through
// MobileNotificationDefinition, so it reads its own deep link and in-game flag, and fields added
// to the local side do not appear here.
void RemoteMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  if (fields.Has("titleLocalizedString")) titleLocalizedString = Orvex::Content::ReadLocalizedString(fields, "titleLocalizedString");
  if (fields.Has("bodyLocalizedString")) bodyLocalizedString = Orvex::Content::ReadLocalizedString(fields, "bodyLocalizedString");
  // The accepted numbers start at 1. A written 0 is refused, while an absent field keeps the
  // member's default whatever it is.
  messageType = ReadEnum(fields, "messageType", messageType, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  shouldShowInGame = fields.GetBool("shouldShowInGame", shouldShowInGame);
  visualizationType = ReadEnum(fields, "visualizationType", visualizationType, {0, 1});
  // The flag and the link below are separate fields; neither is derived from the other while
  // reading.
  hasDeeplink = fields.GetBool("hasDeeplink", hasDeeplink);
  if (fields.Has("deeplink")) deeplink = ReadAssetKey<Orvex::Presentation::DeeplinkDefinition>(fields, "deeplink");
  forceRestart = fields.GetBool("forceRestart", forceRestart);
}

void MarketPlayerSoldRemoteMobileNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  RemoteMobileNotificationDefinition::Deserialize(fields);
  // The fee is referred to by a text identifier, the currency below by a number, hence the two
  // ways of reading.
  _transferFee.identifier = fields.GetString("_transferFee", _transferFee.identifier);
  ReadIdentifier(fields, "_currencyIdentifier", _currencyIdentifier);
}

// Badge tasks share no parent with the mobile notifications; their common fields come from the UI
// framework's TaskNotificationDefinition.
void QuickGameAvailableTaskNotification::Deserialize(const Engine::AssetReader& fields) {
  Orvex::UI::TaskNotificationDefinition::Deserialize(fields);
  _trackedCurrency = ReadCurrency(fields, "_trackedCurrency");
}

void SeasonMatchAvailableTaskNotification::Deserialize(const Engine::AssetReader& fields) {
  Orvex::UI::TaskNotificationDefinition::Deserialize(fields);
  _trackedCurrency = ReadCurrency(fields, "_trackedCurrency");
  _matchMode = ReadMatchMode(fields, _matchMode);
}

void SeasonRewardsAvailableTaskNotification::Deserialize(const Engine::AssetReader& fields) {
  Orvex::UI::TaskNotificationDefinition::Deserialize(fields);
  _matchMode = ReadMatchMode(fields, _matchMode);
}

// A new concrete type needs a line here before an asset can be of that type. LoadConfig calls this
// before each load, so it must stay harmless to repeat and must not depend on which list is
// wanted.
void RegisterNotificationAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<MobileNotificationChannelDefinition>();
  ConfigAssetRegistry::RegisterType<MobileNotificationChannelCollection>();
  ConfigAssetRegistry::RegisterType<LocalMobileNotificationCollection>();
  // The two concrete refill types are registered, but not the Base class they share, so an asset
  // has to name one of the two.
  ConfigAssetRegistry::RegisterType<ReplenishmentCompletedLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<InactiveReminderLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<MissionsResetLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<LeagueJoinLocalMobileNotificationReminderDefinition>();
  ConfigAssetRegistry::RegisterType<LeagueSimulationReminderLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonClaimableLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonEndingReminderLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonRegisterReminderLocalMobileNotificationReminderDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonStartedLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<SeasonStartingReminderLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<StartTrainingLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<TrainingCompleteLocalMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<TrainingEmptyLocalMobileNotificationReminderDefinition>();
  // The push message types and their list.
  ConfigAssetRegistry::RegisterType<RemoteMobileNotificationCollection>();
  // As with the refills, the concrete push classes are registered and
  // RemoteMobileNotificationDefinition itself is not.
  ConfigAssetRegistry::RegisterType<FriendInLeagueQueueRemoteMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<FriendlyDuelPlayedRemoteMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<FriendOnlineRemoteMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<FriendRequestAcceptedRemoteMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<MarketPlayerSoldRemoteMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<QuickGameResetMobileNotificationDefinition>();
  ConfigAssetRegistry::RegisterType<SimulatedMobileNotificationDefinition>();
  // The badge task types and the main window's list of them.
  ConfigAssetRegistry::RegisterType<Orvex::UI::TaskNotificationCollection>();
  ConfigAssetRegistry::RegisterType<LeagueAvailableTaskNotification>();
  ConfigAssetRegistry::RegisterType<UnopenedPackTaskNotification>();
  ConfigAssetRegistry::RegisterType<TrainingPlayerCompleteTaskNotification>();
  ConfigAssetRegistry::RegisterType<MarketPlayerExpiredTaskNotification>();
  ConfigAssetRegistry::RegisterType<MarketPlayerSoldTaskNotification>();
  ConfigAssetRegistry::RegisterType<FriendRequestPendingTaskNotification>();
  ConfigAssetRegistry::RegisterType<QuickGameAvailableTaskNotification>();
  ConfigAssetRegistry::RegisterType<DefensiveFormationTaskNotification>();
  ConfigAssetRegistry::RegisterType<OffensiveFormationTaskNotification>();
  ConfigAssetRegistry::RegisterType<SeasonMatchAvailableTaskNotification>();
  ConfigAssetRegistry::RegisterType<SeasonRewardsAvailableTaskNotification>();
  ConfigAssetRegistry::RegisterType<ScrapbookRewardsAvailableTaskNotification>();
  ConfigAssetRegistry::RegisterType<RosterUpgradeAvailableTaskNotification>();
}

namespace {

// The common path of the four public loaders. A list that cannot be had is an
// InvalidOperationException, whereas a bad reference or number inside an asset is a
// FormatException from the readers above.
template <class T>
std::shared_ptr<T> LoadConfig(const std::string& key) {
  // Done before the load, since reading a list can lead to items, channels and links that are
  // looked up by type as well.
  RegisterNotificationAssetTypes();
  auto asset = std::dynamic_pointer_cast<T>(Orvex::Core::ConfigAssetRegistry::Load(key));
  if (!asset) throw Engine::InvalidOperationException("The configuration asset " + key + " is missing or no " + Engine::ShortTypeName<T>() + ".");
  return asset;
}

}  // namespace

// The key equals the class name but is a separate literal: renaming the class does not rename the
// asset.
std::shared_ptr<LocalMobileNotificationCollection> LoadLocalNotifications() {
  return LoadConfig<LocalMobileNotificationCollection>("LocalMobileNotificationCollection");
}

std::shared_ptr<MobileNotificationChannelCollection> LoadLocalNotificationChannels() {
  return LoadConfig<MobileNotificationChannelCollection>("MobileNotificationChannelCollection");
}

std::shared_ptr<RemoteMobileNotificationCollection> LoadRemoteNotifications() {
  return LoadConfig<RemoteMobileNotificationCollection>("RemoteMobileNotificationCollection");
}

// The list class belongs to the UI framework, yet it is registered and loaded here because its
// items are the game's own badge types.
std::shared_ptr<Orvex::UI::TaskNotificationCollection> LoadBadgeTasks() {
  return LoadConfig<Orvex::UI::TaskNotificationCollection>("TaskNotificationCollection");
}

}  // namespace VNT::Notifications
