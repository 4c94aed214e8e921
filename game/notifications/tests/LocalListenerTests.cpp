// The local notification listener against the recording scheduler on the device clock.
#include "game/notifications/tests/NotificationsTestSupport.h"

#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "game/notifications/data/MobileNotificationExtensions.h"
#include "game/notifications/presentation/LocalMobileNotificationApplicationStateListener.h"
#include "game/notifications/presentation/MobileNotificationManagerApplicationStateListener.h"

namespace VNT::Notifications::Testing {
namespace {

namespace Ext = MobileNotificationExtensions;

// The display name follows from the id, as in "general name" for "general", so the two can be told
// apart in a check.
std::shared_ptr<MobileNotificationChannelDefinition> Channel(const char* id) {
  auto channel = std::make_shared<MobileNotificationChannelDefinition>();
  channel->_identifier = id;
  channel->_name = std::string(id) + " name";
  return channel;
}

// The listener under the manager, on the fake scheduler, with the channels "general" and
// "rewards" and the English table "Notifications".
class LocalListener : public NotificationsTest {
 protected:
  void SetUp() override {
    NotificationsTest::SetUp();
    // The localization settings are static and outlive a test, so they are reset before this
    // test's table and locale go in.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Notifications", "en");
    table->AddEntry("RewardsTitle", "Rewards ready");
    table->AddEntry("RewardsBody", "Your rewards wait");
    // The shop has a title and no body entry, which is why its announcement further down has an
    // empty body field.
    table->AddEntry("ShopTitle", "Shop");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    channels->Add(general);
    channels->Add(rewardsChannel);

    // The rewards definition has everything set: icons, reschedule flag, in-game display, both
    // texts and a deep link. The shop gets a channel and a title, so that the tests can show what
    // happens when the rest is absent.
    rewards->channel = rewardsChannel;
    rewards->smallIconIdentifier = "ic_small";
    rewards->largeIconIdentifier = "ic_large";
    rewards->shouldReschedule = true;
    rewards->shouldShowInGame = true;
    rewards->titleLocalization = Engine::LocalizedString("Notifications", "RewardsTitle");
    rewards->bodyLocalization = Engine::LocalizedString("Notifications", "RewardsBody");
    rewards->deeplink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    rewards->deeplink->url = "vnt://rewards";
    shop->channel = general;
    shop->titleLocalization = Engine::LocalizedString("Notifications", "ShopTitle");
  }

  // Builds the listener and its manager around the given definitions. Anything the listener should
  // find on waking, such as a last opened notification, must be set on the scheduler before this
  // call.
  void Wake(std::vector<std::shared_ptr<LocalMobileNotificationDefinition>> definitions) {
    collection = CollectionOf(std::move(definitions));
    auto object = Engine::GameObject::Create("LocalMobileNotificationApplicationStateListener");
    // The object is inactive while the component is added and its fields are filled, so that the
    // listener wakes at SetActive(true) with scheduler, collection and channels in place.
    object->SetActive(false);
    listener = object->AddComponent<LocalMobileNotificationApplicationStateListener>();
    listener->scheduler = scheduler;
    listener->_collection = collection;
    listener->_channelCollection = channels;
    manager = Engine::GameObject::Create("MobileNotificationManagerApplicationStateListener")
                  ->AddComponent<MobileNotificationManagerApplicationStateListener>();
    // Set before the listener wakes; from then on the tests drive the application states through
    // the manager, which hands them on to this child.
    manager->childApplicationStateListeners = {listener};
    object->SetActive(true);
  }

  // Goes through the message bus as a definition's own request would. The texts differ on purpose
  // from the localized ones, so a check can tell which of the two was used.
  void Request(int32_t identifier, std::optional<int32_t> seconds, StringDictionary data = StringDictionary()) {
    LocalMobileNotificationsRequestScheduleMessage message;
    message.identifier = identifier;
    message.title = "Rewards ready: 3";
    message.body = "Claim 3 rewards";
    message.deliveryTimeInSeconds = seconds;
    message.data = std::move(data);
    Orvex::Core::MessageBus::Default()->Publish(message);
  }

