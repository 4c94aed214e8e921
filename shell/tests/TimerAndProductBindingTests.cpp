// The countdown, league-fill, temporary-offer and product bindings on real bars, canvas groups and
// views, with the real time formatter and per-second ticker; the device clock is the harness's and
// the server clock follows it (offset 0).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/leagues/presentation/LeagueTimerBindings.h"
#include "shell/effects/ProductTimerBindings.h"
#include "shell/effects/ProductViewBindings.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/effects/CountDownTimer.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/leagues/presentation/CountDownTimerBindings.h"
#include "game/leagues/presentation/CountDownTimerView.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

namespace VNT::Effects {
namespace {

using Leagues::CountDownTimerBindableView;
using Leagues::CountDownTimerCanvasGroupBinding;
using Leagues::CountDownTimerCanvasGroupBindingWrapper;
using Leagues::CountDownTimerTextBinding;
using Leagues::CountDownTimerTextBindingWrapper;
using Leagues::CountDownTimerView;
using Leagues::LeagueFirstMatchTimerStackedProgressBarBinding;
using Leagues::LeagueFirstMatchTimerTextBinding;
using Leagues::LeagueStartTimerStackedProgressBarBinding;
using Leagues::LeagueStackedProgressBarTimer;
using Leagues::LeagueStartTimerTextBinding;
using Leagues::LeagueStartTimerTextBindingWrapper;

using Orvex::Economy::ProductViewModel;
using Orvex::View::Elements::UIStackedProgressBar;

// Unix seconds. The fixture's clock starts here and the models' timestamps are mostly written
// relative to it, so expected values do not depend on the day the tests run.
constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::int64_t kHour = 3600;
// The four channels are exact binary fractions, so Describe prints them as "0.25 0.5 0.75 1"
// without rounding.
constexpr Engine::Color kOfferColor{0.25f, 0.5f, 0.75f, 1};

// Creates an object with a RectTransform, at the top level or under `parent`. The parent is a
// plain pointer and has to be alive for the call.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Makes the inherited `_bindings` public, so a test can fill the list by hand.
template <class TViewModel>
class TestBindableView final : public Orvex::Presentation::BaseBindableView<TViewModel> {
 public:
  using Orvex::Presentation::BaseBindableView<TViewModel>::_bindings;
};

class CountdownBindableView final : public CountDownTimerBindableView {
 public:
  using CountDownTimerBindableView::_bindings;
};

class TimerAndProductBindingTest : public ::testing::Test {
 protected:
  // Clock, engine and collections are members and exist before this body runs, so the ticker
  // object can be created here. Container and texts are cleared first because they are shared with
  // other tests of the process.
  TimerAndProductBindingTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
    // The fixture keeps the same object that the container hands out as ITimestampTicker, so a
    // test can switch the main menu state that the bound views follow.
    ticker = Engine::GameObject::Create("Ticker")->AddComponent<Startup::TimestampTickerApplicationStateListener>();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    // Two settings with different hours let the bar cases show that a binding reads the setting it
    // names and not a fixed one.
    for (const auto& [name, hours] : {std::pair<std::string, std::int64_t>{"LeagueFillHours", 24}, {"LeagueFillHoursLong", 48}}) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = name;
      setting->value = hours;
      settings->Add(name, setting);
    }
    // The container shares this collection with the fixture, so a test can add or clear settings
    // later and the bindings see the change at their next Bind.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    auto card = std::make_shared<Players::PlayerViewModel>();
    // Matches the id Product() gives to its first entity, which is how the player card case finds
    // this card.
    card->id = 501;
    cards->Add(501, card);
    container.RegisterSingleton<Players::IPlayerViewModelCollection>(cards);
    // The server clock is a process-wide instance and one test moves it, so each test starts by
    // setting the offset back to 0.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
  }
  ~TimerAndProductBindingTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  static std::shared_ptr<UIStackedProgressBar> MakeBar(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto bar = Ui(name, parent)->AddComponent<UIStackedProgressBar>();
    // One segment, so that index 0 exists for the value and colour that the bindings write and
    // Describe reads.
    bar->_data.resize(1);
    return bar;
  }
  // "hidden", or the bar's range and segment 0 (with its colour when asked).
  static std::string Describe(const UIStackedProgressBar& bar, bool withColor = false) {
    // Looks at the object's own active flag, not its parents', since hiding a bar is expected to
    // switch off the bar's object itself.
    if (!bar.GetGameObject()->ActiveSelf()) return "hidden";
    std::ostringstream text;
    // The default of six digits would print a value such as 1234567 as 1.23457e+06. Ten digits
    // keep whole seconds readable in the expected strings.
    text << "range " << bar._minValue << ".." << std::setprecision(10) << bar._maxValue << " value " << bar.GetValue(0);
    if (withColor) {
      const Engine::Color c = bar._data[0].color;
      text << " colour " << c.r << " " << c.g << " " << c.b << " " << c.a;
    }
    return text.str();
  }
  static std::string Describe(const Engine::CanvasGroup& group) {
    // Alpha and both input flags have to agree. A group that is transparent but still blocks input
    // is reported as "in between", not as hidden.
    const bool shown = group.alpha() == 1 && group.interactable() && group.blocksRaycasts();
    const bool hidden = group.alpha() == 0 && !group.interactable() && !group.blocksRaycasts();
    return shown ? "shown" : hidden ? "hidden" : "in between";
  }

