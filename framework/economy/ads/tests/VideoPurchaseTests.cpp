/*
 * Plays a video-priced purchase from start to finish against a fake ads SDK and the test server,
 * then checks the component that switches off video-priced buttons when no video can be shown. The
 * purchase tests begin a buy and then raise the SDK's callbacks by hand, so the order of
 * announcement, request and debit can be observed. Outcomes are read from the recorded events, the
 * requests that reached the buy endpoint and the balances. The component tests need no server:
 * they fill view-model collections, build buttons and publish on the default message bus.
 */
#include <gtest/gtest.h>

#include "engine/content/AssetReader.h"
#include "framework/core/api/ApiExceptions.h"

#include "framework/economy/ads/OrvexEconomyAdsRegistrators.h"
#include "framework/economy/ads/OrvexProductButtonVideoAvailabilityComponent.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/tests/EconomyTestSupport.h"
#include "framework/services/ads/tests/AdsTestSupport.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::Economy {
namespace {

using Strings = std::vector<std::string>;
constexpr std::int64_t kFranchiseId = 31;
// The tests also spell these ids out as text: the expected event
// "watched:rewarded_tickets:1106:707" holds the product and the price, so changing a constant
// means changing those strings too.
constexpr std::int64_t kVideoCurrency = 4, kVideoProduct = 1106, kVideoPrice = 707;

// The purchase over the real provider and the recording ads SDK, buying at the stand-in.
class VideoPurchaseTest : public Testing::EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);  // the ads configuration's data file
    auto& container = Core::DependencyContainer::Instance();
    // The real provider over the fake SDK takes the IAdProvider slot before any test resolves the
    // purchase action, which depends on that interface.
    container.RegisterSingleton<Ads::IAdProvider>(ads.MakeProvider());
    OrvexEconomyAdsDependencyRegistrator().Register(container);
    OrvexEconomyAdsScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // Balances are loaded before the test body, because the tests compare cached amounts that
    // start at 3.
    Testing::Rethrow(Await(Get<IBalanceGetAllAction>()->ProcessAsync()));
    Testing::Rethrow(Await(Get<IProductGetAllAction>()->ProcessAsync()));
    // Cleared last, since the tests compare the whole event list and must see only what their own
    // steps caused.
    ads.recorder->events.clear();
  }
  // The task of InitializeAsync is not awaited here: the fake SDK reports its start only when
  // CompleteInitialisation is called.
  void StartAds() {
    ads.provider->InitializeAsync();
    ASSERT_TRUE(sdk().CompleteInitialisation());
    sdk().ready = true;
  }
  // Hands back the running task instead of awaiting it, so a test can raise SDK callbacks while
  // the purchase is still waiting for its video.
  Engine::Task<UserEntityReferenceList> Buy() {
    return Get<IProductVideoPurchaseAction>()->ProcessAsync({kFranchiseId, kVideoProduct, kVideoPrice, "rewarded_tickets"});
  }
  size_t BuyRequests() { return server.RequestsTo("api/v2/user/payment/buy").size(); }
  Engine::FakeZadexSdk& sdk() { return *ads.sdk; }
  Strings& Events() { return ads.recorder->events; }

  // Holds the fake SDK, the provider and the recorder; sdk() and Events() return references into
  // it, valid as long as the fixture lives.
  Ads::Testing::AdsSdkScope ads;
};

