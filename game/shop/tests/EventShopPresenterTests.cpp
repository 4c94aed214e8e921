// The event shop presenter over a scripted "Event" dictionary, a scripted purchase, a recording view
// and router: which entry it reads, the products it keeps and their order, the shortcut links (and
// which of them may be followed), closing, and buying.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/services/memory/RefSprite.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/shop/presentation/EventShopPresenter.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

namespace VNT::Shop {
namespace {

using Lines = std::vector<std::string>;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Economy::ProductViewModel;
using Orvex::Economy::ProductViewModelPtr;
using Grants = Orvex::Content::UserEntityReferenceList;

// The device time for every test, 500,000 seconds after the event's earn timestamp and 500,000
// before its usual end, so the event is running unless a test changes the end.
constexpr std::int64_t kNow = 1'799'500'000;

// Joins the ids with commas for the log, such as "9202,9203". A null product is written as "none"
// instead of being read.
std::string Ids(const std::vector<ProductViewModelPtr>& products) {
  std::string text;
  for (const auto& product : products) text += (text.empty() ? "" : ",") + (product ? std::to_string(product->id) : "none");
  return text;
}

class RemoteConfig final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> events = std::make_shared<Dictionary>();
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Answers only for the name "Event" asked with exactly this shared pointer type; anything else
  // gets null. The result is the address of the member itself, so a caller reads the current
  // dictionary and must not keep the pointer longer than this object lives.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Event" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &events : nullptr;
  }
};

// Records each input before answering, so a test can check what was sent even when the answer is a
// failure. By default the answer is a null list.
class VirtualPurchase final : public Orvex::Economy::IProductVirtualPurchaseAction {
 public:
  std::vector<Orvex::Economy::ProductVirtualPurchaseInput> inputs;
  std::function<Engine::Task<Grants>()> answer = [] { return Engine::Task<Grants>::FromResult(Grants{}); };
  Engine::Task<bool> ValidateAsync(Orvex::Economy::ProductVirtualPurchaseInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Grants> ProcessAsync(Orvex::Economy::ProductVirtualPurchaseInput input) override {
    inputs.push_back(input);
    return answer();
  }
};

// Notes the addresses asked for. No test sets sprite, so the view receives a null one and logs "no
// sprite".
class Pictures final : public Orvex::Services::IRemoteTextureDataSource {
 public:
  std::vector<std::string> asked;
  std::shared_ptr<Orvex::Services::RefSprite> sprite;
  Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>> GetSpriteReferenceAsync(std::string url) override {
    asked.push_back(url);
    return Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>>::FromResult(sprite);
  }
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Engine::Texture2D>>::FromResult(nullptr);
  }
};

