// The countdown model from "SeasonReset.Timer", the explanation screen (its product and countdown),
// and the game's main-module pair of information presenters.
#include <gtest/gtest.h>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/progression/season-reset/bootstrap/SeasonResetModule.h"
#include "game/progression/season-reset/main/SeasonResetMainPresenters.h"
#include "game/progression/season-reset/presentation/SeasonResetScreens.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"

namespace VNT::SeasonReset {
namespace {

using Orvex::Core::DependencyContainer;

class SeasonResetCountdown : public ::testing::Test {
 protected:
  void TearDown() override {
    // The server clock is a singleton that outlives the test, so its offset is set back to zero
    // here, for the tests that do not change it as well.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    DependencyContainer::Instance().ClearAll();
  }
  // Builds a model from the given variable alone. No value means that the variable is missing
  // altogether, which the mapper must handle apart from a variable that is present but empty.
  SeasonResetViewModelPtr Map(std::optional<std::string> timer) {
    remoteConfig->texts.clear();
    if (timer) remoteConfig->texts["SeasonReset.Timer"] = *timer;
    // A new mapper is made for each call, so nothing can be carried over from an earlier value.
    return SeasonResetViewModelMapper(remoteConfig).MapSingle();
  }
  std::shared_ptr<Testing::TextRemoteConfig> remoteConfig = std::make_shared<Testing::TextRemoteConfig>();
};

TEST_F(SeasonResetCountdown, TheStartIsTheVariablesSecondsAndCountsDownOnTheServerClock) {
  // The device clock stands still until the test moves it, so the remaining seconds can be
  // compared exactly.
  Engine::ScopedDeviceClock device{Engine::DateTime::FromUnixSeconds(Testing::kDeviceSeconds, Engine::DateTimeKind::Utc)};
  auto clock = Orvex::Core::ServerDateTime::Instance();
  // The offset is 1,700,000,000 - 1,767,000,000 = -67,000,000 seconds. With the clocks that far
  // apart, a countdown that used the device's time would be plainly wrong.
  clock->UpdateServerTimeOffset(Testing::kServerSecond - Testing::kDeviceSeconds);
  const std::int64_t now = clock->GetCurrentTimestamp();
  ASSERT_EQ(now, Testing::kServerSecond);
  auto model = Map(std::to_string(now + 5'400));
  EXPECT_EQ(model->startTimestamp, now + 5'400);
  EXPECT_EQ(model->GetTimeRemainingUntilStart(clock->GetCurrentTimestamp()), 5'400);
  // Moving the device by one second moves the server time along with it, as the offset stays the
  // same. The start is an absolute time, so 5,400 seconds left become 5,399.
  device.AdvanceSeconds(1);
  EXPECT_EQ(model->GetTimeRemainingUntilStart(clock->GetCurrentTimestamp()), 5'399);
}

TEST_F(SeasonResetCountdown, MissingEmptyOrUnreadableValuesStartAtZeroAndOnlyUnreadableOnesAreLogged) {
  struct Case {
    std::optional<std::string> timer;
    std::int64_t start;
    bool logged;
  };
  // Spaces around the number and a single sign are accepted, and a negative start is kept as it
  // is. A fraction, an exponent, two signs or a number beyond 64 bits are refused whole: "12.5"
  // gives 0 and not 12.
  const Case cases[] = {
      {std::nullopt, 0, false}, {"", 0, false},        {"0", 0, false},       {" 1700005400 ", 1'700'005'400, false},
      {"+12", 12, false},       {"-12", -12, false},   {"soon", 0, true},     {"12.5", 0, true},
      {"1e9", 0, true},         {"99999999999999999999", 0, true},            {"+-1", 0, true},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a warning from the case before is not counted again.
    Engine::ConsoleCapture capture;
    auto model = Map(c.timer);
    EXPECT_EQ(model->startTimestamp, c.start) << (c.timer ? *c.timer : "(missing)");
    EXPECT_EQ(capture.Texts(Engine::LogType::Warning).size(), c.logged ? 1u : 0u) << (c.timer ? *c.timer : "(missing)");
  }
}

// A product view that keeps what it was bound to.
class KeptProductView : public Orvex::Economy::ProductBindableView {
 public:
  // Keeps each product bound, null included, so the test can tell a bind with no product from no
  // bind at all.
  std::vector<std::shared_ptr<Orvex::Economy::ProductViewModel>> bound;
  void Bind(std::shared_ptr<Orvex::Economy::ProductViewModel> product) override { bound.push_back(std::move(product)); }
};
// Does the same for the countdown, so the test can read the model that the screen passes on.
class KeptCountdownView : public SeasonResetBindableView {
 public:
  std::vector<SeasonResetViewModelPtr> bound;
  void Bind(std::shared_ptr<SeasonResetViewModel> model) override { bound.push_back(std::move(model)); }
};

TEST_F(SeasonResetCountdown, TheExplanationScreenBindsItsProductAndTheCountdownWhenItLoads) {
  // The fixture has no engine of its own, and this test builds game objects, so it starts one
  // here.
  Engine::Testing::EngineHarness engine;
  auto products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  products->Add(4401, product);
  auto& container = DependencyContainer::Instance();
  container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(products);
  container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remoteConfig);
  container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
  // The registrations above come first, so the collections, variables and bus are in the container
  // before a presenter is resolved from it.
  VNTSeasonResetPresentationDependencyRegistrator().Register(container);
  VNTSeasonResetTrackerPresentationDependencyRegistrator().Register(container);

  struct Case {
    std::int64_t productId;
    bool found;
  };
  // The unknown product 9999 must still lead to one bind, with null, so the product view is told
  // that there is nothing to show.
  for (const Case& c : {Case{4401, true}, Case{9999, false}}) {
    auto object = Engine::GameObject::Create("Explanation");
    Engine::RectTransform::GetOrAdd(*object);
    // The object stays inactive while it is put together, so its components do not start before
    // the view, its references and the presenter are set.
    object->SetActive(false);
    auto view = object->AddComponent<SeasonResetTrackerExplanationView>();
    auto productView = Engine::GameObject::Create("Product", object.get())->AddComponent<KeptProductView>();
    auto countdown = Engine::GameObject::Create("Countdown", object.get())->AddComponent<KeptCountdownView>();
    view->_productBindableView = productView;
    view->_seasonResetBindableView = countdown;
    view->_productIdentifier.identifier = c.productId;
    auto controller = object->AddComponent<SeasonResetTrackerExplanationViewController>();
    controller->view = view;
    // The test hands over the presenter by hand, in the place of the container's injection.
    controller->Constructor(container.Resolve<ISeasonResetTrackerExplanationPresenter>());
    // Receiving the presenter must not bind anything yet: the binding belongs to the load that
    // follows.
    EXPECT_TRUE(productView->bound.empty());
    controller->ViewDidLoad();  // the variable is missing: the countdown is at 0
    ASSERT_EQ(productView->bound.size(), 1u);
    EXPECT_EQ(productView->bound[0], c.found ? product : nullptr) << "product " << c.productId;
    // The countdown is bound in both cases, so an unknown product does not keep it from showing.
    ASSERT_EQ(countdown->bound.size(), 1u);
    ASSERT_TRUE(countdown->bound[0]);
    EXPECT_EQ(countdown->bound[0]->startTimestamp, 0);
    Engine::DestroyImmediate(object.get());
  }
}

// Two pairs of interfaces share their names across the Main and Presentation namespaces. The test
// registers both in one container and checks that each name still leads to its own class.
TEST_F(SeasonResetCountdown, TheGamesPresentationRegistratorGetsTheMainModulesPairBesideTheModulesOwn) {
  auto& container = DependencyContainer::Instance();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
  container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remoteConfig);
  VNTSeasonResetPresentationDependencyRegistrator().Register(container);
  SeasonResetModule().RegisterPresentation(container);

  auto main = container.Resolve<Main::ISeasonResetInformationPresenter>();
  ASSERT_TRUE(main);
  // Two resolves give two objects, so screens that each resolve a presenter do not share one.
  EXPECT_NE(main, container.Resolve<Main::ISeasonResetInformationPresenter>()) << "per resolve";
  auto loading = main->LoadDataAsync();
  EXPECT_TRUE(loading.IsCompleted()) << "an already completed task";
  // Reading the result would throw if the task had failed, so this tells a finished load from a
  // failed one.
  EXPECT_NO_THROW(loading.Result());
  EXPECT_TRUE(std::dynamic_pointer_cast<Main::SeasonResetInformationTilePresenter>(container.Resolve<Main::ISeasonResetInformationTilePresenter>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<Presenters::SeasonResetInformationPresenter>(
      container.Resolve<Presentation::ISeasonResetInformationPresenter>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<Presenters::SeasonResetInformationTilePresenter>(
      container.Resolve<Presentation::ISeasonResetInformationTilePresenter>()));
  // The mapper, unlike the presenter above, is the same object on each resolve.
  EXPECT_EQ(container.Resolve<ISeasonResetViewModelMapper>(), container.Resolve<ISeasonResetViewModelMapper>()) << "one mapper";
}

}  // namespace
}  // namespace VNT::SeasonReset