TEST_F(VideoPurchaseTest, AWatchedVideoIsAnnouncedBeforeTheBuyAndThenTheVideoCurrencyIsDebited) {
  StartAds();
  // 99 is no count the test could reach, so a listener that never ran fails the later check for 0
  // instead of passing it.
  size_t buysWhenAnnounced = 99;
  auto watched = Listen<Ads::VideoAdWatchedMessage>("watched", [&](const Ads::VideoAdWatchedMessage&) {
    buysWhenAnnounced = BuyRequests();
    return std::string();
  });
  const std::int64_t before = CachedAmountOf(kVideoCurrency);
  ASSERT_EQ(before, 3) << "the data set's video balance";
  auto purchase = Buy();
  // A reward followed by the dismissal counts as watched; the dismissal alone is a cancellation,
  // as a later test shows.
  sdk().Rewarded(4);
  sdk().Dismissed(4);
  auto grants = Await(purchase).Result();
  EXPECT_EQ(buysWhenAnnounced, 0u);
  // The show completes before its closed message, so the purchase goes on (and announces) first.
  EXPECT_EQ(BuyRequests(), 1u);
  EXPECT_EQ(Events(), (Strings{"opened", "watched:rewarded_tickets:1106:707", "closed"}));
  ASSERT_TRUE(grants);
  // The price is one unit, so 3 becomes 2, and the cache must agree with the server without a
  // reload.
  EXPECT_EQ(CachedAmountOf(kVideoCurrency), before - 1);
  EXPECT_EQ(ServerAmountOf(kVideoCurrency), before - 1);
  EXPECT_EQ(sdk().Calls().back(), "isReady(4)") << "the next video is preloaded after the dismissal";
}

TEST_F(VideoPurchaseTest, AVideoNotWatchedGrantsNothingAndPublishesNothing) {
  StartAds();
  auto purchase = Buy();
  // A show that fails is not an error for the buyer: the task completes with null grants, and the
  // placement is reported unavailable.
  sdk().ShowFailed(4, "rewarded_tickets", "no fill");
  auto grants = Await(purchase).Result();
  EXPECT_EQ(grants, nullptr);
  EXPECT_EQ(BuyRequests(), 0u);
  EXPECT_EQ(Events(), (Strings{"opened", "closed", "unavailable:rewarded_tickets"}));
  EXPECT_EQ(CachedAmountOf(kVideoCurrency), 3);
}

TEST_F(VideoPurchaseTest, AClosedVideoPassesItsCancellationOn) {
  StartAds();
  auto purchase = Buy();
  sdk().Dismissed(4);
  // The cancellation is checked only after 302 frames of 0.1, about 30.2 of engine time, so a
  // purchase that waits a while after the dismissal has time to settle.
  engine.RunFrames(302, 0.1);
  ASSERT_TRUE(purchase.IsCompleted());
  EXPECT_TRUE(purchase.IsCanceled());
  EXPECT_EQ(BuyRequests(), 0u);
}

TEST_F(VideoPurchaseTest, AnotherFailureOfTheVideoBecomesVideoAdExceptionWithItsMessage) {
  ads.provider->InitializeAsync();  // the SDK never reports: no handler
  auto purchase = Buy();
  // No frame is run and nothing is awaited first: the purchase must have failed by the time Buy
  // returns.
  ASSERT_TRUE(purchase.IsFaulted());
  try {
    purchase.Result();
    FAIL() << "no failure";
  } catch (const Ads::VideoAdException& error) {
    EXPECT_EQ(error.Message(), "No rewarded video can be shown: the ads SDK has not reported its start.");
  }
  EXPECT_EQ(BuyRequests(), 0u);
}

TEST_F(VideoPurchaseTest, ABuyFailureAfterWatchingPassesUnchanged) {
  StartAds();
  // The scripted 400 reaches the caller as ApiValidationException with the server's code, not
  // wrapped in VideoAdException, which is kept for failures of the video itself.
  server.Script("POST", "api/v2/user/payment/buy", {.status = 400, .body = R"({"code":"payment-notenough"})"});
  auto purchase = Buy();
  sdk().Rewarded(4);
  sdk().Dismissed(4);
  auto done = Await(purchase);
  ASSERT_TRUE(done.IsFaulted());
  try {
    done.Result();
    FAIL() << "no failure";
  } catch (const Core::ApiValidationException& error) {
    EXPECT_EQ(error.errorCode(), std::optional<std::string>("payment-notenough"));
  }
  // The watched message stays in the list although the buy failed, because it goes out before the
  // request.
  EXPECT_EQ(Events(), (Strings{"opened", "watched:rewarded_tickets:1106:707", "closed"}));
  EXPECT_EQ(CachedAmountOf(kVideoCurrency), 3);
}

// ---- the video-availability component ----------------------------------------------------------

