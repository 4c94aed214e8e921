// The items-received overlay on a real navigation stack: the presenter maps the grants with the
// game's entity order, the view groups them, and the close removes the screen at the end of the
// frame, after which the opener's "onComplete" runs once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/testing/SequenceControllerStub.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/packs/presentation/EntityReferenceClaimViewController.h"
#include "game/shop/EntityPresentation.h"

namespace VNT::Packs {
namespace {

namespace Content = Orvex::Content;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Lines = std::vector<std::string>;

// Counts the plays in place of the view's appear animation. The callback is dropped unheard, so
// nothing that waits for the animation to finish would go on in these tests.
class CountedPlays final : public Engine::Testing::SequenceControllerStub {
 public:
  void Play(Engine::TweenCallback = {}) override { ++plays; }
  int plays = 0;
};

// The first id belongs to the owned reference and the second to the content it points at. Entries
// are grouped by the content id: 9001 and 9002 both point at 700 and become one entry with amount
// 2, although their owned ids differ.
Content::UserEntityReferencePtr Granted(std::int64_t ownedId, std::int64_t contentId, std::int32_t typeId, const char* name) {
  auto reference = std::make_shared<Content::UserEntityReference>();
  reference->id = ownedId;
  reference->entity = std::make_shared<Content::EntityReference>();
  reference->entity->id = contentId;
  reference->entity->name = name;
  reference->entity->typeId = typeId;
  return reference;
}

// Shared handles to the parts the tests drive or inspect. Since `object` is held here, a test can
// still ask it IsDestroyed after the stack has let the screen go.
struct ClaimScreen {
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Shop::EntityReferenceClaimView> view;
  std::shared_ptr<EntityReferenceClaimViewController> controller;
  std::shared_ptr<Content::EntityReferencesBindableView> entries;
  std::shared_ptr<CountedPlays> appear;
  std::shared_ptr<Orvex::UI::UIButton> close;
};

class EntityReferenceClaimScreenTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  EntityReferenceClaimScreenTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The mapper and the presenter must be in the container before Open activates a screen. With
    // PerResolve each screen gets a presenter of its own, which matters to the test that opens
    // three screens in one fixture.
    container.RegisterSingleton<Content::IEntityReferenceViewModelMapper>(std::make_shared<Content::EntityReferenceViewModelMapper>(
        std::make_shared<Content::BehaviourViewModelMapper>(), std::make_shared<Shop::VNTEntityReferenceSorter>(),
        std::make_shared<Shop::VNTEntityReferenceTypeValidator>()));
    container.Register<Shop::IEntityReferenceClaimPresenter, Shop::EntityReferenceClaimPresenter>(Orvex::Core::DependencyScope::PerResolve);
    Start();
    stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    // Lets "Home" settle on the stack first, so the overlay is always added over a screen that is
    // already there.
    engine.RunFrames(3);
  }

  // The overlay with three entry slots that group, opened with `context` over "Home".
  ClaimScreen Open(std::shared_ptr<Dictionary> context) {
    ClaimScreen screen;
    screen.object = Engine::GameObject::Create("Claim");
    // Kept inactive while it is put together: the view, its fields, the controller and the context
    // are all in place before SetActive(true) lets the components start.
    screen.object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*screen.object);
    screen.view = screen.object->AddComponent<Shop::EntityReferenceClaimView>();
    auto entriesObject = Engine::GameObject::Create("Entries", screen.object.get());
    Engine::RectTransform::GetOrAdd(*entriesObject);
    screen.entries = entriesObject->AddComponent<Content::EntityReferencesBindableView>();
    // Without this flag the two references to 700 would not be merged, and the amounts and the
    // empty third slot checked below would not hold.
    screen.entries->_shouldGroupEntities = true;
    // Three slots are one more than the grouped grants need, so the tests can also see what
    // happens to a slot left over.
    for (int i = 0; i < 3; ++i) {
      auto slot = Engine::GameObject::Create("Slot" + std::to_string(i), entriesObject.get());
      Engine::RectTransform::GetOrAdd(*slot);
      screen.entries->_bindableViews.push_back(slot->AddComponent<Content::EntityReferenceBindableView>());
    }
    screen.view->_entityReferencesBindableView = screen.entries;
    screen.appear = std::make_shared<CountedPlays>();
    screen.view->_appearAnimation = screen.appear;
    auto closeObject = Engine::GameObject::Create("Close", screen.object.get());
    Engine::RectTransform::GetOrAdd(*closeObject);
    screen.close = closeObject->AddComponent<Orvex::UI::UIButton>();
    screen.view->_closeButton = screen.close.get();
    screen.controller = screen.object->AddComponent<EntityReferenceClaimViewController>();
    screen.controller->view = screen.view;
    // The context goes in before activation and before the push, so the references and
    // "onComplete" are there whenever the controller first looks for them.
    screen.controller->SetContext(std::move(context));
    screen.object->SetActive(true);
    stack->Add(screen.controller, false, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    // Gives the load and the presentation time to finish, so callers can check the result as soon
    // as Open returns.
    engine.RunFrames(5);
    return screen;
  }

