/*
 * Tests the pack selection with Google Test at three levels. The first fixture runs the presenter
 * alone: a test loads owned packs, opens them one by one, then reads the recorded routes, their
 * parameters and the lists the view was shown. The second puts the real view and controller on a
 * navigation stack and checks when the opener's completion runs as the screen leaves. The last
 * test asks the unopened-pack overlay whether it shows and which packs it offers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/testing/InputSimulator.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/experience/tests/PackRouteRecording.h"
#include "game/packs/presentation/InventoryOverlayDefinitions.h"
#include "game/packs/presentation/PackOpenSelectScreen.h"

namespace VNT::Packs {
namespace {

namespace Content = Orvex::Content;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Lines = std::vector<std::string>;

// "AB.PackExperienceEnabled" as a test sets it: a bool, an int (not a boolean) or not defined.
class RemoteConfig final : public Orvex::Core::IRemoteConfigCollection {
 public:
  enum class Kind { Missing, Bool, Int } kind = Kind::Missing;
  bool flag = false;
  std::int32_t number = 1;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Answers only when both the name and the requested type match, with a pointer to its own
  // member. With kind Int a request for a bool gets null although number is 1, which is how a
  // value of the wrong type comes to count as undefined.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    if (name != "AB.PackExperienceEnabled") return nullptr;
    if (kind == Kind::Bool && type == Engine::TypeOf<bool>()) return &flag;
    if (kind == Kind::Int && type == Engine::TypeOf<std::int32_t>()) return &number;
    return nullptr;
  }
};

// Keeps the owned ids of each list the presenter delivers, one entry per call. The two other
// callbacks record nothing, so an emptied list appears in shown only if it arrives through
// DidLoadData.
class SelectView final : public IPackOpenSelectView {
 public:
  std::vector<std::vector<std::int64_t>> shown;
  void DidLoadData(std::vector<Content::UserPackViewModelPtr> models) override {
    std::vector<std::int64_t> ids;
    for (const auto& model : models) ids.push_back(model->id);
    shown.push_back(ids);
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Builds an owned pack with two separate ids: ownedId is the user's copy, contentId the pack it
// refers to. Tests give them different values so that a mix-up of the two shows in the route
// parameters.
Content::UserPackViewModelPtr OwnedPack(std::int64_t ownedId, std::int64_t contentId, Content::Pack::Type type,
                                        const std::string& assetName = "GoldPack") {
  auto content = std::make_shared<Content::PackViewModel>();
  content->id = contentId;
  content->type = type;
  content->definition = std::make_shared<Content::PackDefinition>();
  content->definition->SetName(assetName);
  auto owned = std::make_shared<Content::UserPackViewModel>();
  owned->id = ownedId;
  owned->content = content;
  return owned;
}

// The selection's presenter over a recording view and router; screens named for the removals.
class PackOpenSelectTest : public ::testing::Test {
 protected:
  PackOpenSelectTest() {
    // The members are initialised before this body, in declaration order, so bus and remote exist
    // when presenter takes them. Router and view must be attached before the first OpenPack, or
    // its route and list would go unrecorded.
    bus->Subscribe(router);
    presenter->Bind(view);
  }
  ~PackOpenSelectTest() override { presenter->Unbind(); }

  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  std::shared_ptr<PackOpenSelectPresenter> presenter = std::make_shared<PackOpenSelectPresenter>(bus, remote);
  std::shared_ptr<SelectView> view = std::make_shared<SelectView>();
  std::shared_ptr<Testing::RecordingRouter> router = std::make_shared<Testing::RecordingRouter>();
};

// Opens two packs in turn under each state of the switch. Only a defined boolean true leads to the
// experience; the missing and integer cases leave flag true to show that it has no effect there.
// The first route carries no onComplete because 9002 remains, the second does because nothing is
// left.
TEST_F(PackOpenSelectTest, EachPackLeavesTheListAndOnlyTheLastHandsOnTheSelectionsCompletion) {
  struct Case {
    const char* name;
    RemoteConfig::Kind kind;
    bool flag;
    const char* route;  // the plain pack screen's or the experience's route of a Default pack
  };
  const Case cases[] = {
      {"switch on", RemoteConfig::Kind::Bool, true, "IPackExperienceView"},
      {"switch off", RemoteConfig::Kind::Bool, false, "IPackOpenView"},
      {"switch missing", RemoteConfig::Kind::Missing, true, "IPackOpenView"},
      {"switch not a boolean", RemoteConfig::Kind::Int, true, "IPackOpenView"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote->kind = c.kind;
    remote->flag = c.flag;
    router->heard.clear();
    router->parameters.clear();
    view->shown.clear();
    auto a = OwnedPack(9001, 80, Content::Pack::Type::Default);
    auto b = OwnedPack(9002, 81, Content::Pack::Type::Default, "CoinPack");
    auto load = presenter->LoadDataAsync({a, b});
    EXPECT_TRUE(load.IsCompletedSuccessfully()) << "completes at once";

    presenter->OpenPack(a);
    const bool experience = std::string(c.route) == "IPackExperienceView";
    // A recorded route lists the names of its parameters, not their values, so the values are read
    // from router->parameters further down.
    const std::string routeA = std::string("route ") + c.route + (experience ? " {UserEntityReference}" : " {itemId, productId}");
    EXPECT_EQ(router->heard, Lines{routeA}) << "no \"onComplete\" while packs remain";
    presenter->OpenPack(b);
    const std::string routeB = std::string("route ") + c.route + (experience ? " {onComplete, UserEntityReference}" : " {onComplete, itemId, productId}");
    EXPECT_EQ(router->heard, (Lines{routeA, routeB}));
    // Three deliveries: the load, the list without 9001 after the first choice, and an empty list
    // after the second.
    EXPECT_EQ(view->shown, (std::vector<std::vector<std::int64_t>>{{9001, 9002}, {9002}, {}}));

    const auto& sent = router->parameters.back();
    if (experience) {
      auto reference = Orvex::Core::ValueOr<Content::UserEntityReferencePtr>(sent, "UserEntityReference", nullptr);
      ASSERT_TRUE(reference && reference->entity);
      // The reference's own id is the owned pack and the entity inside it is the content: 9002
      // outside, 81 within. Type Default appears as typeId 1.
      EXPECT_EQ(reference->id, 9002);
      EXPECT_EQ(*reference->entity, (Content::EntityReference{.id = 81, .name = "CoinPack", .typeId = 1, .behaviour = nullptr}));
      EXPECT_EQ(reference->behaviour, nullptr);
    } else {
      EXPECT_EQ(sent->At("itemId").As<std::int64_t>(), 81) << "the content pack";
      EXPECT_EQ(sent->At("productId").As<std::int64_t>(), 9002) << "the owned pack";
    }
    auto completion = Orvex::Core::ValueOr<std::shared_ptr<RewardOverlayCompletion>>(sent, "onComplete", nullptr);
    ASSERT_TRUE(completion);
    (*completion)();
    // No controller is named in router->screens here, so the removal is recorded with a question
    // mark; the screen fixture below fills that list and sees a name.
    EXPECT_EQ(router->heard.back(), "remove ?") << "the selection removes itself, not animated";
  }
}

// A Pick pack goes to the draft with either value of the switch, and the draft gets the owned pack
// itself in a list of one, not a reference. An Unknown pack, with the switch on, reaches the
// experience as typeId 0 and still leaves the list: of 9004 and 9005 only 9005 is shown
// afterwards.
TEST_F(PackOpenSelectTest, ADraftPackOpensTheDraftWhateverTheSwitchAndAnUnknownOneStillLeaves) {
  for (bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    remote->kind = RemoteConfig::Kind::Bool;
    remote->flag = flag;
    router->heard.clear();
    router->parameters.clear();
    auto pick = OwnedPack(9003, 78, Content::Pack::Type::Pick);
    presenter->LoadDataAsync({pick});
    presenter->OpenPack(pick);
    ASSERT_EQ(router->heard, Lines{"route IDraftView {onComplete, UserPackViewModel}"});
    auto chosen = Orvex::Core::ValueOr<UserPackViewModelList>(router->parameters.back(), "UserPackViewModel", nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, std::vector<Content::UserPackViewModelPtr>{pick});
  }

  // kind is still Bool from the loop, so flag alone turns the switch on.
  remote->flag = true;
  router->parameters.clear();
  view->shown.clear();
  auto unknown = OwnedPack(9004, 90, Content::Pack::Type::Unknown);
  presenter->LoadDataAsync({unknown, OwnedPack(9005, 80, Content::Pack::Type::Default)});
  presenter->OpenPack(unknown);
  auto reference = Orvex::Core::ValueOr<Content::UserEntityReferencePtr>(router->parameters.back(), "UserEntityReference", nullptr);
  ASSERT_TRUE(reference && reference->entity);
  EXPECT_EQ(reference->entity->typeId, 0) << "handed to the experience, which closes at once";
  EXPECT_EQ(view->shown.back(), std::vector<std::int64_t>{9005});
}

// ---- the screen on a real stack -----------------------------------------------------------------------

class SelectionScreen {
 public:
  // Shared ownership lets a test still ask object->IsDestroyed() and call the controller after the
  // stack has let the screen go.
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<PackOpenSelectView> view;
  std::shared_ptr<PackOpenSelectViewController> controller;
};

class PackOpenSelectScreenTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // Registers the switch and the presenter before any screen is built, because Open never hands
  // the controller a presenter itself. The switch stays Missing in this fixture, so a Default pack
  // takes the plain route and its parameters hold productId.
  PackOpenSelectScreenTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    Orvex::Core::DependencyContainer::Instance().Register<IPackOpenSelectPresenter, PackOpenSelectPresenter>(
        Orvex::Core::DependencyScope::PerResolve);
    bus->Subscribe(router);
    Start();
    stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }

  // The selection opened with `packs` and, when given, the opener's completion.
  SelectionScreen Open(std::vector<Content::UserPackViewModelPtr> packs, std::shared_ptr<RewardOverlayCompletion> onComplete,
                       bool withList = false) {
    SelectionScreen screen;
    screen.object = Engine::GameObject::Create("Selection");
    // Inactive while it is put together: the view, the context and the back-button setting must be
    // in place before activation starts the components.
    screen.object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*screen.object);
    screen.view = screen.object->AddComponent<PackOpenSelectView>();
    screen.controller = screen.object->AddComponent<PackOpenSelectViewController>();
    screen.controller->view = screen.view;
    if (withList) screen.view->collectionView = Engine::GameObject::Create("Packs", screen.object.get())->AddComponent<PackOpenSelectCollectionView>();
    screen.controller->respondsToBackButton = true;
    auto context = std::make_shared<Dictionary>();
    context->Set("UserPackViewModel", Value(std::make_shared<std::vector<Content::UserPackViewModelPtr>>(std::move(packs))));
    if (onComplete) context->Set("onComplete", Value(onComplete));
    screen.controller->SetContext(context);
    screen.object->SetActive(true);
    stack->Add(screen.controller, false, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    engine.RunFrames(5);
    // Names this controller for the router's recording of removals. Each Open replaces the list,
    // so only the latest screen has a name.
    router->screens = {{"IPackOpenSelectView", screen.controller}};
    return screen;
  }

  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  std::shared_ptr<Testing::RecordingRouter> router = std::make_shared<Testing::RecordingRouter>();
};

// Follows the chain of two completions. The last pack's route carries the selection's completion,
// which asks the router to remove the selection; the opener's own runs as the selection leaves.
// The recording router removes nothing, so the test takes the screen off the stack itself and runs
// frames for the teardown.
TEST_F(PackOpenSelectScreenTest, TheLastPacksCompletionRemovesTheSelectionWhichThenRunsItsOwnOnce) {
  int completed = 0;
  auto a = OwnedPack(9001, 80, Content::Pack::Type::Default);
  auto b = OwnedPack(9002, 81, Content::Pack::Type::Default);
  auto screen = Open({a, b}, std::make_shared<RewardOverlayCompletion>([&] {
    ++completed;
    Orvex::Presentation::Testing::Log("opener's onComplete");
  }));
  screen.controller->presenter()->OpenPack(a);
  screen.controller->presenter()->OpenPack(b);
  ASSERT_EQ(router->heard.size(), 2u);
  auto packScreenCompletion = Orvex::Core::ValueOr<std::shared_ptr<RewardOverlayCompletion>>(router->parameters.back(), "onComplete", nullptr);
  ASSERT_TRUE(packScreenCompletion);
  EXPECT_EQ(completed, 0);

  (*packScreenCompletion)();  // B's screen completes
  ASSERT_EQ(router->heard.back(), "remove IPackOpenSelectView");
  TakeLog();
  stack->Remove(screen.controller, false);  // what the router's removal does
  engine.RunFrames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Names(), Lines{"Home"});
}

// Mended: a quick second tap, before the chosen pack's screen covered the list, opened the pack the
// list had moved under it as well (two pack screens, two opens at the server).
TEST_F(PackOpenSelectScreenTest, ASecondChoiceBeforeThePacksScreenCameAndWentIsIgnored) {
  auto a = OwnedPack(9001, 80, Content::Pack::Type::Default);
  auto b = OwnedPack(9002, 81, Content::Pack::Type::Default);
  auto c = OwnedPack(9003, 82, Content::Pack::Type::Default);
  auto screen = Open({a, b, c}, nullptr, true);
  ASSERT_TRUE(screen.view->collectionView);
  auto& list = *screen.view->collectionView;
  // The choices go through the list's event because the block sits ahead of the presenter: the
  // test above calls OpenPack twice in a row and gets two routes.
  list.onPackSelected.Raise(a);
  list.onPackSelected.Raise(b);
  ASSERT_EQ(router->heard.size(), 1u) << "one pack screen for two quick taps";
  EXPECT_EQ(Orvex::Core::ValueOr<std::int64_t>(router->parameters.back(), "productId", 0), 9001);

  // The chosen pack's screen comes over the selection and goes: the next choice opens its pack.
  auto packScreen = Orvex::Presentation::Testing::MakeScreen("PackOpen");
  // The router only records, so the pack's screen is put on the stack by hand. Choices count again
  // only once it has covered the selection and gone. The final total of two routes also shows that
  // the ignored choices were not saved up.
  stack->Add(packScreen, false, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  engine.RunFrames(5);
  list.onPackSelected.Raise(b);
  EXPECT_EQ(router->heard.size(), 1u) << "covered, the selection opens nothing";
  stack->Remove(packScreen, false);
  engine.RunFrames(5);
  list.onPackSelected.Raise(b);
  ASSERT_EQ(router->heard.size(), 2u);
  EXPECT_EQ(Orvex::Core::ValueOr<std::int64_t>(router->parameters.back(), "productId", 0), 9002);
}

// With no onComplete in its context the selection has nothing to run for an opener, yet its
// removal must still reach the finalize handlers, once.
TEST_F(PackOpenSelectScreenTest, ShownFromAQueueWithoutOnCompleteItStillFinalizes) {
  auto screen = Open({OwnedPack(9001, 80, Content::Pack::Type::Default)}, nullptr);
  int finalized = 0;
  screen.controller->AddOnFinalize(Orvex::Presentation::MakeFinalizeHandler([&] { ++finalized; }));
  stack->Remove(screen.controller, false);
  engine.RunFrames(5);
  EXPECT_EQ(finalized, 1);
  EXPECT_EQ(Names(), Lines{"Home"});
}

// The reward overlay base runs the opener's "onComplete" once however the overlay leaves, after the
// subclass's own destroy handling and before the screen is released.
TEST_F(PackOpenSelectScreenTest, TheOverlayRunsOnCompleteOnceHoweverItLeaves) {
  Engine::Testing::InputSimulator input;
  struct Case {
    const char* name;
    std::function<void(SelectionScreen&)> leave;
  };
  const Case cases[] = {
      {"the back key",
       [&](SelectionScreen&) {
         // A frame has to pass while the key is down so that the press is seen before the release.
         input.KeyDown(Engine::KeyCode::Escape);
         engine.RunFrames(1);
         input.KeyUp(Engine::KeyCode::Escape);
       }},
      {"another screen's routing", [&](SelectionScreen&) { stack->Set({Orvex::Presentation::Testing::MakeScreen("Other")}, false); }},
      {"its own close", [&](SelectionScreen& screen) { stack->Remove(screen.controller, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completed = 0, finalized = 0;
    bool releasedFirst = false;
    // Opened without a completion because the lambda needs the screen's object, which exists only
    // after Open returns. It captures a raw pointer: the context holds the lambda, and a shared
    // pointer there would let the screen keep itself alive.
    auto screen = Open({OwnedPack(9001, 80, Content::Pack::Type::Default)}, nullptr);
    auto onComplete = std::make_shared<RewardOverlayCompletion>([&, object = screen.object.get()] {
      ++completed;
      // Read inside the completion, this tells whether the object was already destroyed at that
      // moment. Together with the finalize count it fixes the order: finalize handler, completion,
      // release.
      releasedFirst = object->IsDestroyed();
      EXPECT_EQ(finalized, 1) << "the subclass's own destroy handling ran first";
    });
    screen.controller->context()->Set("onComplete", Value(onComplete));
    screen.controller->ViewDidLoad();  // reopened: the base takes the context's completion again
    screen.controller->AddOnFinalize(Orvex::Presentation::MakeFinalizeHandler([&] { ++finalized; }));
    c.leave(screen);
    engine.RunFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(releasedFirst);
    EXPECT_TRUE(screen.object->IsDestroyed()) << "released";
    // The screen is already torn down, so this is a repeated destroy, and it must find no
    // completion left to run.
    screen.controller->HandleDestroy();
    EXPECT_EQ(completed, 1) << "never twice";
    if (std::string(c.name) == "another screen's routing") {
      // Set replaced the whole stack, Home included, so Home is put back for the next case to open
      // over.
      stack->Set({Orvex::Presentation::Testing::MakeScreen("Home")}, false);
      engine.RunFrames(5);
    }
  }
}

// An exception from the opener must not stop the teardown: the object is destroyed, Home is left
// alone on the stack, and one error entry holds both the tag and the exception's text. The capture
// starts before the screen opens so that no entry is missed.
TEST_F(PackOpenSelectScreenTest, AFailingOnCompleteIsLoggedAndTheScreenIsStillReleased) {
  Engine::ConsoleCapture capture;
  auto screen = Open({OwnedPack(9001, 80, Content::Pack::Type::Default)},
                     std::make_shared<RewardOverlayCompletion>([] { throw std::runtime_error("opener gone"); }));
  stack->Remove(screen.controller, false);
  engine.RunFrames(5);
  EXPECT_TRUE(screen.object->IsDestroyed());
  EXPECT_EQ(Names(), Lines{"Home"});
  bool logged = false;
  for (const auto& text : capture.Texts(Engine::LogType::Error))
    logged = logged || (text.find("[UI]") != std::string::npos && text.find("opener gone") != std::string::npos);
  EXPECT_TRUE(logged);
}

// ---- the unopened-pack overlay -------------------------------------------------------------------------

class OwnedPacks final : public Content::IUserPackGetAllAction {
 public:
  Content::UserPackList answer;
  bool fail = false;
  // Both outcomes are tasks that have already finished, so ShouldShow can be checked without
  // running frames. A failure is a faulted task, not an exception thrown by the call.
  Engine::Task<Content::UserPackList> ProcessAsync() override {
    if (fail) return Engine::Task<Content::UserPackList>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
    return Engine::Task<Content::UserPackList>::FromResult(answer);
  }
};

// The overlay filters by content id: packs of content 13612 are held back and the others offered.
// From the owned packs 1 (13612) and 3 (700) it offers {3}, the owned id and not the content's.
// With nothing left to offer it does not show.
TEST(UnopenedPackOverlay, OffersTheOwnedPacksButTheRewardPack) {
  auto packs = std::make_shared<Content::PackViewModelCollection>();
  for (std::int64_t id : {13612, 700}) {
    auto content = std::make_shared<Content::PackViewModel>();
    content->id = id;
    packs->Add(id, content);
  }
  struct Case {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int64_t>> owned;  // (owned id, content id)
    bool shows;
    std::vector<std::int64_t> offered;
  };
  const Case cases[] = {
      {"none", {}, false, {}},
      {"the reward pack only", {{1, 13612}, {2, 13612}}, false, {}},
      {"one among others", {{1, 13612}, {3, 700}}, true, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto action = std::make_shared<OwnedPacks>();
    action->answer = std::make_shared<std::vector<Content::UserPackPtr>>();
    for (auto [id, baseId] : c.owned)
      action->answer->push_back(std::make_shared<Content::UserPack>(Content::UserPack{id, baseId, Content::Pack::Type::Default}));
    // A new definition for each case, since ShouldShow fills parameters and an earlier list would
    // spoil the count. Constructor is an ordinary method that hands in the action and mapper, so
    // it has to come before ShouldShow.
    UnopenedPackOverlayDefinition overlay;
    overlay.Constructor(action, std::make_shared<Content::UserPackViewModelMapper>(packs));
    auto shows = overlay.ShouldShow();
    ASSERT_TRUE(shows.IsCompletedSuccessfully());
    EXPECT_EQ(shows.Result(), c.shows);
    if (c.shows) {
      // The pack list is the sole parameter. The overlay adds no onComplete, which is the
      // situation the queue test above covers.
      EXPECT_EQ(overlay.parameters->Count(), 1u);
      auto offered = Orvex::Core::ValueOr<UserPackViewModelList>(overlay.parameters, "UserPackViewModel", nullptr);
      ASSERT_TRUE(offered);
      std::vector<std::int64_t> ids;
      for (const auto& pack : *offered) ids.push_back(pack->id);
      EXPECT_EQ(ids, c.offered);
    } else {
      EXPECT_EQ(overlay.parameters->Count(), 0u) << "parameters stay empty";
    }
  }
  UnopenedPackOverlayDefinition failing;
  auto action = std::make_shared<OwnedPacks>();
  action->fail = true;
  failing.Constructor(action, std::make_shared<Content::UserPackViewModelMapper>(packs));
  EXPECT_TRUE(failing.ShouldShow().IsFaulted()) << "the queue decides what follows";
}

}  // namespace
}  // namespace VNT::Packs
