/*
 * Plays the SDK's part by hand against the ads provider and compares two traces: the calls the
 * recording SDK received and the video messages the recorder heard, each in order. Most tests call
 * Start first, which completes the SDK's start and then empties the call list, so that later
 * checks see only what the request caused. A test then requests a video, reports its load, reward,
 * dismissal or failure through the fake, and moves time with Frames, since the waits count engine
 * frames and not real time. The engine, SDK scope and provider are built anew for each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "framework/services/ads/OrvexAdsDependencyRegistrator.h"
#include "framework/services/ads/tests/AdsTestSupport.h"

namespace Orvex::Ads {
namespace {

using Testing::AdsSdkScope;
using Strings = std::vector<std::string>;

// The engine looks for its data files, the ads configuration among them, in the directory that the
// build passes in as VNT_CONFIG_DIR.
Engine::RuntimeOptions ContentOptions() {
  Engine::RuntimeOptions options;
  options.contentPath = VNT_CONFIG_DIR;
  return options;
}

class ZadexAdProviderTest : public ::testing::Test {
 protected:
  // Started: the SDK reported its start and the provider holds its handler; ads are ready.
  void Start() {
    // The user id and the start go through the provider, while the fake reports the result, so the
    // returned task can be complete only after CompleteInitialisation.
    provider->SetUserId(7);
    auto initialized = provider->InitializeAsync();
    ASSERT_TRUE(sdk.CompleteInitialisation());
    ASSERT_TRUE(initialized.IsCompletedSuccessfully());
    sdk.ready = true;
    // Clearing comes last, since tests compare the whole call list with the calls of one request;
    // the start's own calls would otherwise stand in front of them.
    sdk.ClearCalls();
  }
  // Frames of 0.1 s until `seconds` of frame time have passed.
  void Frames(double seconds) { engine.RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
  Strings& Events() { return ads.recorder->events; }
  // The configuration object is shared by the tests. A test may change its three fields freely
  // because AdsSdkScope sets them back when the next test begins; a new field changed here needs a
  // reset there too.
  static OrvexAdsConfiguration& Configuration() { return *OrvexAdsConfiguration::instance(); }

  // The order of these members matters. The scope installs its fakes into a running engine, and
  // the provider is made from the scope; destruction runs the other way, so the scope disposes the
  // provider while the engine still exists.
  Engine::Testing::EngineHarness engine{ContentOptions()};
  AdsSdkScope ads;
  Engine::FakeZadexSdk& sdk = *ads.sdk;
  std::shared_ptr<ZadexAdProvider> provider = ads.MakeProvider();
};

TEST_F(ZadexAdProviderTest, TheStartGivesTheSdkTheConsentTheAdvertisingIdAndTheKey) {
  // The refusal is set before the start, because the consent fake answers at once, during
  // InitializeAsync.
  ads.consentSdk->consentGiven = false;
  provider->SetUserId(7);
  provider->InitializeAsync();
  // The whole list is compared, so the order counts as well: the user id goes first, as text, and
  // the consent reaches the SDK before initialize does. The last id in that call is the one
  // AdsSdkScope gave the advertising id fake.
  EXPECT_EQ(sdk.Calls(),
            (Strings{"setUserId(\"7\")", "isInitialized()", "setGDPRDataProtection(false)",
                     "initialize(callback, \"vnt-android-ads-key\", -1, -1, none, none, false, false, \"ad-id-1\", none, none)"}));
  // A consent change afterwards leaves the SDK's consent as it was.
  Core::MessageBus::Default()->Publish(Consent::ConsentUpdateMessage{{}, true});
  // The count is still the one from the start, though the message carried the opposite consent.
  EXPECT_EQ(sdk.CountOf("setGDPRDataProtection"), 1u);
  EXPECT_TRUE(provider->AvailableAsync(AdType::OfferWall).Result());
}

TEST_F(ZadexAdProviderTest, RewardThenDismissalAnswersTrueAtTheDismissal) {
  Start();
  auto request = provider->ShowVideoAsync("shop");
  // A ready video is shown without a load, so no loadAd may appear between the two calls.
  EXPECT_EQ(sdk.Calls(), (Strings{"isReady(4)", "showAd(4, \"shop\", none)"}));
  sdk.Rewarded(4);
  // The reward alone does not end the request; the answer waits until the player has closed the
  // video.
  EXPECT_FALSE(request.IsCompleted());
  sdk.Dismissed(4);
  ASSERT_TRUE(request.IsCompletedSuccessfully());
  EXPECT_TRUE(request.Result());
  EXPECT_EQ(Events(), (Strings{"opened", "closed"}));
}

TEST_F(ZadexAdProviderTest, ARewardWithinTheWaitAfterTheDismissalAnswersTrueThen) {
  Start();
  auto request = provider->ShowVideoAsync("shop");
  sdk.Dismissed(4);
  // 299 frames of 0.1 s, just inside the 30 s that the provider waits for a late reward.
  Frames(29.9);
  EXPECT_FALSE(request.IsCompleted());
  EXPECT_EQ(Events(), Strings{"opened"});
  sdk.Rewarded(4);
  ASSERT_TRUE(request.IsCompletedSuccessfully());
  EXPECT_TRUE(request.Result());
  EXPECT_EQ(Events(), (Strings{"opened", "closed"}));
  // This brings the frame time since the dismissal to 30.9 s, past the point where a wait still
  // running would have cancelled the request and published a second "closed".
  Frames(1);
  EXPECT_EQ(Events(), (Strings{"opened", "closed"})) << "the stopped wait closes nothing more";
}

TEST_F(ZadexAdProviderTest, WithoutARewardTheRequestIsCancelledThirtySecondsOfFrameTimeAfterTheDismissal) {
  Start();
  auto request = provider->ShowVideoAsync("shop");
  sdk.Dismissed(4);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // real time, no frames
  EXPECT_FALSE(request.IsCompleted()) << "frame time does not pass without frames";
  Frames(29.9);
  EXPECT_FALSE(request.IsCompleted());
  Frames(0.2);  // the frame that passes 30 s (sums of 0.1 s frames fall just short of whole seconds)
  EXPECT_TRUE(request.IsCanceled());
  EXPECT_EQ(Events(), (Strings{"opened", "closed"}));
  // The request is already cancelled here, so the reward has nothing left to answer.
  sdk.Rewarded(4);
  Frames(1);
  EXPECT_EQ(Events(), (Strings{"opened", "closed"})) << "a late reward changes nothing";
}

TEST_F(ZadexAdProviderTest, TwoRequestsDuringOneShowShareOneVideo) {
  Start();
  auto first = provider->ShowVideoAsync("shop");
  auto second = provider->ShowVideoAsync("tickets");
  // The second request joins the running show instead of starting its own. Each request publishes
  // its own "opened", but the shared video publishes one "closed", hence the three events below.
  EXPECT_EQ(sdk.CountOf("showAd"), 1u);
  sdk.Rewarded(4);
  sdk.Dismissed(4);
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  EXPECT_EQ(Events(), (Strings{"opened", "opened", "closed"}));
}

TEST_F(ZadexAdProviderTest, EveryDismissalPreloadsTheNextVideoAfterOneTenthOfASecond) {
  Start();
  for (int round = 1; round <= 2; ++round) {
    auto request = provider->ShowVideoAsync("shop");
    // The video is used up by the show, so the fake says not ready until the preload is reported
    // as loaded.
    sdk.ready = false;
    sdk.Rewarded(4);
    sdk.Dismissed(4);
    // Nothing is loaded inside the dismissal itself; the load comes with the next 0.1 s frame. In
    // round 1 the count goes from 0 to 1, in round 2 from 1 to 2, which shows that the preload
    // repeats.
    EXPECT_EQ(sdk.CountOf("loadAd"), static_cast<size_t>(round - 1));
    Frames(0.1);
    EXPECT_EQ(sdk.CountOf("loadAd"), static_cast<size_t>(round));
    sdk.Loaded(4);
    sdk.ready = true;
    EXPECT_TRUE(request.Result());
  }
}

TEST_F(ZadexAdProviderTest, ARequestWaitsForTheLoadBeforeItShows) {
  Start();
  sdk.ready = false;
  auto request = provider->ShowVideoAsync("shop");
  // The show must not be asked for yet; it follows within the Loaded report below.
  EXPECT_EQ(sdk.Calls(), (Strings{"isReady(4)", "loadAd(4)"}));
  sdk.Loaded(4);
  EXPECT_EQ(sdk.Calls().back(), "showAd(4, \"shop\", none)");
  sdk.Rewarded(4);
  sdk.Dismissed(4);
  EXPECT_TRUE(request.Result());
}

// Mended: the SDK would leave these requests open for ever.
TEST_F(ZadexAdProviderTest, AFailedShowEndsTheRequestAsNotWatched) {
  struct Case {
    const char* name;
    bool refuse;
  };
  // Both cases must look the same to the caller. In the first the SDK accepts the show and reports
  // the failure later; in the second showAd is refused, so the request ends inside ShowVideoAsync
  // with no report at all.
  for (const auto& c : {Case{"the SDK's failed show report", false}, Case{"the library's refused show", true}}) {
    SCOPED_TRACE(c.name);
    Events().clear();
    // One provider serves both cases, so only the first pass starts it.
    if (!provider->IsInitialized()) Start();
    sdk.acceptShows = !c.refuse;
    auto request = provider->ShowVideoAsync("shop");
    if (!c.refuse) sdk.ShowFailed(4, "shop", "no fill");
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_FALSE(request.Result());
    EXPECT_EQ(Events(), (Strings{"opened", "closed", "unavailable:shop"}));
    sdk.Dismissed(4);  // a dismissal after the failure closes nothing twice
    // 31 s would outlast a 30 s reward wait, had the late dismissal begun one.
    Frames(31);
    EXPECT_EQ(Events(), (Strings{"opened", "closed", "unavailable:shop"}));
  }
}

// The SDK playing on its own (the client run without a phone): its start completes once asked,
// a video is always ready, and each show ends as set, reported on a later frame.
TEST_F(ZadexAdProviderTest, AnSdkThatPlaysOnItsOwnEndsEachVideoAsItIsSet) {
  using Play = Engine::FakeZadexSdk::Play;
  // Set before the start, since in this mode the fake completes the start itself and no test code
  // reports it.
  sdk.plays = Play::Watched;
  provider->SetUserId(7);
  auto initialized = provider->InitializeAsync();
  EXPECT_FALSE(initialized.IsCompleted()) << "the start is reported on a later frame";
  Frames(0.1);
  ASSERT_TRUE(initialized.IsCompletedSuccessfully());
  struct Case {
    const char* name;
    Play play;
    double seconds;  // frame time until the request ends
    bool watched;
    Strings events;
  };
  // The skipped video needs the longest time: 0.1 s until it ends, 30 s of waiting for a reward,
  // and one more frame because the sums of 0.1 s fall just short.
  for (const auto& c : {Case{"watched", Play::Watched, 0.1, true, {"opened", "closed"}},
                        Case{"skipped", Play::Skipped, 30.2, false, {"opened", "closed"}},
                        Case{"failed", Play::FailedToShow, 0.1, false, {"opened", "closed", "unavailable:shop"}}}) {
    SCOPED_TRACE(c.name);
    Events().clear();
    sdk.plays = c.play;
    EXPECT_EQ(Engine::FakeZadexSdk::PlayNamed(c.name), c.play);
    auto request = provider->ShowVideoAsync("shop");
    EXPECT_FALSE(request.IsCompleted()) << "the video ends on a later frame";
    Frames(c.seconds);
    ASSERT_TRUE(request.IsCompleted());
    // A skipped video leaves a cancelled request, whose Result must not be read; the check on
    // success comes first and makes it count as not watched.
    EXPECT_EQ(request.IsCompletedSuccessfully() && request.Result(), c.watched);
    EXPECT_EQ(Events(), c.events);
    Frames(0.2);  // the preload after a dismissal
  }
  EXPECT_EQ(Engine::FakeZadexSdk::PlayNamed("watch"), std::nullopt);
}

TEST_F(ZadexAdProviderTest, ALoadTheSdkNeverReportsEndsTheRequestAfterTheConfiguredWait) {
  Start();
  // Changed after the start, so the provider has to read the limit no earlier than the request.
  Configuration()._loadTimeoutSeconds = 5;
  sdk.ready = false;
  auto request = provider->ShowVideoAsync("tickets");
  Frames(4.9);
  EXPECT_FALSE(request.IsCompleted());
  Frames(0.2);
  // A load that runs out of time completes the request with false, unlike a missing reward, which
  // cancels it.
  ASSERT_TRUE(request.IsCompletedSuccessfully());
  EXPECT_FALSE(request.Result());
  EXPECT_EQ(Events(), (Strings{"opened", "closed", "unavailable:tickets"}));
  // The next request asks for a load again.
  sdk.ClearCalls();
  // The timed-out load must not be remembered as still under way, or this request would wait for
  // it without asking again.
  auto next = provider->ShowVideoAsync("tickets");
  EXPECT_EQ(sdk.CountOf("loadAd"), 1u);
  sdk.Loaded(4);
  sdk.Rewarded(4);
  sdk.Dismissed(4);
  EXPECT_TRUE(next.Result());
}

TEST_F(ZadexAdProviderTest, AboveItsApiLevelTheDelayedStartStartsWhenTheUserIsLoaded) {
  Configuration()._isAndroidDelayedInitEnabled = true;
  Configuration()._maxDelayedInitSdkVersion = 30;
  // One level above the limit of 30, so the delay does not apply although it is enabled; the next
  // test uses 30 itself, which is still delayed.
  Engine::DeviceFacts::SetAndroidApiLevel(31);
  provider->InitializeAsync();
  EXPECT_EQ(sdk.CountOf("initialize"), 1u);
}

TEST_F(ZadexAdProviderTest, TheDelayedStartWaitsForTheFirstRequest) {
  Configuration()._isAndroidDelayedInitEnabled = true;
  Configuration()._maxDelayedInitSdkVersion = 30;
  Engine::DeviceFacts::SetAndroidApiLevel(30);
  ads.consentSdk->answerAtOnce = false;
  auto initialized = provider->InitializeAsync();
  // A delayed start reports success at once, without having touched the SDK's initialize.
  EXPECT_TRUE(initialized.IsCompletedSuccessfully());
  EXPECT_EQ(sdk.CountOf("initialize"), 0u);

  sdk.ready = true;
  auto request = provider->ShowVideoAsync("shop");
  EXPECT_EQ(sdk.CountOf("initialize"), 0u) << "awaiting the consent";
  ASSERT_TRUE(ads.consentSdk->FinishRequest(true));
  // The start goes on after the consent answer, possibly some frames later, so the engine is
  // pumped until the call shows up.
  ASSERT_TRUE(engine.PumpUntil([&] { return sdk.CountOf("initialize") == 1; }));
  EXPECT_TRUE(Events().empty()) << "awaiting the SDK's report";
  sdk.CompleteInitialisation();
  // The request made before the start now runs by itself: "opened" is published only once the SDK
  // has reported.
  EXPECT_EQ(Events(), Strings{"opened"});
  EXPECT_EQ(sdk.CountOf("showAd"), 1u);
  sdk.Rewarded(4);
  sdk.Dismissed(4);
  EXPECT_TRUE(request.Result());
}

TEST_F(ZadexAdProviderTest, AFailedStartCountsAsStartedAndPreloads) {
  provider->InitializeAsync();
  sdk.ClearCalls();
  ASSERT_TRUE(sdk.FailInitialisation("no network"));
  EXPECT_TRUE(provider->IsInitialized());
  // The failure still registers the event listener and asks for the first video, so a later
  // request can work.
  EXPECT_EQ(sdk.Calls(), (Strings{"setAdEventListener(callback)", "loadAd(4)"}));
}

TEST_F(ZadexAdProviderTest, WithoutAHandlerYetARequestFailsAfterItsClosedMessage) {
  // The start is asked for but never reported, which leaves the provider without its handler.
  provider->InitializeAsync();
  auto request = provider->ShowVideoAsync("shop");
  ASSERT_TRUE(request.IsFaulted());
  EXPECT_THROW(request.Result(), Engine::InvalidOperationException);
  // The failing request still publishes "closed", so listeners that reacted to "opened" are not
  // left waiting.
  EXPECT_EQ(Events(), (Strings{"opened", "closed"}));
}

TEST_F(ZadexAdProviderTest, AnImpressionPublishesItsRevenueAdUnitAndMediationName) {
  Start();
  sdk.Impression(4, 0.25, "rewarded-unit");
  ASSERT_EQ(ads.recorder->impressions.size(), 1u);
  const auto& impression = ads.recorder->impressions[0];
  EXPECT_EQ(impression.revenue, std::optional<double>(0.25));
  // The ad unit's name travels in the placement field, and the adUnit field stays empty, as does
  // the country.
  EXPECT_EQ(impression.placement, "rewarded-unit");
  EXPECT_EQ(impression.adNetwork, "FakeMediation");
  EXPECT_EQ(impression.country, "");
  EXPECT_EQ(impression.adUnit, "");
}

TEST_F(ZadexAdProviderTest, InTheEditorARequestAnswersTrueWithoutTheSdk) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
  auto request = provider->ShowVideoAsync("shop");
  // Put back before the checks, so that the rest of the test and the teardown run as Android
  // again.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  EXPECT_TRUE(request.Result());
  EXPECT_EQ(Events(), (Strings{"opened", "closed"}));
  EXPECT_TRUE(sdk.Calls().empty());
}

TEST_F(ZadexAdProviderTest, DisposalLetsGoOfTheListsAndReleasesTheHandler) {
  Start();
  provider->Dispose();
  // A second disposal must do nothing: the list below holds a single release. The scope's
  // destructor disposes the provider once more.
  provider->Dispose();
  EXPECT_EQ(sdk.Calls(), Strings{"release(4)"});
  EXPECT_EQ(AdsClient::RewardedVideos::ListenerCount(), 0u);
  EXPECT_EQ(AdsClient::Configurator::Listener(), nullptr);
}

TEST_F(ZadexAdProviderTest, TheRegistratorMakesOneProviderOnFirstResolution) {
  auto& container = Core::DependencyContainer::Instance();
  container.RegisterSingleton<Core::IMessageBus>(Core::MessageBus::Default());
  container.RegisterSingleton<Consent::IConsentManager>(ads.consent);
  OrvexAdsDependencyRegistrator().Register(container);
  auto resolved = container.Resolve<IAdProvider>();
  EXPECT_EQ(container.Resolve<IAdProvider>(), resolved);
  EXPECT_NE(std::dynamic_pointer_cast<ZadexAdProvider>(resolved), nullptr);
  // The container is shared by the process, so the registrations are dropped here before the bus,
  // consent manager and provider reach another test.
  container.ClearAll();
}

}  // namespace
}  // namespace Orvex::Ads
