// The tracker screen against the stand-in: the order of what the view hears, the projected balance
// from the current levels' coin stacks, the tooltip, no data, failures inside the completion, the
// unreadable countdown, and the screen's routes (a tracker, the event shop).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayTooltipMessage.h"
#include "framework/ui/contracts/ITooltipView.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerScreen.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerTemplate.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"

namespace VNT::SeasonReset {
namespace {

using Testing::Reward;
using Orvex::Core::Dictionary;

// Drives the season reset tracker presenter against a scripted server and records what comes out
// on two channels. RecordingView turns each presenter callback into one string, so a test compares
// the whole call sequence at once. Heard receives the tooltip and routing messages from the
// message bus and runs each routing builder on itself, acting as the router. The fixture's SetUp
// fills the catalogue, balances and trackers before it binds the presenter; tests then change
// single inputs, call Load and compare the strings. The last tests put the real view, controller
// and template in place of the recorder.
class RecordingView : public ISeasonResetTrackerView {
 public:
  // One entry per callback in call order, so comparing the list checks order, values and the
  // absence of extra calls together.
  std::vector<std::string> heard;
  SeasonResetTrackerViewModelList trackers;
  void DidLoadSeasonReset(SeasonResetViewModelPtr model) override {
    // A null model is written as -1, which keeps it apart from the timestamp 0 that the tests
    // expect when there is no usable countdown.
    heard.push_back("season reset " + std::to_string(model ? model->startTimestamp : -1));
  }
  void DidLoadTrackers(const SeasonResetTrackerViewModelList& models) override {
    trackers = models;
    std::string keys;
    // Keys are joined in the order received, so the string also proves how the presenter sorted
    // the trackers.
    for (const auto& m : models) keys += (keys.empty() ? "" : ",") + m->key;
    heard.push_back("trackers " + keys);
  }
  void DidLoadProjectedBalance(std::int64_t amount) override { heard.push_back("balance " + std::to_string(amount)); }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("failed"); }
};

// Receives what a tooltip message's builder writes, so the text can be read without a real
// tooltip. Both SetText overloads end in the same field, and the last call wins.
class TextTooltip : public Orvex::Presentation::ITooltipView {
 public:
  std::string text;
  ITooltipView& SetText(const std::string& value) override {
    text = value;
    return *this;
  }
  ITooltipView& SetText(const Engine::LocalizedString& value) override {
    // The localized text is resolved here, at once, with the locale selected at that moment.
    text = value.GetLocalizedString();
    return *this;
  }
  ITooltipView& SetTargetRectTransform(std::shared_ptr<Engine::RectTransform>) override { return *this; }
  void Show() override {}
  ITooltipView& SetDynamicText(std::shared_ptr<Orvex::Presentation::TooltipCallbackEvent>, bool) override { return *this; }
};

// Listener and router in one object. A routing request carries a builder instead of a route, so
// the only way to learn the destination is to run that builder on a router, which OnMessage does
// with this object.
class Heard : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayTooltipMessage>,
              public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
              public Orvex::Presentation::IRouter {
 public:
  std::vector<Orvex::Presentation::DisplayTooltipMessage> tooltips;
  std::vector<std::string> routes;
  // Filled only by RouteToViewType, while routes also gets removals. The indexes of the two lists
  // therefore match only until the first removal.
  std::vector<std::shared_ptr<Dictionary>> parameters;
  // The predicates are kept and not run, so a test can later ask one whether it matches a given
  // controller.
  std::vector<ViewTest> removals;

  void OnMessage(const Orvex::Presentation::DisplayTooltipMessage& message) override { tooltips.push_back(message); }
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // A message without a builder leaves no trace in routes.
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> routeParameters, Completion) override {
    routes.push_back("route " + type->ShortName());
    // May store a null pointer when a route has no parameters, so tests check the entry before
    // reading it.
    parameters.push_back(std::move(routeParameters));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    routes.push_back(std::string("remove") + (animated ? ", animated" : ""));
    removals.push_back(std::move(isView));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  // The overlay calls return finished tasks with an empty result, so code awaiting them would not
  // hang.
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

// Shared state for the screen tests: catalogue, balances, trackers and a presenter already bound
// to the recording view. Its numbers are chosen so that the projected balance is 2850, which
// several tests rely on.
class SeasonResetTrackerScreen : public Testing::SeasonResetServerTest {
 protected:
  void SetUp() override {
    SeasonResetServerTest::SetUp();
    // Number texts depend on the culture; en-US gives the comma in "1,500" and the point in
    // "70.4".
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    Engine::LocalizationSettings::Reset();
    auto table = std::make_shared<Engine::StringTable>("SeasonResetTracker", "en");
    // The three placeholders show the current amount, the addition and the sum separately, so a
    // wrong sum can be traced to its part.
    table->AddEntry("SeasonResetTracker_Currency_Tooltip", "{0} now + {1} at the reset = {2}");
    table->AddEntry("Tracker_Progress", "{0} of {1}");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::Locale::CreateLocale("en"));

    // Heard subscribes to two message types through two base classes, so each cast selects the one
    // meant.
    Orvex::Core::MessageBus::Default()->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::DisplayTooltipMessage>>(heard));
    Orvex::Core::MessageBus::Default()->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>>(heard));

