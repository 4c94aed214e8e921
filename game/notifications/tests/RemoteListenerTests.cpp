// The push messages of the game servers: typing by "MessageType", the refreshes of the types, the
// received message's announcement and prompt, the opened message's route, and the native entry.
#include "game/notifications/tests/NotificationsTestSupport.h"

#include "engine/base/Console.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/market/logic/MarketPlayerSoldAction.h"
#include "game/notifications/presentation/RemoteMobileNotificationApplicationStateListener.h"
#include "game/progression/presentation/UserRewardGrantedMessage.h"
#include "startup/ApplicationRestartRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/screens/tests/ScreenTestSupport.h"

namespace VNT::Notifications::Testing {
namespace {

using Message = Engine::Firebase::FirebaseMessage;
using Type = RemoteMobileNotificationDefinition::MessageType;
using Visualization = RemoteMobileNotificationDefinition::VisualizationType;

// Stands in for the market sale and writes each one into the shared lines, so a test sees the
// values passed and the sale's place among the announcements and routes. A sale in currency 1 with
// a fee of 10 reads "sold 1,10".
class RecordingSoldAction final : public Market::IMarketPlayerSoldAction {
 public:
  explicit RecordingSoldAction(std::shared_ptr<Lines> lines) : lines_(std::move(lines)) {}
  Engine::Task<bool> ValidateAsync(Market::MarketPlayerSoldInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Market::MarketPlayerSoldOutput> ProcessAsync(Market::MarketPlayerSoldInput input) override {
    lines_->push_back("sold " + std::to_string(input.currencyId) + "," + std::to_string(input.feePercentage));
    return Engine::Task<Market::MarketPlayerSoldOutput>::FromResult(Market::MarketPlayerSoldOutput{});
  }

 private:
  std::shared_ptr<Lines> lines_;
};

// Reads the rewards; waits for `gate` when one is set.
class RecordingUserRewards final : public Orvex::Content::IUserRewardGetAllAction {
 public:
  explicit RecordingUserRewards(std::shared_ptr<Lines> lines) : lines_(std::move(lines)) {}
  std::shared_ptr<Engine::TaskCompletionSource<Orvex::Content::UserRewardList>> gate;
  Engine::Task<Orvex::Content::UserRewardList> ProcessAsync() override {
    // Noted before the gate is looked at, so the line appears even while the read is still
    // waiting. With no gate set the read completes at once with an empty list.
    lines_->push_back("rewards read");
    if (gate) return gate->Task();
    return Engine::Task<Orvex::Content::UserRewardList>::FromResult(Orvex::Content::UserRewardList{});
  }