  // A notification as the scheduler hands back one that was opened.
  static std::shared_ptr<Engine::PlatformNotification> Opened(std::optional<int32_t> id, std::string data) {
    // The data is a text of key=value pairs joined by "&". The id is optional because a
    // notification may come without one.
    auto n = std::make_shared<Engine::PlatformNotification>();
    n->id = id;
    n->data = std::move(data);
    return n;
  }

  std::shared_ptr<MobileNotificationChannelDefinition> general = Channel("general");
  std::shared_ptr<MobileNotificationChannelDefinition> rewardsChannel = Channel("rewards");
  std::shared_ptr<MobileNotificationChannelCollection> channels = std::make_shared<MobileNotificationChannelCollection>();
  // Both are Manual, so no foreground or background pass schedules them and the scheduler's calls
  // stem from the test's own requests.
  std::shared_ptr<ScriptedDefinition> rewards = Definition<ScriptedDefinition>(4, "Rewards", ScheduleType::Manual);
  std::shared_ptr<ScriptedDefinition> shop = Definition<ScriptedDefinition>(9, "Shop", ScheduleType::Manual);
  std::shared_ptr<LocalMobileNotificationCollection> collection;
  std::shared_ptr<LocalMobileNotificationApplicationStateListener> listener;
  std::shared_ptr<MobileNotificationManagerApplicationStateListener> manager;
};

TEST_F(LocalListener, WakeRegistersTheChannelsInListOrder) {
  Wake({rewards});
  ASSERT_TRUE(scheduler->initialized);
  ASSERT_EQ(scheduler->channels.size(), 2u);
  // Compares with the channel the definition itself creates, so all its fields count, not just the
  // id.
  EXPECT_EQ(scheduler->channels[0], general->CreateChannel());
  EXPECT_EQ(scheduler->channels[1].id, "rewards");
}

// The rows run in order on one manager, so the user row opens the way for the passes after it and
// the pause in the last row closes it again. The start of the main menu runs the foreground set
// even before the user is known.
TEST_F(LocalListener, PassesRunTheSetsByTheirFlagsAndOnlyOnceTheUserIsKnown) {
  auto foreground = Definition<ScriptedDefinition>(1, "fg", ScheduleType::OnForeground);
  auto background = Definition<ScriptedDefinition>(2, "bg", ScheduleType::OnBackground);
  auto both = Definition<ScriptedDefinition>(3, "both", ScheduleType::OnForeground | ScheduleType::OnBackground);
  auto manual = Definition<ScriptedDefinition>(5, "manual", ScheduleType::Manual);
  auto rescheduling = Definition<ScriptedDefinition>(6, "resched", ScheduleType::OnForeground | ScheduleType::OnBackground);
  // This definition has both schedule flags and yet appears in no row: shouldReschedule keeps it
  // out of the passes.
  rescheduling->shouldReschedule = true;
  // Same order as in Wake, since the names of the definitions run are collected in this order and
  // compared as a list.
  const std::vector<std::shared_ptr<ScriptedDefinition>> all{foreground, background, both, manual, rescheduling};
  Wake({foreground, background, both, manual, rescheduling});

  struct Step {
    const char* name;
    std::function<void()> call;
    Lines runs;  // the definitions run, by name
    bool dismisses;
  } steps[] = {
      {"main menu started before the user", [&] { manager->OnApplicationMainMenuStarted(); }, {"fg", "both"}, true},
      {"foreground before the user", [&] { manager->OnApplicationDidForeground(false); }, {}, false},
      {"background before the user", [&] { manager->OnApplicationWillBackground(); }, {}, false},
      {"the user", [&] { manager->OnApplicationDidLoadUser(std::make_shared<Startup::UserViewModel>()); }, {}, false},
      {"foreground", [&] { manager->OnApplicationDidForeground(false); }, {"fg", "both"}, true},
      {"background", [&] { manager->OnApplicationWillBackground(); }, {"bg", "both"}, false},
      {"foreground with a restart pending", [&] { manager->OnApplicationDidForeground(true); }, {}, false},
      {"background after a pause", [&] { manager->OnApplicationMainMenuPaused(); manager->OnApplicationWillBackground(); }, {}, false},
  };
  std::vector<int> before(all.size());
  for (const auto& step : steps) {
    // The counters keep growing across the rows, so a run shows as a rise over this snapshot. Two
    // runs in one step would look the same as one.
    for (size_t i = 0; i < all.size(); ++i) before[i] = all[i]->runs;
    const int dismissed = scheduler->dismissCalls;
    step.call();
    EXPECT_EQ(scheduler->dismissCalls, dismissed) << step.name << ": nothing before the end of the frame";
    engine.RunFrames(1);
    Lines runs;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i]->runs > before[i]) runs.push_back(all[i]->name);
    EXPECT_EQ(runs, step.runs) << step.name;
    EXPECT_EQ(scheduler->dismissCalls > dismissed, step.dismisses) << step.name;
  }
  // Counts the three foreground rows, including the one before the user and the one with a restart
  // pending, though these run no definitions. The three background rows add up the same way, and
  // the start of the main menu counts for neither.
  EXPECT_EQ(scheduler->foregroundCalls, 3) << "the hooks run on every call";
  EXPECT_EQ(scheduler->backgroundCalls, 3);
}

