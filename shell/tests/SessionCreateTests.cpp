// Account creation against the stand-in: both names checked also when the first is refused, the
// missing user and franchise made once, the preloads and the logo in their order as the stand-in saw
// them, a failure of that last step re-enabling the screen and a retry over the kept records; the
// route to the roster reveal; the create view's first logo, continue button and contract, and its
// controller's continue, create and logo step.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "shell/session/SessionCreatePresenter.h"
#include "shell/session/SessionCreateView.h"
#include "shell/tests/ShellTestSupport.h"
#include "startup/account/logic/AccountGroups.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/collectibles/OrvexCollectiblesRegistrators.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"

namespace VNT::Shell {
namespace {

using Strings = std::vector<std::string>;
namespace Content = Orvex::Content;

// Each callback leaves one short text in the order it came, so a test that compares the whole list
// also proves the order and that nothing else was reported. The two load callbacks at the end
// leave no text, so an expectation on the list says nothing about them.
class RecordingCreateView final : public ISessionCreateView {
 public:
  Strings calls;
  void SetUserName(const std::string& name) override { calls.push_back("user " + name); }
  void SetFranchiseName(const std::string& name) override { calls.push_back("franchise " + name); }
  void DidCreateAsync() override { calls.push_back("created"); }
  void DidFailToValidateUsernameAsync() override { calls.push_back("user refused"); }
  void DidFailToValidateFranchiseNameAsync() override { calls.push_back("franchise refused"); }
  void DidFailToCreateAsync() override { calls.push_back("failed"); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// A preload member that asks the stand-in at "test/<name>" (the franchise's with its id as the query), so the
// stand-in's record shows when each group ran.
class StandInCall final : public Orvex::Actions::ScriptableActionOutput<bool> {
 public:
  StandInCall(std::shared_ptr<Orvex::Core::IApiClient> client, std::string path) : _client(std::move(client)), _path(std::move(path)) {}

 protected:
  // The response is dropped and the output is a plain true, so a refused request can stop the
  // preload only by the awaited call throwing.
  Engine::Task<bool> GenerateOutputAsync() override {
    co_await _client->ExecuteAsync(Engine::HTTPMethods::Get, _path, std::nullopt, true);
    co_return true;
  }

 private:
  std::shared_ptr<Orvex::Core::IApiClient> _client;
  std::string _path;
};
class FranchiseStandInCall final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, bool> {
 public:
  explicit FranchiseStandInCall(std::shared_ptr<Orvex::Core::IApiClient> client) : _client(std::move(client)) {}

 protected:
  // The id comes in as the group's input and goes out in the query, which is the only trace of
  // which franchise the group was run for.
  Engine::Task<bool> GenerateOutputAsync(std::int64_t franchiseId) override {
    co_await _client->ExecuteAsync(Engine::HTTPMethods::Get, "test/franchise-preload?id=" + std::to_string(franchiseId),
                                   std::nullopt, true);
    co_return true;
  }

 private:
  std::shared_ptr<Orvex::Core::IApiClient> _client;
};

// The real logo activation, with the owner and content id it was asked for.
class RecordedActivation final
    : public Orvex::Actions::ScriptableActionInputOutput<Content::UserActiveCollectibleSetByBaseIdInput,
                                                         Content::UserActiveCollectiblePtr>,
      public Content::IUserActiveCollectibleSetByBaseIdAction {
 public:
  explicit RecordedActivation(std::shared_ptr<Content::IUserActiveCollectibleSetByBaseIdAction> inner) : _inner(std::move(inner)) {}
  // One pair of owner id and content id for each call, in call order.
  std::vector<std::pair<std::int64_t, std::int64_t>> asked;

 protected:
  // This is a plain function and not a coroutine, so the pair is stored as soon as it is called,
  // before the inner action does anything. An activation that fails later is therefore still
  // listed.
  Engine::Task<Content::UserActiveCollectiblePtr> GenerateOutputAsync(Content::UserActiveCollectibleSetByBaseIdInput input) override {
    asked.emplace_back(input.ownerId, input.baseId);
    return _inner->ProcessAsync(input);
  }

 private:
  std::shared_ptr<Content::IUserActiveCollectibleSetByBaseIdAction> _inner;
};

class SessionCreateTest : public Testing::ShellFixture {
 protected:
  SessionCreateTest() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    Content::OrvexCollectiblesDependencyRegistrator().Register(c);
    Content::OrvexSegmentationDependencyRegistrator().Register(c);
    Content::OrvexContentCoreDependencyRegistrator().Register(c);
    // The singleton scope is needed here. The members added below go into the instance resolved in
    // this constructor, and Bound resolves the groups again; a new instance for each resolve would
    // arrive there without them.
    c.Register<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(Orvex::Core::DependencyScope::Singleton);
    c.Register<Account::IUserPreloadGroup, Account::UserPreloadGroupAction>(Orvex::Core::DependencyScope::Singleton);
    c.Register<Account::IFranchisePreloadGroup, Account::FranchisePreloadGroupAction>(Orvex::Core::DependencyScope::Singleton);
    // Only this wrapper records. The container keeps its own action, so a presenter built from the
    // container alone would leave the asked list empty.
    activation = std::make_shared<RecordedActivation>(Resolve<Content::IUserActiveCollectibleSetByBaseIdAction>());
    // The member list belongs to the concrete class, hence the cast from the interface. It holds
    // because the registration above names the same class, so the two have to change together.
    std::dynamic_pointer_cast<Content::ContentPreloadGroupAction>(Resolve<Content::IContentPreloadGroup>())
        ->innerActions.push_back(std::make_shared<StandInCall>(client, "test/content-preload"));
    std::dynamic_pointer_cast<Account::UserPreloadGroupAction>(Resolve<Account::IUserPreloadGroup>())
        ->innerActions.push_back(std::make_shared<StandInCall>(client, "test/user-preload"));
    // This group hands an id to its members, so it takes the franchise variant of the call and not
    // the plain one.
    std::dynamic_pointer_cast<Account::FranchisePreloadGroupAction>(Resolve<Account::IFranchisePreloadGroup>())
        ->innerActions.push_back(std::make_shared<FranchiseStandInCall>(client));
    ScriptPreloads();
  }

  // Kept apart from the constructor so that a test can clear the scripts, put a failing answer in
  // front and then add these again.
  void ScriptPreloads() {
    for (const char* path : {"test/content-preload", "test/user-preload", "test/franchise-preload"})
      server.Script("GET", path, {.body = "{}"});
  }
  // A guest device account: signed in, without user or franchise.
  void SignInAsGuest() {
    // The helper returns void because the ASSERT macros need that. They leave only this function,
    // not the test that called it.
    auto token = client->RegisterAsync();
    ASSERT_TRUE(engine.PumpUntil([&] { return token.IsCompleted(); }));
    ASSERT_TRUE(token.IsCompletedSuccessfully() && token.Result());
    // Drops the sign-in requests, so that the lists compared later start with the first call of
    // the presenter.
    server.ClearRecord();
  }
  // The presenter with the container's services, its logo activation recorded.
  std::shared_ptr<ISessionCreatePresenter> Bound() {
    // Every service comes from the container except the logo activation, which is the recording
    // wrapper.
    auto presenter = std::make_shared<SessionCreatePresenter>(
        Resolve<Orvex::Core::IMessageBus>(), Resolve<Account::IUser>(), Resolve<Account::IUserViewModelMapper>(),
        Resolve<Account::IFranchise>(), Resolve<Account::IFranchiseViewModelMapper>(), Resolve<Account::IUserCreateAction>(),
        Resolve<Account::IFranchiseCreateAction>(), Resolve<Content::IVersionGetAction>(),
        Resolve<Content::ISegmentationResultGetAction>(), activation, Resolve<Content::IContentPreloadGroup>(),
        Resolve<Account::IUserPreloadGroup>(), Resolve<Account::IFranchisePreloadGroup>());
    // The view is the fixture's own object, so what the presenter reports can be read from the
    // test.
    presenter->Bind(view);
    return presenter;
  }
  // The game calls the stand-in saw, token grants left out.
  Strings Calls() const {
    // A line is the method and the path without the query, so the franchise preload reads the same
    // for any id; its query is checked on its own.
    Strings lines;
    for (const auto& request : server.Requests())
      if (request.path != "api/token") lines.push_back(request.method + " " + request.path);
    return lines;
  }
  std::size_t CountOf(const std::string& line) const {
    // The whole line has to match. Counting "POST api/v1/user" thus leaves out "POST
    // api/v1/user/franchise" and the name checks, which begin with the same text.
    auto calls = Calls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), line));
  }