 private:
  std::shared_ptr<Lines> lines_;
};

// Adds the refreshes' announcements and the restart to the notification log's lines.
class RefreshLog final : public Orvex::Core::ISubscriber<Friends::FriendRequestAcceptedMessage>,
                         public Orvex::Core::ISubscriber<Progression::UserRewardGrantedMessage>,
                         public Orvex::Core::ISubscriber<Startup::ApplicationRestartRequestMessage> {
 public:
  explicit RefreshLog(std::shared_ptr<NotificationLog> log) : log_(std::move(log)) {}
  void OnMessage(const Friends::FriendRequestAcceptedMessage&) override { log_->lines.push_back("friend request accepted"); }
  void OnMessage(const Progression::UserRewardGrantedMessage&) override { log_->lines.push_back("user rewards granted"); }
  void OnMessage(const Startup::ApplicationRestartRequestMessage&) override { log_->lines.push_back("restart"); }

 private:
  std::shared_ptr<NotificationLog> log_;
};

// Builds a definition whose texts are looked up in the table "Push" under `key` plus "Title" and
// "Body", so "Sold" needs the entries "SoldTitle" and "SoldBody". It sets no deeplink; SetUp or
// the test adds one where it matters. `shown` appears in the announcement as "show" or "quiet".
template <class T>
std::shared_ptr<T> Remote(Type type, const std::string& key, bool shown = true, Visualization how = Visualization::Toast) {
  auto definition = std::make_shared<T>();
  definition->messageType = type;
  definition->titleLocalizedString = Engine::LocalizedString("Push", key + "Title");
  definition->bodyLocalizedString = Engine::LocalizedString("Push", key + "Body");
  definition->shouldShowInGame = shown;
  definition->visualizationType = how;
  return definition;
}

std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> Link(const std::string& url) {
  auto link = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  link->url = url;
  return link;
}

// The flag `opened` tells a message the player tapped from one that merely arrived. The listener
// handles an arrived one directly, while an opened one also needs the steps in `Open`.
Message Push(std::string id, std::map<std::string, std::string> data, bool opened) {
  Message m;
  m.messageId = std::move(id);
  m.data = std::move(data);
  m.notificationOpened = opened;
  return m;
}

// A missing key gives "(absent)", so a test can tell it from a key whose value is empty.
std::string Text(const Orvex::Core::Dictionary& parameters, const std::string& key) {
  const auto* value = parameters.Find(key);
  return value ? value->ToString() : "(absent)";
}

// User 5501 signed in; a cache holding the friend and reward entries; the English table "Push";
// the listener under no manager, started (which injects the definitions).
class RemoteListener : public NotificationsTest {
 protected:
  // The doubles are registered here, before any test calls `Start`, because starting the listener
  // injects the definitions; a registration made later would not be there for that injection.
  void SetUp() override {
    NotificationsTest::SetUp();
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Push", "en");
    // The announcement carries this text with its placeholders unfilled and only the prompt fills
    // them. The bars between the placeholders make an empty argument visible: "Ann", "" and "Bob"
    // give "Ann||Bob accepted".
    table->AddEntry("AcceptedTitle", "{0}|{1}|{2} accepted", false);
    table->AddEntry("AcceptedBody", "Play {0}", false);
    table->AddEntry("SoldTitle", "Sold");
    table->AddEntry("SoldBody", "Your player was sold");
    table->AddEntry("DuelTitle", "Duel");
    table->AddEntry("ResetTitle", "Quick game");
    table->AddEntry("OnlineTitle", "{0} is online", false);
    // Empty bodies keep the expected announcements short: the body's place between two bars is
    // simply blank, as in "Duel||Remote||quiet".
    for (const char* key : {"DuelBody", "ResetBody", "OnlineBody"}) table->AddEntry(key, "");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));

    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Market::IMarketPlayerSoldAction>(std::make_shared<RecordingSoldAction>(lines()));
    container.RegisterSingleton<Orvex::Content::IUserRewardGetAllAction>(rewards);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    auto signedIn = std::make_shared<Account::UserViewModel>();
    // The id is part of the cache key "User/5501/friends" below, so the two must change together.
    signedIn->id = 5501;
    user->SetCurrent(signedIn);
    // These are the entries that the refreshes are expected to drop. Each holds the text "cached",
    // which `Cached` compares against.
    for (const char* key : {"User/5501/friends", "FriendRequest/sent", "FriendRequest/received", "UserReward"})
      cache->AddOrUpdate(key, std::string("cached"), std::chrono::hours(1));
    Orvex::Core::MessageBus::Default()->Subscribe(refreshes);

    accepted->deeplink = Link("vnt://friends");
    // Only this definition has the flag set. It decides whether the definition's url appears in
    // the announcement, not whether a route is possible: `online` has a link without the flag, is
    // announced with no url, and its alert button still routes to that link.
    accepted->hasDeeplink = true;
    sold->deeplink = Link("vnt://market");
    // The fee is found through this setting name, so it must match the one used in `Fee`. The
    // currency identifier below is the first number in the expected "sold 1,10".
    sold->_transferFee.identifier = "TransferFeePercentage";
    sold->_currencyIdentifier.identifier = 1;
    online->deeplink = Link("vnt://friends");
  }
  // Takes back the subscription made on the default bus in SetUp, before the base class clears up;
  // the two calls must stay paired.
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(refreshes);
    NotificationsTest::TearDown();
  }