  // A context with `references` (absent when none) and an "onComplete" that counts.
  std::shared_ptr<Dictionary> Context(Content::UserEntityReferenceList references) {
    auto context = std::make_shared<Dictionary>();
    // Only a null list leaves the key out. An empty list is still a valid pointer and is stored,
    // which makes "empty" and "absent" two separate cases.
    if (references) context->Set("entityReferences", Value(references));
    // The callback adds to the fixture's counter, so completions of every screen opened in one
    // test land in the same number.
    context->Set("onComplete", Value(std::make_shared<RewardOverlayCompletion>([this] { ++completed; })));
    return context;
  }

  int completed = 0;
};

TEST_F(EntityReferenceClaimScreenTest, GrantsShowGroupedAndTheCloseRemovesTheScreenAtTheEndOfTheFrameThenCompletesOnce) {
  auto grants = std::make_shared<std::vector<Content::UserEntityReferencePtr>>(std::vector<Content::UserEntityReferencePtr>{
      Granted(9001, 700, 1, "GoldPack"), Granted(9002, 700, 1, "GoldPack"), Granted(9003, 21, 2, "Coins")});
  auto screen = Open(Context(grants));
  ASSERT_EQ(Names(), (Lines{"Home", "Claim"}));

  ASSERT_TRUE(screen.entries->model);
  // The model keeps the references ungrouped, so it has 3 entries, while the slots below show the
  // 2 groups made from them.
  EXPECT_EQ(screen.entries->model->size(), 3u) << "three models reach the view";
  const auto& slots = screen.entries->_bindableViews;
  ASSERT_TRUE(slots[0]->model && slots[1]->model);
  EXPECT_EQ(slots[0]->model->id, 700);
  EXPECT_EQ(slots[0]->model->amount, 2) << "the two references to 700 are one entry";
  EXPECT_EQ(slots[1]->model->id, 21);
  EXPECT_EQ(slots[1]->model->amount, 1);
  EXPECT_FALSE(slots[2]->GetGameObject()->ActiveSelf()) << "the third slot has nothing to show";
  EXPECT_EQ(screen.appear->plays, 1);

  screen.close->onClick.Raise();
  screen.close->onClick.Raise();  // a second tap in the same frame queues a second removal
  EXPECT_EQ(Names(), (Lines{"Home", "Claim"})) << "the removal waits for the end of the frame";
  EXPECT_EQ(completed, 0);
  engine.RunFrames(1);
  EXPECT_EQ(Names(), Lines{"Home"}) << "off the stack at the frame's end, without a transition";
  // The extra frames come before the count is read, so a second completion from the second tap
  // would have had time to show up as 2.
  engine.RunFrames(5);
  EXPECT_EQ(completed, 1) << "the second removal found the screen gone and was ignored";
  EXPECT_TRUE(screen.object->IsDestroyed());
  EXPECT_EQ(Names(), Lines{"Home"});
}

// Nothing to show (an empty list, or a context without one): the presenter reports a failed load,
// the empty screen stays and waits for the close button; the opener goes on only then.
TEST_F(EntityReferenceClaimScreenTest, NothingToShowWaitsForTheCloseButton) {
  struct Case {
    const char* name;
    Content::UserEntityReferenceList references;
  };
  // The first two cases have nothing to map. The third passes in one reference, but its type 99 is
  // not one the validator accepts, so the list is only empty after mapping.
  const Case cases[] = {
      {"an empty list", std::make_shared<std::vector<Content::UserEntityReferencePtr>>()},
      {"no list in the context", nullptr},
      {"only an entity of an unknown type", std::make_shared<std::vector<Content::UserEntityReferencePtr>>(
                                                std::vector<Content::UserEntityReferencePtr>{Granted(9004, 5, 99, "Mystery")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter belongs to the fixture and the rounds share it. Left at 1 from the round before,
    // it would fail the check for 0 below.
    completed = 0;
    auto screen = Open(Context(c.references));
    // A failed load must neither play the appear animation nor hand the entries view a model.
    EXPECT_EQ(screen.appear->plays, 0);
    EXPECT_FALSE(screen.entries->model);
    engine.RunFrames(10);
    EXPECT_EQ(Names(), (Lines{"Home", "Claim"})) << "the screen stays";
    EXPECT_EQ(completed, 0);
    screen.close->onClick.Raise();
    engine.RunFrames(5);
    // Each round has to end with "Home" alone, since the next one pushes its own overlay onto the
    // same stack.
    EXPECT_EQ(Names(), Lines{"Home"});
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(EntityReferenceClaimScreenTest, NoDataFromTheViewDismissesTheScreen) {
  auto screen = Open(Context(std::make_shared<std::vector<Content::UserEntityReferencePtr>>()));
  int dismissed = 0;
  screen.view->onDismiss.Add([&] { ++dismissed; });
  // Called on the view directly, because an empty list reaches it as a failed load and never takes
  // this path. The dismissal is raised within the call, so it is counted before a frame has run;
  // the removal and the completion need the frames that follow.
  screen.view->DidLoadNoData();
  EXPECT_EQ(dismissed, 1);
  engine.RunFrames(5);
  EXPECT_EQ(Names(), Lines{"Home"});
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace VNT::Packs