TEST_F(LocalListener, AScheduleRequestBecomesTheDefinitionsOneNotification) {
  Wake({rewards, shop});
  // The delivery times are compared exactly with this moment, which works because the device clock
  // does not move during this test.
  const auto now = Engine::DeviceClock::Now();
  Request(4, 120, StringDictionary{{"extra", "Ann & Bob"}});
  ASSERT_EQ(scheduler->pending.size(), 1u);
  const auto& pending = *scheduler->pending[0];
  const auto& n = *pending.notification;
  EXPECT_EQ(n.id, 4);
  EXPECT_EQ(n.title, "Rewards ready: 3");
  EXPECT_EQ(n.body, "Claim 3 rewards");
  // The group is the identifier of the definition's channel; the request names no channel.
  EXPECT_EQ(n.group, "rewards");
  EXPECT_EQ(n.smallIcon, "ic_small");
  EXPECT_EQ(n.largeIcon, "ic_large");
  EXPECT_EQ(n.deliveryTime, now.AddSeconds(120));
  EXPECT_TRUE(pending.reschedule) << "the definition's flag, not the request's";
  // Reads the data text back into a dictionary. The "&" in "Ann & Bob" is also the separator
  // between pairs, so getting the value back whole shows that it was escaped when written.
  const StringDictionary data = Ext::GetData(&n);
  // One entry from the request plus the four the listener adds: identifier, title, body and guid.
  ASSERT_EQ(data.Count(), 5u);
  EXPECT_EQ(data.At("extra"), "Ann & Bob");
  EXPECT_EQ(data.At("identifier"), "4");
  EXPECT_EQ(data.At("title"), "Rewards ready: 3");
  EXPECT_EQ(data.At("body"), "Claim 3 rewards");
  EXPECT_EQ(data.At("guid").size(), 36u);
  // The cancellation comes before scheduling even when nothing is pending yet; this is what keeps
  // a definition to one notification.
  EXPECT_EQ(scheduler->calls, (Lines{"initialize", "cancel 4", "schedule 4"}));

  struct Step {
    const char* name;
    int32_t identifier;
    std::optional<int32_t> seconds;
    Lines calls;
    // The count carries over from row to row: 4 is replaced (1), 9 joins it (2), the past time
    // removes 4 (1), the absent time removes 9 (0), and the unknown 77 changes nothing (0).
    size_t pending;
  } steps[] = {
      {"a second request replaces the first", 4, 300, {"cancel 4", "schedule 4"}, 1},
      {"the other definition's", 9, 60, {"cancel 9", "schedule 9"}, 2},
      {"10 s in the past only cancels", 4, -10, {"cancel 4"}, 1},
      {"no delivery time only cancels", 9, std::nullopt, {"cancel 9"}, 0},
      {"an unknown identifier is ignored", 77, 60, {}, 0},
  };
  for (const auto& step : steps) {
    scheduler->calls.clear();
    Request(step.identifier, step.seconds);
    EXPECT_EQ(scheduler->calls, step.calls) << step.name;
    EXPECT_EQ(scheduler->pending.size(), step.pending) << step.name;
  }
  // The table left nothing pending, so this request is at index 0.
  Request(9, 30);
  EXPECT_EQ(scheduler->pending[0]->notification->deliveryTime, now.AddSeconds(30));
  EXPECT_FALSE(scheduler->pending[0]->reschedule);
  EXPECT_FALSE(scheduler->pending[0]->notification->largeIcon.has_value()) << "no large icon named";

  // The notification is created before the old one is cancelled: when the scheduler returns none,
  // not even "cancel 4" is called.
  scheduler->failCreate = true;
  scheduler->calls.clear();
  Request(4, 60);
  EXPECT_TRUE(scheduler->calls.empty()) << "no notification from the scheduler";
}

