// The notification channels, local notification definitions, badge task types and push message
// types on any text. The input is stored as "Fuzz.json" (read by whatever type it names) and also
// read as the fields of the channel, of the collections and of every local, badge and push type;
// the definitions and collections may name the shipped channel, types and a deep link by key.
//
// Reading fails only with FormatException or ArgumentException. A read channel's style and privacy,
// a read definition's schedule type, a badge type's match mode and a push type's message type and
// visualization are members of their enumerations, and a read collection holds no missing item.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "fuzz/FuzzContentFolder.h"
#include "framework/presentation/notifications/TaskNotificationCollection.h"
#include "fuzz/FuzzSupport.h"
#include "game/notifications/badges/SeasonAndRosterTaskNotifications.h"
#include "game/notifications/data/MobileNotificationChannelDefinition.h"
#include "game/notifications/local/NotificationAssetTypes.h"
#include "game/notifications/logic/LocalMobileNotificationCollection.h"
#include "game/notifications/remote/RemoteMobileNotificationDefinition.h"

namespace {

using Orvex::Core::BaseConfigAsset;
using Orvex::Core::ConfigAssetRegistry;
using namespace VNT::Notifications;

// Set once at start-up. The shipped assets are written here once, while "Fuzz.json" is replaced by
// each input.
std::filesystem::path g_folder;

// Compares the enumerations as integers, so that a value outside the declared members shows up. It
// also builds the platform channel from the read one, so the conversion runs on fuzzed fields too
// and must keep the identifier unchanged.
void CheckChannel(const MobileNotificationChannelDefinition& channel) {
  const auto style = static_cast<std::int32_t>(channel._style);
  // The accepted styles have a gap: 0, 2, 3 and 4 pass, 1 does not, so a plain 0..4 range would
  // accept too much.
  FUZZ_CHECK(style == 0 || (style >= 2 && style <= 4));
  const auto privacy = static_cast<std::int32_t>(channel._privacy);
  FUZZ_CHECK(privacy >= -1 && privacy <= 1);
  const auto platform = channel.CreateChannel();
  FUZZ_CHECK(platform.id == channel._identifier);
}

void CheckDefinition(const LocalMobileNotificationDefinition& definition) {
  const auto schedule = static_cast<std::int32_t>(definition.scheduleType);
  FUZZ_CHECK(schedule >= 0 && schedule <= 3);
  // A definition may have no channel. One that is present gets the full channel check, whether it
  // was read directly or through a collection.
  if (definition.channel) CheckChannel(*definition.channel);
}

// Message types start at 1, so a zero trips the check, whereas 0 is a valid visualization.
void CheckPush(const RemoteMobileNotificationDefinition& definition) {
  const auto type = static_cast<std::int32_t>(definition.messageType);
  FUZZ_CHECK(type >= 1 && type <= 10);
  const auto visualization = static_cast<std::int32_t>(definition.visualizationType);
  FUZZ_CHECK(visualization == 0 || visualization == 1);
}

// A null asset is fine: each cast yields null and nothing is checked, so callers pass the result
// of a failed read straight in. The tests are independent rather than an else chain, so an asset
// matching several types gets the checks of each.
void Check(const std::shared_ptr<BaseConfigAsset>& asset) {
  if (auto push = std::dynamic_pointer_cast<RemoteMobileNotificationDefinition>(asset)) CheckPush(*push);
  if (auto pushes = std::dynamic_pointer_cast<RemoteMobileNotificationCollection>(asset)) {
    for (const auto& definition : pushes->GetAll()) {
      // The null check has to come before CheckPush, which takes a reference. The other
      // collections below keep the same order.
      FUZZ_CHECK(definition != nullptr);
      CheckPush(*definition);
    }
  }
  if (auto channel = std::dynamic_pointer_cast<MobileNotificationChannelDefinition>(asset)) CheckChannel(*channel);
  if (auto definition = std::dynamic_pointer_cast<LocalMobileNotificationDefinition>(asset)) CheckDefinition(*definition);
  if (auto channels = std::dynamic_pointer_cast<MobileNotificationChannelCollection>(asset)) {
    for (const auto& channel : channels->GetAll()) {
      FUZZ_CHECK(channel != nullptr);
      CheckChannel(*channel);
    }
    // The collection offers its channels in two forms, and both must hold the same number of them.
    FUZZ_CHECK(channels->AsArray().size() == channels->GetAll().size());
  }
  if (auto season = std::dynamic_pointer_cast<SeasonMatchAvailableTaskNotification>(asset)) {
    const auto mode = static_cast<std::int32_t>(season->_matchMode);
    FUZZ_CHECK(mode >= 0 && mode <= 4);
  }
  if (auto rewards = std::dynamic_pointer_cast<SeasonRewardsAvailableTaskNotification>(asset)) {
    const auto mode = static_cast<std::int32_t>(rewards->_matchMode);
    FUZZ_CHECK(mode >= 0 && mode <= 4);
  }
  if (auto badges = std::dynamic_pointer_cast<Orvex::UI::TaskNotificationCollection>(asset)) {
    for (const auto& badge : badges->definitions) {
      FUZZ_CHECK(badge != nullptr);
      // Badges go back through Check rather than to a checker of their own, so season and reward
      // badges inside a collection get the match mode test above. Other badge kinds are only
      // required to be present.
      Check(badge);
    }
  }
  if (auto collection = std::dynamic_pointer_cast<LocalMobileNotificationCollection>(asset)) {
    for (const auto& definition : collection->GetAll()) {
      FUZZ_CHECK(definition != nullptr);
      CheckDefinition(*definition);
    }
  }
}

}  // namespace

