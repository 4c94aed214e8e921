// The channels and local definitions as the project's configuration holds them, and how a bad
// data file fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/testing/EngineHarness.h"
#include "engine/json/Document.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/presentation/notifications/TaskNotificationCollection.h"
#include "framework/presentation/tabs/LayoutDefinition.h"
#include "game/notifications/badges/GameTaskNotifications.h"
#include "game/notifications/badges/SeasonAndRosterTaskNotifications.h"
#include "game/notifications/data/MobileNotificationChannelDefinition.h"
#include "game/notifications/local/NotificationAssetTypes.h"
#include "game/notifications/local/RefillAndLeagueNotifications.h"
#include "game/notifications/local/SeasonNotifications.h"
#include "game/notifications/local/TrainingNotifications.h"
#include "game/notifications/logic/LocalMobileNotificationCollection.h"
#include "game/notifications/remote/RemoteMobileNotificationDefinition.h"

namespace VNT::Notifications {
namespace {

using Orvex::Core::ConfigAssetRegistry;
using Modes::MatchMode;

// The delay and offset fields checked in this file hold seconds, so kHour is 3600 and kDay is
// 86400, and an expectation such as 3 * kDay stands for 259200 in the data.
constexpr std::int32_t kHour = 3600;
constexpr std::int32_t kDay = 24 * kHour;

// Points the content path at the shipped configuration for the length of one test, so that Load
// finds an asset by its key and a reference inside JSON text can name a shipped asset. The last
// test moves the path to a scratch folder and leaves it to TearDown to put it back.
class NotificationConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be read before the next line replaces the path; otherwise TearDown would restore the
    // test directory and the path set before the test would be lost.
    previous = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
    // Makes the notification classes known to the registry by their type names, which the tests
    // then pass to Create and Load as strings. Types from elsewhere, such as deep links, tabs and
    // the inbox badge, are registered by the tests that need them.
    RegisterNotificationAssetTypes();
  }
  void TearDown() override { Engine::ConfigAssetFiles::SetContentPath(previous); }

  // Builds one asset from JSON text instead of a file. The name "Bad" goes to both the parser and
  // the registry, so an error from either can name it. A result that is not a T only records a
  // failure and comes back as null, and callers dereference it at once, so T has to be the class
  // registered under `type`.
  template <class T>
  static std::shared_ptr<T> Read(const std::string& type, const std::string& fields) {
    auto asset = std::dynamic_pointer_cast<T>(ConfigAssetRegistry::Create(type, Engine::AssetReader::Parse(fields, "Bad"), "Bad"));
    EXPECT_TRUE(asset);
    return asset;
  }

  // As a fixture member it is built before SetUp and destroyed after TearDown, so it lives through
  // the loads and through the restoring of the path.
  Engine::Testing::EngineHarness engine;
  std::string previous;
};

// Reads in binary mode so the bytes arrive unchanged. A file that can't be opened raises nothing
// here and gives an empty string, which is then what the caller's JSON parser receives.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Casts for the per-type checks and throws on a mismatch instead of returning null, so a check can
// read fields without testing a pointer. The EXPECT_NO_THROW around the check turns the exception
// into a failure for that row, with the definition's name in the message, and the loop goes on to
// the next one. A class derived from T is accepted too.
template <class T>
const T& As(const std::shared_ptr<LocalMobileNotificationDefinition>& definition) {
  const auto* typed = dynamic_cast<const T*>(definition.get());
  if (!typed) throw std::runtime_error(definition->name + " is no " + Engine::ShortTypeName<T>());
  return *typed;
}

