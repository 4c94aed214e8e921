// The local notification types and their channel: editor data vnt lacks, built in code. One of each
// of the game's fourteen types, on the one channel "general", the season types and the season
// refill following the quick game, the refills following the match ticket.
#include <memory>
#include <string>

#include "engine/platform/LocalNotifications.h"
#include "game/modes/data/MatchMode.h"
#include "game/notifications/data/MobileNotificationExtensions.h"
#include "game/notifications/data/MobileNotificationChannelDefinition.h"
#include "game/notifications/local/RefillAndLeagueNotifications.h"
#include "game/notifications/local/SeasonNotifications.h"
#include "game/notifications/local/TrainingNotifications.h"
#include "game/notifications/logic/LocalMobileNotificationCollection.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

using namespace VNT::Notifications;

constexpr std::int64_t kMatchTicketCurrencyId = 3;
constexpr std::int64_t kSoftCurrencyId = 1;
constexpr std::int64_t kSeasonEntryProductId = 1;
constexpr std::int64_t kTrackedMissionCollectionId = 21;  // the daily missions
constexpr std::int32_t kHour = 3600;
constexpr std::int32_t kDay = 24 * kHour;

std::shared_ptr<MobileNotificationChannelDefinition> General() {
  static auto channel = [] {
    auto general = std::make_shared<MobileNotificationChannelDefinition>();
    general->_identifier = "general";
    general->_name = "General";
    general->_description = "Game reminders";
    return general;
  }();
  return channel;
}

// Identifier `id`, the texts "<name>Title" and "<name>Body" of the table "LocalNotifications",
// scheduled when the game goes to the background.
template <class T>
std::shared_ptr<T> Type(LocalMobileNotificationCollection& collection, std::int32_t id, const std::string& name) {
  auto type = std::make_shared<T>();
  type->identifier = id;
  type->name = name;
  type->channel = General();
  type->titleLocalization = Engine::LocalizedString("LocalNotifications", name + "Title");
  type->bodyLocalization = Engine::LocalizedString("LocalNotifications", name + "Body");
  type->scheduleType = ScheduleType::OnBackground;
  collection.Add(type);
  return type;
}

}  // namespace

std::shared_ptr<MobileNotificationChannelCollection> MakeLocalNotificationChannels() {
  auto channels = std::make_shared<MobileNotificationChannelCollection>();
  channels->Add(General());
  return channels;
}

std::shared_ptr<LocalMobileNotificationCollection> MakeLocalNotifications() {
  using Modes::MatchMode;
  auto c = std::make_shared<LocalMobileNotificationCollection>();
  auto refill = Type<ReplenishmentCompletedLocalMobileNotificationDefinition>(*c, 1, "TicketsRefilled");
  refill->_currencyIdentifier.identifier = kMatchTicketCurrencyId;
  auto seasonRefill = Type<SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition>(*c, 2, "SeasonTicketsRefilled");
  seasonRefill->_currencyIdentifier.identifier = kMatchTicketCurrencyId;
  seasonRefill->_amountOfSecondsAfterReplenishment = 60;
  seasonRefill->_matchMode = MatchMode::QuickGame;
  Type<InactiveReminderLocalMobileNotificationDefinition>(*c, 3, "Inactive")->_amountOfSecondsAfterInactivity = 3 * kDay;
  auto missions = Type<MissionsResetLocalMobileNotificationDefinition>(*c, 4, "MissionsReset");
  missions->_trackedCollectionId = kTrackedMissionCollectionId;
  missions->_offsetDeliveryInSeconds = 60;
  auto join = Type<LeagueJoinLocalMobileNotificationReminderDefinition>(*c, 5, "LeagueJoin");
  join->_delayBeforeSendingNotification = kDay;
  join->_canRescheduleAfterPeriod = kDay;
  Type<LeagueSimulationReminderLocalMobileNotificationDefinition>(*c, 6, "LeagueSimulation")->_amountOfSecondsBeforeSimulation = kHour / 2;
  auto claimable = Type<SeasonClaimableLocalMobileNotificationDefinition>(*c, 7, "SeasonClaimable");
  claimable->_matchMode = MatchMode::QuickGame;
  auto ending = Type<SeasonEndingReminderLocalMobileNotificationDefinition>(*c, 8, "SeasonEnding");
  ending->_matchMode = MatchMode::QuickGame;
  ending->_amountOfSecondsBeforeSeasonEnds = 6 * kHour;
  auto register_ = Type<SeasonRegisterReminderLocalMobileNotificationReminderDefinition>(*c, 9, "SeasonRegister");
  register_->_matchMode = MatchMode::QuickGame;
  register_->_currency.identifier = kSoftCurrencyId;
  register_->_product.identifier = kSeasonEntryProductId;
  register_->_delayBeforeSendingNotification = kHour;
  register_->_canRescheduleAfterPeriod = kDay;
  Type<SeasonStartedLocalMobileNotificationDefinition>(*c, 10, "SeasonStarted")->_matchMode = MatchMode::QuickGame;
  auto starting = Type<SeasonStartingReminderLocalMobileNotificationDefinition>(*c, 11, "SeasonStarting");
  starting->_matchMode = MatchMode::QuickGame;
  starting->_currencyIdentifier.identifier = kMatchTicketCurrencyId;
  starting->_balanceAmountThreshold = 1;
  starting->_amountOfSecondsBeforeSeasonStarts = kHour;
  auto start = Type<StartTrainingLocalMobileNotificationDefinition>(*c, 12, "StartTraining");
  start->_amountOfSecondsBeforeSimulation = 2 * kHour;
  start->_focusThreshold.identifier = "MatchFeedbackTopFocusThreshold";  // the focus the match feedback counts as high
  Type<TrainingCompleteLocalMobileNotificationDefinition>(*c, 13, "TrainingComplete")->_delayBeforeSendingNotification = 30;
  auto idle = Type<TrainingEmptyLocalMobileNotificationReminderDefinition>(*c, 14, "TrainingEmpty");
  idle->_delayBeforeSendingNotification = 2 * kDay;
  idle->_canRescheduleAfterPeriod = kDay;
  return c;
}

void PrintPendingLocalNotifications() {
  auto scheduler = Engine::LocalNotificationScheduler().Installed();
  auto pending = scheduler ? scheduler->PendingNotifications() : std::nullopt;
  if (!pending || pending->empty()) {
    Print("local notifications pending: none");
    return;
  }
  for (const auto& entry : *pending) {
    const auto* n = entry ? entry->notification.get() : nullptr;
    if (!n) continue;
    Print("local notification pending: " + std::to_string(n->id.value_or(-1)) + " \"" + n->title + "\" in " +
          std::to_string(MobileNotificationExtensions::GetTimeRemaining(n)) + " s");
  }
}

}  // namespace VNT::Driver
