// The player reveal overlay on real engine objects: the screen asks for the route context's grant,
// the presenter shows the owned card of that id (none, or a failed load: the reveal is removed), the
// walk-out starts at the end of the frame and its end routes the grant to the pack-assign screen and
// removes the reveal; the context's "onComplete" is kept by the overlay base and runs when the
// reveal is destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "engine/testing/EngineHarness.h"
#include "game/packs/tests/WalkOutTestSupport.h"
#include "game/players/screens/info/PlayerRevealScreen.h"

namespace VNT::Players {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Strings = std::vector<std::string>;

// Answers at once with a fixed list or a failure and counts the calls in both cases. The tests use
// the count to show that one reveal loads once, however many frames pass.
class AllWithContent final : public IUserPlayerGetAllWithContentAction {
 public:
  UserPlayerWithContentList answer;
  bool fail = false;
  int asked = 0;
  Engine::Task<UserPlayerWithContentList> ProcessAsync() override {
    ++asked;
    if (fail) return Engine::Task<UserPlayerWithContentList>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
    return Engine::Task<UserPlayerWithContentList>::FromResult(answer);
  }
};

// Maps an owned card to a view model of its id, noting whether it got the cards by position.
class IdMapper final : public IUserPlayerViewModelMapper {
 public:
  std::size_t positions = 0;
  // A missing map counts as 0 positions, the same as an empty one.
  UserPlayerViewModelPtr MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition* all) override {
    positions = all ? all->size() : 0;
    auto model = std::make_shared<UserPlayerViewModel>();
    model->id = player->id;
    return model;
  }
  std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList&, const UserPlayersByPosition*) override { return {}; }
  UserPlayerViewModelPtr MapSingle(const PlayerPtr&, const UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList&, const UserPlayersByPosition*) override { return {}; }
};

// Carries over the id alone, which is enough to follow a grant to the next screen. A null
// reference maps to null, so opening without a grant does not fail here.
class ReferenceMapper final : public Orvex::Content::IUserEntityReferenceViewModelMapper {
 public:
  Orvex::Content::UserEntityReferenceViewModelPtr MapSingle(const Orvex::Content::UserEntityReferencePtr& reference) override {
    if (!reference) return nullptr;
    auto model = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
    model->id = reference->id;
    return model;
  }
  Orvex::Content::UserEntityReferenceViewModelList MapMany(const Orvex::Content::UserEntityReferenceList&) override { return {}; }
};

// Records each routing request: "route <view type> [<ids of the entities>]" or "remove <the reveal|another>".
class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  // Calls in the order they came, so one comparison checks both what was requested and which
  // request was first.
  Strings heard;
  std::shared_ptr<UIViewController> reveal;
  // Runs the message's builder on this router straight away, so a request is in the list as soon
  // as it has been published.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  // Missing or null entities leave the brackets empty instead of failing. The ids follow one
  // another without a separator, which is clear for a single grant: "[305]".
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> parameters, Completion) override {
    std::string line = "route " + type->ShortName() + " [";
    auto entities = Orvex::Core::ValueOr<Orvex::Content::UserEntityReferenceViewModelList>(parameters, Packs::RewardOverlayKeys::kEntities,
                                                                                          nullptr);
    if (entities)
      for (const auto& entity : *entities) line += std::to_string(entity->id);
    heard.push_back(line + "]");
    return *this;
  }
  // Applies the request's own test to the opened reveal, so the text says whether that request
  // would really hit it. An animated removal gets a different text, which means the tests also fix
  // that the reveal goes without animation.
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    heard.push_back(std::string("remove ") + (reveal && isView(*reveal) ? "the reveal" : "another") + (animated ? ", animated" : ""));
    return *this;
  }
  // The remaining requests have no part in a reveal; they are not recorded and answer with an
  // empty result.
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

// Joins an owned card to its content. The position is on the content, and the presenter's grouping
// by position depends on it.
UserPlayerWithContent Pair(std::int64_t id, Player::Position position) {
  auto owned = std::make_shared<UserPlayer>();
  owned->id = id;
  auto content = std::make_shared<Player>();
  content->position = position;
  return {owned, content};
}