// Compares the loaded collection with a table by position: fields that share one pattern are
// checked in the loop at the end, and what belongs to a single class is checked by that row's
// lambda. Adding, removing or reordering a type in the data means making the same change in the
// table.
TEST_F(NotificationConfig, TheShippedChannelAndFourteenTypesAreReadWithEveryField) {
  auto channels = std::dynamic_pointer_cast<MobileNotificationChannelCollection>(ConfigAssetRegistry::Load("MobileNotificationChannelCollection"));
  ASSERT_TRUE(channels);
  // The asset is checked through its converted form, the channel array in the engine's own types.
  // The size is asserted before anything reads element 0.
  const auto platform = channels->AsArray();
  ASSERT_EQ(platform.size(), 1u);
  EXPECT_EQ(platform[0].id, "general");
  EXPECT_EQ(platform[0].name, "General");
  EXPECT_EQ(platform[0].description, "Game reminders");
  EXPECT_EQ(platform[0].importance, Engine::NotificationImportance::Popup);
  EXPECT_EQ(platform[0].lockScreenVisibility, Engine::NotificationLockScreenVisibility::Public);
  EXPECT_TRUE(platform[0].canShowBadge);
  EXPECT_FALSE(platform[0].enableLights);
  EXPECT_TRUE(platform[0].enableVibration);
  EXPECT_FALSE(platform[0].highPriority);
  // Vibration is enabled while the pattern stays empty, so the two settings are independent in the
  // data.
  EXPECT_TRUE(platform[0].vibrationPattern.empty());

  auto collection = std::dynamic_pointer_cast<LocalMobileNotificationCollection>(ConfigAssetRegistry::Load("LocalMobileNotificationCollection"));
  ASSERT_TRUE(collection);
  // Each type's own fields, by identifier.
  using Check = std::function<void(const std::shared_ptr<LocalMobileNotificationDefinition>&)>;
  // Row order carries meaning. The row at index i must describe the definition whose identifier is
  // i + 1, so a new type goes in at the place it has in the configuration and not simply where it
  // reads best.
  const struct {
    const char* name;
    Check own;
  } expected[] = {
      {"TicketsRefilled", [](auto d) {
         const auto& t = As<ReplenishmentCompletedLocalMobileNotificationDefinition>(d);
         EXPECT_EQ(t._currencyIdentifier.identifier, 3);
         EXPECT_EQ(t._amountOfSecondsAfterReplenishment, 0);
       }},
      {"SeasonTicketsRefilled", [](auto d) {
         // Tracks the same currency as the row before, identifier 3, but is delivered 60 seconds
         // after the refill instead of at once and is tied to a match mode.
         const auto& t = As<SeasonBalanceReplenishmentCompletedLocalMobileNotificationDefinition>(d);
         EXPECT_EQ(t._currencyIdentifier.identifier, 3);
         EXPECT_EQ(t._amountOfSecondsAfterReplenishment, 60);
         EXPECT_EQ(t._matchMode, MatchMode::QuickGame);
       }},
      {"Inactive", [](auto d) { EXPECT_EQ(As<InactiveReminderLocalMobileNotificationDefinition>(d)._amountOfSecondsAfterInactivity, 3 * kDay); }},
      {"MissionsReset", [](auto d) {
         const auto& t = As<MissionsResetLocalMobileNotificationDefinition>(d);
         EXPECT_EQ(t._trackedCollectionId, 21);
         EXPECT_EQ(t._offsetDeliveryInSeconds, 60);
       }},
      {"LeagueJoin", [](auto d) {
         const auto& t = As<LeagueJoinLocalMobileNotificationReminderDefinition>(d);
         EXPECT_EQ(t._delayBeforeSendingNotification, kDay);
         EXPECT_EQ(t._canRescheduleAfterPeriod, kDay);
       }},
      {"LeagueSimulation",
       [](auto d) { EXPECT_EQ(As<LeagueSimulationReminderLocalMobileNotificationDefinition>(d)._amountOfSecondsBeforeSimulation, kHour / 2); }},
      {"SeasonClaimable", [](auto d) {
         const auto& t = As<SeasonClaimableLocalMobileNotificationDefinition>(d);
         EXPECT_EQ(t._matchMode, MatchMode::QuickGame);
         EXPECT_EQ(t._minRandomDelayInSeconds, 60) << "an absent field keeps its default";
         EXPECT_EQ(t._maxRandomDelayInSeconds, 600);
       }},
      {"SeasonEnding", [](auto d) {
         const auto& t = As<SeasonEndingReminderLocalMobileNotificationDefinition>(d);
         EXPECT_EQ(t._matchMode, MatchMode::QuickGame);
         // Six hours, 21600 seconds, counted back from the season's end, whereas the claimable row
         // above holds delays that run forward.
         EXPECT_EQ(t._amountOfSecondsBeforeSeasonEnds, 6 * kHour);
         EXPECT_FALSE(t._hasNextRewardParameter);
       }},
      {"SeasonRegister", [](auto d) {
         const auto& t = As<SeasonRegisterReminderLocalMobileNotificationReminderDefinition>(d);
         EXPECT_EQ(t._matchMode, MatchMode::QuickGame);
         EXPECT_EQ(t._currency.identifier, 1);
         EXPECT_EQ(t._product.identifier, 1);
         EXPECT_EQ(t._delayBeforeSendingNotification, kHour);
         EXPECT_EQ(t._canRescheduleAfterPeriod, kDay);
       }},
      {"SeasonStarted", [](auto d) { EXPECT_EQ(As<SeasonStartedLocalMobileNotificationDefinition>(d)._matchMode, MatchMode::QuickGame); }},
      {"SeasonStarting", [](auto d) {
         const auto& t = As<SeasonStartingReminderLocalMobileNotificationDefinition>(d);
         EXPECT_EQ(t._matchMode, MatchMode::QuickGame);
         EXPECT_EQ(t._currencyIdentifier.identifier, 3);
         EXPECT_EQ(t._balanceAmountThreshold, 1);
         EXPECT_EQ(t._amountOfSecondsBeforeSeasonStarts, kHour);
       }},
      {"StartTraining", [](auto d) {
         // Two kinds of value sit side by side here: a plain number of seconds, 7200, and a
         // reference to a threshold by its text identifier, of which only the identifier is
         // compared.
         const auto& t = As<StartTrainingLocalMobileNotificationDefinition>(d);
         EXPECT_EQ(t._amountOfSecondsBeforeSimulation, 2 * kHour);
         EXPECT_EQ(t._focusThreshold.identifier, "MatchFeedbackTopFocusThreshold");
       }},
      {"TrainingComplete", [](auto d) { EXPECT_EQ(As<TrainingCompleteLocalMobileNotificationDefinition>(d)._delayBeforeSendingNotification, 30); }},
      {"TrainingEmpty", [](auto d) {
         const auto& t = As<TrainingEmptyLocalMobileNotificationReminderDefinition>(d);
         EXPECT_EQ(t._delayBeforeSendingNotification, 2 * kDay);
         EXPECT_EQ(t._canRescheduleAfterPeriod, kDay);
       }},
  };
  const auto all = collection->GetAll();
  // Fatal on purpose: the loop indexes `expected` by the collection's size, so a longer collection
  // would read past the table's end.
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& d = all[i];
    const std::string name = expected[i].name;
    // A null entry ends the test here, before the lines below dereference it. The channel pointer
    // gets the same treatment before its identifier is read.
    ASSERT_TRUE(d) << name;
    // Identifiers count from 1 without gaps in collection order: TicketsRefilled at index 0 has 1,
    // and TrainingEmpty at index 13 has 14.
    EXPECT_EQ(d->identifier, static_cast<std::int32_t>(i + 1)) << name;
    EXPECT_EQ(d->name, name);
    ASSERT_TRUE(d->channel) << name;
    EXPECT_EQ(d->channel->GetIdentifier(), "general") << name;
    EXPECT_EQ(d->titleLocalization.TableReference(), "LocalNotifications") << name;
    // Text keys are derived from the definition's name, so LeagueJoin must use LeagueJoinTitle and
    // LeagueJoinBody. Renaming a definition therefore means renaming its two localization entries
    // as well.
    EXPECT_EQ(d->titleLocalization.TableEntryReference(), name + "Title");
    EXPECT_EQ(d->bodyLocalization.TableEntryReference(), name + "Body");
    EXPECT_EQ(d->scheduleType, ScheduleType::OnBackground) << name;
    EXPECT_FALSE(d->shouldShowInGame) << name;
    EXPECT_FALSE(d->shouldReschedule) << name;
    EXPECT_FALSE(d->cancelPendingOnSchedule) << name;
    EXPECT_TRUE(d->smallIconIdentifier.empty() && d->largeIconIdentifier.empty() && !d->deeplink) << name;
    // Runs the row's own check last, once the definition is known to exist. The expectations
    // inside report by themselves; this wrapper is for the exception As throws on a wrong class.
    EXPECT_NO_THROW(expected[i].own(d)) << name;
  }
}