  // The returned pointer points at the lines but shares ownership of the whole log, so the log
  // lives as long as any double that writes to it. The initialiser of `rewards` calls this, so
  // `log` must already be set when the base class is constructed, not first in its SetUp.
  std::shared_ptr<Lines> lines() { return std::shared_ptr<Lines>(log, &log->lines); }

  // Only the definitions passed here are known to the listener; a message of any other type finds
  // none. Their order counts, since the first one of a type wins. The collection has to be
  // assigned before the start, because the start works on it.
  void Start(std::vector<std::shared_ptr<RemoteMobileNotificationDefinition>> definitions) {
    auto collection = std::make_shared<RemoteMobileNotificationCollection>();
    for (auto& definition : definitions) collection->Add(definition);
    auto object = Engine::GameObject::Create("RemoteMobileNotificationApplicationStateListener");
    listener = object->AddComponent<RemoteMobileNotificationApplicationStateListener>();
    listener->_collection = collection;
    listener->OnApplicationDidStart();
  }
  // A test that never calls this leaves the settings empty, which is the missing fee case.
  void Fee(int64_t value) {
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = "TransferFeePercentage";
    setting->value = value;
    settings->Add("TransferFeePercentage", setting);
  }
  // The opened message, taken up as the manager's routine does.
  void Open(Message message) {
    // The fixture has no manager, so the steps it would take are made by hand. The reset comes
    // last, which lets one test open several messages in turn, each judged by itself.
    listener->HandleOnFirebaseMessage(message);
    listener->ProcessOpened();
    listener->ResetOpened();
  }
  // An entry that a refresh has dropped no longer equals the text stored in SetUp.
  bool Cached(const char* key) { return cache->Get<std::string>(key) == "cached"; }

  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<RecordingUserRewards> rewards = std::make_shared<RecordingUserRewards>(lines());
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<RefreshLog> refreshes = std::make_shared<RefreshLog>(log);
  std::shared_ptr<RemoteMobileNotificationApplicationStateListener> listener;

  // The definitions are built anew for each test, so a test may change one, as with `hasDeeplink`,
  // without affecting the others.
  std::shared_ptr<FriendRequestAcceptedRemoteMobileNotificationDefinition> accepted =
      Remote<FriendRequestAcceptedRemoteMobileNotificationDefinition>(Type::FriendRequestAccepted, "Accepted");
  std::shared_ptr<MarketPlayerSoldRemoteMobileNotificationDefinition> sold =
      Remote<MarketPlayerSoldRemoteMobileNotificationDefinition>(Type::PlayerSold, "Sold", false);
  std::shared_ptr<FriendlyDuelPlayedRemoteMobileNotificationDefinition> duel =
      Remote<FriendlyDuelPlayedRemoteMobileNotificationDefinition>(Type::FriendlyDuelPlayed, "Duel", false);
  std::shared_ptr<QuickGameResetMobileNotificationDefinition> reset =
      Remote<QuickGameResetMobileNotificationDefinition>(Type::QuickGameReset, "Reset", false);
  std::shared_ptr<FriendOnlineRemoteMobileNotificationDefinition> online =
      Remote<FriendOnlineRemoteMobileNotificationDefinition>(Type::FriendOnline, "Online", true, Visualization::Alert);
};