  static std::shared_ptr<Leagues::CountDownTimerViewModel> Countdown(std::int64_t endTimestamp) {
    auto model = std::make_shared<Leagues::CountDownTimerViewModel>();
    model->id = 9;
    // The start always lies an hour back, so the end passed in is what decides a countdown case.
    model->startTimestamp = kNow - kHour;
    model->endTimestamp = endTimestamp;
    return model;
  }
  // Takes the start first and the first match second, both in Unix seconds. Cases that need one of
  // them pass 0 for the other.
  static std::shared_ptr<Leagues::LeagueViewModel> League(std::int64_t start, std::int64_t firstMatch) {
    auto league = std::make_shared<Leagues::LeagueViewModel>();
    league->id = 3;
    league->startPreparationTimestamp = start;
    league->firstMatchTimeStamp = firstMatch;
    return league;
  }
  static std::shared_ptr<ProductViewModel> Product(std::vector<std::pair<std::int32_t, std::int64_t>> entities = {}) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = 70;
    product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
    product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>();
    // Ids count up from 501 in list order, so Product({{3, 1}, {2, 50}}) holds entity 501 of type
    // 3 and entity 502 of type 2. Without an argument the list exists but is empty, which differs
    // from the null list tested further down.
    std::int64_t id = 500;
    for (const auto& [typeId, amount] : entities) {
      auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
      entity->id = ++id;
      entity->typeId = typeId;
      entity->amount = amount;
      product->entities->push_back(entity);
    }
    return product;
  }
  static std::shared_ptr<ProductViewModel> Offer(std::int64_t start, std::int64_t end) {
    auto product = Product();
    auto promotion = std::make_shared<Shop::ProductDefinitionPromotionMetadata>();
    promotion->startTimestamp = start;
    promotion->endTimestamp = end;
    // The promotion hangs on the definition that Product() created, so an offer whose definition
    // is taken away has lost its timestamps as well.
    product->definition->metadata.AddMetadata(promotion);
    return product;
  }

  // Moves the device clock first and then runs frames, because the views are refreshed by the
  // ticker during a frame and not by the change of the clock.
  void NextSecond() {
    clock.AdvanceSeconds(1);
    engine.RunFrames(2);
  }

  // Declared before the engine, so the fixed time is in place when the engine is built and stays
  // until the engine is gone.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Startup::TimestampTickerApplicationStateListener> ticker;
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Players::PlayerViewModelCollection> cards = std::make_shared<Players::PlayerViewModelCollection>();
};

// ---- What each binding shows --------------------------------------------------------------------

