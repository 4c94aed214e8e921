// Triggered offers: the presenter over a scripted store and a recording view and router, the popup's
// view with real buttons, the visual definition pick and the offer's bindings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/components/UITextView.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/shop/presentation/TriggeredOfferViewController.h"
#include "game/shop/tests/ShopScreenTestSupport.h"

namespace VNT::Shop {
namespace {

using Lines = std::vector<std::string>;
using Grants = Orvex::Content::UserEntityReferenceList;
using Orvex::Core::Dictionary;

// Sets nothing but the id on each reference. An empty argument still yields a non-null list with
// no entries, so `GrantsOf({})` stands for a purchase that completes and grants nothing, not for a
// missing result.
Grants GrantsOf(std::initializer_list<std::int64_t> ids) {
  auto grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  for (auto id : ids) {
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->id = id;
    grants->push_back(reference);
  }
  return grants;
}

// A scripted store whose purchases stay open until the test settles them. Initialization completes
// at once and purchasing is always available, so the open purchase task is the one wait a test has
// to steer through `pending`.
class Store final : public Orvex::Economy::IStoreProvider {
 public:
  std::vector<std::int64_t> purchases;
  Engine::TaskCompletionSource<Grants> pending;
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Grants> InitiatePurchaseAsync(std::int64_t productId) override {
    purchases.push_back(productId);
    // A completion source can be settled only once, so each purchase gets a new one. `pending`
    // therefore always belongs to the latest purchase, which lets one store serve several
    // purchases in a row, as the two passes of the unlock test need.
    pending = Engine::TaskCompletionSource<Grants>();
    return pending.Task();
  }
  bool IsPurchasingAvailable() const override { return true; }
  Engine::StoreProductPtr GetStoreProduct(std::int64_t) const override { return nullptr; }
};

// Writes down the routing and reward requests and which screen a removal aims at.
class Router final : public Orvex::Presentation::IRouter,
                     public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
 public:
  // Holds a reference to the fixture's list rather than its own copy, so routing lines and the
  // view's close lines land in one sequence and their relative order can be checked.
  explicit Router(Lines& calls) : calls(calls) {}
  Lines& calls;
  std::vector<ViewTest> removed;
  // Runs the sender's builder against this recorder straight away, so the routing steps packed in
  // the message become ordinary calls on the overrides below.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  void OnMessage(const Progression::RoutingRewardRequestMessage& message) override {
    // Ids are appended in list order: grants 71 and 72 give "reward request 71 72". The message
    // must carry a non-null list, because it is dereferenced without a check.
    std::string text = "reward request";
    for (const auto& reference : *message.entityReferences) text += " " + std::to_string(reference->id);
    calls.push_back(text);
  }
  // Like the other chainable overrides, it returns this same router, so a builder can string calls
  // together and still end in the recorder.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Dictionary>, Completion) override { return *this; }
  // Keeps the predicate for the test to call later and writes down whether animation was asked
  // for. No screen is really removed and the completion is not called, so the popup lives on until
  // the test or the fixture destroys it.
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    removed.push_back(std::move(isView));
    calls.push_back(animated ? "remove animated" : "remove");
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// A popup from a template as the marketing listener makes one, its presenter from the container.
class TriggeredOfferTest : public ::testing::Test {
 protected:
  // The container is one shared instance, so it is cleared before anything is registered. The
  // popup is then wired while its objects are inactive: view fields and the controller's view are
  // set first, and only then is the view object activated, followed by the root.
  TriggeredOfferTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Orvex::Economy::IStoreProvider>(store);
    container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(products);
    container.RegisterSingleton<ITriggeredOfferViewModelMapper>(std::make_shared<TriggeredOfferViewModelMapper>(products));
    container.Register<ITriggeredOfferPresenter, TriggeredOfferPresenter>(Orvex::Core::DependencyScope::PerResolve);
    bus->Subscribe(router);
    // The two products differ in what they grant: 4401 has two items and 4402 none. That
    // difference is what the choice between bundle and plain view is tested with.
    products->Add(4401, Testing::Product(4401, {1, 2}));
    products->Add(4402, Testing::Product(4402, {}));