    definitions->Add("TierPoints", 1, 0);
    definitions->Add("RosterOVR", 2, 62.5);
    // With 900 points this level is already passed. Its nine stacks would add 9 x 250 = 2250 if
    // passed levels counted, so the expected total shows that they don't.
    rewards->Add(1, Reward(1, Testing::SeasonReset("TierPoints"), 400, {{2, 31, 9}}));
    rewards->Add(2, Reward(2, Testing::SeasonReset("TierPoints"), 900, {{2, 31, 2}}));
    // Shares the 900 threshold with reward 2, so both belong to the current level. Together they
    // give 2 x 250 + 1 x 400 = 900, and the {1, 79, 1} entry adds nothing.
    rewards->Add(3, Reward(3, Testing::SeasonReset("TierPoints"), 900, {{2, 32, 1}, {1, 79, 1}}));
    rewards->Add(4, Reward(4, Testing::SeasonReset("TierPoints"), 1500, {{2, 32, 7}}));
    // Roster thresholds are stored as hundredths: 6800 is a rating of 68. Progress 70.37 lies
    // between 68 and 74, so this is the current level and adds 3 x 250 = 750.
    rewards->Add(5, Reward(5, Testing::SeasonReset("RosterOVR"), 6800, {{2, 31, 3}}));
    rewards->Add(6, Reward(6, Testing::SeasonReset("RosterOVR"), 7400, {{2, 32, 5}}));
    CoinStack(31, 250);
    CoinStack(32, 400);
    // Only currency 21 counts for the screen. The 99 of currency 1 would show up in the sum if the
    // presenter mixed the balances.
    Balances(R"([{"id": 501, "currencyId": 21, "amount": 1200, "highestAmount": 1200},
                 {"id": 502, "currencyId": 1, "amount": 99, "highestAmount": 99}])");
    // RosterOVR comes first here, yet the view is expected to hear TierPoints first, so the order
    // of the answer is not what the screen shows.
    server.SetSeasonTrackers("coach", R"([{"key": "RosterOVR", "progress": 70.37}, {"key": "TierPoints", "progress": 900}])");
    presenter = Get<ISeasonResetTrackerPresenter>();
    presenter->Bind(view);
  }
  void TearDown() override {
    // Unbinds whichever presenter the member holds now; a test that swaps it must unbind the old
    // one itself.
    presenter->Unbind();
    Engine::LocalizationSettings::Reset();
    SeasonResetServerTest::TearDown();
  }
  void Balances(const std::string& json) { server.Script("GET", "api/v2/user/balances", {.body = json}); }
  void Load() { Run(presenter->LoadDataAsync(VNTSeasonResetTrackerConstants::currencyId)); }
  // Asks the presenter for the tooltip and returns the text its builder produces. Earlier messages
  // are cleared first, so exactly one is expected per call.
  std::string Tooltip(Orvex::UI::UIButton& button) {
    heard->tooltips.clear();
    presenter->DisplayBalanceTooltip(button);
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. The
    // empty check below then guards the index.
    EXPECT_EQ(heard->tooltips.size(), 1u);
    if (heard->tooltips.empty()) return "";
    TextTooltip tooltip;
    heard->tooltips[0].builder(tooltip);
    return tooltip.text;
  }

  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  std::shared_ptr<ISeasonResetTrackerPresenter> presenter;
};