// The type "7" matches both `duel` and `second`, and `duel` is taken because it was added first.
// Data that is null gives no definition rather than a failure.
TEST_F(RemoteListener, TheMessageTypeChoosesTheFirstDefinitionOfThatTypeAndNothingElseHappensWithoutOne) {
  auto second = Remote<FriendlyDuelPlayedRemoteMobileNotificationDefinition>(Type::FriendlyDuelPlayed, "Other", false);
  Start({accepted, duel, second});
  StringDictionary data;
  data.Set("MessageType", "7");
  EXPECT_EQ(listener->_collection->GetByMessageTypeFromData(&data), duel);
  EXPECT_EQ(listener->_collection->GetByMessageTypeFromData(nullptr), nullptr);

  // A type that is absent or has no definition passes silently, while a type that is no valid
  // number is reported exactly once. "7x" must not be read as 7. 4294967303 is 2^32 + 7, so
  // cutting it to 32 bits would give 7 and wrongly choose `duel`; it has to be an error instead.
  struct Case {
    const char* name;
    std::map<std::string, std::string> data;
    Lines lines;
    bool error;
  } cases[] = {
      {"type 7", {{"MessageType", "7"}}, {"received RemoteMobileNotification: FriendlyDuelPlayed|Duel||Remote||quiet"}, false},
      {"no type", {{"TitleLocArgs", "Ann"}}, {}, false},
      {"a type without definition", {{"MessageType", "3"}}, {}, false},
      {"type 0", {{"MessageType", "0"}}, {}, false},
      {"not a number", {{"MessageType", "7x"}}, {}, true},
      {"empty", {{"MessageType", ""}}, {}, true},
      {"beyond 32 bits", {{"MessageType", "4294967303"}}, {}, true},
  };
  int id = 0;
  // Each message gets an id of its own, so no case depends on an id that was seen before.
  for (const auto& c : cases) {
    log->lines.clear();
    // Made inside the loop so that the counts below belong to this case alone.
    Engine::ConsoleCapture console;
    listener->HandleOnFirebaseMessage(Push("r" + std::to_string(++id), c.data, false));
    // Gives handling that ends in a later frame the chance to report before the counts are taken.
    engine.RunFrames(1);
    EXPECT_EQ(log->lines, c.lines) << c.name;
    // The two log types are added up because the test asks for one report, whichever of the two it
    // is.
    EXPECT_EQ(console.Texts(Engine::LogType::Exception).size() + console.Texts(Engine::LogType::Error).size(), c.error ? 1u : 0u)
        << c.name;
    EXPECT_TRUE(Cached("FriendRequest/sent")) << c.name;
  }

  log->lines.clear();
  Open(Push("o1", {{"MessageType", "3"}}, true));
  Open(Push("o2", {{"TitleLocArgs", "x"}}, true));
  EXPECT_TRUE(log->lines.empty()) << "an opened message without definition is neither announced nor routed";
}

// The order is fixed: the announcement, then the refresh, then the toast. The title arguments
// "Ann\t\tBob" split at each tab into "Ann", "" and "Bob"; the empty middle one is kept, as
// otherwise "Bob" would move into {1} and {2} would have no value.
TEST_F(RemoteListener, AnAcceptedRequestDropsTheFriendCachesAnnouncesThenToastsWithTheTabSplitTitle) {
  Start({accepted});
  listener->HandleOnFirebaseMessage(Push("m1", {{"MessageType", "5"}, {"TitleLocArgs", "Ann\t\tBob"}, {"BodyLocArgs", "now"}}, false));
  EXPECT_EQ(log->lines, (Lines{"received RemoteMobileNotification: FriendRequestAccepted|{0}|{1}|{2} accepted|Play {0}|Remote|"
                               "vnt://friends|show",
                               "friend request accepted", "toast"}));
  for (const char* key : {"User/5501/friends", "FriendRequest/sent", "FriendRequest/received"}) EXPECT_FALSE(Cached(key)) << key;
  // The refresh is limited to the friend entries; the rewards belong to another message type.
  EXPECT_TRUE(Cached("UserReward"));
  ASSERT_EQ(log->toasts.size(), 1u);
  Orvex::Presentation::Testing::RecordingToastView view;
  // The log only stores the toast's builder. Running it on a recording view fills in the texts
  // that the player would see.
  log->toasts[0].builder(view);
  EXPECT_EQ(view.content.rawTitle, "Ann||Bob accepted");
  EXPECT_EQ(view.content.rawText, "Play now");
  EXPECT_TRUE(log->router.routed.empty()) << "a toast routes nowhere";

  // Without hasDeeplink the announcement carries no url; a trailing tab is a third, empty argument;
  // a text without arguments stays as written.
  accepted->hasDeeplink = false;
  log->lines.clear();
  log->toasts.clear();
  listener->HandleOnFirebaseMessage(Push("m2", {{"MessageType", "5"}, {"TitleLocArgs", "A\tB\t"}}, false));
  // The first message has already removed the friend entries, yet the refresh runs and announces
  // again, so there are three lines once more.
  ASSERT_EQ(log->lines.size(), 3u);
  EXPECT_EQ(log->lines[0], "received RemoteMobileNotification: FriendRequestAccepted|{0}|{1}|{2} accepted|Play {0}|Remote||show");
  ASSERT_EQ(log->toasts.size(), 1u);
  Orvex::Presentation::Testing::RecordingToastView second;
  log->toasts[0].builder(second);
  EXPECT_EQ(second.content.rawTitle, "A|B| accepted");
  EXPECT_EQ(second.content.rawText, "Play {0}");

  // Too few arguments for the title: the handling ends, logged, after the refresh.
  log->lines.clear();
  Engine::ConsoleCapture console;
  listener->HandleOnFirebaseMessage(Push("m3", {{"MessageType", "5"}, {"TitleLocArgs", "A"}}, false));
  // The two lines are the announcement and the accepted request; there is no toast, because the
  // title needs three arguments and "A" supplies one.
  EXPECT_EQ(log->lines.size(), 2u);
  EXPECT_EQ(console.Texts(Engine::LogType::Exception).size() + console.Texts(Engine::LogType::Error).size(), 1u);
}