class PlayerRevealTest : public ::testing::Test {
 protected:
  // Listens on the process-wide default bus, the one the presenter publishes on, and registers the
  // presenter before any screen wakes and asks for it. The three owned cards have two positions
  // between them, QB for 304 and CB for 305 and 306.
  PlayerRevealTest() {
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Packs::IPlayerRevealPresenter>(presenter);
    owned->answer = {Pair(304, Player::Position::QB), Pair(305, Player::Position::CB), Pair(306, Player::Position::CB)};
  }
  // Takes the router off the default bus, which outlives the test. The object is checked first
  // because a test may have destroyed it already or never made it.
  ~PlayerRevealTest() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(router.get());
    if (object) Engine::DestroyImmediate(object.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // The reveal as its template makes it, opened with a grant of owned id `grantId` (none: no entry).
  // By default it loads as the stack reopens a screen (ViewDidLoad now); `freshScreen` leaves the load
  // to the screen's first start, as for a screen the stack has just made.
  void Open(std::optional<std::int64_t> grantId, std::shared_ptr<Packs::RewardOverlayCompletion> onComplete = nullptr,
            bool freshScreen = false) {
    auto context = std::make_shared<Dictionary>();
    // Without an id the entry is left out altogether, as opposed to an entry holding a null
    // reference.
    if (grantId) {
      auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
      reference->id = *grantId;
      context->Set(Packs::RewardOverlayKeys::kUserEntityReference, Orvex::Core::Value(reference));
    }
    if (onComplete) context->Set(Packs::RewardOverlayKeys::kOnComplete, Orvex::Core::Value(onComplete));
    object = Engine::GameObject::Create("PlayerReveal");
    // Sleeps while the parts below are made and connected, so nothing wakes with its references
    // half set.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    view = object->AddComponent<Packs::PlayerRevealView>();
    auto walkOutObject = Engine::GameObject::Create("WalkOut", object.get());
    Engine::RectTransform::GetOrAdd(*walkOutObject);
    walkOutView = walkOutObject->AddComponent<Packs::PackOpenWalkOutView>();
    auto card = Engine::GameObject::Create("Card", walkOutObject.get());
    Engine::RectTransform::GetOrAdd(*card);
    walkout = card->AddComponent<UserPlayerBindableView>();
    auto skip = Engine::GameObject::Create("Skip", walkOutObject.get());
    Engine::RectTransform::GetOrAdd(*skip);
    skipButton = skip->AddComponent<Orvex::UI::UIButton>();
    // Starts disabled, so finding it enabled later proves that a card was shown, and finding it
    // disabled proves that none was.
    skipButton->SetInteractable(false);
    walkOutView->_skipButton = skipButton;
    walkOutView->_bindableViews = {walkout};
    // Both animations are ended by hand, so a test can stop between the walk-out and the reveal
    // and see what has happened so far. They write to the same log, which keeps their order.
    walkOutView->_walkOutAnimation = walkOutSequence = std::make_shared<Packs::Testing::ManualSequence>(log, "walk-out");
    walkOutView->_revealAnimation = revealSequence = std::make_shared<Packs::Testing::ManualSequence>(log, "reveal");
    view->_walkOutView = walkOutView;
    controller = object->AddComponent<PlayerRevealViewController>();
    controller->view = view;
    // The context is set before the object wakes and loads, since the load looks up the grant in
    // it.
    controller->SetContext(context);
    // Must come before the load: a load that finds no card asks for the removal during it, and the
    // router would then write "another" because it does not know the reveal yet.
    router->reveal = controller;
    object->SetActive(true);  // the screen gets its presenter
    if (freshScreen) {
      engine.RunFrames(1);
    } else {
      controller->ViewDidLoad();
    }
  }

  // Declared first, so the engine is there before the other members and goes after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<AllWithContent> owned = std::make_shared<AllWithContent>();
  std::shared_ptr<IdMapper> mapper = std::make_shared<IdMapper>();
  std::shared_ptr<Packs::PlayerRevealPresenter> presenter = std::make_shared<Packs::PlayerRevealPresenter>(
      Orvex::Core::MessageBus::Default(), owned, mapper, std::make_shared<ReferenceMapper>());
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Packs::PlayerRevealView> view;
  std::shared_ptr<Packs::PackOpenWalkOutView> walkOutView;
  std::shared_ptr<UserPlayerBindableView> walkout;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<Packs::Testing::ManualSequence> walkOutSequence;
  std::shared_ptr<Packs::Testing::ManualSequence> revealSequence;
  std::shared_ptr<Orvex::UI::UIButton> skipButton;
  std::shared_ptr<PlayerRevealViewController> controller;
};

// Follows one grant through to the end. The card is bound during the first frame, the walk-out
// plays, its end begins the reveal animation, and the end of that sends two requests. The route to
// the assign screen comes before the removal, so the next screen is asked for while this one still
// exists.
TEST_F(PlayerRevealTest, TheGrantedCardWalksOutAndItsEndHandsTheGrantToThePackAssignScreen) {
  int completed = 0;
  Open(305, std::make_shared<Packs::RewardOverlayCompletion>([&completed] { ++completed; }), /*freshScreen=*/true);
  EXPECT_EQ(owned->asked, 1);
  ASSERT_TRUE(walkout->model) << "the granted card is bound";
  EXPECT_EQ(walkout->model->id, 305);
  // The count is of positions and not of cards: three cards are owned but 305 and 306 share CB.
  EXPECT_EQ(mapper->positions, 2u) << "mapped with the cards by position (QB, CB)";
  EXPECT_TRUE(skipButton->interactable());
  ASSERT_TRUE(engine.RunUntil([&] { return !log->empty(); }, 10)) << "the walk-out starts at the end of the frame";
  EXPECT_EQ(*log, Strings{"walk-out plays"});

  // The end of the first animation must not hand over yet; a request at this point would cut the
  // card's reveal short.
  walkOutSequence->End();
  EXPECT_TRUE(router->heard.empty()) << "the card is still being revealed";
  revealSequence->End();
  EXPECT_EQ(router->heard, (Strings{"route IPackAssignView [305]", "remove the reveal"}));
  EXPECT_EQ(completed, 0) << "the reveal's completion runs when it goes";

  // Gives the button time to accept taps again, so the tap below really reaches the view and the
  // unchanged number of requests means the hand-over is done once.
  engine.RunFrames(20);  // the skip button takes taps again
  skipButton->onClick.Raise();
  EXPECT_EQ(router->heard.size(), 2u) << "one walk-out, one hand-over";
  // Called by hand because the recording router removes nothing itself; the completion is tied to
  // the screen's end and not to the request for it.
  controller->HandleDestroy();  // the stack disposes of the removed reveal
  EXPECT_EQ(completed, 1) << "removing the reveal runs its \"onComplete\", once";
}

// All three ways of having no card must end alike: one load, no bound card, a disabled skip button
// and a removal with no route before it. The load is made even without a grant, so `asked` is 1 in
// that case too.
TEST_F(PlayerRevealTest, AGrantNotAmongTheOwnedCardsOrAFailedLoadRemovesTheReveal) {
  struct Case {
    const char* name;
    std::optional<std::int64_t> grantId;
    bool fail;
  };
  // 999 is none of the owned ids 304 to 306. The failing case uses 305, which is owned, so there
  // the failure alone can be the reason for the removal.
  for (const Case& c : {Case{"an id not owned", 999, false}, Case{"no grant in the context", std::nullopt, false},
                        Case{"the load fails", 305, true}}) {
    owned->fail = c.fail;
    owned->asked = 0;
    router->heard.clear();
    // A reveal of its own for each case, as each screen resolves one.
    presenter = std::make_shared<Packs::PlayerRevealPresenter>(Orvex::Core::MessageBus::Default(), owned, mapper,
                                                               std::make_shared<ReferenceMapper>());
    // Clears the former presenter before the new one is registered, so the next reveal can't
    // resolve the one already used.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Packs::IPlayerRevealPresenter>(presenter);
    log->clear();
    int completed = 0;
    Open(c.grantId, std::make_shared<Packs::RewardOverlayCompletion>([&completed] { ++completed; }), /*freshScreen=*/true);
    EXPECT_EQ(owned->asked, 1) << c.name;
    EXPECT_FALSE(walkout->model) << c.name;
    EXPECT_FALSE(skipButton->interactable()) << c.name;
    EXPECT_EQ(router->heard, Strings{"remove the reveal"}) << c.name << ": it would otherwise show nothing for ever";
    // The walk-out would start at the end of a frame, so an empty log means something only after
    // some frames have passed.
    engine.RunFrames(2);
    EXPECT_TRUE(log->empty()) << c.name << ": nothing walks out";
    EXPECT_EQ(owned->asked, 1) << c.name << ": later frames load nothing again";
    // Ends the screen as its owner would, then destroys the object. The completion is counted
    // after both steps, so it must run at the first or the second but not twice.
    controller->HandleDestroy();
    Engine::DestroyImmediate(object.get());
    // Lets go of the destroyed object, so the fixture does not destroy it again and the next case
    // opens a new one.
    object.reset();
    EXPECT_EQ(completed, 1) << c.name << ": the opener learns the reveal has ended";
  }
}

}  // namespace
}  // namespace VNT::Players