// The inbox's badge type is the shell's, above this module (it registers the type itself); here its
// data entry reads as a plain definition under that type's name.
class ShellInboxBadge final : public Orvex::UI::TaskNotificationDefinition {};

// Returns null on a mismatch where As throws, because the badge rows are predicates: they give
// back a bool, and a null pointer simply makes that false.
template <class T>
const T* Badge(const std::shared_ptr<Orvex::UI::TaskNotificationDefinition>& definition) {
  return dynamic_cast<const T*>(definition.get());
}

// The main window's badge task types as shipped: each identifier on its own type, in the designers'
// order, with the editor fields of the three that have some; and every identifier a main tab counts
// has a type raising it (a tab tracking one without would never show its badge).
TEST_F(NotificationConfig, TheShippedBadgeTaskTypesCarryTheirIdentifiersAndFieldsAndCoverEveryTabsBadges) {
  // Must come before the collection is loaded, since the collection has an entry of this type and
  // the registry needs a class to create for it. The name is passed explicitly because the
  // stand-alone class here is called something else.
  ConfigAssetRegistry::RegisterType<ShellInboxBadge>("AnnouncementTaskNotification");
  auto collection = LoadBadgeTasks();
  ASSERT_TRUE(collection);
  using Check = std::function<bool(const std::shared_ptr<Orvex::UI::TaskNotificationDefinition>&)>;
  // Takes a pointer to any class, so one helper serves the rows that check nothing but the type.
  // Rows with editor fields test the pointer themselves and then go on to the fields.
  const auto is = [](auto* typed) { return typed != nullptr; };
  // Pairs an identifier with the class expected to carry it, in collection order. The two are
  // checked separately in the loop, so an identifier sitting on the wrong class fails even though
  // the identifier itself matches.
  const struct {
    const char* identifier;
    Check type;
  } expected[] = {
      {"LeagueAvailable", [&](const auto& d) { return is(Badge<LeagueAvailableTaskNotification>(d)); }},
      {"UnopenedPack", [&](const auto& d) { return is(Badge<UnopenedPackTaskNotification>(d)); }},
      {"TrainingPlayerComplete", [&](const auto& d) { return is(Badge<TrainingPlayerCompleteTaskNotification>(d)); }},
      {"MarketPlayerExpired", [&](const auto& d) { return is(Badge<MarketPlayerExpiredTaskNotification>(d)); }},
      {"MarketPlayerSold", [&](const auto& d) { return is(Badge<MarketPlayerSoldTaskNotification>(d)); }},
      {"FriendRequestPending", [&](const auto& d) { return is(Badge<FriendRequestPendingTaskNotification>(d)); }},
      {"QuickGameAvailable",
       [](const auto& d) {
         const auto* typed = Badge<QuickGameAvailableTaskNotification>(d);
         // The order of the operands matters: the class is established first, then that the
         // currency reference is set, and only then is its id read. A missing reference yields
         // false and an ordinary failure instead of a null dereference.
         return typed && typed->_trackedCurrency && typed->_trackedCurrency->id == 3;
       }},
      {"DefensiveFormation", [&](const auto& d) { return is(Badge<DefensiveFormationTaskNotification>(d)); }},
      {"OffensiveFormation", [&](const auto& d) { return is(Badge<OffensiveFormationTaskNotification>(d)); }},
      {"SeasonMatchAvailable",
       [](const auto& d) {
         const auto* typed = Badge<SeasonMatchAvailableTaskNotification>(d);
         return typed && typed->_trackedCurrency && typed->_trackedCurrency->id == 3 && typed->_matchMode == MatchMode::QuickGame;
       }},
      {"SeasonRewardsAvailable",
       [](const auto& d) {
         const auto* typed = Badge<SeasonRewardsAvailableTaskNotification>(d);
         return typed && typed->_matchMode == MatchMode::QuickGame;
       }},
      {"ScrapbookRewardsAvailable", [&](const auto& d) { return is(Badge<ScrapbookRewardsAvailableTaskNotification>(d)); }},
      {"RosterUpgradeAvailable", [&](const auto& d) { return is(Badge<RosterUpgradeAvailableTaskNotification>(d)); }},
      {"Announcement", [&](const auto& d) { return is(Badge<ShellInboxBadge>(d)); }},
  };
  const auto& all = collection->definitions;
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(expected[i].identifier);
    // Covers both the definition and its identifier object, as the next line reads through the two
    // of them.
    ASSERT_TRUE(all[i] && all[i]->identifier);
    EXPECT_EQ(all[i]->identifier->value, expected[i].identifier);
    EXPECT_TRUE(expected[i].type(all[i]));
  }

  // The layout refers to tabs, so both classes have to be registered before MainTabLayout is
  // loaded.
  ConfigAssetRegistry::RegisterType<Orvex::Presentation::LayoutDefinition>();
  ConfigAssetRegistry::RegisterType<Orvex::Presentation::TabDefinition>();
  auto layout = std::dynamic_pointer_cast<Orvex::Presentation::LayoutDefinition>(ConfigAssetRegistry::Load("MainTabLayout"));
  ASSERT_TRUE(layout);
  // Goes from the tabs to the badge types and not the other way round: an identifier a tab counts
  // must be found in the collection, while a badge type that no tab counts passes.
  for (const auto& tab : layout->tabs)
    for (const auto& identifier : tab->taskNotificationIdentifiers)
      EXPECT_TRUE(collection->GetByType(*identifier)) << tab->viewControllerTemplate << " counts " << identifier->value;
}