// Writes one line per call into a list it shares with the router. That common log is what lets the
// tests check the order between view updates and routing. It holds the list by reference, so the
// list must outlive it.
class View final : public IEventShopView {
 public:
  explicit View(Lines& calls) : calls(calls) {}
  Lines& calls;
  std::shared_ptr<EventShopViewModel> model;
  void SetEventSprite(std::shared_ptr<Engine::Sprite> sprite) override { calls.push_back(sprite ? "sprite" : "no sprite"); }
  void SetEndTimeStamp(std::int64_t) override { calls.push_back("end"); }
  // The line gives products, end and earn time in that order, for example "loaded [9202,9203,9201]
  // 1800000000 1799000000".
  void DidLoadData(std::shared_ptr<EventShopViewModel> loaded) override {
    model = loaded;
    calls.push_back("loaded [" + Ids(loaded->products) + "] " + std::to_string(loaded->endTimestamp) + " " +
                    std::to_string(loaded->earnTimestamp));
  }
  void DidBuyProduct(ProductViewModelPtr product) override { calls.push_back("bought " + Ids({product})); }
  void DidFailToBuyProduct(ProductViewModelPtr product) override { calls.push_back("not bought " + Ids({product})); }
  // Logs the indexes that stay visible and the total, so "links 0 2 of 3" means that button 1 of
  // three is hidden.
  void SetActiveDeeplinks(std::vector<std::int32_t> active, std::int32_t amount) override {
    std::string text = "links";
    for (auto index : active) text += " " + std::to_string(index);
    calls.push_back(text + " of " + std::to_string(amount));
  }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// Runs every routing request against itself and writes down what it was asked.
class Router final : public Orvex::Presentation::IRouter,
                     public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                     public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
 public:
  explicit Router(Lines& calls) : calls(calls) {}
  Lines& calls;
  std::vector<ViewTest> removed;
  // The request carries a function instead of an address. Running it here against this router
  // turns its steps into log lines, in the order the presenter chose.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  // Logs the ids of the granted references; a missing list gives the bare text without ids.
  void OnMessage(const Progression::RoutingRewardRequestMessage& message) override {
    std::string text = "reward request";
    if (message.entityReferences)
      for (const auto& reference : *message.entityReferences) text += " " + std::to_string(reference->id);
    calls.push_back(text);
  }
  // Returns itself, so the rest of a chained request is logged here as well.
  IRouter& Force() override {
    calls.push_back("force");
    return *this;
  }
  IRouter& Route(std::string_view url) override {
    calls.push_back("route " + std::string(url));
    return *this;
  }
  // This overload and the other silent ones below leave no line in the log, so a test that needs
  // to see them must add one first.
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Dictionary>, Completion) override { return *this; }
  // The completion is dropped and never run. The tests still expect the route line after the
  // removal, so the presenter must not wait for the completion before routing.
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

// An empty optional leaves the key out altogether, which is a different case from a flag of false
// or a priority of 0.
std::shared_ptr<Dictionary> ProductEntry(std::optional<Value> isEnabled, std::optional<std::int64_t> priority = std::nullopt) {
  auto entry = std::make_shared<Dictionary>();
  if (isEnabled) entry->Add("isEnabled", *isEnabled);
  if (priority) entry->Add("priority", Value(*priority));
  return entry;
}

