/*
 * Drives the ads client against a fake SDK and checks both directions: the exact calls that reach
 * the SDK, and the reports that come back to listeners. Outgoing calls are compared as the text
 * lines the fake records. Incoming reports are fired from the fake, either on the test's own
 * thread or on another one, and a report from another thread reaches its listener only when the
 * test runs a frame. A test must use the ad facade once before firing ad events, because its
 * creation registers the event listener.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "framework/services/ads/tests/AdsTestSupport.h"

namespace Orvex::AdsClient {
namespace {

using Ads::Testing::AdsSdkScope;

// Looks for the part inside each line, so a test can name the telling words of a log message
// without its full text.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Every rewarded-video report as one line, with the thread it arrived on.
class RecordingRewardedListener final : public IRewardedVideosListener {
 public:
  std::vector<std::string> heard;
  std::vector<std::thread::id> threads;
  void OnRewardedVideoLoaded(ZadexAdInfo info, bool success, std::string message) override {
    Note("loaded:" + info.NetworkName + ":" + (success ? "true" : "false") + ":" + message);
  }
  void OnRewardedVideoShown(ZadexAdInfo info, bool success, std::string message) override {
    Note("shown:" + info.EntryPointId + ":" + (success ? "true" : "false") + ":" + message);
  }
  void OnRewardedVideoDismissed(ZadexAdInfo) override { Note("dismissed"); }
  void OnRewardedVideoClicked(ZadexAdInfo) override { Note("clicked"); }
  void OnRewardedVideoRewarded(ZadexAdInfo info) override { Note("rewarded:" + info.MediationName.value_or("none")); }
  void OnRewardedVideoImpressionRegistered(ZadexAdInfo, ImpressionData data) override {
    Note("impression:" + data.MediationName.value_or("none"));
  }

 private:
  // Both lists grow together, so threads[i] is the thread that delivered heard[i]. There is no
  // lock, so calls must not overlap; reports handed over on the main thread satisfy that.
  void Note(std::string line) {
    heard.push_back(std::move(line));
    threads.push_back(std::this_thread::get_id());
  }
};

// Turns a start result into one line, such as "true:none" for success without an error or
// "false:no network" for a failure.
class RecordingConfiguratorListener final : public IConfiguratorListener {
 public:
  std::vector<std::string> heard;
  void OnZadexInitialized(bool isInitialized, std::optional<std::string> error) override {
    heard.push_back(std::string(isInitialized ? "true" : "false") + ":" + error.value_or("none"));
  }
};

class AdsClientTest : public ::testing::Test {
 protected:
  // The SDK reports to the ad-event listener the first ad facade registers.
  void UseAdFacade() { ZadexAdManagement::IsReady(AdFormat::Banners); }
  // Order matters here: sdk is a reference into ads, so ads must be declared first. Members are
  // destroyed in reverse order, so the engine outlives the ads scope.
  Engine::Testing::EngineHarness engine;
  AdsSdkScope ads;
  Engine::FakeZadexSdk& sdk = *ads.sdk;
  std::shared_ptr<RecordingRewardedListener> listener = std::make_shared<RecordingRewardedListener>();
};

// ---- the bridge's calls to the SDK -------------------------------------------------------------

TEST_F(AdsClientTest, StartParametersReachInitializeAsTheWrapperExpects) {
  // Each case changes parameters that are already built, then lists the full sequence of SDK calls
  // expected from one start.
  struct Case {
    const char* name;
    std::function<void(InitParameters&)> set;
    std::vector<std::string> calls;
  };
  // The arguments that no case varies, in StartMediation's order: debug logs, test mode,
  // advertising id, Android id and segmentation. The children's protection argument before them
  // has three states: -1 when not set, 0 for false and 1 for true.
  const std::string tail = ", false, false, \"ad-1\", none, none)";
  const std::vector<Case> cases = {
      {"consent false: GDPR before initialize, nothing given",
       [](InitParameters&) {},
       {"setGDPRDataProtection(false)", "initialize(callback, \"key\", -1, -1, none, none" + tail}},
      {"children's protection set",
       [](InitParameters& p) { p.IsChildrenPrivacyProtectionEnabled = true; },
       {"setGDPRDataProtection(false)", "initialize(callback, \"key\", 1, -1, none, none" + tail}},
      {"children's protection cleared, rating T",
       [](InitParameters& p) {
         p.IsChildrenPrivacyProtectionEnabled = false;
         p.ContentRating = ContentRating::T;
       },
       {"setGDPRDataProtection(false)", "initialize(callback, \"key\", 0, 2, none, none" + tail}},
      {"segments whose values are all none: no hash map",
       [](InitParameters& p) { p.MediationSegments = {{"a", std::nullopt}, {"b", std::nullopt}}; },
       {"setGDPRDataProtection(false)", "initialize(callback, \"key\", -1, -1, none, none" + tail}},
      {"segments without the none values",
       [](InitParameters& p) { p.MediationSegments = {{"a", std::nullopt}, {"tier", "gold"}}; },
       {"setGDPRDataProtection(false)", "initialize(callback, \"key\", -1, -1, none, {tier=gold}" + tail}},
      {"do-not-sell with consent true sends false",
       [](InitParameters& p) { p.Policy = std::make_shared<DoNotSellDataProtection>(true); },
       {"setDoNotSellDataProtection(false)", "initialize(callback, \"key\", -1, -1, none, none" + tail}},
      {"no data protection calls nothing before initialize",
       [](InitParameters& p) { p.Policy = std::make_shared<NoDataProtection>(); },
       {"initialize(callback, \"key\", -1, -1, none, none" + tail}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's SDK is shared by all cases, so its record is emptied before each one.
    sdk.ClearCalls();
    auto parameters =
        InitParameters::Builder("key", std::make_shared<GDPRDataProtection>(false)).SetAdvertisingId("ad-1").Build();
    c.set(parameters);
    ZadexSDK::StartZadex(parameters, [](bool, std::optional<std::string>) {});
    // Comparing the whole list also proves the order, the data protection call before initialize,
    // and that no further call was made.
    EXPECT_EQ(sdk.Calls(), c.calls);
  }
}

// Checks two steps together: ValidateDictionary drops entries without a value, then the Android
// facade sends no hash map for an empty result. The last three cases therefore give the same call
// from three different tokens.
TEST_F(AdsClientTest, RewardTokensReachShowAdAsAHashMapOrNone) {
  struct Case {
    std::optional<std::map<std::string, std::optional<std::string>>> token;
    std::string call;
  };
  const std::vector<Case> cases = {
      {std::map<std::string, std::optional<std::string>>{{"reward", "coins"}}, "showAd(4, \"shop\", {reward=coins})"},
      {std::map<std::string, std::optional<std::string>>{}, "showAd(4, \"shop\", none)"},
      {std::nullopt, "showAd(4, \"shop\", none)"},
      {std::map<std::string, std::optional<std::string>>{{"reward", std::nullopt}}, "showAd(4, \"shop\", none)"},
  };
  for (const auto& c : cases) {
    sdk.ClearCalls();
    auto parameters = ShowParams::Builder().SetEntryPoint("shop").Build();
    parameters.RewardToken = c.token;
    EXPECT_TRUE(ZadexAdManagement::ShowAd(AdFormat::RewardedVideos, parameters));
    // Only the last call is compared, so anything sent while the ad facade is first created does
    // not matter here.
    EXPECT_EQ(sdk.Calls().back(), c.call);
  }
  // A handler's Show without parameters: the empty entry point, no token.
  sdk.ClearCalls();
  RewardedVideos::GetAdHandler()->Show();
  EXPECT_EQ(sdk.Calls(), std::vector<std::string>{"showAd(4, \"\", none)"});
}

// The two platforms fail at different points. WebGLPlayer has no type name at all, while
// IPhonePlayer has one but is turned away by PickFactory, so each leaves its own error text.
TEST_F(AdsClientTest, WithoutAFactoryAdCallsLogTheMissingFacadeAndAnswerFalse) {
  struct Case {
    Engine::RuntimePlatform platform;
    const char* why;
  };
  for (const auto& c : {Case{Engine::RuntimePlatform::WebGLPlayer, "The typename for the Zadex Facade is null"},
                        Case{Engine::RuntimePlatform::IPhonePlayer, "Typename wasn't null, but type couldn't be found"}}) {
    Engine::ConsoleCapture console;
    // The factory is kept after its first pick, so without this reset the new platform would not
    // be looked at.
    ZadexSDK::Reset();
    Engine::Application::SetPlatform(c.platform);
    EXPECT_FALSE(ZadexAdManagement::LoadAd(AdFormat::RewardedVideos));
    EXPECT_FALSE(ZadexAdManagement::IsReady(AdFormat::RewardedVideos));
    EXPECT_FALSE(ZadexSDK::IsZadexInitialized());
    EXPECT_EQ(ZadexSDK::GetMediationName(), "");
    const auto errors = console.Texts(Engine::LogType::Error);
    EXPECT_TRUE(Contains(errors, "ZadexSDK - ZadexAdFacade is null!"));
    EXPECT_TRUE(Contains(errors, c.why));
    EXPECT_TRUE(sdk.Calls().empty());
  }
  // The platform is set through a static call, so it is put back for whatever runs afterwards.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
}

// Only format 4 has a handler. Formats 1 and 2 are known numbers whose lookup finds nothing, while
// 9 is refused before any lookup; all three must end in the error log and leave the listener
// silent.
TEST_F(AdsClientTest, ReportsWithoutAHandlerOfTheirFormatAreLoggedAndDropped) {
  RewardedVideos::AddListener(listener);
  RewardedVideos::GetAdHandler();
  Engine::ConsoleCapture console;
  ZadexAdManagement::IsReady(AdFormat::RewardedVideos);  // the ad facade registers its event listener
  sdk.Dismissed(1);
  sdk.Loaded(2);
  sdk.Report().onAdRewarded(9, "u", "r", "n", "p", "e");
  const auto errors = console.Texts(Engine::LogType::Error);
  EXPECT_TRUE(Contains(errors, "The ad dismissed callback didn't find the AdHandler to trigger the event."));
  EXPECT_TRUE(Contains(errors, "The ad load callback didn't find the AdHandler to trigger the event."));
  EXPECT_TRUE(Contains(errors, "The ad rewarded callback didn't find the AdHandler to trigger the event."));
  EXPECT_TRUE(listener->heard.empty());
}

// ---- the main-thread dispatcher ----------------------------------------------------------------

TEST_F(AdsClientTest, MainThreadReportsArriveAtOnceAndWorkerReportsAtTheNextDrain) {
  // No SDK start has run, so the ad infos have no mediation name and the reward is recorded as
  // "rewarded:none".
  RewardedVideos::AddListener(listener);
  RewardedVideos::GetAdHandler();
  ZadexAdManagement::IsReady(AdFormat::RewardedVideos);

  sdk.Rewarded(4);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"rewarded:none"}) << "before the callback returned";

  Engine::FakeZadexSdk::OnAnotherThread([&] { sdk.Dismissed(4); });
  EXPECT_EQ(listener->heard.size(), 1u) << "queued, not run on the SDK's thread";
  engine.RunFrames(1);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"rewarded:none", "dismissed"}));
  // Entry 1 is the "dismissed" report. It was fired on another thread but must be delivered on the
  // one that ran the frame.
  EXPECT_EQ(listener->threads[1], std::this_thread::get_id());
}

// The first action starts a thread that queues a second action, and waits for it, so the second is
// in the queue before the first ends. One frame must then run both. A drain that kept its queue
// locked while running an action would hang at the inner join.
TEST_F(AdsClientTest, ActionsQueuedWhileDrainingRunInTheSameFrame) {
  std::vector<std::string> ran;
  std::thread([&] {
    MainThreadDispatcher::Invoke(
        [&] {
          ran.push_back("first");
          std::thread([&] { MainThreadDispatcher::Invoke([&] { ran.push_back("queued while draining"); }, true); }).join();
        },
        true);
  }).join();
  EXPECT_TRUE(ran.empty());
  engine.RunFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "queued while draining"}));
}

// ---- handlers, lists and the configurator ------------------------------------------------------

TEST_F(AdsClientTest, ARefusedLoadIsReportedBeforePreloadReturns) {
  // The refusal comes back as a return value and not as an SDK event, so the handler has to make
  // the failed report itself. It does so during the call: no frame is run before the check.
  // "Unknown" is the network name in that report.
  RewardedVideos::AddListener(listener);
  sdk.acceptLoads = false;
  RewardedVideos::GetAdHandler()->Preload();
  EXPECT_EQ(listener->heard,
            std::vector<std::string>{"loaded:Unknown:false:Unable to call the load function from the native wrapper AdHandler."});
  sdk.acceptShows = false;
  RewardedVideos::GetAdHandler()->Show(ShowParams::Builder().SetEntryPoint("shop").Build());
  EXPECT_EQ(listener->heard.back(), "shown:shop:false:Unable to call the show function from the native wrapper AdHandler.");
}

// Fires events at handlers that exist but whose format has no use for them, so silence here means
// the handler filtered them, not that the lookup failed. The reward on format 4 then shows that
// the listener was reachable all along.
TEST_F(AdsClientTest, ReportsReachOnlyTheListenersOfTheirFormat) {
  RewardedVideos::AddListener(listener);
  auto banner = ZadexAdHandler::GetAdHandler(AdFormat::Banners);
  RewardedVideos::GetAdHandler();
  UseAdFacade();
  sdk.Rewarded(1);  // a banner handler passes no reward on
  sdk.Report().onAdExpanded(4, "u", "r", "n", "p", "e");  // a rewarded-video handler passes no expansion on
  EXPECT_TRUE(listener->heard.empty());
  sdk.Rewarded(4);
  EXPECT_EQ(listener->heard.size(), 1u);
  // A banner's show goes through "showBanner" with the default layout, and a refusal is not reported.
  sdk.acceptShows = false;
  banner->Show(ShowParams::Builder().SetEntryPoint("top").Build());
  EXPECT_EQ(sdk.Calls().back(), "showBanner(1, \"top\", 5, 0, 0)");
  EXPECT_EQ(listener->heard.size(), 1u);
}

// Follows one format through create, reuse, dispose and create again. The test still holds the
// first handler, so the second cannot get the same address and the inequality check means
// something.
TEST_F(AdsClientTest, OneHandlerPerFormatAndANewOneAfterDisposal) {
  auto first = RewardedVideos::GetAdHandler();
  EXPECT_EQ(RewardedVideos::GetAdHandler(), first);
  EXPECT_NE(ZadexAdHandler::GetAdHandler(AdFormat::Interstitials), first);
  first->Dispose();
  EXPECT_EQ(sdk.Calls().back(), "release(4)");
  EXPECT_EQ(ZadexAdManagementAux::GetAdHandler(AdFormat::RewardedVideos), nullptr);
  auto second = RewardedVideos::GetAdHandler();
  EXPECT_NE(second, first);
  EXPECT_EQ(ZadexAdManagementAux::GetAdHandler(AdFormat::RewardedVideos), second);
  // The format's place is taken by the second handler, so registering the disposed one must throw
  // and not replace it.
  EXPECT_THROW(ZadexAdManagementAux::AddAdHandler(AdFormat::RewardedVideos, first), Engine::InvalidOperationException);
}

// Finding no handler and creating one must act as a single step. If both threads could create one,
// the second AddAdHandler would throw, and an exception leaving a thread's function ends the
// program. Each pointer is written by one thread and read only after both joins.
TEST_F(AdsClientTest, TwoThreadsAskingAtOnceGetTheSameHandler) {
  std::shared_ptr<ZadexAdHandler> a, b;
  std::thread one([&] { a = ZadexAdHandler::GetAdHandler(AdFormat::Interstitials); });
  std::thread two([&] { b = ZadexAdHandler::GetAdHandler(AdFormat::Interstitials); });
  one.join();
  two.join();
  EXPECT_EQ(a, b);
}

// Adding twice and adding null must leave one entry. The count alone would not show a double
// delivery, so a reward is fired too, and a single removal must then be enough to stop the
// reports.
TEST_F(AdsClientTest, AListenerAddedTwiceIsListedOnce) {
  RewardedVideos::AddListener(listener);
  RewardedVideos::AddListener(listener);
  RewardedVideos::AddListener(nullptr);
  EXPECT_EQ(RewardedVideos::ListenerCount(), 1u);
  RewardedVideos::GetAdHandler();
  UseAdFacade();
  sdk.Rewarded(4);
  EXPECT_EQ(listener->heard.size(), 1u);
  RewardedVideos::RemoveListener(listener);
  sdk.Rewarded(4);
  EXPECT_EQ(listener->heard.size(), 1u);
}

// Walks through one start: the initialize call goes out, completion on another thread waits for a
// frame, and only then are the listener told and the mediation name available.
TEST_F(AdsClientTest, TheStartIsReportedOnTheMainThreadAndASecondStartOnlyLogs) {
  auto configuratorListener = std::make_shared<RecordingConfiguratorListener>();
  Configurator::SetListener(configuratorListener);
  RewardedVideos::AddListener(listener);
  RewardedVideos::GetAdHandler();
  UseAdFacade();
  auto parameters = InitParameters::Builder("key", nullptr).Build();
  Configurator::StartZadex(parameters);
  EXPECT_EQ(sdk.CountOf("initialize"), 1u);
  EXPECT_EQ(Configurator::MediatorName(), std::nullopt);

  Engine::FakeZadexSdk::OnAnotherThread([&] { sdk.CompleteInitialisation(); });
  EXPECT_TRUE(configuratorListener->heard.empty());
  engine.RunFrames(1);
  EXPECT_EQ(configuratorListener->heard, std::vector<std::string>{"true:none"});
  EXPECT_EQ(Configurator::MediatorName(), std::optional<std::string>("FakeMediation"));
  sdk.Rewarded(4);
  EXPECT_EQ(listener->heard.back(), "rewarded:FakeMediation") << "later ad infos carry the mediation name";

  Engine::ConsoleCapture console;
  Configurator::StartZadex(parameters);
  EXPECT_EQ(sdk.CountOf("initialize"), 1u);
  EXPECT_TRUE(Contains(console.Texts(Engine::LogType::Log), "Zadex SDK has already been initialized - Mediation: FakeMediation"));
  // Runs a frame so that a report wrongly queued by the second start would show up before the
  // count is checked.
  engine.RunFrames(1);
  EXPECT_EQ(configuratorListener->heard.size(), 1u);
}

// The failure is fired on the test's own thread, so the listener has heard it by the next line
// without running a frame.
TEST_F(AdsClientTest, AFailedStartReportsItsErrorAndKeepsNoMediationName) {
  auto configuratorListener = std::make_shared<RecordingConfiguratorListener>();
  Configurator::SetListener(configuratorListener);
  Configurator::StartZadex(InitParameters::Builder("key", nullptr).Build());
  sdk.FailInitialisation("no network");
  EXPECT_EQ(configuratorListener->heard, std::vector<std::string>{"false:no network"});
  EXPECT_EQ(Configurator::MediatorName(), std::nullopt);
}

// One thread fires rewards without pause while the main thread changes the listener list and, on
// turns 0, 50, 100 and 150, replaces the handler. The main proof is that this ends without a crash
// or a hang; the final count shows that each add was matched by its removal.
TEST_F(AdsClientTest, ListenerListsChangeOnTheMainThreadWhileReportsArriveOnAnother) {
  RewardedVideos::GetAdHandler();
  ZadexAdManagement::IsReady(AdFormat::RewardedVideos);
  std::atomic<bool> stop = false;
  std::thread reporter([&] {
    while (!stop) sdk.Rewarded(4);
  });
  for (int i = 0; i < 200; ++i) {
    auto other = std::make_shared<RecordingRewardedListener>();
    RewardedVideos::AddListener(other);
    RewardedVideos::AddListener(listener);
    RewardedVideos::RemoveListener(other);
    RewardedVideos::RemoveListener(listener);
    // A reward that arrives between the disposal and the new handler finds none and is dropped
    // with an error log, which this test accepts. Each turn leaves a handler registered, so the
    // next lookup is never null.
    if (i % 50 == 0) ZadexAdManagementAux::GetAdHandler(AdFormat::RewardedVideos)->Dispose(), RewardedVideos::GetAdHandler();
  }
  // The reporter is stopped and joined before the frame runs, so no more reports can be queued
  // behind that last drain.
  stop = true;
  reporter.join();
  engine.RunFrames(1);
  EXPECT_EQ(RewardedVideos::ListenerCount(), 0u);
}

}  // namespace
}  // namespace Orvex::AdsClient