// A plain function rather than a lambda, so the table below can name an instantiation such as
// Is<SimulatedMobileNotificationDefinition> directly as its predicate. It also accepts classes
// derived from T.
template <class T>
bool Is(const std::shared_ptr<RemoteMobileNotificationDefinition>& definition) {
  return dynamic_cast<const T*>(definition.get()) != nullptr;
}

// The push message types as shipped: one asset per type the server sends, in its number's order, on
// the class whose refresh the type needs, with its deep link (and that link's extra data), shown in
// game as a toast whose texts have English entries.
TEST_F(NotificationConfig, TheShippedPushTypesCarryTheirClassesDeepLinksAndTexts) {
  // Push definitions hold references to deep-link assets, so that type must be registered before
  // the collection that leads to them is loaded.
  Orvex::Presentation::RegisterDeeplinkAssetType();
  auto collection = LoadRemoteNotifications();
  ASSERT_TRUE(collection);
  using Type = RemoteMobileNotificationDefinition::MessageType;
  using Class = std::function<bool(const std::shared_ptr<RemoteMobileNotificationDefinition>&)>;
  // Several message types share a class: three rows use SimulatedMobileNotificationDefinition and
  // two use FriendRequestAcceptedRemoteMobileNotificationDefinition. The class alone can't tell
  // them apart, which is why the loop compares the message type as well.
  const struct {
    Type type;
    Class is;
    const char* url;       // empty: no deep link
    const char* template_;
    const char* tab;       // the deep-link data's "initialtabindex", empty: none
  } expected[] = {
      {Type::PlayerSold, Is<MarketPlayerSoldRemoteMobileNotificationDefinition>, "vnt://marketstatus", "MarketStatusTab", "2"},
      {Type::MatchSimulated, Is<SimulatedMobileNotificationDefinition>, "vnt://leaguestandings", "LeagueStandings", ""},
      {Type::ByeWeek, Is<SimulatedMobileNotificationDefinition>, "vnt://leaguestandings", "LeagueStandings", ""},
      {Type::LeagueStarted, Is<SimulatedMobileNotificationDefinition>, "vnt://leaguestandings", "LeagueStandings", ""},
      {Type::FriendRequestAccepted, Is<FriendRequestAcceptedRemoteMobileNotificationDefinition>, "vnt://friends", "FriendTab", "0"},
      {Type::QuickGameReset, Is<QuickGameResetMobileNotificationDefinition>, "", "", ""},
      {Type::FriendlyDuelPlayed, Is<FriendlyDuelPlayedRemoteMobileNotificationDefinition>, "vnt://friendduelmatchlist", "FriendDuelMatchList", ""},
      {Type::FriendOnline, Is<FriendOnlineRemoteMobileNotificationDefinition>, "vnt://friends", "FriendTab", ""},
      {Type::FacebookFriendForceAdd, Is<FriendRequestAcceptedRemoteMobileNotificationDefinition>, "vnt://friends", "FriendTab", "0"},
      {Type::FriendInLeagueQueue, Is<FriendInLeagueQueueRemoteMobileNotificationDefinition>, "vnt://friends", "FriendTab", ""},
  };
  // Reads the English table's file directly instead of going through localization, because the
  // check below needs to see how an entry is written, including its smart flag, and not just the
  // text it produces.
  const auto english = Engine::Json::Parse(ReadFile(std::string(VNT_LOCALIZATION_DIR) + "/FCM_In-game/en.json"));
  const auto entries = english.Root().Find("entries");
  // Guards the lambda below, which dereferences `entries` without testing it again.
  ASSERT_TRUE(entries && entries->IsObject());
  // The English text of an entry: a text, or {"text", "smart"}; one with the push's positional
  // arguments is no smart text, so the announcement's texts, localized without arguments, keep it
  // as written instead of failing on the missing ones.
  const auto hasEnglish = [&](const std::string& key) {
    const auto entry = entries->Find(key);
    if (!entry) return false;
    // A bare string counts only without a brace: "Sold for {0}" written this way is rejected,
    // while the object {"text": "Sold for {0}", "smart": false} is accepted by the lines that
    // follow.
    if (entry->IsString()) return entry->GetString().find('{') == std::string_view::npos;
    const auto text = entry->IsObject() ? entry->Find("text") : std::nullopt;
    const auto smart = entry->IsObject() ? entry->Find("smart") : std::nullopt;
    // The smart flag has to be present and false; an object that leaves it out is rejected. An
    // entry that is neither a string nor an object leaves both lookups empty and ends here as
    // false too.
    return text && text->IsString() && smart && smart->IsBool() && !smart->GetBool();
  };
  EXPECT_TRUE(hasEnglish("check_it_out")) << "the alert's button";
  const auto& all = collection->GetAll();
  // Keeps the index within `expected`, and also fails when a push type is added to the data
  // without a row here.
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& d = all[i];
    const std::string name = RemoteMobileNotificationDefinition::NameOf(expected[i].type);
    SCOPED_TRACE(name);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->messageType, expected[i].type);
    EXPECT_TRUE(expected[i].is(d));
    EXPECT_TRUE(d->shouldShowInGame);
    EXPECT_EQ(d->visualizationType, RemoteMobileNotificationDefinition::VisualizationType::Toast);
    EXPECT_FALSE(d->forceRestart);
    // An empty url in the row, as for QuickGameReset, means the flag must be false. The branch
    // below then requires the pointer to agree with the flag: set with a matching url and
    // template, or null.
    EXPECT_EQ(d->hasDeeplink, *expected[i].url != '\0');
    if (*expected[i].url) {
      ASSERT_TRUE(d->deeplink);
      EXPECT_EQ(d->deeplink->url, expected[i].url);
      EXPECT_EQ(d->deeplink->viewControllerTemplate, expected[i].template_);
    } else {
      EXPECT_FALSE(d->deeplink);
    }
    // Kept in a local because Find returns a pointer into it, which is still read two lines
    // further down.
    const auto data = d->GetDeeplinkData();
    const std::string* tab = data.Find("initialtabindex");
    // A missing key is turned into an empty string, so the rows with "" pass when the data has no
    // such key. The value is compared as text: "2" for PlayerSold, not the number 2.
    EXPECT_EQ(tab ? *tab : std::string(), expected[i].tab);
    // Checks title and body alike: both must come from the table whose English file was read
    // above, and both keys must have an acceptable entry there.
    for (const auto* text : {&d->titleLocalizedString, &d->bodyLocalizedString}) {
      EXPECT_EQ(text->TableReference(), "FCM_In-game");
      EXPECT_TRUE(hasEnglish(text->TableEntryReference())) << text->TableEntryReference() << " has no English entry, or a smart one with arguments";
    }
  }
  // Index 0 is the PlayerSold row, whose class the loop has already checked. The cast is repeated
  // here to reach the two fields that only this class's check looks at.
  const auto* sold = dynamic_cast<const MarketPlayerSoldRemoteMobileNotificationDefinition*>(all[0].get());
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->_transferFee.identifier, "TransferFeePercentage");
  EXPECT_EQ(sold->_currencyIdentifier.identifier, 1) << "coins";
}