// The key of the friends list contains the user's id, so without a current user that entry stays.
// The keys of the request lists contain no id and are dropped all the same. The missing user does
// not stop the toast either.
TEST_F(RemoteListener, AnAcceptedRequestWithoutCurrentUserDropsOnlyTheRequestLists) {
  Start({accepted});
  user->Reset();
  listener->HandleOnFirebaseMessage(Push("m1", {{"MessageType", "5"}, {"TitleLocArgs", "A\tB\tC"}, {"BodyLocArgs", "x"}}, false));
  EXPECT_TRUE(Cached("User/5501/friends"));
  EXPECT_FALSE(Cached("FriendRequest/sent"));
  EXPECT_FALSE(Cached("FriendRequest/received"));
  EXPECT_EQ(log->lines.back(), "toast");
}

TEST_F(RemoteListener, AnAlertButtonRestartsWhenAskedEvenWithADeepLinkElseRoutesForcedWithThePairsAndTheLinkData) {
  auto restart = Remote<FriendOnlineRemoteMobileNotificationDefinition>(Type::FriendInLeagueQueue, "Online", true, Visualization::Alert);
  // This definition has a link as well, which shows that the restart takes precedence and nothing
  // is routed.
  restart->forceRestart = true;
  restart->deeplink = Link("vnt://league");
  // Uses the "Online" texts, so one title check serves all three cases, but keeps the accepted
  // request's own class, which adds its tab index to the route.
  auto acceptedAlert = Remote<FriendRequestAcceptedRemoteMobileNotificationDefinition>(Type::FriendRequestAccepted, "Online", true,
                                                                                    Visualization::Alert);
  acceptedAlert->deeplink = Link("vnt://friends");
  Start({online, restart, acceptedAlert});
  struct Case {
    const char* type;
    Lines afterTap;
    std::string url;  // of the route, "" for none
  } cases[] = {
      {"8", {"route"}, "vnt://friends"},
      {"10", {"restart"}, ""},
      {"5", {"route"}, "vnt://friends"},
  };
  int id = 0;
  for (const auto& c : cases) {
    log->lines.clear();
    log->alerts.clear();
    log->router.routed.clear();
    // "extra" means nothing to the definitions; it is there to show that the message's pairs reach
    // the route's parameters.
    listener->HandleOnFirebaseMessage(Push("a" + std::to_string(++id), {{"MessageType", c.type}, {"TitleLocArgs", "Ann"}, {"extra", "e"}}, false));
    ASSERT_EQ(log->alerts.size(), 1u) << c.type;
    Startup::Testing::RecordingAlertView alert;
    log->alerts[0].builder(alert);
    EXPECT_EQ(alert.title, "Ann is online") << c.type;
    // Removes the announcement and the alert, so what remains after the tap is the button's doing
    // alone.
    log->lines.clear();
    alert.Tap("FCM_In-game/check_it_out");
    EXPECT_EQ(log->lines, c.afterTap) << c.type;
    if (c.url.empty()) {
      EXPECT_TRUE(log->router.routed.empty()) << c.type;
      continue;
    }
    ASSERT_EQ(log->router.routed.size(), 1u) << c.type;
    const auto& routed = log->router.routed[0];
    EXPECT_TRUE(routed.forced);
    EXPECT_EQ(std::static_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(routed.deeplink)->url, c.url);
    EXPECT_EQ(Text(*routed.parameters, "extra"), "e") << c.type;
    EXPECT_EQ(Text(*routed.parameters, "MessageType"), c.type);
    EXPECT_EQ(Text(*routed.parameters, "initialtabindex"), std::string(c.type) == "5" ? "0" : "(absent)") << c.type;
  }
}

