// The promotion tile's presenter over the real remote configuration: "Promotions" stored as the
// collection stores dictionaries (SQLite preferences), the real promotion mapper, the marketing
// fake recording events, the external browser's record and a router that records its routes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "startup/liveops/presentation/PromotionTilePresenter.h"
#include "startup/liveops/tests/LiveOpsTestSupport.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/ExternalBrowser.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::LiveOps {
namespace {

using Orvex::Presentation::IRouter;
// An entry without a priority, start or end gets this value, and so does a priority stored as
// empty text. As a priority it sorts behind every smaller number; as a start it keeps an enabled
// banner hidden.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// Keeps the list of each load rather than the last one, so a test can tell one call from two. The
// other two callbacks share a counter because the tests ask only that neither was called.
class RecordingTileView final : public IPromotionTileView {
 public:
  std::vector<PromotionViewModelList> loads;
  int otherCalls = 0;
  void DidLoadData(PromotionViewModelList models) override { loads.push_back(std::move(models)); }
  void DidLoadNoData() override { ++otherCalls; }
  void DidFailToLoadData() override { ++otherCalls; }
};

// Runs each routing request's builder and records the links it routes.
class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  std::vector<std::string> routed;
  // A request carries a function that builds the route, not the link itself, so nothing reaches
  // routed until that function runs against a router. This one passes itself in, and the builder's
  // Route calls land in the methods below. A message without a builder is skipped.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view url) override {
    // The link is copied into a string because a string_view does not own its text and may outlive
    // it.
    routed.emplace_back(url);
    return *this;
  }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    // A fixed marker stands for a route that is not given as a link. A tap that took this way
    // would show up as a mismatch with the expected links.
    routed.emplace_back("(definition)");
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    routed.emplace_back("(view type)");
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    // The result is ready at once, so a caller that waits for it goes straight on without a frame
    // or a thread.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  using Screens = std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>;
  Engine::Task<Screens> GenerateOverlaysAsync(std::string_view, Engine::CancellationToken) override {
    return Engine::Task<Screens>::FromResult(Screens{});
  }
};

class PromotionTilePresenterTest : public Testing::LiveOpsTest {
 protected:
  // The browser's record is reached through static calls and belongs to no fixture, so it is
  // cleared before and after each test. The two files only have to exist before Configure loads
  // the collection. Preferences are left to Configure.
  void SetUp() override {
    LiveOpsTest::SetUp();
    Engine::ExternalBrowser::Reset();
    WriteAsset("Collection", "RemoteConfigCollection", R"({"items": ["Promotions"]})");
    WriteVariable("Promotions", "RemoteConfigDictionaryVariableTiles");
    // The presenter is given the bus and no router, so routes are seen only because the recorder
    // subscribes here.
    bus->Subscribe(router);
  }
  void TearDown() override {
    // A test that ends before its first Configure has no presenter yet.
    if (presenter) presenter->Unbind();
    Engine::ExternalBrowser::Reset();
    LiveOpsTest::TearDown();
  }

  // A presenter bound to the view over "Promotions" holding `json` (as last fetched and stored).
  void Configure(const std::string& json) {
    // The text has to be stored before the collection is loaded, because a variable takes its
    // stored value while loading. Each call loads the collection anew, which is how the case
    // tables below give every case its own dictionary.
    Engine::PlayerPrefs::SetString("Promotions", json);
    collection = Load<RemoteConfigCollection>("Collection");
    // All presenters of a test share one view, so the previous one is released before the next is
    // bound to it.
    if (presenter) presenter->Unbind();
    presenter = std::make_shared<PromotionTilePresenter>(bus, std::make_shared<PromotionViewModelMapper>(), collection);
    presenter->Bind(view);
  }
  // The list of one load; each element a model of its own.
  PromotionViewModelList LoadOnce() {
    // The count below is over everything the view has recorded, so a test that loads twice must
    // clear view->loads first.
    presenter->LoadData();
    EXPECT_EQ(view->loads.size(), 1u);
    // back() on an empty vector is undefined, and the EXPECT above reports a missing load without
    // leaving the function. The fatal ASSERT form cannot be used in a function that returns a
    // value.
    if (view->loads.empty()) return {};
    for (const auto& model : view->loads.back()) EXPECT_TRUE(model);
    return view->loads.back();
  }
  static std::vector<std::string> Tags(const PromotionViewModelList& models) {
    std::vector<std::string> tags;
    // Each model is dereferenced unchecked; LoadOnce has reported null elements by then but still
    // returns them.
    for (const auto& model : models) tags.push_back(model->tag);
    return tags;
  }

  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<RecordingTileView> view = std::make_shared<RecordingTileView>();
  std::shared_ptr<RemoteConfigCollection> collection;
  std::shared_ptr<PromotionTilePresenter> presenter;
};