TEST_F(LocalListener, CancellationsAndTheDeletedUserCancelPendingNotifications) {
  auto other = Definition<ScriptedDefinition>(12, "Other", ScheduleType::Manual);
  Wake({rewards, shop, other});
  for (int32_t id : {4, 9, 12}) Request(id, 60);
  LocalMobileNotificationsRequestCancellationMessage cancellation;
  // Leaves out 12, whose notification must stay pending.
  cancellation.identifiers = {4, 9};
  scheduler->calls.clear();
  Orvex::Core::MessageBus::Default()->Publish(cancellation);
  EXPECT_EQ(scheduler->calls, (Lines{"cancel 4", "cancel 9"}));
  ASSERT_EQ(scheduler->pending.size(), 1u);

  log->lines.clear();
  // Each definition publishes its own cancellation, which the log records and the listener passes
  // on to the scheduler. Definitions 4 and 9 have nothing pending any more and are cancelled all
  // the same.
  Orvex::Core::MessageBus::Default()->Publish(Startup::UserDeletedMessage{});
  EXPECT_EQ(log->lines, (Lines{"cancel 4", "cancel 9", "cancel 12"})) << "every definition cancels";
  EXPECT_TRUE(scheduler->pending.empty());
}

TEST_F(LocalListener, AnOpenedNotificationIsAnnouncedAndRoutedToItsDefinitionsDeepLinkOnce) {
  // Has neither texts nor a deep link, so its announcement in the last row has empty fields and no
  // "route" follows.
  auto other = Definition<ScriptedDefinition>(13, "Other", ScheduleType::Manual);
  auto unreadable = Definition<ScriptedDefinition>(12, "Unreadable", ScheduleType::Manual);
  // Has to come before Wake, as the listener looks for the last opened notification when it wakes.
  scheduler->SetLastNotification(Opened(4, "identifier=4&guid=G1&deeplink=vnt://shop"));
  Wake({rewards, shop, unreadable, other});
  EXPECT_NE(listener->Opened(), nullptr) << "taken up on wake";
  manager->OnApplicationDidLoadUser(std::make_shared<Startup::UserViewModel>());
  manager->OnApplicationMainMenuStarted();
  EXPECT_TRUE(log->lines.empty());
  engine.RunFrames(1);
  // The fields are name, title, body, kind and deep link. Title and body are the definition's
  // localized texts, while the deep link is the one from the data.
  EXPECT_EQ(log->lines, (Lines{"opened Rewards|Rewards ready|Your rewards wait|Local|vnt://shop", "route"}));
  ASSERT_EQ(log->router.routed.size(), 1u);
  const auto& routed = log->router.routed[0];
  EXPECT_TRUE(routed.forced);
  EXPECT_EQ(routed.deeplink, rewards->deeplink) << "the definition's own deep link, not the data's";
  ASSERT_NE(routed.parameters, nullptr);
  // The data's link is not lost: it goes along as a parameter next to the guid, while the route
  // itself follows the definition's link.
  EXPECT_EQ(routed.parameters->At("deeplink").As<std::string>(), "vnt://shop");
  EXPECT_EQ(routed.parameters->At("guid").As<std::string>(), "G1");
  EXPECT_EQ(listener->Opened(), nullptr) << "reset by the manager";

  // Both the definition's id and the guid must be new. The third row is refused for its guid but
  // still marks definition 9 as taken up, so the fifth row is refused despite its new guid G2. The
  // fourth has the key "guid" twice and cannot be read. The order of the rows therefore matters.
  struct Step {
    const char* name;
    std::shared_ptr<Engine::PlatformNotification> last;
    Lines lines;
  } steps[] = {
      {"the same notification again", Opened(4, "identifier=4&guid=G1&deeplink=vnt://shop"), {}},
      {"another of definition 4", Opened(4, "identifier=4&guid=G9"), {}},
      {"the same guid under another definition", Opened(9, "identifier=9&guid=G1"), {}},
      {"an unreadable data text", Opened(12, "guid=a&guid=b"), {}},
      {"a new one of a definition already taken up", Opened(9, "identifier=9&guid=G2"), {}},
      {"a new one without deep link in its data", Opened(13, "identifier=13&guid=G3"), {"opened Other|||Local|"}},
  };
  for (const auto& step : steps) {
    log->lines.clear();
    // Going to the foreground takes up the last notification, so it has to be set before that
    // call; the frame afterwards lets the manager process it.
    scheduler->SetLastNotification(step.last);
    manager->OnApplicationDidForeground(false);
    engine.RunFrames(1);
    EXPECT_EQ(log->lines, step.lines) << step.name;
  }
  EXPECT_EQ(log->router.routed.size(), 1u) << "a definition without deep link routes nowhere";
}