// Feeds the registry small JSON fragments with one unacceptable field apiece and requires a
// FormatException that mentions the asset's name. Short fragments are enough because fields left
// out keep their defaults, so the field given is the one under test.
TEST_F(NotificationConfig, NumbersOutsideTheirEnumerationAndMistypedReferencesFailNamingTheAsset) {
  // Three kinds of mistake are mixed here: numbers with no enumerator, values of the wrong JSON
  // type, and references to an existing asset of another class, such as a channel field naming
  // LocalNotification.Inactive. The last kind relies on the content path from SetUp, since the
  // named asset comes from the shipped configuration.
  const struct {
    const char* type;
    const char* fields;
  } bad[] = {
      {"MobileNotificationChannelDefinition", R"({"_style": 1})"},
      {"MobileNotificationChannelDefinition", R"({"_privacy": 2})"},
      {"MobileNotificationChannelDefinition", R"({"_vibrationPattern": "long"})"},
      {"InactiveReminderLocalMobileNotificationDefinition", R"({"scheduleType": 4})"},
      {"InactiveReminderLocalMobileNotificationDefinition", R"({"identifier": "one"})"},
      {"SeasonStartedLocalMobileNotificationDefinition", R"({"_matchMode": 5})"},
      {"SeasonStartedLocalMobileNotificationDefinition", R"({"channel": "LocalNotification.Inactive"})"},
      {"LocalMobileNotificationCollection", R"({"items": ["MobileNotificationChannel.General"]})"},
      {"SeasonRewardsAvailableTaskNotification", R"({"_matchMode": 5})"},
      {"SeasonMatchAvailableTaskNotification", R"({"_trackedCurrency": 3})"},
      {"QuickGameAvailableTaskNotification", R"({"_trackedCurrency": {"id": "three"}})"},
      {"TaskNotificationCollection", R"({"items": ["LocalNotification.Inactive"]})"},
      {"FriendOnlineRemoteMobileNotificationDefinition", R"({"messageType": 0})"},
      {"FriendOnlineRemoteMobileNotificationDefinition", R"({"messageType": 11})"},
      {"FriendOnlineRemoteMobileNotificationDefinition", R"({"visualizationType": 2})"},
      {"FriendOnlineRemoteMobileNotificationDefinition", R"({"deeplink": "LocalNotification.Inactive"})"},
      {"MarketPlayerSoldRemoteMobileNotificationDefinition", R"({"_currencyIdentifier": "coins"})"},
      {"RemoteMobileNotificationCollection", R"({"items": ["LocalNotification.Inactive"]})"},
  };
  // The try block sits inside the loop, so a fragment that is wrongly accepted is reported and the
  // remaining rows still run. An exception of another type is not caught and ends the test as a
  // failure.
  for (const auto& b : bad) {
    try {
      ConfigAssetRegistry::Create(b.type, Engine::AssetReader::Parse(b.fields, "Bad"), "Bad");
      ADD_FAILURE() << b.type << " " << b.fields << " was read";
    } catch (const Engine::FormatException& error) {
      // The exception's type is not enough: the text must contain "Bad", the name passed to
      // Create, so that whoever edits a data file can tell which asset was refused.
      EXPECT_NE(std::string(error.what()).find("Bad"), std::string::npos) << error.what();
    }
  }
  // Both flags together and a channel without vibration read as given.
  auto both = Read<InactiveReminderLocalMobileNotificationDefinition>("InactiveReminderLocalMobileNotificationDefinition", R"({"scheduleType": 3})");
  // Shows where the limit lies: 3 combines the two flags and is accepted, while 4 in the table
  // above is refused.
  EXPECT_EQ(both->scheduleType, ScheduleType::OnForeground | ScheduleType::OnBackground);
  // The accepted counterparts of the channel rows above: style 2 where 1 is refused, and privacy
  // -1 where 2 is refused, so a negative number can be valid and a check for "not below zero"
  // would be wrong.
  auto quiet = Read<MobileNotificationChannelDefinition>("MobileNotificationChannelDefinition",
                                                         R"({"_style": 2, "_privacy": -1, "_vibrates": false, "_vibrationPattern": [0, 250]})");
  EXPECT_EQ(quiet->_style, Engine::NotificationImportance::NoSound);
  EXPECT_EQ(quiet->_privacy, Engine::NotificationLockScreenVisibility::Secret);
  EXPECT_FALSE(quiet->_vibrates);
  // The pattern is kept although vibration is off; reading one field does not clear the other.
  EXPECT_EQ(quiet->_vibrationPattern, (std::vector<std::int64_t>{0, 250}));
}