  std::shared_ptr<RecordingCreateView> view = std::make_shared<RecordingCreateView>();
  // Empty until the constructor body fills it, since the action it wraps can be resolved only
  // after the registrations.
  std::shared_ptr<RecordedActivation> activation;
};

TEST_F(SessionCreateTest, MakesUserAndFranchiseThenPreloadsAndSetsTheChosenLogoInOrder) {
  SignInAsGuest();
  auto presenter = Bound();
  // Loading with no current user or franchise must not prefill a name.
  presenter->LoadData();
  EXPECT_TRUE(view->calls.empty()) << "nothing exists yet";
  Finish(presenter->DidTapCreateAsync("Ada", "Ada Hawks", 42));
  EXPECT_EQ(view->calls, (Strings{"user Ada", "franchise Ada Hawks", "created"}));

  const auto& user = Resolve<Account::IUser>()->current();
  const auto& franchise = Resolve<Account::IFranchise>()->current();
  ASSERT_TRUE(user && franchise);
  EXPECT_EQ(user->logoId, 42);
  // Read from the record just made, so the query check below ties the franchise preload to this
  // franchise and not to a fixed number.
  const std::string franchiseId = std::to_string(franchise->id);
  // The create actions check their names once more themselves.
  EXPECT_EQ(Calls(), (Strings{"POST api/v1/user/name/validate", "POST api/v1/user/franchise/name/validate",
                              "POST api/v1/user/name/validate", "POST api/v1/user", "POST api/v1/user/franchise/name/validate",
                              "POST api/v1/user/franchise", "GET api/v1/version", "GET api/v1/contentids/active",
                              "GET test/content-preload", "GET test/user-preload", "GET test/franchise-preload",
                              "GET api/v2/user/collectibles", "POST api/v2/user/activecollectibles"}));
  // The size is asserted first because the next line indexes the list.
  ASSERT_EQ(server.RequestsTo("test/franchise-preload").size(), 1u);
  EXPECT_EQ(server.RequestsTo("test/franchise-preload")[0].query, "id=" + franchiseId);
  // The franchise is made with the fixed style; the chosen logo is the owned collectible of content 42.
  auto franchisePost = server.RequestsTo("api/v1/user/franchise");
  ASSERT_EQ(franchisePost.size(), 1u);
  // The choice of 42 must not leak into the franchise: it shows in the user's record above, while
  // this body carries the fixed style.
  EXPECT_EQ(nlohmann::json::parse(franchisePost[0].body)["logoId"], Account::FranchiseCreateAction::kFixedStyleId);
  // The activation is the user's (not the franchise's), of the chosen content id.
  EXPECT_EQ(activation->asked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{user->id, 42}}));
  // Guards the check above. With equal ids, an activation for the franchise would look the same as
  // one for the user.
  EXPECT_NE(user->id, franchise->id);
  auto posted = server.RequestsTo("api/v2/user/activecollectibles");
  ASSERT_EQ(posted.size(), 1u);
  // The body names the owned record by its own id, 502, and not by the content id 42 that the
  // activation was asked for.
  EXPECT_EQ(nlohmann::json::parse(posted[0].body)["collectibleId"], 502) << posted[0].body;
}