TEST_F(TimerAndProductBindingTest, EachBindingShowsItsModelAgainstTheClock) {
  auto group = [](bool showOnTimeRemaining, std::int64_t end) {
    auto canvasGroup = Ui("Group")->AddComponent<Engine::CanvasGroup>();
    // Half transparent is neither shown nor hidden, so a binding that does nothing reads as "in
    // between" and fails its case.
    canvasGroup->SetAlpha(0.5f);
    CountDownTimerCanvasGroupBinding binding;
    binding._showOnTimeRemaining = showOnTimeRemaining;
    binding.Bind(canvasGroup, Countdown(end));
    return Describe(*canvasGroup);
  };
  // The range is the setting's hours in seconds, and the value is that range less the seconds to
  // go, held between 0 and the range. The first match is left at 0, long past, so a bar that read
  // the wrong timestamp would come out full.
  auto leagueStart = [](const std::string& setting, std::int64_t start) {
    auto bar = MakeBar("LeagueStart");
    LeagueStartTimerStackedProgressBarBinding binding;
    binding._leagueFillHours.identifier = setting;
    binding.Bind(bar, League(start, 0));
    return Describe(*bar);
  };
  // Here 24 hours are added to the setting: 24 + 24 hours give a range of 172800, and with 40
  // hours (144000 s) to go the value is 28800. The league start is 0 this time, so mixing up the
  // two fields would show.
  auto firstMatch = [](const std::string& setting, std::int64_t firstMatchAt) {
    auto bar = MakeBar("FirstMatch");
    LeagueFirstMatchTimerStackedProgressBarBinding binding;
    binding._leagueFillHours.identifier = setting;
    binding.Bind(bar, League(0, firstMatchAt));
    return Describe(*bar);
  };
  // The range is the offer's whole length and the value the time left, held inside the range. The
  // colour is part of the text, to prove that it comes from the binding.
  auto offer = [](std::shared_ptr<ProductViewModel> product) {
    auto bar = MakeBar("Offer");
    ProductTemporaryTimerStackedProgressBarTimerBinding binding;
    binding._color = kOfferColor;
    binding.Bind(bar, std::move(product));
    return Describe(*bar, true);
  };
  auto pack = [](std::shared_ptr<ProductViewModel> product) {
    auto view = Ui("Pack")->AddComponent<Shop::ProductPackView>();
    // A starting amount that no case expects, so "amount 0" proves that the binding wrote the
    // zero.
    view->SetAmount(99);
    ProductPackViewComponentBinding().Bind(view, product);
    // Compares the pointer, so the view has to hold the very product it was given and not an equal
    // one.
    return std::string(view->product == product ? "" : "other product, ") + "amount " + std::to_string(view->amount());
  };
  auto card = [](std::shared_ptr<ProductViewModel> product) {
    auto object = Ui("Card");
    object->SetActive(false);
    auto view = object->AddComponent<Players::PlayerBindableView>();
    // Set while the object is inactive, so the type is in place before activation. It equals the
    // type of the first entity in the player product case.
    view->_bindableType.typeId = 3;
    object->SetActive(true);
    ProductPlayerBindableViewComponentBinding().Bind(view, std::move(product));
    return view->model ? "card " + std::to_string(view->model->id) : std::string("no card");
  };
  auto noMetadata = Product();
  // Starts as a running offer, so the missing definition is the one reason for the hidden bar.
  auto noDefinition = Offer(kNow - kHour, kNow + kHour);
  noDefinition->definition = nullptr;
  const std::string offerColor = " colour 0.25 0.5 0.75 1";
  auto withoutReferences = Product();
  withoutReferences->entities = nullptr;

  struct Case {
    std::string what;
    // A function, not a finished result: each case builds its objects when the loop calls it, so
    // no case sees another's bar or view.
    std::function<std::string()> show;
    std::string expected;
  };
  // The league start values follow from the setting. With 24 hours the range is 86400, and 10
  // hours to go (36000 s) leave 50400. With 30 hours to go the sum would be -21600 and is held at
  // 0; an hour after the start it would be 90000 and is held at 86400. An offer from 30 minutes
  // ago to 90 minutes ahead lasts 7200 s and has 5400 left. One that has not begun has 10800 s
  // until its end but lasts 7200, so the bar stays at 7200.
  const Case cases[] = {
      // the canvas group shows while time is left with `_showOnTimeRemaining`, once it ran out without
      {.what = "show on time remaining, 1 s left", .show = [&] { return group(true, kNow + 1); }, .expected = "shown"},
      {.what = "show on time remaining, 0 s left", .show = [&] { return group(true, kNow); }, .expected = "hidden"},
      {.what = "show on time remaining, ended", .show = [&] { return group(true, kNow - 30); }, .expected = "hidden"},
      {.what = "without, 1 s left", .show = [&] { return group(false, kNow + 1); }, .expected = "hidden"},
      {.what = "without, 0 s left", .show = [&] { return group(false, kNow); }, .expected = "shown"},
      // the league start bar fills over the setting's hours before the start
      {.what = "league start, fill 24 h, 10 h to go",
       .show = [&] { return leagueStart("LeagueFillHours", kNow + 10 * kHour); },
       .expected = "range 0..86400 value 50400"},
      {.what = "league start, fill 48 h, 3 h to go",
       .show = [&] { return leagueStart("LeagueFillHoursLong", kNow + 3 * kHour); },
       .expected = "range 0..172800 value 162000"},
      {.what = "league start, 30 h to go: empty", .show = [&] { return leagueStart("LeagueFillHours", kNow + 30 * kHour); },
       .expected = "range 0..86400 value 0"},
      {.what = "league started an hour ago: full", .show = [&] { return leagueStart("LeagueFillHours", kNow - kHour); },
       .expected = "range 0..86400 value 86400"},
      // the first match's bar one day longer
      {.what = "first match, fill 24 h, 40 h to go",
       .show = [&] { return firstMatch("LeagueFillHours", kNow + 40 * kHour); },
       .expected = "range 0..172800 value 28800"},
      {.what = "first match, fill 48 h, 30 h to go",
       .show = [&] { return firstMatch("LeagueFillHoursLong", kNow + 30 * kHour); },
       .expected = "range 0..259200 value 151200"},
      // a temporary offer's bar empties as it runs out
      {.what = "offer begun 30 min ago, ending in 90",
       .show = [&] { return offer(Offer(kNow - kHour / 2, kNow + 90 * 60)); },
       .expected = "range 0..7200 value 5400" + offerColor},
      {.what = "offer begun 2 h ago, ending in 1 h", .show = [&] { return offer(Offer(kNow - 2 * kHour, kNow + kHour)); },
       .expected = "range 0..10800 value 3600" + offerColor},
      {.what = "offer before its start: full", .show = [&] { return offer(Offer(kNow + kHour, kNow + 3 * kHour)); },
       .expected = "range 0..7200 value 7200" + offerColor},
      {.what = "offer after its end: empty", .show = [&] { return offer(Offer(kNow - 3 * kHour, kNow - kHour)); },
       .expected = "range 0..7200 value 0" + offerColor},
      {.what = "offer without promotion metadata", .show = [&] { return offer(noMetadata); }, .expected = "hidden"},
      {.what = "offer with start and end 0", .show = [&] { return offer(Offer(0, 0)); }, .expected = "hidden"},
      {.what = "offer without a definition", .show = [&] { return offer(noDefinition); }, .expected = "hidden"},
      // the pack tile counts the first pack only
      {.what = "pack product: coin stack, pack x4, pack x2",
       .show = [&] { return pack(Product({{2, 1000}, {1, 4}, {1, 2}})); },
       .expected = "amount 4"},
      {.what = "pack product: packs x3 and x5", .show = [&] { return pack(Product({{1, 3}, {1, 5}})); }, .expected = "amount 3"},
      {.what = "product without a pack", .show = [&] { return pack(Product({{2, 1000}})); }, .expected = "amount 0"},
      // the player card shows the first reference's card
      {.what = "player product", .show = [&] { return card(Product({{3, 1}, {2, 50}})); }, .expected = "card 501"},
      {.what = "product without references", .show = [&] { return card(Product()); }, .expected = "no card"},
      {.what = "product without a reference list", .show = [&] { return card(withoutReferences); }, .expected = "no card"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.show(), c.expected) << c.what;
}

TEST_F(TimerAndProductBindingTest, CountdownAndLeagueTextsWriteTheSecondsLeftInTheirFormat) {
  auto text = Ui("Text")->AddComponent<Orvex::UI::UITextView>();
  // One binding is used for three texts, so each Bind has to replace what the one before it wrote.
  CountDownTimerTextBinding countdown;
  countdown._showTimerIcon = false;
  // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4, a number with a different count in every unit, so
  // swapped units would show.
  countdown.Bind(text, Countdown(kNow + 93784));
  EXPECT_EQ(text->text(), "1d 02h 03m 04s");
  countdown.Bind(text, Countdown(kNow - 5));
  EXPECT_EQ(text->text(), "Ended");
  // This format keeps the two largest units of the same 93784 seconds and drops minutes and
  // seconds.
  countdown._formatType = UI::TimerFormatType::ShowRelevant;
  countdown.Bind(text, Countdown(kNow + 93784));
  EXPECT_EQ(text->text(), "1d 02h");

  LeagueStartTimerTextBinding start;
  start._showTimerIcon = false;
  // The league carries 7205 s to its start and 59 s to its first match. Both bindings get the same
  // two times, so each text shows which one was read.
  start.Bind(text, League(kNow + 2 * kHour + 5, kNow + 59));
  EXPECT_EQ(text->text(), "2h 00m 05s");
  LeagueFirstMatchTimerTextBinding firstMatch;
  firstMatch._showTimerIcon = false;
  firstMatch.Bind(text, League(kNow + 2 * kHour + 5, kNow + 59));
  EXPECT_EQ(text->text(), "59s");
}

TEST_F(TimerAndProductBindingTest, LeagueSecondsCountOnTheDeviceClockAndCountdownsOnTheServerClock) {
  auto league = League(kNow + kHour, kNow - kHour);
  auto countdown = Countdown(kNow + kHour);
  EXPECT_EQ(league->GetSecondsUntilLeagueStart(), 3600);
  // A moment that has passed gives a negative count. The method does not stop at 0; the bindings
  // deal with that themselves.
  EXPECT_EQ(league->GetSecondsUntilFirstLeagueMatch(), -3600);
  EXPECT_EQ(countdown->GetTimeRemaining(), 3600);
  // The server now reads kNow + 600, so the countdown ending at kNow + 3600 has 3000 s left, while
  // the league's count stays at 3600.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(600);  // the server is ten minutes ahead
  EXPECT_EQ(league->GetSecondsUntilLeagueStart(), 3600);
  EXPECT_EQ(countdown->GetTimeRemaining(), 3000);
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
}

// ---- Faults -------------------------------------------------------------------------------------

TEST_F(TimerAndProductBindingTest, ALeagueBarWhoseSettingIsMissingIsLeftAsItWasAndWarnedOnce) {
  auto bar = MakeBar("LeagueStart");
  // Neither binding would produce 0..10 with value 4 from these leagues, so finding it again
  // proves that nothing was written.
  bar->SetRange(0, 10);
  bar->SetValue(0, 4);
  LeagueStartTimerStackedProgressBarBinding start;
  start._leagueFillHours.identifier = "LeagueFillHoursMissing";
  LeagueFirstMatchTimerStackedProgressBarBinding firstMatch;
  firstMatch._leagueFillHours.identifier = "LeagueFillHoursMissing";
  Engine::ConsoleCapture console;
  // Stands for three ticks of the ticker. Each of the two bindings reports the missing name at its
  // first Bind and stays quiet at the next two, which makes two warnings for six calls.
  for (int second = 0; second < 3; ++second) {
    start.Bind(bar, League(kNow + kHour, kNow + kHour));
    firstMatch.Bind(bar, League(kNow + kHour, kNow + kHour));
  }
  EXPECT_EQ(Describe(*bar), "range 0..10 value 4");
  const auto warnings = console.Texts(Engine::LogType::Warning);
  ASSERT_EQ(warnings.size(), 2u) << "once per bar asset, not once per second";
  EXPECT_NE(warnings[0].find("LeagueFillHoursMissing"), std::string::npos) << warnings[0];

  // Once the setting is there the bar fills; losing it again is reported again.
  auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
  // One hour gives a range of 3600, and the start half an hour ahead leaves 1800 filled.
  setting->value = 1;
  settings->Add("LeagueFillHoursMissing", setting);
  start.Bind(bar, League(kNow + kHour / 2, 0));
  EXPECT_EQ(Describe(*bar), "range 0..3600 value 1800");
  settings->Clear();
  // With the setting this league would fill the bar to 3600. The value stays at 1800, so the Bind
  // changed nothing.
  start.Bind(bar, League(kNow, 0));
  // The Bind that found the setting made the binding ready to warn again, so this new loss adds a
  // third warning.
  EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 3u);
  EXPECT_EQ(Describe(*bar), "range 0..3600 value 1800");
}