// The route comes before the sale in the lines, and the sale gets currency 1 from the definition
// and 10 from the setting.
TEST_F(RemoteListener, AnOpenedSoldMessageRoutesFirstThenRunsTheSaleWithTheCurrencyAndTheFee) {
  Fee(10);
  Start({sold});
  // "PlayerSold" is empty on purpose: its presence starts the sale, whatever its value. The link
  // in the data differs from the definition's, so the test can tell which is announced and which
  // is routed.
  Open(Push("s1", {{"MessageType", "1"}, {"PlayerSold", ""}, {"deeplink", "vnt://shop"}}, true));
  EXPECT_EQ(log->lines, (Lines{"opened PlayerSold|Sold|Your player was sold|Remote|vnt://shop", "route", "sold 1,10"}));
  ASSERT_EQ(log->router.routed.size(), 1u);
  const auto& routed = log->router.routed[0];
  EXPECT_TRUE(routed.forced);
  EXPECT_EQ(routed.deeplink, sold->deeplink) << "the data's deeplink is only reported";
  EXPECT_EQ(Text(*routed.parameters, "initialtabindex"), "2");
  // The identifier is the message's id, added by the client; the data sent here has no such key.
  EXPECT_EQ(Text(*routed.parameters, "identifier"), "s1");
  EXPECT_TRUE(log->toasts.empty() && log->alerts.empty()) << "an opened message shows no prompt";

  // Without "PlayerSold" it routes and logs, no sale.
  log->lines.clear();
  // Starts after the first message, so the two log lines counted below come from the second one
  // only.
  Engine::ConsoleCapture console;
  Open(Push("s2", {{"MessageType", "1"}}, true));
  EXPECT_EQ(log->lines, (Lines{"opened PlayerSold|Sold|Your player was sold|Remote|", "route"}));
  const auto debug = console.Texts(Engine::LogType::Log);
  ASSERT_EQ(debug.size(), 2u);
  EXPECT_NE(debug[0].find("Handling data changes MessageType=1,identifier=s2"), std::string::npos) << debug[0];
  EXPECT_NE(debug[1].find("PlayerSold key not found"), std::string::npos);
  EXPECT_TRUE(console.Texts(Engine::LogType::Warning).empty() && console.Texts(Engine::LogType::Error).empty());
}

// The fee setting is never added. The sale still runs, with 0 in the fee's place, rather than
// being dropped.
TEST_F(RemoteListener, AMissingFeeSettingSellsWithNoFee) {
  Start({sold});
  Open(Push("s1", {{"MessageType", "1"}, {"PlayerSold", "1"}}, true));
  EXPECT_EQ(log->lines.back(), "sold 1,0");
}