// Types are registered and the named assets written before the first input, since inputs may refer
// to them by key. A key is the file name without ".json": "Deeplink.Friends" is found in
// Deeplink.Friends.json.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static auto* engine = new Engine::Testing::EngineHarness();
  (void)engine;
  g_folder = Fuzz::ContentFolder();
  RegisterNotificationAssetTypes();
  // Registered separately from the notification types because a push definition can name a deep
  // link, as the friend request asset below does.
  Orvex::Presentation::RegisterDeeplinkAssetType();
  // The channel and one type the inputs may name by key, as shipped.
  std::ofstream(g_folder / "MobileNotificationChannel.General.json")
      << R"({"type":"MobileNotificationChannelDefinition","fields":{"_identifier":"general","_name":"General","_style":4,"_privacy":1}})";
  // Names the channel written just above, so reading this asset also follows a reference. Its
  // values fit the checks: schedule type 2 is within 0..3, and 259200 seconds are 3 days. The
  // temporary stream closes at the end of the statement, so the file is complete before anything
  // reads it.
  std::ofstream(g_folder / "LocalNotification.Inactive.json")
      << R"({"type":"InactiveReminderLocalMobileNotificationDefinition","fields":{"identifier":3,"channel":"MobileNotificationChannel.General",)"
         R"("name":"Inactive","titleLocalization":{"table":"LocalNotifications","key":"InactiveTitle"},"scheduleType":2,)"
         R"("_amountOfSecondsAfterInactivity":259200}})";
  std::ofstream(g_folder / "TaskNotification.SeasonRewardsAvailable.json")
      << R"({"type":"SeasonRewardsAvailableTaskNotification","fields":{"identifier":"SeasonRewardsAvailable","_matchMode":2}})";
  std::ofstream(g_folder / "Deeplink.Friends.json")
      << R"({"type":"DeeplinkDefinition","fields":{"viewControllerTemplate":"FriendTab","url":"vnt://friends"}})";
  // Refers to the deep link written above by its key. Message type 5 lies within the 1..10 that
  // CheckPush accepts.
  std::ofstream(g_folder / "RemoteNotification.FriendRequestAccepted.json")
      << R"({"type":"FriendRequestAcceptedRemoteMobileNotificationDefinition","fields":{"messageType":5,)"
         R"("titleLocalizedString":{"table":"FCM_In-game","key":"FriendRequestAcceptedTitle"},"shouldShowInGame":true,)"
         R"("hasDeeplink":true,"deeplink":"Deeplink.Friends"}})";
  return 0;
}

// Uses the same bytes in two shapes. Load needs a whole asset that names its own type beside its
// "fields", while Create supplies the type and takes the text as the fields alone. An input such
// as {"_style":4} therefore reaches the channel's fields only through Create.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  {
    // Truncating keeps the tail of a longer earlier input out of the file, and binary mode keeps
    // the bytes unchanged. The enclosing block closes the stream, so the data is written out
    // before Load reads it.
    std::ofstream out(g_folder / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  std::shared_ptr<BaseConfigAsset> loaded;
  Fuzz::Run<Engine::FormatException, Engine::ArgumentException>("ConfigAssetRegistry::Load", [&] { loaded = ConfigAssetRegistry::Load("Fuzz"); });
  Check(loaded);
  // A type is read from bare fields only if it is listed here, so a newly registered type needs
  // its name added. Otherwise it is reached only when an input spells the name itself.
  for (const char* type :
       {"MobileNotificationChannelDefinition", "MobileNotificationChannelCollection", "LocalMobileNotificationCollection",
        "ReplenishmentCompletedLocalMobileNotificationDefinition", "SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition",
        "InactiveReminderLocalMobileNotificationDefinition", "MissionsResetLocalMobileNotificationDefinition",
        "LeagueJoinLocalMobileNotificationReminderDefinition", "LeagueSimulationReminderLocalMobileNotificationDefinition",
        "SeasonClaimableLocalMobileNotificationDefinition", "SeasonEndingReminderLocalMobileNotificationDefinition",
        "SeasonRegisterReminderLocalMobileNotificationReminderDefinition", "SeasonStartedLocalMobileNotificationDefinition",
        "SeasonStartingReminderLocalMobileNotificationDefinition", "StartTrainingLocalMobileNotificationDefinition",
        "TrainingCompleteLocalMobileNotificationDefinition", "TrainingEmptyLocalMobileNotificationReminderDefinition",
        "TaskNotificationCollection", "QuickGameAvailableTaskNotification", "SeasonMatchAvailableTaskNotification",
        "SeasonRewardsAvailableTaskNotification", "LeagueAvailableTaskNotification", "RemoteMobileNotificationCollection",
        "FriendInLeagueQueueRemoteMobileNotificationDefinition", "FriendlyDuelPlayedRemoteMobileNotificationDefinition",
        "FriendOnlineRemoteMobileNotificationDefinition", "FriendRequestAcceptedRemoteMobileNotificationDefinition",
        "MarketPlayerSoldRemoteMobileNotificationDefinition", "QuickGameResetMobileNotificationDefinition",
        "SimulatedMobileNotificationDefinition"}) {
    // Declared inside the loop, so a failed read leaves null for Check and not the asset of the
    // previous type.
    std::shared_ptr<BaseConfigAsset> created;
    // Parsing happens inside the guarded call, so malformed text counts as an allowed failure. The
    // text is parsed anew for each type, so no type depends on what an earlier one consumed.
    Fuzz::Run<Engine::FormatException, Engine::ArgumentException>(
        "ConfigAssetRegistry::Create", [&] { created = ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(text, "Fuzz"), "Fuzz"); });
    Check(created);
  }
  return 0;
}