TEST_F(SessionCreateTest, ARefusedNameStillChecksTheOtherAndMakesNothing) {
  SignInAsGuest();
  // The view field holds the full expected callback list, so each row also states the order:
  // refusals first, user before franchise, then the failure.
  struct Case {
    const char* name;
    std::string userName;
    std::string franchiseName;
    Strings view;
  } cases[] = {
      {"a user name the server refuses", "Admin", "Ada Hawks", {"user refused", "failed"}},
      {"a user name too short", "x", "Ada Hawks", {"user refused", "failed"}},
      {"refused franchise name", "Ada", "!!", {"franchise refused", "failed"}},
      {"both refused", "", "", {"user refused", "franchise refused", "failed"}},
  };
  // One presenter serves all the rows, which also shows that a refusal leaves it ready for another
  // attempt.
  auto presenter = Bound();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // View, recorder and server live across the rows, so they are emptied here; otherwise the
    // counts of one row would add to the next.
    view->calls.clear();
    recorder->heard.clear();
    server.ClearRecord();
    Finish(presenter->DidTapCreateAsync(c.userName, c.franchiseName, 41));
    EXPECT_EQ(view->calls, c.view);
    // Stopping at the first refusal would give 0 in the rows with a bad user name. Even the empty
    // franchise name of the last row is sent, so the count is 1 throughout.
    EXPECT_EQ(CountOf("POST api/v1/user/franchise/name/validate"), 1u)
        << "the franchise name is checked after a refused user name";
    EXPECT_EQ(CountOf("POST api/v1/user"), 0u);
    EXPECT_EQ(CountOf("POST api/v1/user/franchise"), 0u);
    // No current user may remain, or the next row would start from a different state.
    EXPECT_FALSE(Resolve<Account::IUser>()->current());
  }
}