TEST_F(TimerAndProductBindingTest, AnOfferEndingBeforeItStartsShowsAnEmptyBarAndExtremeTimestampsStayDefined) {
  ProductTemporaryTimerStackedProgressBarTimerBinding binding;
  auto bar = MakeBar("Offer");
  struct Case {
    std::int64_t start;
    std::int64_t end;
    std::string expected;
  };
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  // An end before the start gives no negative range but an empty one, 0..0. The last case
  // subtracts the largest value from the smallest, which does not fit in 64 bits and has to be
  // caught before it overflows.
  const Case cases[] = {
      {.start = kNow + kHour, .end = kNow - kHour, .expected = "range 0..0 value 0"},
      {.start = kNow - kHour, .end = kNow - 2 * kHour, .expected = "range 0..0 value 0"},
      {.start = kMax, .end = kMin, .expected = "range 0..0 value 0"},
  };
  for (const Case& c : cases) {
    binding.Bind(bar, Offer(c.start, c.end));
    EXPECT_EQ(Describe(*bar), c.expected) << c.start << ".." << c.end;
  }
  // The widest window: no overflow, the bar stays inside its range.
  binding.Bind(bar, Offer(kMin, kMax));
  EXPECT_GE(bar->GetValue(0), 0.0f);
  EXPECT_LE(bar->GetValue(0), bar->_maxValue);
}