// The message brings two keys that the client sets itself. The client's values win, "2" over "9"
// for the tab and "s1" over "forged" for the identifier, and each clash gives one warning, hence
// two.
TEST_F(RemoteListener, RepeatedKeysTakeTheClientsValueWithAWarningAndNeverStopTheHandling) {
  Fee(10);
  Start({sold, accepted});
  Engine::ConsoleCapture console;
  Open(Push("s1", {{"MessageType", "1"}, {"PlayerSold", ""}, {"initialtabindex", "9"}, {"identifier", "forged"}}, true));
  EXPECT_EQ(log->lines, (Lines{"opened PlayerSold|Sold|Your player was sold|Remote|", "route", "sold 1,10"}));
  ASSERT_EQ(log->router.routed.size(), 1u);
  EXPECT_EQ(Text(*log->router.routed[0].parameters, "initialtabindex"), "2");
  EXPECT_EQ(Text(*log->router.routed[0].parameters, "identifier"), "s1");
  EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 2u);

  log->lines.clear();
  // The same clash in a message that is received, not opened: its tab index also meets the one of
  // the accepted request, and the refresh and the toast must still follow.
  listener->HandleOnFirebaseMessage(
      Push("r1", {{"MessageType", "5"}, {"initialtabindex", "7"}, {"TitleLocArgs", "A\tB\tC"}, {"BodyLocArgs", "x"}}, false));
  EXPECT_EQ(log->lines.size(), 3u) << "announced, refreshed and toasted";
  EXPECT_FALSE(Cached("FriendRequest/sent"));
}

// The gate holds the read open so that the steps can be seen apart. Until it opens, the cached
// entry is already gone and the read has begun, but the rewards are not yet announced as granted.
TEST_F(RemoteListener, AQuickGameResetReadsTheRewardsAgainBeforeAnnouncingThem) {
  Start({reset});
  // Has to be set before the message is handled, since the read looks at the gate when it is
  // called.
  rewards->gate = std::make_shared<Engine::TaskCompletionSource<Orvex::Content::UserRewardList>>();
  listener->HandleOnFirebaseMessage(Push("q1", {{"MessageType", "6"}}, false));
  EXPECT_FALSE(Cached("UserReward"));
  EXPECT_EQ(log->lines, (Lines{"received RemoteMobileNotification: QuickGameReset|Quick game||Remote||quiet", "rewards read"}));
  rewards->gate->TrySetResult(Orvex::Content::UserRewardList{});
  // Frames are run until the third line appears, so the test does not rely on the announcement
  // being made within the call that sets the result.
  ASSERT_TRUE(engine.RunUntil([&] { return log->lines.size() == 3; }));
  EXPECT_EQ(log->lines.back(), "user rewards granted");
}

// The entry takes the message's pairs as one JSON text. The same text delivered twice is announced
// and shown twice.
TEST_F(RemoteListener, TheNativeEntryHandlesEveryDeliveryAndReportsTextsThatAreNoStringObject) {
  Start({online});
  listener->AndroidProcessReceived(R"({"MessageType":"8","TitleLocArgs":"Ann"})");
  listener->AndroidProcessReceived(R"({"MessageType":"8","TitleLocArgs":"Ann"})");
  EXPECT_EQ(log->lines, (Lines{"received RemoteMobileNotification: FriendOnline|{0} is online||Remote||show", "alert",
                               "received RemoteMobileNotification: FriendOnline|{0} is online||Remote||show", "alert"}))
      << "no de-duplication on this path";
  log->lines.clear();
  // In turn: no text, an array instead of an object, a number where a string is required, an
  // object that is not closed, and a readable object whose type is no number. Each gives one
  // report, and none is announced or shown.
  for (const char* text : {"", "[]", R"({"MessageType":8})", R"({"MessageType":"8")", R"({"MessageType":"8x"})"}) {
    Engine::ConsoleCapture console;
    listener->AndroidProcessReceived(text);
    engine.RunFrames(1);
    EXPECT_EQ(console.Texts(Engine::LogType::Exception).size() + console.Texts(Engine::LogType::Error).size(), 1u) << text;
  }
  EXPECT_TRUE(log->lines.empty());
}

}  // namespace
}  // namespace VNT::Notifications::Testing
