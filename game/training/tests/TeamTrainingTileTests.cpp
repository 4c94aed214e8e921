// The team training tile's view: a plain tile view its presenter binds, whose failures are the tile
// base's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "game/training/presentation/TeamTrainingTilePresenter.h"
#include "game/training/presentation/TeamTrainingTileView.h"

namespace VNT::Training {
namespace {

// The console capture is created before the view exists, so errors logged from the first frame on
// are seen. The failure handler is called directly, after two frames with the presenter bound.
TEST(TeamTrainingTile, ItsViewTakesThePresenterAndReportsFailuresAsEveryTile) {
  Engine::Testing::EngineHarness engine;
  Engine::ConsoleCapture console;
  auto object = Engine::GameObject::Create("TeamTrainingTile");
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<TeamTrainingTileView>();
  TeamTrainingTilePresenter presenter(std::make_shared<Orvex::Core::MessageBus>());
  presenter.Bind(view);
  engine.RunFrames(2);
  view->DidFailToLoadData();
  const auto errors = console.Texts(Engine::LogType::Error);
  bool logged = false;
  // A substring search over each captured error, so text around the message or other errors in the
  // log do not fail the test.
  for (const auto& text : errors) logged = logged || text.find("Failed to load data for: TeamTrainingTile!") != std::string::npos;
  EXPECT_TRUE(logged);
  // Unbound while the view still exists; destroying the object first would leave the presenter
  // bound to a destroyed view.
  presenter.Unbind();
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::Training