    root = Testing::Inactive("TriggeredOffer");
    controller = root->AddComponent<TriggeredOfferViewController>();
    auto viewObject = Testing::Inactive("View", root.get());
    view = viewObject->AddComponent<TriggeredOfferView>();
    controller->_view = view.get();
    buy = Testing::Button("Buy", viewObject.get());
    close = Testing::Button("Close", viewObject.get());
    single = Testing::Make<Orvex::Economy::ProductBindableView>("Single", viewObject.get());
    bundle = Testing::Make<Orvex::Economy::ProductBindableView>("Bundle", viewObject.get());
    view->_buyButton = buy.get();
    view->_closeButton = close.get();
    view->_productBindableView = single.get();
    view->_bundleProductBindableView = bundle.get();
    viewObject->SetActive(true);
    root->SetActive(true);
    // Added after activation on purpose: the order in which listeners join decides the order of
    // lines in `calls`, and the purchase test compares that order exactly.
    view->onClose.Add([this](bool bought) { calls.push_back(bought ? "close true" : "close false"); });
  }
  // Destroying the popup fires `onClose`, and the handler above writes into `calls` through
  // `this`. It must therefore happen here in the body, while the members still exist. The check
  // covers the test that has already destroyed and reset the root.
  ~TriggeredOfferTest() override {
    if (root) Engine::DestroyImmediate(root.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // The context goes in before the load call, which works from it. A test may call this again on
  // the same controller to load another offer into the same view.
  void Open(std::shared_ptr<Dictionary> context) {
    controller->SetContext(std::move(context));
    controller->ViewDidLoad();
  }
  // Leaves out "message", so a test that wants one adds it. The discount is explicitly a 32-bit
  // value while the product id is a 64-bit one.
  static std::shared_ptr<Dictionary> Context(std::int64_t productId) {
    auto context = std::make_shared<Dictionary>();
    context->Add("productid", Orvex::Core::Value(productId));
    context->Add("discountpercentage", Orvex::Core::Value(std::int32_t{30}));
    return context;
  }
  // True only when both buttons are off. A false result would not show that both are back on, so
  // the tests check each button separately after unlocking.
  bool Locked() const { return !buy->interactable() && !close->interactable(); }

  // Declaration order matters here: members are destroyed in reverse, so the harness outlives
  // every engine object below it, and `calls` outlives the router that refers to it.
  Engine::Testing::EngineHarness engine;
  Lines calls;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Store> store = std::make_shared<Store>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<Router> router = std::make_shared<Router>(calls);
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<TriggeredOfferViewController> controller;
  std::shared_ptr<TriggeredOfferView> view;
  std::shared_ptr<UI::BaseButton> buy;
  std::shared_ptr<UI::BaseButton> close;
  std::shared_ptr<Orvex::Economy::ProductBindableView> single;
  std::shared_ptr<Orvex::Economy::ProductBindableView> bundle;
};

TEST_F(TriggeredOfferTest, TheContextLoadsTheOfferAndItsProductPicksTheBundleOrThePlainView) {
  Open(Context(4401));
  ASSERT_NE(view->viewModel(), nullptr);
  EXPECT_EQ(view->viewModel()->product->id, 4401);
  EXPECT_EQ(view->viewModel()->discountPercentage, 30);
  EXPECT_FALSE(view->viewModel()->message.has_value()) << "no \"message\": none";
  EXPECT_TRUE(bundle->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(single->GetGameObject()->ActiveSelf());

  // The second offer goes into the popup that already shows the first, so the view must also hide
  // the bundle it has just switched on.
  auto context = Context(4402);
  context->Add("message", Orvex::Core::Value("Only today"));
  Open(context);
  EXPECT_EQ(view->viewModel()->message, std::optional<std::string>("Only today"));
  EXPECT_TRUE(single->GetGameObject()->ActiveSelf()) << "a product granting nothing is shown alone";
  EXPECT_FALSE(bundle->GetGameObject()->ActiveSelf());
}

TEST_F(TriggeredOfferTest, ABoughtOfferClosesTrueRemovesThePopupThenRewardsAndClosesFalseWhenDestroyed) {
  Open(Context(4401));
  Testing::Tap(*buy);
  EXPECT_EQ(store->purchases, std::vector<std::int64_t>{4401});
  EXPECT_TRUE(Locked()) << "a second purchase cannot start while one runs";
  // Taps a button that is now disabled; the purchase count must stay at one.
  Testing::Tap(*buy);
  EXPECT_EQ(store->purchases.size(), 1u);

  store->pending.TrySetResult(GrantsOf({71, 72}));
  // Gives the code waiting on the purchase its turn before the results are checked.
  engine.RunFrames(2);
  // The controller listens before this test does: its removal request is written first.
  EXPECT_EQ(calls, (Lines{"remove animated", "close true", "reward request 71 72"})) << "onClose(true) before the grants";
  EXPECT_TRUE(close->interactable());
  ASSERT_EQ(router->removed.size(), 1u);
  // Calls the stored predicate with the real controller, since recording a removal alone would not
  // tell which screen it targets.
  EXPECT_TRUE(router->removed[0](*controller)) << "the removal aims at the triggered-offer screen";

  calls.clear();
  Engine::DestroyImmediate(root.get());
  // Dropping the pointer keeps the fixture's destructor from destroying the same root again.
  root.reset();
  EXPECT_EQ(calls, Lines{"close false"}) << "destruction answers false after a purchase too";
}

TEST_F(TriggeredOfferTest, NothingGrantedOrAFailureUnlocksThePopup) {
  // Both passes share one popup and one store, so the second also shows that an offer can be
  // opened and bought again after an attempt that granted nothing.
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failure" : "nothing granted");
    calls.clear();
    Open(Context(4401));
    Testing::Tap(*buy);
    ASSERT_TRUE(Locked());
    if (fail) {
      store->pending.TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("store refused")));
    } else {
      store->pending.TrySetResult(GrantsOf({}));
    }
    engine.RunFrames(2);
    EXPECT_TRUE(buy->interactable());
    EXPECT_TRUE(close->interactable());
    // `rfind` with position 0 is a starts-with test, so "close" covers both "close true" and
    // "close false", and "reward" matches whatever ids follow.
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("close", 0) == 0; }));
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("reward", 0) == 0; }));
  }
}