TEST_F(PromotionTilePresenterTest, LoadReadsEveryEntryAndOrdersByPriorityKeepingTheDictionaryOrderOfEqualOnes) {
  Configure(R"({
    "first":  {"tag": "two", "priority": 2, "url": "https://img.example.invalid/2.png", "deeplink": "vnt://shop",
               "messageId": 49, "isEnabled": true, "startTimestamp": "100", "endTimestamp": 200},
    "second": {"tag": "one", "priority": "1"},
    "third":  {"tag": "none"},
    "fourth": {"tag": "empty", "priority": ""},
    "fifth":  {"tag": "one again", "priority": 1},
    "sixth":  {"tag": "negative", "priority": " -7 "}
  })");
  const auto models = LoadOnce();
  // The priorities read as 2, 1, kLargest, kLargest, 1 and -7 in dictionary order. Sorted, that is
  // -7, then the two 1s as "second" before "fifth", then 2, then the two defaults as "third"
  // before "fourth". The spaces around " -7 " do not matter, and the text "1" equals the number 1.
  EXPECT_EQ(Tags(models), (std::vector<std::string>{"negative", "one", "one again", "two", "none", "empty"}));
  ASSERT_EQ(models.size(), 6u);
  const auto& two = *models[3];
  EXPECT_EQ(two.imageUrl, "https://img.example.invalid/2.png");
  EXPECT_EQ(two.deeplink, "vnt://shop");
  EXPECT_EQ(two.messageId, "49") << "read as the value's text";
  EXPECT_EQ(two.priority, 2);
  EXPECT_TRUE(two.isEnabled);
  // The start was given as text and the end as a number; both arrive as 64-bit integers.
  EXPECT_EQ(two.startTimestamp, 100);
  EXPECT_EQ(two.endTimestamp, 200);
  const auto& none = *models[4];
  EXPECT_EQ(none.imageUrl, "");
  EXPECT_EQ(none.deeplink, "");
  EXPECT_EQ(none.messageId, "");
  EXPECT_EQ(none.priority, kLargest);
  EXPECT_FALSE(none.isEnabled);
  EXPECT_EQ(none.startTimestamp, kLargest);
  EXPECT_EQ(none.endTimestamp, kLargest);
  EXPECT_EQ(models[5]->priority, kLargest) << "an empty text takes the default";
  EXPECT_EQ(view->otherCalls, 0);

  // Each load reads the variable afresh: a fetched value reaches the next load.
  using Engine::CleverTapValue;
  // Define registers the variables with the service fake, and OnVariablesChanged then brings the
  // remote value into the collection. Configure is not called again, so the same presenter must
  // return the new entry, which it could not do from a list kept since the first load.
  collection->Define();
  service->SetRemoteValue("Promotions", CleverTapValue(CleverTapValue::Dictionary{
                                            {"only", CleverTapValue(CleverTapValue::Dictionary{{"tag", CleverTapValue("fresh")}})}}));
  collection->OnVariablesChanged();
  view->loads.clear();
  EXPECT_EQ(Tags(LoadOnce()), (std::vector<std::string>{"fresh"}));
}

TEST_F(PromotionTilePresenterTest, OnlyTheTextTrueInAnyCaseEnables) {
  struct Case {
    const char* value;
    bool enabled;
  };
  // The values are JSON source, so texts bring their own quotes. Case is ignored but spaces are
  // not: " true" stays disabled, although a priority of " -7 " is accepted. A number, null or a
  // nested object counts as disabled and does not fail the load, unlike a malformed priority or
  // timestamp.
  const Case cases[] = {
      {R"(true)", true},      {R"("TRUE")", true},  {R"("tRuE")", true},   {R"("true")", true},
      {R"("yes")", false},    {R"("1")", false},     {R"(1)", false},       {R"(" true")", false},
      {R"(false)", false},    {R"(null)", false},    {R"("")", false},      {R"({"a": 1})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    view->loads.clear();
    Configure(std::string(R"({"a": {"isEnabled": )") + c.value + "}}");
    const auto models = LoadOnce();
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->isEnabled, c.enabled);
  }
  // A missing member cannot be written as a value in the table, so it gets a load of its own.
  view->loads.clear();
  Configure(R"({"a": {}})");
  EXPECT_FALSE(LoadOnce().at(0)->isEnabled) << "absent";
}

TEST_F(PromotionTilePresenterTest, AnEnabledBannerWithoutStartAndEndIsNeverVisible) {
  Configure(R"({"unset": {"isEnabled": true}, "always": {"isEnabled": true, "startTimestamp": 0, "endTimestamp": 0}})");
  const auto models = LoadOnce();
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0]->startTimestamp, kLargest);
  EXPECT_EQ(models[0]->endTimestamp, kLargest);
  EXPECT_FALSE(models[0]->IsVisible());
  EXPECT_TRUE(models[1]->IsVisible()) << "the same banner with the open window 0, 0";
}