// Wires the real presenter and mapper to the recorders above, with the device time fixed. A test
// changes the remote dictionary, calls Load and then reads calls.
class EventShopPresenterTest : public ::testing::Test {
 protected:
  EventShopPresenterTest() {
    // The id set on this franchise is the one the purchase test expects to be sent as the owner.
    franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());
    franchise->current()->id = 5001;
    for (std::int64_t id : {9201, 9202, 9203, 9204}) AddProduct(id);
    presenter = std::make_shared<EventShopPresenter>(bus, remote, purchase, franchise, pictures,
                                                     std::make_shared<EventShopViewModelMapper>(products),
                                                     Orvex::Core::Singleton<Orvex::Core::ServerDateTime>::Instance());
    presenter->Bind(view);
    // The router listens on the same bus the presenter publishes to; without this, close, route
    // and reward requests would leave no trace.
    bus->Subscribe(router);
  }
  ~EventShopPresenterTest() override { presenter->Unbind(); }

  // Every product gets a definition, because the promotion test adds its metadata there.
  void AddProduct(std::int64_t id) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = id;
    product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
    products->Add(id, product);
  }

  // The shop entry of currency 21 as the example writes it.
  std::shared_ptr<Dictionary> SetUpEvent21(std::int64_t end = 1'800'000'000) {
    auto shop = std::make_shared<Dictionary>();
    shop->Add("endTimestamp", Value(end));
    shop->Add("earnTimestamp", Value(std::int64_t{1'799'000'000}));
    auto entries = std::make_shared<Dictionary>();
    // Enabled products sort by ascending priority, so 9202 and 9203 with 1 come before 9201 with
    // 2. The tie keeps the order of the entries, and 9204 is disabled and drops out.
    entries->Add("9201", Value(ProductEntry(Value(true), 2)));
    entries->Add("9202", Value(ProductEntry(Value(true), 1)));
    entries->Add("9203", Value(ProductEntry(Value(true), 1)));
    entries->Add("9204", Value(ProductEntry(Value(false))));
    shop->Add("products", Value(entries));
    auto links = std::make_shared<Dictionary>();
    const char* values[] = {"vnt://quickgame", "", "vnt://shop?location=promotions", "vnt://missions?collectionId=1",
                            "vnt://producttrack?currencyIdentifier=22"};
    // The keys are the button indexes as text, "0" to "4". Index 1 is empty, which is why it is
    // absent from the visible links.
    for (int i = 0; i < 5; ++i) links->Add(std::to_string(i), Value(std::string(values[i])));
    shop->Add("deeplinks", Value(links));
    shop->Add("promoImage", Value("http://127.0.0.1/event21.png"));
    auto event = std::make_shared<Dictionary>();
    event->Add("Shop", Value(shop));
    // The path the presenter reads is the currency id as text, then "Shop". Set replaces an
    // earlier event, so a loop can call this helper once per case and start from a full entry each
    // time.
    remote->events->Set("21", Value(event));
    // The caller gets the same dictionary the remote entry refers to, so changes made to it after
    // this call are seen by the next Load.
    return shop;
  }

  // Loads and runs frames until the task is done, and expects it to succeed even when the shop has
  // ended. A failed ASSERT leaves only this helper and not the test, so callers check calls before
  // reading its first line.
  void Load(std::int64_t currency) {
    auto task = presenter->LoadDataAsync(currency);
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }

  // With no ids the result is an empty list and not null; the purchase test treats the two as
  // separate cases.
  static Grants GrantsOf(std::initializer_list<std::int64_t> ids) {
    auto grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
    for (auto id : ids) {
      auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
      reference->id = id;
      grants->push_back(reference);
    }
    return grants;
  }

  Engine::Testing::EngineHarness engine;
  // Replaces the device time for as long as the fixture lives, so that expiry checks do not depend
  // on the day the test runs.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  // Declared before view and router, which keep references to it, so it is created before them and
  // destroyed after them.
  Lines calls;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  std::shared_ptr<VirtualPurchase> purchase = std::make_shared<VirtualPurchase>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<View> view = std::make_shared<View>(calls);
  std::shared_ptr<Router> router = std::make_shared<Router>(calls);
  std::shared_ptr<EventShopPresenter> presenter;
};

TEST_F(EventShopPresenterTest, LoadsTheCurrencysEventInPriorityOrderWithItsLinksAndPicture) {
  SetUpEvent21();
  Load(21);
  // Products come first, then the links, then the picture. Index 1 is missing because its link is
  // empty, yet the total still counts all five.
  EXPECT_EQ(calls, (Lines{"loaded [9202,9203,9201] 1800000000 1799000000", "links 0 2 3 4 of 5", "no sprite"}));
  EXPECT_EQ(pictures->asked, Lines{"http://127.0.0.1/event21.png"});
}

TEST_F(EventShopPresenterTest, PromotionEndsDecideWhichProductsStay) {
  SetUpEvent21();
  // Adds the end time as metadata on the product's definition, leaving the remote entry alone. The
  // two sources are separate: the entry enables the product and the promotion can still remove it.
  const auto endPromotion = [&](std::int64_t id, std::int64_t end) {
    auto promotion = std::make_shared<ProductDefinitionPromotionMetadata>();
    promotion->endTimestamp = end;
    products->GetByIdentifier(id)->definition->metadata.AddMetadata(promotion);
  };
  endPromotion(9202, kNow - 1);  // its promotion has ended
  endPromotion(9203, 0);         // no end: never expired
  // Ends 60 seconds from now, so it is still running. What stays is 9203 with priority 1 and 9201
  // with priority 2.
  endPromotion(9201, kNow + 60);
  Load(21);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "loaded [9203,9201] 1800000000 1799000000");
}

TEST_F(EventShopPresenterTest, EnabledFlagsAndPrioritiesAsTheEntriesGiveThem) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::shared_ptr<Dictionary>>> entries;
    std::string shown;
  };
  // A missing priority acts as 0: 9202 with -1 comes before the two entries without one. Those two
  // keep the order in which they were added, 9203 before 9201, and not the order of their numbers.
  // An id the collection does not know is skipped without a gap or a null, and an empty list still
  // counts as a loaded shop.
  const Case cases[] = {
      {"missing flag is disabled", {{"9201", ProductEntry(std::nullopt)}, {"9202", ProductEntry(Value(true))}}, "9202"},
      {"equal priorities keep key order",
       {{"9203", ProductEntry(Value(true))}, {"9201", ProductEntry(Value(true))}, {"9202", ProductEntry(Value(true), -1)}},
       "9202,9203,9201"},
      {"unknown product ids are left out", {{"7777", ProductEntry(Value(true))}, {"9201", ProductEntry(Value(true))}}, "9201"},
      {"no products", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    auto shop = SetUpEvent21();
    auto entries = std::make_shared<Dictionary>();
    for (const auto& [key, entry] : c.entries) entries->Add(key, Value(entry));
    // Replaces only the products of a fresh event, so the timestamps in the expected line stay the
    // same for every case.
    shop->Set("products", Value(entries));
    Load(21);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "loaded [" + c.shown + "] 1800000000 1799000000");
  }
}

