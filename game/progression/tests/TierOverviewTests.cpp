// The tier overview: the screen asks its presenter when it loads; the presenter reads the tier
// content, maps it against the franchise's current and highest tier points and hands the view the
// lowest tier first with the tier points as they are when the answer arrives.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/progression/bootstrap/ProgressionModule.h"
#include "game/progression/presentation/TierOverview.h"
#include "game/progression/tiers/TierOverviewPresenter.h"

namespace VNT::Progression {
namespace {

namespace Content = Orvex::Content;

// Answers each run with the source's task, so a test decides when and how the read ends.
class TierRead final : public Orvex::Actions::ScriptableActionOutput<Content::BaseTierList>, public Content::IBaseTierGetAllAction {
 public:
  // A completion source can be completed once, so a test that reads again assigns a new one before
  // it opens the next screen.
  Engine::TaskCompletionSource<Content::BaseTierList> source;
  int runs = 0;

 protected:
  Engine::Task<Content::BaseTierList> GenerateOutputAsync() override {
    // Counted when the read starts and not when it is answered, so a test can tell a pending read
    // from one that was never asked for.
    ++runs;
    return source.Task();
  }
};

class RecordingMapper final : public Content::ITierViewModelMapper {
 public:
  std::vector<std::pair<std::int32_t, std::int32_t>> calls;  // (current, highest)
  Content::TierViewModelPtr MapSingle(const Content::BaseTierPtr& tier, std::int32_t, std::int32_t) override {
    auto model = std::make_shared<Content::TierViewModel>();
    // Copies just the id and level, which is enough to recognise a tier in the view. The points
    // are recorded by MapMany and do not influence the models.
    model->id = tier->id, model->level = tier->level;
    return model;
  }
  Content::TierViewModelList MapMany(const Content::BaseTierList& tiers, std::int32_t current, std::int32_t highest) override {
    calls.emplace_back(current, highest);
    Content::TierViewModelList models;
    // Keeps the order it is given, so the order seen in the view is the presenter's doing and not
    // the mapper's.
    for (const auto& tier : *tiers) models.push_back(MapSingle(tier, current, highest));
    return models;
  }
};

class CountingView final : public TierOverviewView {
 public:
  // Counts the two unsuccessful outcomes separately, so a test can see that one was reported and
  // the other was not.
  int noData = 0, failed = 0;
  void DidLoadNoData() override { ++noData; }
  void DidFailToLoadData() override { ++failed; }
};

// Keeps the levels in the order written, which lets a test hand over an unsorted answer. An empty
// argument gives an empty list, which is a different case from a null one.
Content::BaseTierList Tiers(std::initializer_list<std::int32_t> levels) {
  auto list = std::make_shared<std::vector<Content::BaseTierPtr>>();
  for (std::int32_t level : levels) list->push_back(std::make_shared<Content::BaseTier>(Content::BaseTier{.id = 100 + level, .level = level}));
  return list;
}

struct Screen {
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<CountingView> view;
  std::shared_ptr<TierOverviewViewController> controller;
};

class TierOverviewTest : public ::testing::Test {
 protected:
  TierOverviewTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    // The two values differ, so passing them to the mapper in the wrong order would show.
    own->tierPoints = 210, own->highestTierPoints = 290;
    franchise->SetCurrent(own);
  }
  ~TierOverviewTest() override {
    for (auto& screen : screens) Engine::DestroyImmediate(screen.object.get());
  }
  Screen Open() {
    Screen screen;
    screen.object = Engine::GameObject::Create("TierOverview");
    Engine::RectTransform::GetOrAdd(*screen.object);
    // The object stays inactive here, so the tests that use Open() call ViewDidLoad themselves and
    // choose the moment the read starts.
    screen.object->SetActive(false);
    screen.view = screen.object->AddComponent<CountingView>();
    screen.controller = screen.object->AddComponent<TierOverviewViewController>();
    screen.controller->view = screen.view;
    // Hands over the presenter directly instead of through the container. This has to come before
    // ViewDidLoad, which asks the presenter for the tiers.
    screen.controller->Constructor(std::make_shared<TierOverviewPresenter>(std::make_shared<Orvex::Core::MessageBus>(), mapper, read, franchise));
    screens.push_back(screen);
    return screen;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RecordingMapper> mapper = std::make_shared<RecordingMapper>();
  std::shared_ptr<TierRead> read = std::make_shared<TierRead>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::vector<Screen> screens;
};

TEST_F(TierOverviewTest, TheViewGetsTheLowestTierFirstWithThePointsOfTheMomentTheAnswerArrives) {
  Screen screen = Open();
  EXPECT_EQ(read->runs, 0) << "nothing before the screen loads";
  screen.controller->ViewDidLoad();
  EXPECT_EQ(read->runs, 1);
  // Changes the model in place, without setting a new franchise. The presenter must therefore read
  // the points when the answer comes: had it kept them from the start of the read, 210 would
  // arrive below.
  franchise->current()->tierPoints = 260;  // raised while the read was under way
  read->source.TrySetResult(Tiers({2, 4, 1, 3}));
  // The code waiting on the read may go on with the next frame, so one is run before the results
  // are checked.
  engine.RunFrames(1);
  ASSERT_EQ(mapper->calls.size(), 1u);
  EXPECT_EQ(mapper->calls[0], (std::pair<std::int32_t, std::int32_t>{260, 290})) << "current and highest tier points";
  std::vector<std::int32_t> levels;
  for (const auto& tier : screen.view->tiers()) levels.push_back(tier->level);
  // The answer came as 2, 4, 1, 3. Level 4 is the lowest tier, so lowest first means falling level
  // numbers.
  EXPECT_EQ(levels, (std::vector<std::int32_t>{4, 3, 2, 1}));
  EXPECT_EQ(screen.view->tierPoints(), 260);
}

TEST_F(TierOverviewTest, NoTiersIsNoDataWithoutMappingAndAFailureIsTheFailureAnswer) {
  struct Case {
    const char* name;
    std::function<void(TierRead&)> answer;
    int noData, failed;
  };
  // A null list and an empty one both count as no data, while an exception counts as a failure.
  // Each case names its expected counts, and the other outcome must stay at 0.
  const Case cases[] = {
      {"none", [](TierRead& r) { r.source.TrySetResult(Content::BaseTierList{}); }, 1, 0},
      {"an empty list", [](TierRead& r) { r.source.TrySetResult(Tiers({})); }, 1, 0},
      {"a failing read", [](TierRead& r) { r.source.TrySetException(std::runtime_error("tiers")); }, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    read->source = {};
    // Each case opens a new screen with a new view, so the counts start at 0 again.
    Screen screen = Open();
    screen.controller->ViewDidLoad();
    c.answer(*read);
    engine.RunFrames(1);
    EXPECT_EQ(screen.view->noData, c.noData);
    EXPECT_EQ(screen.view->failed, c.failed);
    EXPECT_TRUE(screen.view->tiers().empty());
    // The mapper is shared by the cases, so this also shows that no earlier case reached it.
    EXPECT_TRUE(mapper->calls.empty());
  }
  // Without a franchise the points are 0.
  franchise->Reset();
  read->source = {};
  Screen screen = Open();
  screen.controller->ViewDidLoad();
  read->source.TrySetResult(Tiers({1}));
  engine.RunFrames(1);
  ASSERT_EQ(mapper->calls.size(), 1u);
  // With the franchise reset there is no model to read points from. The tiers are still mapped and
  // shown, with 0 for both current and highest, and this is the first mapping of the test.
  EXPECT_EQ(mapper->calls[0], (std::pair<std::int32_t, std::int32_t>{0, 0}));
  EXPECT_EQ(screen.view->tiers().size(), 1u);
}

// The composition: the module's presentation makes the screen's presenter (one per screen, over the
// registered tier read) and declares the view, so a deep link naming it by type opens the screen.
TEST_F(TierOverviewTest, TheModuleComposesThePresenterPerScreenAndTheViewForDeepLinks) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
  container.RegisterSingleton<Content::ITierViewModelMapper>(mapper);
  container.RegisterSingleton<Content::IBaseTierGetAllAction>(read);
  container.RegisterSingleton<Account::IFranchise>(franchise);
  // Made before the module runs and kept, so the same object is asked twice: it finds no type now
  // and must find it later, which means a failed lookup may not be remembered.
  Orvex::Core::SerializableSystemType storedType(Engine::TypeOf<TierOverviewView>()->FullName());
  ASSERT_EQ(storedType.GetSystemType(), nullptr) << "nothing declares the view before the module";

  // Registers the presenter and declares the view. The bus, mapper, tier read and franchise are
  // registered above because the presenter is built from them on resolve.
  ProgressionModule().RegisterPresentation(container);

  const auto first = container.Resolve<Content::ITierOverviewPresenter>();
  const auto second = container.Resolve<Content::ITierOverviewPresenter>();
  EXPECT_NE(std::dynamic_pointer_cast<TierOverviewPresenter>(first), nullptr);
  // Two resolves give two presenters, so two open screens do not share one.
  EXPECT_NE(first, second) << "per resolve";

  EXPECT_EQ(storedType.SystemType(), Engine::TypeOf<TierOverviewView>());
  EXPECT_TRUE(Orvex::Presentation::ViewTypeRegistry::IsAssignableFrom(Engine::TypeOf<Content::ITierOverviewView>(),
                                                                      Engine::TypeOf<TierOverviewView>()));
  Orvex::Presentation::DeeplinkCollection links;
  auto other = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  other->type = Orvex::Core::SerializableSystemType("VNT.Progression.NoSuchView");
  auto overview = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  overview->type = Orvex::Core::SerializableSystemType(Engine::TypeOf<TierOverviewView>()->FullName());
  // The link whose type name matches nothing comes first, so the search has to pass over an
  // unresolved type before it reaches the right one.
  links.GetAll() = {other, overview};
  // The search is by the view's interface while the link stores the concrete type, so it depends
  // on the assignability checked above.
  EXPECT_EQ(links.GetByType<Content::ITierOverviewView>(), overview) << "a route to the overview finds its link";

  // A screen made from its template gets its presenter from the container and loads once.
  auto object = Engine::GameObject::Create("TierOverview");
  Engine::RectTransform::GetOrAdd(*object);
  object->SetActive(false);
  auto view = object->AddComponent<CountingView>();
  auto controller = object->AddComponent<TierOverviewViewController>();
  controller->view = view;
  // No Constructor call here, unlike in Open(): the controller gets its presenter from the
  // container, which must be filled by this point.
  object->SetActive(true);
  controller->ViewDidLoad();
  controller->ViewDidLoad();
  // Resolving the presenters started no read, and the second ViewDidLoad adds none, so the count
  // is exactly one.
  EXPECT_EQ(read->runs, 1);
  read->source.TrySetResult(Tiers({1, 2}));
  engine.RunFrames(1);
  EXPECT_EQ(view->tiers().size(), 2u);
  Engine::DestroyImmediate(object.get());
  // The container outlives the test, so the fixture's mapper, read and franchise are released from
  // it here.
  container.ClearAll();
}

}  // namespace
}  // namespace VNT::Progression
