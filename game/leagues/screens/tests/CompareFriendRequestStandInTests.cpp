// The comparison's friend-request button as the comparison's template makes it, over the stand-in:
// the ready player compared with a league player it has no relation with. The button offers the
// request, two quick taps send one (the busy button takes no second), the stand-in keeps it and
// the button offers its withdrawal; compared with a friend, the button offers the removal.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/PointerEventData.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "game/friends/bootstrap/FriendsRegistrators.h"
#include "game/friends/presentation/FriendRequestButtonViewController.h"
#include "game/leagues/screens/presentation/FranchiseCompare.h"
#include "game/leagues/screens/presentation/LeagueScreenTemplates.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/tests/StandInSignIn.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Leagues {
namespace {

using Orvex::Core::DependencyContainer;
using State = Friends::IFriendRequestButtonView::State;

// Each test gets its own server, engine and comparison screen, but the dependency container and
// the localization settings are process-wide. SetUp therefore resets both before use, and TearDown
// empties the container again.
class CompareFriendRequestStandInTest : public ::testing::Test {
 protected:
  // The order matters: texts are loaded first because the tests compare button titles, the
  // accounts exist before anyone signs in, and the container is filled before the template is
  // made.
  void SetUp() override {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    server.AddAccount("ready-player", "pw");
    server.AddAccount("league-gil", "pw");
    server.AddAccount("friend-ada", "pw");
    server.Start();
    // The others' ids first: the clients share one token store, so the ready player signs in last.
    gil = UserId(Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "league-gil", "pw"));
    // The id is read in the same expression as the sign-in, before the next sign-in replaces the
    // shared token. Read later, it would be the id of whoever signed in last.
    ada = UserId(Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "friend-ada", "pw"));
    client = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "ready-player", "pw");
    auto& container = DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(std::make_shared<Orvex::Core::InMemoryCache>());
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    auto me = std::make_shared<Account::UserViewModel>();
    me->id = UserId(client);
    user->SetCurrent(me);
    container.RegisterSingleton<Account::IUser>(user);
    // Both values are far above the single request a test sends, so neither limit decides an
    // outcome.
    for (auto [name, value] : {std::pair{"MaxFriends", 50}, std::pair{"MaxFriendRequests", 25}}) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = name;
      setting->value = value;
      settings->Add(name, setting);
    }
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    Friends::VNTSocialFriendsDependencyRegistrator().Register(container);
    container.Register<Friends::IFriendRequestButtonPresenter, Friends::FriendRequestButtonPresenter>(
        Orvex::Core::DependencyScope::PerResolve);
    screen = MakeFranchiseLeagueCompareTemplate();
    view = screen->GetComponent<FranchiseLeagueCompareView>();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use view and
    // controller without checking them.
    ASSERT_TRUE(view);
    controller = view->_friendRequestButtonViewController.get();
    ASSERT_TRUE(controller);
    engine.RunFrames(2);
  }
  void TearDown() override {
    // The screen goes before the container is emptied, so its components are destroyed while their
    // services are still registered. It is null if SetUp stopped before making it.
    if (screen) Engine::DestroyImmediate(screen.get());
    DependencyContainer::Instance().ClearAll();
  }

  std::int64_t UserId(const std::shared_ptr<Orvex::Core::ApiClient>& of) {
    auto task = of->GetAsync<nlohmann::ordered_json>("api/v1/user");
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    return task.Result()["id"].get<std::int64_t>();
  }
  // The load's last two steps with the own franchise on the left: the friend data, then the content.
  void Compare(std::int64_t otherUserId) {
    view->DidLoadFriendData(otherUserId);
    view->DidLoadAllData();
  }
  UI::BaseButton& Button() { return *controller->view->button.get(); }
  std::string Title() { return Button()._titleTextView.get()->text(); }
  // Shown, faded in and ready for a tap.
  bool Offers(State state) {
    // The state alone is not enough, since the button may still be busy or fading when it changes.
    // The alpha comparison is exact, so it holds only once the fade has ended.
    return controller->view->state == state && Button().interactable() && controller->canvasGroup()->alpha() == 1;
  }
  // Calls the click handler directly and runs no frame, so two taps in a row reach the button
  // before the engine advances.
  void Tap() {
    Engine::PointerEventData click;
    Button().OnPointerClick(click);
  }
  std::size_t Posted() {
    // Only POSTs count, as the list of sent requests is read from the same path. One GET and one
    // POST give 1, each true comparison adding one.
    std::size_t posts = 0;
    for (const auto& request : server.RequestsTo("api/v1/user/friends/sentrequests")) posts += request.method == "POST";
    return posts;
  }

  // Declared ahead of the engine and the server, so the clock is set before they are constructed
  // and restored after they are destroyed. It starts at the system time, cut to whole seconds.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(),
      Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<FranchiseLeagueCompareView> view;
  // Not owned: it points into the screen and is good until TearDown destroys that.
  Friends::FriendRequestButtonViewController* controller = nullptr;
  std::int64_t gil = 0, ada = 0;
};

TEST_F(CompareFriendRequestStandInTest, TwoQuickTapsSendOneRequestThatTheStandInKeeps) {
  EXPECT_EQ(controller->canvasGroup()->alpha(), 0) << "hidden until the load names the other user";
  EXPECT_FALSE(Button().interactable());
  Compare(gil);
  ASSERT_TRUE(engine.PumpUntil([&] { return Offers(State::CreateRequest); }));
  EXPECT_EQ(Title(), "Add");

  Tap();
  Tap();
  // Waiting for the withdrawal to be offered means the first request has been handled, so the
  // count below is taken after the exchange and not in the middle of it.
  ASSERT_TRUE(engine.PumpUntil([&] { return Offers(State::CancelRequest); }));
  EXPECT_EQ(Posted(), 1u) << "the busy button takes no second tap";
  EXPECT_EQ(Title(), "Cancel");

  // The stand-in's own list of the ready player's sent requests names the league player.
  auto sent = client->GetAsync<nlohmann::ordered_json>("api/v1/user/friends/sentrequests");
  ASSERT_TRUE(engine.PumpUntil([&] { return sent.IsCompleted(); }));
  // Matching by user id and expecting exactly one catches both a request that was not kept (0) and
  // one kept twice (2).
  int toGil = 0;
  for (const auto& request : sent.Result())
    if (request["user"]["id"].get<std::int64_t>() == gil) ++toGil;
  EXPECT_EQ(toGil, 1);
}

TEST_F(CompareFriendRequestStandInTest, AFriendIsOfferedTheRemovalAndNothingIsSentBeforeATap) {
  Compare(ada);
  ASSERT_TRUE(engine.PumpUntil([&] { return Offers(State::DeleteFriend); }));
  EXPECT_EQ(Title(), "Remove");
  // Checked after the button has settled, so it shows that loading the comparison posts nothing by
  // itself.
  EXPECT_EQ(Posted(), 0u);
}

}  // namespace
}  // namespace VNT::Leagues