TEST_F(EventShopPresenterTest, AnEndedShopOrACurrencyWithoutEventOnlyAsksToClose) {
  struct Case {
    const char* name;
    std::int64_t currency;
    std::int64_t end;
  };
  // Both cases end the same way but for different reasons: currency 22 has no entry at all, and
  // for 21 the end lies one second before now.
  const Case cases[] = {{"no event for the currency", 22, 1'800'000'000}, {"ended a second ago", 21, kNow - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    pictures->asked.clear();
    router->removed.clear();
    // Event 21 is present in the first case too, so asking for 22 shows that no other currency's
    // event is used instead.
    SetUpEvent21(c.end);
    Load(c.currency);
    EXPECT_EQ(calls, Lines{"remove animated"}) << "nothing reaches the view, the load stops";
    EXPECT_TRUE(pictures->asked.empty());
  }
  calls.clear();
  // Zero is smaller than the current time, so a plain comparison would close the shop; it has to
  // be taken as "no end" first.
  SetUpEvent21(0);
  Load(21);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "loaded [9202,9203,9201] 0 1799000000") << "an end of 0 is no end";
}

TEST_F(EventShopPresenterTest, ShortcutsRemoveTheScreenThenRouteForcedAndUnsafeLinksAreHidden) {
  auto shop = SetUpEvent21();
  Load(21);
  calls.clear();
  presenter->HandleDeeplink(2);
  // The order matters: the shop screen is removed first, and only then is the link routed, with
  // force set before the route.
  EXPECT_EQ(calls, (Lines{"remove animated", "force", "route vnt://shop?location=promotions"}));
  calls.clear();
  // The event has links 0 to 4, so 5 is the first index past the end. Each of these must do
  // nothing at all, not even close the screen.
  for (int index : {5, 9, -1}) presenter->HandleDeeplink(index);
  presenter->HandleDeeplink(1);  // the empty one
  EXPECT_TRUE(calls.empty());

  // Links from remote configuration: only the app's routes and https addresses are followed.
  auto links = std::make_shared<Dictionary>();
  // Index 0 uses https and stays. Index 3 stays as well, since the app's own scheme is accepted in
  // capitals. The other schemes are hidden, plain http among them.
  const char* values[] = {"https://help.example.invalid/event", "javascript:alert(1)", "file:///etc/passwd", "VNT://quickgame",
                          "http://plain.example.invalid/"};
  for (int i = 0; i < 5; ++i) links->Add(std::to_string(i), Value(std::string(values[i])));
  shop->Set("deeplinks", Value(links));
  calls.clear();
  Load(21);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[1], "links 0 3 of 5");
  calls.clear();
  // Calls the presenter directly, as if a hidden button had been pressed. The link is checked here
  // again, so hiding the button is not the only thing that stops it.
  for (int index : {1, 2, 4}) presenter->HandleDeeplink(index);
  EXPECT_TRUE(calls.empty()) << "a hidden button's link is never routed";
  presenter->HandleDeeplink(0);
  EXPECT_EQ(calls, (Lines{"remove animated", "force", "route https://help.example.invalid/event"}));

  // With three links the total becomes 3, so it follows the configured list and is not a fixed
  // number of buttons.
  auto three = std::make_shared<Dictionary>();
  for (int i = 0; i < 3; ++i) three->Add(std::to_string(i), Value(std::string(i == 1 ? "" : "vnt://quickgame")));
  shop->Set("deeplinks", Value(three));
  calls.clear();
  Load(21);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[1], "links 0 2 of 3");
}

