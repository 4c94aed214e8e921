// The season history list on a canvas: each row takes the cell of its tracker and none of them
// plays the appear animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "game/progression/presentation/history/SeasonHistoryCollectionView.h"

namespace VNT::Progression {
namespace {

using Orvex::CollectionView::IndexPath;
using Peer = Orvex::CollectionView::CollectionViewTestPeer;
using Log = std::vector<std::string>;

// Each kind logs how its rows were configured, shared with its template's copies.
template <class Base>
class LoggingCell : public Base {
 public:
  // A logger starts with a log of its own. The test then puts one shared log into both templates,
  // so the entries of the two kinds land in a single sequence whose order can be checked.
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::string kind;
  void Configure(SeasonHistoryTrackerViewModelPtr model, IndexPath path, bool animate) override {
    // The entry has to be written before the base call: std::move hands the model over there, and
    // its key could no longer be read afterwards. A null model is logged as "-".
    log->push_back(kind + " " + (model ? model->key : "-") + (animate ? " animated" : " still"));
    Base::Configure(std::move(model), path, animate);
  }
};

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

TEST(SeasonHistoryList, TierPointsRowsTakeTheTierCellAndNoRowAnimatesIn) {
  Engine::Testing::EngineHarness engine;
  auto canvas = Ui("Canvas", nullptr);
  canvas->AddComponent<Engine::Canvas>();
  auto templates = Ui("Templates", canvas.get());
  templates->SetActive(false);
  auto scrollObject = Ui("Scroll", canvas.get());
  // Kept inactive while the viewport, the scroll view and the list are put together, and switched
  // on once the list's scroll view, cell limit and templates are set.
  scrollObject->SetActive(false);
  auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
  viewport.SetAnchorMin({0, 0});
  viewport.SetAnchorMax({0, 0});
  viewport.SetPivot({0, 1});
  // The test waits for all three rows to be configured, so the viewport is made tall; a short one
  // could leave the later rows outside the visible part.
  viewport.SetSizeDelta({600, 3000});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Ui("Content", scrollObject.get()));
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({0, 0});
  scroll->content = content;

  auto log = std::make_shared<Log>();
  // The templates sit below an inactive parent, so they serve as sources for the list's cells
  // without being shown as rows themselves.
  auto tier = Ui("TierCell", templates.get())->AddComponent<LoggingCell<SeasonHistoryCollectionViewTierCell>>();
  tier->log = log;
  tier->kind = "tier";
  auto plain = Ui("Cell", templates.get())->AddComponent<LoggingCell<SeasonHistoryCollectionViewDefaultCell>>();
  plain->log = log;
  plain->kind = "default";

  auto list = scrollObject->AddComponent<SeasonHistoryCollectionView>();
  list->scrollView = scroll.get();
  // Far above the three rows used here, so the limit does not hold any of them back.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  list->Register<SeasonHistoryCollectionViewTierCell>(tier, 2);
  list->Register<SeasonHistoryCollectionViewDefaultCell>(plain, 2);
  scrollObject->SetActive(true);
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());

  auto rows = std::make_shared<std::vector<SeasonHistoryTrackerViewModelPtr>>();
  // The third key differs from the first in case alone. It is expected in the default cell, which
  // pins the key comparison as case-sensitive.
  for (const char* key : {"TierPoints", "Wins", "tierpoints"}) {
    auto row = std::make_shared<SeasonHistoryTrackerViewModel>();
    row->key = key;
    rows->push_back(row);
  }
  list->SetDataSource(rows);
  engine.RunFrames(3);
  // Cells are configured over frames, so the test waits for three entries. The condition is "at
  // least three", and the exact comparison below then catches a row that was configured twice.
  ASSERT_TRUE(engine.RunUntil([&] { return log->size() >= 3; }, 600));

  // Compares kind, key, animation flag and order in one go: one entry per row, from the top down,
  // each with animate false.
  EXPECT_EQ(*log, (Log{"tier TierPoints still", "default Wins still", "default tierpoints still"}));
  // Looks up the cell bound to a row through the test peer. The path repeats the row as its index,
  // as the list has a single section.
  auto at = [&](std::int32_t row) {
    return Peer::Bound(*list, IndexPath{.section = 0, .row = row, .index = row, .type = Orvex::CollectionView::UICollectionViewCellType::Cell});
  };
  EXPECT_NE(std::dynamic_pointer_cast<SeasonHistoryCollectionViewTierCell>(at(0)), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<SeasonHistoryCollectionViewTierCell>(at(1)), nullptr);
  // Templates and scroll object are children of the canvas, so this one call takes down the whole
  // tree while the engine still runs.
  Engine::DestroyImmediate(canvas.get());
}

}  // namespace
}  // namespace VNT::Progression