TEST_F(SessionCreateTest, AnExistingUserIsPrefilledStillCheckedAndNotMadeAgain) {
  SignInAsGuest();
  // The user is made by the action directly, without a presenter, and the test then sets the
  // mapped result as current itself.
  auto made = Resolve<Account::IUserCreateAction>()->ProcessAsync("Grace");
  ASSERT_TRUE(engine.PumpUntil([&] { return made.IsCompleted(); }));
  Resolve<Account::IUser>()->SetCurrent(Resolve<Account::IUserViewModelMapper>()->MapSingle(made.Result()));
  // Making Grace above sent its own requests, which would spoil the counts below.
  server.ClearRecord();

  auto presenter = Bound();
  presenter->LoadData();
  EXPECT_EQ(view->calls, Strings{"user Grace"});
  Finish(presenter->DidTapCreateAsync("Grace", "Grace Comets", 41));
  // "user Grace" stands once, from the load; the tap reports only the franchise because only that
  // is new.
  EXPECT_EQ(view->calls, (Strings{"user Grace", "franchise Grace Comets", "created"}));
  // A fresh account shows two of these, one from the presenter and one from the create action.
  // Here the action does not run, so one is left.
  EXPECT_EQ(CountOf("POST api/v1/user/name/validate"), 1u) << "checked, though no user is made";
  EXPECT_EQ(CountOf("POST api/v1/user"), 0u);
  EXPECT_EQ(CountOf("POST api/v1/user/franchise"), 1u);
}

TEST_F(SessionCreateTest, AFailedPreloadReenablesTheScreenAndARetryKeepsTheAccount) {
  SignInAsGuest();
  // The constructor has already scripted a good answer for the user preload, so it is removed
  // before the failing one is added.
  server.ClearScripts();
  // Limited to one use: the first tap meets the 500 and the retry gets the good answer scripted
  // after it.
  server.Script("GET", "test/user-preload", {.status = 500, .times = 1});
  ScriptPreloads();
  auto presenter = Bound();
  Finish(presenter->DidTapCreateAsync("Ada", "Ada Hawks", 41));
  // Both records were made and reported before the preload failed, so the failure follows the
  // names and takes the place of "created".
  EXPECT_EQ(view->calls, (Strings{"user Ada", "franchise Ada Hawks", "failed"}));
  // The activation comes after the preloads, so a failed preload must keep it from being sent.
  EXPECT_EQ(CountOf("POST api/v2/user/activecollectibles"), 0u);

  view->calls.clear();
  server.ClearRecord();
  Finish(presenter->DidTapCreateAsync("Ada", "Ada Hawks", 41));
  // The names are not reported a second time, since the retry finds both records in place.
  EXPECT_EQ(view->calls, Strings{"created"});
  EXPECT_EQ(CountOf("POST api/v1/user"), 0u);
  EXPECT_EQ(CountOf("POST api/v1/user/franchise"), 0u);
  // The content preload had already succeeded in the first attempt and is still asked for again.
  EXPECT_EQ(CountOf("GET test/content-preload"), 1u) << "the whole last step runs again";
  EXPECT_EQ(CountOf("GET test/user-preload"), 1u);
  EXPECT_EQ(CountOf("POST api/v2/user/activecollectibles"), 1u);
}

TEST_F(SessionCreateTest, DisappearingRoutesToTheRosterRevealWithTheSpeechBubble) {
  auto presenter = Bound();
  presenter->DidDisappear();
  EXPECT_EQ(recorder->heard, Strings{"route IRosterRevealView"});
  // Asserted before the index below; one route must have been sent, with one set of parameters.
  ASSERT_EQ(recorder->router.parameters.size(), 1u);
  EXPECT_TRUE(recorder->router.parameters[0]->At("showPlayerInspectSpeechBubble").As<bool>());
}

}  // namespace
}  // namespace VNT::Shell
