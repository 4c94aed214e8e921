#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Type = UICollectionViewCellType;

class LongListTest : public CollectionViewFixture {};

// Far down a long list each row still sits where the layout's own sizes put it: rows of 1.7 points
// (not a sum float can keep exactly) a million deep, in both flow directions, near a tenth of a
// point, the precision a float position has there.
TEST_F(LongListTest, TheMillionthRowSitsWhereTheLayoutPutsIt) {
  constexpr int kRows = 1'000'000;
  constexpr float kLength = 1.7f;
  struct Case {
    const char* name;
    bool vertical;
  };
  for (const Case c : {Case{"vertical", true}, Case{"horizontal", false}}) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<UICollectionViewLayout> layout;
    if (c.vertical) {
      layout = VerticalLayout();
    } else {
      layout = std::make_shared<UICollectionViewHorizontalLayout>();
    }
    auto view = MakeView(layout, 4);
    view->sizeFor = [&c](const IndexPath&) {
      return c.vertical ? Engine::Vector2{600, kLength} : Engine::Vector2{kLength, 1000};
    };
    view->SetDataSource(Items(kRows));
    Reload(*view);
    const auto& paths = CollectionViewTestPeer::IndexPaths(*view);
    ASSERT_EQ(paths.size(), static_cast<std::size_t>(kRows));
    for (const int row : {999, 99'999, kRows - 1}) {
      SCOPED_TRACE(row);
      const Engine::Rect rect = CollectionViewTestPeer::RectOf(*view, paths[static_cast<std::size_t>(row)]);
      // The centre of row r: r whole lengths and a half from the start.
      const double expected = (row + 0.5) * static_cast<double>(kLength);
      if (c.vertical)
        EXPECT_NEAR(-rect.y, expected + layout->contentInsets.top, 0.1);
      else
        EXPECT_NEAR(rect.x, expected + layout->contentInsets.left, 0.1);
    }
    Engine::DestroyImmediate(viewObject.get());
  }
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