// What the main scene's listener is given: the shipped types and channel, and a folder where one
// of the two is missing or holds another type, which names the asset rather than scheduling nothing.
TEST_F(NotificationConfig, TheListenersTypesAndChannelsLoadOrFailNamingTheAsset) {
  // These loads run against the shipped directory and have to stay ahead of the loop, which points
  // the content path at altered copies.
  EXPECT_TRUE(LoadLocalNotifications());
  auto channels = LoadLocalNotificationChannels();
  ASSERT_TRUE(channels);
  ASSERT_EQ(channels->AsArray().size(), 1u);
  EXPECT_EQ(channels->AsArray()[0].id, "general");

  // The process id in the name keeps test processes running at the same time from deleting or
  // changing one another's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-notification-config-" + std::to_string(::getpid()));
  const std::string channelFile = "MobileNotificationChannelCollection.json", localFile = "LocalMobileNotificationCollection.json";
  // A case changes a fresh copy of the configuration, then calls one loader and looks for a
  // fragment of its error. The fragment is the same for a missing file and for one holding another
  // type, so those cases share their expected text.
  const struct {
    const char* name;
    std::function<void()> change;
    std::function<void()> load;
    const char* named;
  } cases[] = {
      {"the types missing", [&] { std::filesystem::remove(folder / localFile); }, [] { LoadLocalNotifications(); },
       "LocalMobileNotificationCollection is missing or no LocalMobileNotificationCollection"},
      {"the channels missing", [&] { std::filesystem::remove(folder / channelFile); }, [] { LoadLocalNotificationChannels(); },
       "MobileNotificationChannelCollection is missing or no MobileNotificationChannelCollection"},
      {"the types' key holding the channels",
       [&] { std::filesystem::copy_file(folder / channelFile, folder / localFile, std::filesystem::copy_options::overwrite_existing); },
       [] { LoadLocalNotifications(); }, "LocalMobileNotificationCollection is missing or no LocalMobileNotificationCollection"},
      {"the badge types missing", [&] { std::filesystem::remove(folder / "TaskNotificationCollection.json"); }, [] { LoadBadgeTasks(); },
       "TaskNotificationCollection is missing or no TaskNotificationCollection"},
      {"the push types missing", [&] { std::filesystem::remove(folder / "RemoteMobileNotificationCollection.json"); },
       [] { LoadRemoteNotifications(); }, "RemoteMobileNotificationCollection is missing or no RemoteMobileNotificationCollection"},
      {"the push types' key holding the local ones",
       [&] {
         // The target already exists in the fresh copy, so without overwrite_existing this copy
         // would throw and the case would never reach the loader.
         std::filesystem::copy_file(folder / localFile, folder / "RemoteMobileNotificationCollection.json",
                                    std::filesystem::copy_options::overwrite_existing);
       },
       [] { LoadRemoteNotifications(); }, "RemoteMobileNotificationCollection is missing or no RemoteMobileNotificationCollection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts over for each case, so one case's missing or swapped file can't affect the next. It
    // also has to precede the copy, which fails on files that already exist; on the first round
    // there may be nothing to remove, and that is no error.
    std::filesystem::remove_all(folder);
    // Without the recursive option this takes the files directly inside the directory and no
    // subfolders.
    std::filesystem::copy(VNT_CONFIG_DIR, folder);
    c.change();
    // Set after the copy and the change are done, so the loader sees the folder in its altered
    // state. The shipped path comes back in TearDown.
    Engine::ConfigAssetFiles::SetContentPath(folder.string());
    try {
      c.load();
      ADD_FAILURE() << "loaded";
    } catch (const Engine::InvalidOperationException& error) {
      // The loaders report with InvalidOperationException, unlike the FormatException of malformed
      // fields in the test before, and the message has to name the asset's key.
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
  // The content path still names this folder until TearDown runs, so nothing may be loaded after
  // this line.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace VNT::Notifications