TEST_F(SeasonResetTrackerScreen, TheBalanceAfterTheResetAddsTheCurrentLevelsCoinStacks) {
  // The setting holds an absolute second as text, here 5400 seconds after the server's time, and
  // the view must get that same number back.
  remoteConfig->texts["SeasonReset.Timer"] = std::to_string(Testing::kServerSecond + 5'400);
  auto object = Engine::GameObject::Create("Balance");
  Engine::RectTransform::GetOrAdd(*object);
  auto button = object->AddComponent<Orvex::UI::UIButton>();
  // The tooltip works before any load and counts everything as 0.
  EXPECT_EQ(Tooltip(*button), "0 now + 0 at the reset = 0") << "nothing loaded yet";

  Load();
  // Added at the reset: 900 from TierPoints and 750 from RosterOVR, so 1650. With the 1200 held
  // now that makes 2850.
  EXPECT_EQ(view->heard, (std::vector<std::string>{"season reset " + std::to_string(Testing::kServerSecond + 5'400),
                                                   "trackers TierPoints,RosterOVR", "balance 2850"}));
  auto& concrete = dynamic_cast<SeasonResetTrackerPresenter&>(*presenter);
  EXPECT_EQ(concrete.GetProjectedBalanceAmount(), 2850);
  EXPECT_EQ(Tooltip(*button), "1200 now + 1650 at the reset = 2850");
  ASSERT_EQ(heard->tooltips.size(), 1u);
  EXPECT_EQ(heard->tooltips[0].id, std::to_string(button->GetInstanceID()));
  // The pointers are compared, so the tooltip must point at this very button's rectangle.
  EXPECT_EQ(heard->tooltips[0].target.get(), &button->rectTransform());
  // One load makes one tracker request; neither of the two tooltips asks the server again.
  EXPECT_EQ(RequestCount("api/v1/user/seasontrackers"), 1u);
  Engine::DestroyImmediate(object.get());
}

TEST_F(SeasonResetTrackerScreen, NoTrackersOrNoBalancesIsNoDataAfterTheCountdown) {
  struct Case {
    const char* name;
    const char* trackers;
    const char* balances;
  };
  const Case cases[] = {
      {"no trackers", "[]", R"([{"id": 501, "currencyId": 21, "amount": 1200}])"},
      {"no balances", R"([{"key": "TierPoints", "progress": 900}])", "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty cache, an empty record and no scripts, so no answer from the
    // case before can fill in for the one being tested.
    cache->DeleteAll();
    view->heard.clear();
    server.ClearScripts();
    Balances(c.balances);
    server.SetSeasonTrackers("coach", c.trackers);
    Load();
    // The countdown is 0 because no timer text is set in this test. Neither trackers nor a balance
    // may be announced before the no data call.
    EXPECT_EQ(view->heard, (std::vector<std::string>{"season reset 0", "no data"}));
  }
}

TEST_F(SeasonResetTrackerScreen, AFailureInsideTheCompletionFailsTheLoadAfterTheTrackersWereShown) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    std::vector<std::string> heard;
  };
  // The cases run in order and their damage adds up: the coin stacks cleared in the second are
  // still gone in the third. That doesn't blur the result, since the third fails before the
  // trackers are shown and the other two after.
  const Case cases[] = {
      {"no balance of the currency",
       [this] { Balances(R"([{"id": 502, "currencyId": 1, "amount": 99}])"); },
       {"season reset 0", "trackers TierPoints,RosterOVR", "failed"}},
      {"a coin stack the collection lacks", [this] { coinStacks->Clear(); }, {"season reset 0", "trackers TierPoints,RosterOVR", "failed"}},
      {"a season-reset reward without a type",
       [this] { rewards->Add(9, Reward(9, {"Season:Reset"}, 1)); },
       {"season reset 0", "failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    view->heard.clear();
    // Drops the balance answer scripted in SetUp. The trackers set there remain, as two cases
    // still expect them.
    server.ClearScripts();
    c.breakIt();
    // Created for each case before the load, so the entries checked below belong to this case
    // alone.
    Engine::ConsoleCapture capture;
    Load();
    EXPECT_EQ(view->heard, c.heard);
    EXPECT_FALSE(capture.Entries().empty()) << "the error is logged";
  }
}

TEST_F(SeasonResetTrackerScreen, AnUnreadableCountdownStartsAtZeroAndTheTrackersStillLoad) {
  remoteConfig->texts["SeasonReset.Timer"] = "next monday";
  Engine::ConsoleCapture capture;
  Load();
  EXPECT_EQ(view->heard, (std::vector<std::string>{"season reset 0", "trackers TierPoints,RosterOVR", "balance 2850"}));
  // Exactly one warning: the bad text is reported once and does not turn into a failed load.
  EXPECT_EQ(capture.Texts(Engine::LogType::Warning).size(), 1u);
}

TEST_F(SeasonResetTrackerScreen, ATrackerOpensItsRewardProgressAndTheEventShopClosesTheScreen) {
  presenter->OpenRewardProgressWithKey("TierPoints");
  presenter->OpenEventShop();
  // The type's short name identifies the destination, and the shop adds no route of its own, only
  // the animated removal.
  EXPECT_EQ(heard->routes, (std::vector<std::string>{"route ISeasonResetTrackerRewardProgressView", "remove, animated"}));
  ASSERT_TRUE(heard->parameters[0]);
  EXPECT_EQ(heard->parameters[0]->Count(), 1u);
  const Orvex::Core::Value* key = heard->parameters[0]->Find("key");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->As<std::string>(), "TierPoints");

  // The removal names the tracker screen's view.
  auto object = Engine::GameObject::Create("Tracker");
  Engine::RectTransform::GetOrAdd(*object);
  // Inactive before the components are added, so the controller has its view before the object
  // could become active.
  object->SetActive(false);
  auto trackerView = object->AddComponent<SeasonResetTrackerView>();
  auto controller = object->AddComponent<SeasonResetTrackerViewController>();
  controller->view = trackerView;
  ASSERT_EQ(heard->removals.size(), 1u);
  // Runs the stored predicate on a real controller, which proves that the removal would hit this
  // screen.
  EXPECT_TRUE(heard->removals[0](*controller));
  Engine::DestroyImmediate(object.get());
}

TEST_F(SeasonResetTrackerScreen, TheEventShopButtonCarriesTheCurrencyAndItsClickClosesTheScreen) {
  auto object = Engine::GameObject::Create("Tracker");
  Engine::RectTransform::GetOrAdd(*object);
  object->SetActive(false);
  auto trackerView = object->AddComponent<SeasonResetTrackerView>();
  auto shopObject = Engine::GameObject::Create("Shop", object.get());
  Engine::RectTransform::GetOrAdd(*shopObject);
  trackerView->eventShopDeeplinkButton = shopObject->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  auto controller = object->AddComponent<SeasonResetTrackerViewController>();
  controller->view = trackerView;
  controller->_currency.identifier = VNTSeasonResetTrackerConstants::currencyId;
  // The controller gets a fresh presenter. The old one is unbound here, and storing the new one in
  // the member lets TearDown unbind it.
  presenter->Unbind();
  presenter = Get<ISeasonResetTrackerPresenter>();
  controller->Constructor(presenter);
  controller->ViewDidLoad();
  controller->AddListeners();
  const auto& data = trackerView->eventShopDeeplinkButton->data();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->Count(), 1u);
  const Orvex::Core::Value* currency = data->Find("CurrencyIdentifier");
  ASSERT_TRUE(currency);
  EXPECT_EQ(currency->As<std::int64_t>(), 21);
  // Raised once with the listener attached and once after RemoveListeners; the route count must
  // stay at one.
  trackerView->eventShopDeeplinkButton->onClick.Raise();
  EXPECT_EQ(heard->routes, (std::vector<std::string>{"remove, animated"}));
  controller->RemoveListeners();
  trackerView->eventShopDeeplinkButton->onClick.Raise();
  EXPECT_EQ(heard->routes.size(), 1u) << "the listener is gone";
  // No Load is called in this test, so the request comes from the controller's own start. Waiting
  // for it keeps the object from being destroyed before the request has gone out.
  ASSERT_TRUE(engine.PumpUntil([&] { return RequestCount("api/v1/user/seasontrackers") == 1; }));
  Engine::DestroyImmediate(object.get());
}

// The screen's template as the router opens it: loaded, each tracker has its row (its progress
// against the next level) and a step bar, and the balance button shows the projected
// balance of the reset's currency instead of its busy indicator.
// The countdown's timer text ticks through these, as the start-up's ticker and formatter do.
class HeldTicker final : public Orvex::Core::ITimestampTicker {
 public:
  // Listeners are accepted and dropped, so no tick ever arrives and the countdown text can't
  // change during the test.
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

TEST_F(SeasonResetTrackerScreen, TheTemplateShowsEachTrackersRowAndTheProjectedBalance) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Both services are registered before the template is built, so its parts can find them.
  container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<HeldTicker>());
  container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
  auto screen = MakeSeasonResetTrackerTemplate();
  auto& root = *Engine::RectTransform::Of(screen.get());
  // With both anchors at the same point, the size delta is the full size, so the screen is 1080 by
  // 1920 without a parent to stretch to.
  root.SetAnchorMin({0, 0});
  root.SetAnchorMax({0, 0});
  root.SetSizeDelta({1080, 1920});
  screen->SetActive(true);
  auto trackerView = screen->GetComponent<SeasonResetTrackerView>();
  ASSERT_TRUE(trackerView && trackerView->balanceButton);
  auto screenPresenter = Get<ISeasonResetTrackerPresenter>();
  // A second presenter with the template's view; the fixture's own stays bound to the recorder.
  screenPresenter->Bind(trackerView);
  Run(screenPresenter->LoadDataAsync(VNTSeasonResetTrackerConstants::currencyId));
  auto rowTexts = [&] {
    std::vector<std::string> texts;
    auto* content = trackerView->seasonResetTrackerCollectionView->scrollView->content.get();
    // Empty texts are skipped, so a row counts only once its progress has been written.
    for (const auto& text : content->GetGameObject()->GetComponentsInChildren<Orvex::UI::UITextView>())
      if (text->GetGameObject()->Name() == "Progress" && !text->text().empty()) texts.push_back(text->text());
    // The copies lie in the list by cell kind, not in row order.
    std::sort(texts.begin(), texts.end());
    return texts;
  };
  // Rows appear over several frames, so the test pumps until two have text.
  ASSERT_TRUE(engine.PumpUntil([&] { return rowTexts().size() >= 2; })) << "the rows never showed";
  // Each row shows its own tracker: a copied cell binds its own parts, not its template's.
  EXPECT_EQ(rowTexts(), (std::vector<std::string>{"70.4 of 74", "900 of 1,500"}));
  EXPECT_EQ(trackerView->seasonResetTrackerStepCollectionView->GetDataSourceCount(), 2);
  // The balance is plain digits, without the thousands separator that the row texts use.
  EXPECT_EQ(trackerView->balanceButton->_titleTextView->text(), "2850");
  // Every tracker row takes a tap (it opens the tracker's reward progress): the screen's touch set
  // up after the rows were made must not let touches through them.
  for (const auto& cell : screen->GetComponentsInChildren<BaseSeasonResetTrackerCollectionViewCell>(true)) {
    const auto graphics = cell->GetGameObject()->GetComponents<Engine::Graphic>();
    EXPECT_TRUE(std::any_of(graphics.begin(), graphics.end(), [](const auto& graphic) { return graphic->raycastTarget(); }))
        << cell->GetGameObject()->Name() << " lets a tap through";
  }
  screenPresenter->Unbind();
  Engine::DestroyImmediate(screen.get());
}

}  // namespace
}  // namespace VNT::SeasonReset