// ---- Refreshing ---------------------------------------------------------------------------------

TEST_F(TimerAndProductBindingTest, TextsRefreshEverySecondWhileBarsAndCanvasGroupsOnlyInTheMainMenu) {
  // The embedded countdown: its text and its canvas group.
  auto countdownObject = Ui("Countdown");
  // Each of the three objects stays inactive until its components, assets and `_bindings` are
  // connected, so activation meets a finished setup.
  countdownObject->SetActive(false);
  auto countdownView = countdownObject->AddComponent<CountDownTimerView>();
  auto countdownBindable = Ui("Bindable", countdownObject.get())->AddComponent<CountdownBindableView>();
  auto countdownText = countdownBindable->GetGameObject()->AddComponent<CountDownTimerTextBindingWrapper>();
  countdownText->component = Ui("Text", countdownBindable->GetGameObject())->AddComponent<Orvex::UI::UITextView>();
  auto textAsset = std::make_shared<CountDownTimerTextBinding>();
  textAsset->_showTimerIcon = false;
  // A wrapper joins the component that is written to with the asset that knows how; the asset
  // itself holds settings and no view.
  countdownText->binding = textAsset;
  auto countdownGroup = countdownBindable->GetGameObject()->AddComponent<CountDownTimerCanvasGroupBindingWrapper>();
  countdownGroup->component = Ui("Group", countdownBindable->GetGameObject())->AddComponent<Engine::CanvasGroup>();
  auto groupAsset = std::make_shared<CountDownTimerCanvasGroupBinding>();
  groupAsset->_showOnTimeRemaining = true;
  countdownGroup->binding = groupAsset;
  countdownBindable->_bindings = {countdownText, countdownGroup};
  // A plain pointer, which is good for as long as the countdown object keeps its child "Bindable".
  countdownView->_bindableView = countdownBindable.get();
  countdownObject->SetActive(true);

  // A league's start: its text and its bar.
  auto leagueObject = Ui("League");
  leagueObject->SetActive(false);
  auto leagueView = leagueObject->AddComponent<TestBindableView<Leagues::LeagueViewModel>>();
  auto leagueText = leagueObject->AddComponent<LeagueStartTimerTextBindingWrapper>();
  leagueText->component = Ui("Text", leagueObject.get())->AddComponent<Orvex::UI::UITextView>();
  auto leagueTextAsset = std::make_shared<LeagueStartTimerTextBinding>();
  leagueTextAsset->_showTimerIcon = false;
  leagueText->binding = leagueTextAsset;
  auto leagueBar = leagueObject->AddComponent<LeagueStackedProgressBarTimer>();
  leagueBar->component = MakeBar("Bar", leagueObject.get());
  auto leagueBarAsset = std::make_shared<LeagueStartTimerStackedProgressBarBinding>();
  leagueBarAsset->_leagueFillHours.identifier = "LeagueFillHours";
  leagueBar->binding = leagueBarAsset;
  leagueView->_bindings = {leagueText, leagueBar};
  leagueObject->SetActive(true);

  // A temporary offer's bar.
  auto offerObject = Ui("Offer");
  offerObject->SetActive(false);
  auto offerView = offerObject->AddComponent<TestBindableView<ProductViewModel>>();
  auto offerBar = offerObject->AddComponent<ProductStackedProgressBarTimerWrapper>();
  offerBar->component = MakeBar("Bar", offerObject.get());
  offerBar->binding = std::make_shared<ProductTemporaryTimerStackedProgressBarTimerBinding>();
  offerView->_bindings = {offerBar};
  offerObject->SetActive(true);

  engine.RunFrames(1);
  // The countdown gets its model through the outer view, which passes it on to the embedded one.
  // The other two views are bound directly.
  countdownView->DidLoadData(Countdown(kNow + 2));
  leagueView->Bind(League(kNow + 10 * kHour, 0));
  offerView->Bind(Offer(kNow - kHour / 2, kNow + 90 * 60));
  // Joins countdown text, countdown group, league text, league bar and offer bar in one line, so a
  // single comparison shows which parts moved and which rested.
  auto shown = [&] {
    return countdownText->component->text() + " | " + Describe(*countdownGroup->component) + " | " + leagueText->component->text() +
           " | " + Describe(*leagueBar->component) + " | " + Describe(*offerBar->component);
  };
  EXPECT_EQ(shown(), "02s | shown | 10h 00m 00s | range 0..86400 value 50400 | range 0..7200 value 5400");

  ASSERT_FALSE(ticker->IsInMainMenu());
  NextSecond();
  NextSecond();
  // Two seconds on, the countdown is over and its text says so, but the group is still shown and
  // both bars keep their old values, because those refresh in the main menu alone.
  EXPECT_EQ(shown(), "Ended | shown | 9h 59m 58s | range 0..86400 value 50400 | range 0..7200 value 5400")
      << "outside the main menu only the texts follow the clock";

  ticker->OnApplicationMainMenuStarted();
  NextSecond();
  // The first tick in the main menu catches up on all three seconds at once. The league bar goes
  // from 50400 to 50403 and the offer from 5400 to 5397, since values are worked out from the
  // clock and not counted up per tick.
  EXPECT_EQ(shown(), "Ended | hidden | 9h 59m 57s | range 0..86400 value 50403 | range 0..7200 value 5397");
  NextSecond();
  EXPECT_EQ(shown(), "Ended | hidden | 9h 59m 56s | range 0..86400 value 50404 | range 0..7200 value 5396");

  ticker->OnApplicationMainMenuPaused();
  NextSecond();
  // The league text moves on to 55 s while the bars stay where the last main menu tick left them.
  EXPECT_EQ(shown(), "Ended | hidden | 9h 59m 55s | range 0..86400 value 50404 | range 0..7200 value 5396")
      << "a paused main menu rests the bars again";

  // Both views are destroyed while the ticker still runs. Resuming the main menu makes the next
  // tick one that would refresh their bars, so it also shows that destroyed views are no longer
  // called.
  Engine::DestroyImmediate(leagueObject.get());
  Engine::DestroyImmediate(offerObject.get());
  ticker->OnApplicationMainMenuResumed();
  NextSecond();
  EXPECT_EQ(countdownText->component->text(), "Ended");
}

// ---- The countdown record -----------------------------------------------------------------------

TEST(CountDownTimerRecord, EqualAndHashedByIdAlone) {
  const CountDownTimer timer(4, 100, 200);
  // Start and end differ and the two still compare equal; below, a different id with the same
  // times compares unequal.
  EXPECT_EQ(timer, CountDownTimer(4, 0, 1));
  EXPECT_NE(timer, CountDownTimer(5, 100, 200));
  EXPECT_EQ(std::hash<CountDownTimer>()(timer), std::hash<std::int64_t>()(4));
  // The two timers with id 4 fall together and the default one, with id 0, stands apart, which
  // leaves two entries of three.
  const std::unordered_set<CountDownTimer> timers{timer, CountDownTimer(4, 7, 8), CountDownTimer()};
  EXPECT_EQ(timers.size(), 2u);
  EXPECT_EQ(CountDownTimer().id, 0);
}

}  // namespace
}  // namespace VNT::Effects