TEST_F(EventShopPresenterTest, BuyingSendsFranchiseProductAndPriceThenRewardsOrFails) {
  SetUpEvent21();
  Load(21);
  const auto product = products->GetByIdentifier(9202);
  struct Case {
    const char* name;
    std::function<Engine::Task<Grants>()> answer;
    Lines expected;
  };
  // Only a list with at least one grant is a purchase; an empty list, a null list and a faulted
  // task all end in "not bought". On success the reward request goes out before the view is told,
  // and no failure sends a reward request.
  const Case cases[] = {
      {"grants", [] { return Engine::Task<Grants>::FromResult(GrantsOf({61, 62})); }, {"reward request 61 62", "bought 9202"}},
      {"nothing granted", [] { return Engine::Task<Grants>::FromResult(GrantsOf({})); }, {"not bought 9202"}},
      {"no list", [] { return Engine::Task<Grants>::FromResult(Grants{}); }, {"not bought 9202"}},
      {"failure",
       [] { return Engine::Task<Grants>::FromException(std::make_exception_ptr(Engine::InvalidOperationException("refused"))); },
       {"not bought 9202"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    purchase->inputs.clear();
    purchase->answer = c.answer;
    // The product and the price are passed in, while the owner is not: the presenter takes it from
    // the current franchise.
    auto task = presenter->BuyProductVirtualAsync(product, 880, std::make_shared<Dictionary>());
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    std::erase_if(calls, [](const std::string& line) { return line.rfind("toast", 0) == 0; });
    EXPECT_EQ(calls, c.expected);
    // Exactly one request goes out per purchase, in the failing cases too, so a refusal is not
    // tried again.
    ASSERT_EQ(purchase->inputs.size(), 1u);
    EXPECT_EQ(purchase->inputs[0].ownerId, 5001);
    EXPECT_EQ(purchase->inputs[0].productId, 9202);
    EXPECT_EQ(purchase->inputs[0].priceId, 880);
  }
}

// Runs the mapper without the presenter, so nothing is filtered by time, flag or priority.
TEST(EventShopMapper, MapsKeysInOrderAndPairsTimestampsUpToTheShorterList) {
  auto products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  for (std::int64_t id : {5, 6}) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = id;
    products->Add(id, product);
  }
  EventShopViewModelMapper mapper(products);
  // Three end times meet two earn times, so two models come out and the 30 is left without a
  // partner. The second model pairs 20 with 2.
  const auto many = mapper.MapMany({10, 20, 30}, {1, 2}, {6, 5});
  ASSERT_EQ(many.size(), 2u);
  EXPECT_EQ(many[1]->endTimestamp, 20);
  EXPECT_EQ(many[1]->earnTimestamp, 2);
  // The products follow the keys as passed, 6 before 5, although the collection was filled with 5
  // first.
  EXPECT_EQ(Ids(many[0]->products), "6,5");
}

}  // namespace
}  // namespace VNT::Shop