class VideoAvailabilityTest : public UI::Testing::UiComponentFixture {
 protected:
  // The collections already exist here, since their member initialisers run before the constructor
  // body. Currency 1 needs no video and kVideoCurrency does, so both cases are at hand.
  VideoAvailabilityTest() {
    auto& container = Core::DependencyContainer::Instance();
    container.RegisterSingleton<ICurrencyViewModelCollection>(currencies);
    container.RegisterSingleton<IProductViewModelCollection>(products);
    container.RegisterSingleton<IUserBalances>(balances);
    container.RegisterSingleton<Core::IServerDateTime>(Core::ServerDateTime::Instance());
    canvas = MakeCanvas();
    AddCurrency(1, false);
    AddCurrency(kVideoCurrency, true);
  }
  void AddCurrency(std::int64_t id, bool requiresVideo) {
    auto definition = std::make_shared<CurrencyDefinition>();
    definition->id = id;
    definition->requiresVideo = requiresVideo;
    auto currency = std::make_shared<CurrencyViewModel>();
    currency->id = id;
    currency->definition = definition;
    currencies->Add(id, currency);
    // Balance ids are shifted by 100, so currency 4 gets balance 104 and a mix-up of the two ids
    // would show.
    auto balance = std::make_shared<BalanceViewModel>(100 + id, currency);
    balance->amount = 2;
    balances->AddOrUpdateBalance(balance);
  }
  struct Button {
    std::shared_ptr<OrvexProductButton> button;
    std::shared_ptr<UI::OrvexButtonNonInteractableToastPublisher> publisher;
  };
  // The object stays inactive until its components are added and wired, so nothing that runs on
  // activation meets an unset target. The button is made interactable last, giving each test the
  // same starting state.
  Button MakeButton(std::int64_t currencyId) {
    auto object = MakeUi("buy", canvas.get());
    object->SetActive(false);
    Button made{object->AddComponent<OrvexProductButton>(), object->AddComponent<UI::OrvexButtonNonInteractableToastPublisher>()};
    made.button->currency.identifier = currencyId;
    auto availability = object->AddComponent<OrvexProductButtonVideoAvailabilityComponent>();
    availability->_targetButton = made.button.get();
    availability->_nonInteractableToastPublisher = made.publisher.get();
    availability->_nonInteractableLocalizedString = Engine::LocalizedString("Economy", "video_unavailable");
    object->SetActive(true);
    made.button->SetInteractable(true);
    // Keeps the object alive after the return, in order of creation: index 0 is the first button a
    // test makes.
    objects.push_back(object);
    return made;
  }

  std::shared_ptr<CurrencyViewModelCollection> currencies = std::make_shared<CurrencyViewModelCollection>();
  std::shared_ptr<ProductViewModelCollection> products = std::make_shared<ProductViewModelCollection>();
  std::shared_ptr<UserBalances> balances = std::make_shared<UserBalances>();
  std::shared_ptr<Engine::GameObject> canvas;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(VideoAvailabilityTest, AnUnavailableVideoOfAnyPlacementDeactivatesOnlyVideoPricedButtons) {
  auto video = MakeButton(kVideoCurrency);
  auto coins = MakeButton(1);
  // No currency 77 is ever added, so this button covers a price whose currency cannot be found; it
  // must stay interactable.
  auto unknown = MakeButton(77);
  Core::MessageBus::Default()->Publish(Ads::VideoAdUnavailableMessage{{}, "some_other_placement"});
  EXPECT_FALSE(video.button->interactable());
  EXPECT_EQ(video.publisher->_nonInteractableLocalizedString.TableEntryReference(), "video_unavailable");
  EXPECT_EQ(video.publisher->_nonInteractableArguments, nullptr);
  EXPECT_TRUE(coins.button->interactable());
  EXPECT_TRUE(coins.publisher->_nonInteractableLocalizedString.IsEmpty());
  EXPECT_TRUE(unknown.button->interactable());
  // Destroyed, it hears no more.
  Engine::DestroyImmediate(objects[0].get());
  Core::MessageBus::Default()->Publish(Ads::VideoAdUnavailableMessage{{}, "shop"});
}

}  // namespace
}  // namespace Orvex::Economy