TEST_F(PromotionTilePresenterTest, AMalformedEntryOrNoDictionaryFailsTheLoadAndTheViewGetsNothing) {
  struct Case {
    const char* json;
    const char* failure;
  };
  // The first case has a valid entry beside the bad one, and still the view gets no partial list.
  // Fractions, exponents and booleans are no whole numbers and fail as format errors. The last two
  // texts are well formed but lie one past either end of the 64-bit range, which is told apart as
  // an overflow.
  const Case cases[] = {
      {R"({"good": {"tag": "a"}, "bad": "text"})", "InvalidCastException"},
      {R"({"bad": null})", "InvalidCastException"},
      {R"({"bad": [1, 2]})", "InvalidCastException"},
      {R"({"a": {"priority": "abc"}})", "FormatException"},
      {R"({"a": {"priority": 2.5}})", "FormatException"},
      {R"({"a": {"startTimestamp": "1e3"}})", "FormatException"},
      {R"({"a": {"endTimestamp": true}})", "FormatException"},
      {R"({"a": {"endTimestamp": "9223372036854775808"}})", "OverflowException"},
      {R"({"a": {"startTimestamp": "-9223372036854775809"}})", "OverflowException"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Every text in the table is a valid JSON object, so loading the collection succeeds and the
    // call can stay outside the try. The failure belongs to LoadData, where the entries are
    // mapped.
    Configure(c.json);
    std::string failure = "none";
    try {
      presenter->LoadData();
    } catch (const Engine::InvalidCastException&) {
      failure = "InvalidCastException";
    } catch (const Engine::FormatException&) {
      failure = "FormatException";
    } catch (const Engine::OverflowException&) {
      failure = "OverflowException";
    }
    EXPECT_EQ(failure, c.failure);
    EXPECT_TRUE(view->loads.empty());
  }

  // A collection without the variable: an error of the load, not a read of nothing.
  WriteAsset("Empty", "RemoteConfigCollection", R"({"items": []})");
  // Built by hand because Configure loads the asset named "Collection", which does list the
  // variable.
  presenter = std::make_shared<PromotionTilePresenter>(bus, std::make_shared<PromotionViewModelMapper>(),
                                                       Load<RemoteConfigCollection>("Empty"));
  presenter->Bind(view);
  EXPECT_THROW(presenter->LoadData(), Engine::InvalidOperationException);
  EXPECT_TRUE(view->loads.empty());
  EXPECT_EQ(view->otherCalls, 0);
}

TEST_F(PromotionTilePresenterTest, AnUnboundPresenterLoadsWithoutCallingTheView) {
  Configure(R"({"a": {"tag": "a"}})");
  presenter->Unbind();
  presenter->LoadData();
  EXPECT_TRUE(view->loads.empty());
}

TEST_F(PromotionTilePresenterTest, ATapRecordsTheMarketingEventRoutesInGameLinksOrOpensHttpsOnly) {
  struct Case {
    const char* messageId;
    const char* deeplink;
    std::vector<std::string> calls;
    std::vector<std::string> routed;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"49", "vnt://shop", {"RecordEvent tile_49_trigger"}, {}, {}},
      {"-3", "", {"RecordEvent tile_-3_trigger"}, {}, {}},
      {"-2147483648", "https://news.example.invalid/a", {"RecordEvent tile_-2147483648_trigger"}, {}, {}},
      {"50", "vnt://shop", {}, {"vnt://shop"}, {}},
      {"2147483648", "vnt://shop", {}, {"vnt://shop"}, {}},
      {"4.9", "vnt://shop", {}, {"vnt://shop"}, {}},
      {"x", "https://news.example.invalid/a", {}, {}, {"https://news.example.invalid/a"}},
      {"", "https://news.example.invalid/a", {}, {}, {"https://news.example.invalid/a"}},
      {"x", "", {}, {}, {}},
      {"", "", {}, {}, {}},
      // Remote configuration can hold any link: only https reaches the browser.
      {"x", "http://news.example.invalid/a", {}, {}, {}},
      {"x", "javascript:alert(1)", {}, {}, {}},
      {"x", "file:///etc/passwd", {}, {}, {}},
      {"x", "VNT://shop", {}, {}, {}},
  };
  // The tapped promotion is handed in directly, so an empty dictionary is enough and one presenter
  // serves all cases. The records of service, router and browser are therefore cleared on each
  // pass.
  Configure("{}");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.messageId) + " " + c.deeplink);
    service->ClearCalls();
    router->routed.clear();
    Engine::ExternalBrowser::Reset();
    // Created inside the loop, so that the errors counted below belong to this tap alone.
    Engine::ConsoleCapture console;
    auto promotion = std::make_shared<PromotionViewModel>();
    promotion->messageId = c.messageId;
    promotion->deeplink = c.deeplink;
    presenter->DidTapPromotion(promotion);
    EXPECT_EQ(service->Calls(), c.calls) << "the event and nothing else of the marketing service";
    EXPECT_EQ(router->routed, c.routed);
    EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), c.opened);
    const bool refused = c.calls.empty() && c.routed.empty() && c.opened.empty() && *c.deeplink != '\0';
    EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), refused ? 1u : 0u) << "a dropped link is logged";
  }
  service->ClearCalls();
  // A tap without a promotion must be ignored rather than dereferenced.
  presenter->DidTapPromotion(nullptr);
  EXPECT_TRUE(service->Calls().empty());
  EXPECT_TRUE(router->routed.empty());
}

}  // namespace
}  // namespace VNT::LiveOps
