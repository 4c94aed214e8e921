// The community mission screen's and tile's controllers: which mission they load from their route
// context, and a tile without one that stays hidden and loads nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/tests/OpenContentRestrictions.h"
#include "game/missions/community/presentation/CommunityMissionViews.h"

namespace VNT::Missions::Community {
namespace {

// Drives the screen's and the tile's view controllers against recording presenters, so that what
// reaches LoadDataAsync can be read back as a list of ids. The fixture puts both presenters into
// the shared container before a controller is made. A test then builds an inactive object, adds
// view and controller, joins them, sets the route context, activates the object and calls
// ViewDidLoad itself. Loads finish at once, so the recorded ids can be checked right after that
// call, without pumping frames.
class ScreenPresenter final : public ICommunityMissionPresenter {
 public:
  std::vector<std::int64_t> loaded;
  void Bind(std::shared_ptr<ICommunityMissionView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t id) override {
    loaded.push_back(id);
    return Engine::CompletedTask();
  }
  Engine::Task<void> PurchaseProductAsync(std::int64_t, std::int64_t, std::int64_t, CommunityMissionContext) override {
    return Engine::CompletedTask();
  }
};

class TilePresenter final : public ICommunityMissionTilePresenter {
 public:
  std::vector<std::int64_t> loaded;
  void Bind(std::shared_ptr<ICommunityMissionTileView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t id) override {
    loaded.push_back(id);
    return Engine::CompletedTask();
  }
};

// Without an id the key is left out altogether, so the controllers meet a missing "id" and not a
// stored −1.
std::shared_ptr<Orvex::Core::Dictionary> Context(std::optional<std::int64_t> id) {
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  if (id) context->Set("id", Orvex::Core::Value(*id));
  return context;
}

class CommunityMissionControllerTest : public ::testing::Test {
 protected:
  // The container is shared by the whole process, so it is emptied before the registrations here
  // and again in the destructor. The presenters come from member initialisers, which run before
  // this body although they stand below it.
  CommunityMissionControllerTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<ICommunityMissionPresenter>(screenPresenter);
    container.RegisterSingleton<ICommunityMissionTilePresenter>(tilePresenter);
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(std::make_shared<Orvex::Presentation::Testing::OpenContentRestrictions>());
  }
  ~CommunityMissionControllerTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Hands out an object that is still inactive, so that components, view and context are in place
  // before the test activates it. The list keeps it alive until the fixture goes, which matters
  // for a parent passed as a raw pointer.
  std::shared_ptr<Engine::GameObject> Object(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    object->SetActive(false);
    objects.push_back(object);
    return object;
  }

  Engine::Testing::EngineHarness engine;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<ScreenPresenter> screenPresenter = std::make_shared<ScreenPresenter>();
  std::shared_ptr<TilePresenter> tilePresenter = std::make_shared<TilePresenter>();
};

TEST_F(CommunityMissionControllerTest, TheScreenLoadsTheMissionOfItsContextOrMinusOne) {
  const std::pair<std::optional<std::int64_t>, std::int64_t> cases[] = {{12, 12}, {std::nullopt, -1}};
  for (const auto& [id, expected] : cases) {
    auto object = Object("Screen");
    auto view = object->AddComponent<CommunityMissionView>();
    auto controller = object->AddComponent<CommunityMissionViewController>();
    controller->view = view;
    controller->SetContext(Context(id));
    object->SetActive(true);
    // Cleared after activation, so the one expected id comes from the explicit ViewDidLoad below
    // and not from the case before it.
    screenPresenter->loaded.clear();
    controller->ViewDidLoad();
    EXPECT_EQ(screenPresenter->loaded, (std::vector<std::int64_t>{expected}));
  }
}

TEST_F(CommunityMissionControllerTest, ATileWithoutAnIdIsHiddenAndLoadsNothing) {
  auto withId = Object("Slot");
  withId->SetActive(true);
  // The parent is what the checks look at: the tile is hidden by switching off the slot around it.
  auto tileObject = Object("Tile", withId.get());
  auto view = tileObject->AddComponent<CommunityMissionTileView>();
  auto controller = tileObject->AddComponent<CommunityMissionTileViewController>();
  controller->view = view;
  controller->SetContext(Context(12));
  tileObject->SetActive(true);
  controller->ViewDidLoad();
  EXPECT_EQ(tilePresenter->loaded, (std::vector<std::int64_t>{12}));
  EXPECT_TRUE(withId->ActiveSelf());

  tilePresenter->loaded.clear();
  auto without = Object("Slot");
  // Objects start inactive; without this the final check would hold even if the controller did
  // nothing.
  without->SetActive(true);
  auto bareObject = Object("Tile", without.get());
  auto bareView = bareObject->AddComponent<CommunityMissionTileView>();
  auto bare = bareObject->AddComponent<CommunityMissionTileViewController>();
  bare->view = bareView;
  bare->SetContext(Context(std::nullopt));
  bareObject->SetActive(true);
  bare->ViewDidLoad();
  EXPECT_TRUE(tilePresenter->loaded.empty());
  EXPECT_FALSE(without->ActiveSelf());
}

}  // namespace
}  // namespace VNT::Missions::Community