TEST(TriggeredOfferVisuals, TheMillisecondPicksTheDefinitionAndAnEmptyCollectionPicksNothing) {
  TriggeredOffersVisualDefinitionCollection collection;
  EXPECT_EQ(collection.GetAt(437), nullptr);
  EXPECT_EQ(collection.GetRandom(), nullptr) << "no division by zero";
  // Three separate objects, so comparing pointers later reveals exactly which index was picked.
  for (int i = 0; i < 3; ++i) collection.GetAll().push_back(std::make_shared<TriggeredOffersVisualDefinition>());
  const auto& all = collection.GetAll();
  struct Case {
    std::int32_t millisecond;
    std::size_t index;
  };
  // The expected index is the millisecond modulo the count. With three definitions, 437 = 3 * 145
  // + 2 gives index 2, and 999 divides evenly and gives 0. Passing the millisecond in keeps these
  // cases independent of the clock, while `GetRandom` can only be checked for a non-null result.
  for (const Case c : {Case{437, 2}, Case{0, 0}, Case{999, 0}, Case{1, 1}}) EXPECT_EQ(collection.GetAt(c.millisecond), all[c.index]);
  EXPECT_NE(collection.GetRandom(), nullptr);
}

TEST(TriggeredOfferBindings, DiscountBadgeValueTextAndMessageFallback) {
  Engine::Testing::EngineHarness engine;
  // Localization settings are static and shared between tests, so they are reset before use and
  // again at the end. The locale and the table are in place before the first bind needs a string.
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Shop", "en");
  table->AddEntry("Offer_Discount", "-{0}%");
  table->AddEntry("Offer_Fallback", "A special offer for you");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);

  auto group = Testing::Make<Engine::CanvasGroup>("Badge", nullptr);
  auto value = Testing::Make<Orvex::UI::UITextView>("Value", nullptr);
  auto message = Testing::Make<Orvex::UI::UITextView>("Message", nullptr);
  TriggeredOfferDiscountCanvasGroupBinding badge;
  TriggeredOfferDiscountValueTextBinding discount;
  discount._formatLocalizedString = Engine::LocalizedString("Shop", "Offer_Discount");
  TriggeredOfferMessageTextBinding text;
  text._fallbackDescription = Engine::LocalizedString("Shop", "Offer_Fallback");

  struct Case {
    std::int32_t discount;
    std::optional<std::string> message;
    float alpha;
    std::string value;
    std::string shown;
  };
  // The badge is visible only for a discount above zero, yet the value text is formatted
  // regardless: 0 gives "-0%", and -5 gives "--5%" because the format's own minus precedes the
  // number's. The fallback description appears when the optional message holds no value.
  const Case cases[] = {
      {30, std::nullopt, 1, "-30%", "A special offer for you"},
      {0, std::string("Now or never"), 0, "-0%", "Now or never"},
      {-5, std::string(""), 0, "--5%", ""},
  };
  // All cases bind to the same three components, so each bind must overwrite what the previous one
  // left; the badge, for instance, has to go from alpha 1 back to 0 on the second case.
  for (const auto& c : cases) {
    auto model = std::make_shared<TriggeredOfferViewModel>();
    model->discountPercentage = c.discount;
    model->message = c.message;
    badge.Bind(group, model);
    discount.Bind(value, model);
    text.Bind(message, model);
    EXPECT_EQ(group->alpha(), c.alpha);
    EXPECT_EQ(value->text(), c.value);
    EXPECT_EQ(message->text(), c.shown);
  }
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::Shop