TEST_F(LocalListener, AReceivedNotificationIsAnnouncedOncePerGuidAndToastedOnlyWhenShownInGame) {
  Wake({rewards, shop});
  Request(4, 60);
  Request(9, 90);
  log->lines.clear();
  // After 61 s the request for 60 s is due and the one for 90 s is not; 30 s more make 91 and the
  // second one follows. Each delivery therefore counts one.
  clock.AdvanceSeconds(61);
  EXPECT_EQ(scheduler->DeliverDue(), 1);
  clock.AdvanceSeconds(30);
  EXPECT_EQ(scheduler->DeliverDue(), 1);
  // The texts are the localized ones, not the "Rewards ready: 3" of the request. The last field
  // tells whether the notification is shown in the game: "show" is followed by a toast, "quiet" is
  // not.
  EXPECT_EQ(log->lines, (Lines{"received LocalMobileNotification: Rewards|Rewards ready|Your rewards wait|Local|vnt://rewards|show",
                               "toast", "received LocalMobileNotification: Shop|Shop||Local|(none)|quiet"}));
  ASSERT_EQ(log->toasts.size(), 1u);
  Orvex::Presentation::Testing::RecordingToastView view;
  log->toasts[0].builder(view);
  EXPECT_EQ(view.content.rawTitle, "Rewards ready");
  EXPECT_EQ(view.content.rawText, "Your rewards wait");

  // Raises the scheduler's event directly, so that ids and data texts can be tried which no
  // request would produce.
  auto deliver = [&](std::optional<int32_t> id, std::string data) {
    auto pending = std::make_shared<Engine::PendingNotification>();
    pending->notification = Opened(id, std::move(data));
    scheduler->OnNotificationReceived.Raise(pending);
  };
  struct Step {
    const char* name;
    std::optional<int32_t> id;
    std::string data;
    // Counts log lines. An accepted notification of definition 9 gives exactly one, as it is not
    // shown in the game and adds no toast.
    size_t announced;
  } steps[] = {
      {"a repeated guid", 4, scheduler->displayed[0]->data, 0},
      {"no guid", 9, "identifier=9", 1},
      {"no guid again", 9, "identifier=9", 0},  // recorded under ""
      {"no id", std::nullopt, "guid=N1", 0},
      {"an unknown definition", 55, "guid=N2", 0},
      {"an unreadable data text", 9, "guid=N3&guid=N4", 0},
  };
  // The guids seen so far carry over, also from the two deliveries above: the first row repeats
  // the guid of the rewards notification, and the second row's empty guid makes the third a
  // repeat.
  for (const auto& step : steps) {
    log->lines.clear();
    deliver(step.id, step.data);
    EXPECT_EQ(log->lines.size(), step.announced) << step.name;
  }
}

}  // namespace
}  // namespace VNT::Notifications::Testing
