/*
 * Checks the text the screen reader gives for the client's own widgets: a tab bar, a notification
 * badge and a pooled collection view. Each test builds its widget under one menu object, runs
 * frames where a change needs them, then turns the menu into text and searches that text for the
 * expected line. Only what hangs under the current menu is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/reader/ScreenReader.h"
#include "engine/ui/tests/InputTestSupport.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "framework/ui/tabbar/UITabBarButton.h"
#include "startup/script/ClientReaders.h"

namespace {

using Orvex::CollectionView::Testing::ListView;
using Orvex::CollectionView::Testing::LogCell;

class ClientReadersTest : public Engine::UiTest::InputFixture {
 protected:
  // gtest builds a new fixture for each test, so the installation is repeated within one process
  // and has to bear that.
  ClientReadersTest() {
    VNT::Script::InstallClientReaders();
    menu = Place(*canvas, "Menu", 0, 0, 1000, 2000);
  }
  // Reads one root, the current menu, so objects placed straight on the canvas stay out of the
  // text. A test that replaces menu changes what the next call reads.
  std::string Show() { return Engine::Reader::ToText(Engine::Reader::Read({{.name = "", .root = menu}})); }

  std::shared_ptr<Engine::GameObject> menu;
};

bool Holds(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }

TEST_F(ClientReadersTest, ATabBarCountsItsTabsAndMarksTheSelectedTabsButton) {
  auto barObject = Place(*menu, "Bar", 0, 0, 900, 200);
  auto bar = barObject->AddComponent<Orvex::UI::UITabBar>();
  for (int i = 0; i < 3; ++i)
    bar->AddTabButton(PlaceGraphic(*barObject, "Tab", 300.0f * static_cast<float>(i), 0, 300, 200)
                          ->AddComponent<Orvex::UI::UITabBarButton>()
                          .get());
  // Tabs count from 0, so this selects the middle one. The three objects share the name Tab, and
  // the text tells them apart by index: Tab[0], Tab[1], Tab[2].
  bar->SetSelectedTab(1, false);
  const std::string text = Show();
  EXPECT_TRUE(Holds(text, "tabs Bar 3 tabs\n")) << text;
  EXPECT_TRUE(Holds(text, "button Tab[1] (selected)")) << text;
  EXPECT_FALSE(Holds(text, "button Tab[0] (selected)")) << text;
  EXPECT_FALSE(Holds(text, "button Tab[2] (selected)")) << text;
}

TEST_F(ClientReadersTest, ABadgeReadsTheAmountItShowsAndIsGoneAtZero) {
  auto object = Place(*menu, "Badge", 0, 1900, 100, 100);
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto badge = object->AddComponent<Orvex::UI::TaskNotificationIndicatorView>();
  badge->_canvasGroup = group.get();
  badge->SetAmount(3);
  engine.RunFrames(2);
  EXPECT_TRUE(Holds(Show(), "badge Badge \"3\"")) << Show();
  badge->SetAmount(0);
  engine.RunFrames(2);
  // Searches for the bare name, so the whole line has to be gone, not just its number.
  EXPECT_FALSE(Holds(Show(), "Badge")) << Show();
}

// A collection view of `rows` items of 100 px in a 1000 px view, with a header and a footer per
// section where asked, reloaded and laid out.
class CollectionViewReadTest : public ClientReadersTest {
 protected:
  std::shared_ptr<ListView> List(int rows, bool headers, bool footers) {
    auto listObject = Place(*menu, "Players", 0, 0, 600, 1000);
    scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto contentObject = Engine::GameObject::Create("Content", listObject.get());
    auto* content = &Engine::RectTransform::GetOrAdd(*contentObject);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    scroll->content = content;
    auto templates = Engine::GameObject::Create("Templates", canvas.get());
    // The template lies inactive under the canvas, outside the menu, so it is not read as a cell.
    templates->SetActive(false);
    auto cellObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*cellObject);
    auto cell = cellObject->AddComponent<LogCell>();
    // The object is off while the list component gets its scroll view, layout and cells, and on
    // again once they are set, so it does not become active half configured.
    listObject->SetActive(false);
    auto list = listObject->AddComponent<ListView>();
    list->scrollView = scroll.get();
    list->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    list->_cells.push_back({.template_ = cell, .initialBufferCapacity = 16});
    list->headers = headers;
    list->footers = footers;
    listObject->SetActive(true);
    auto items = std::make_shared<std::vector<int>>();
    for (int i = 0; i < rows; ++i) items->push_back(i);
    list->SetDataSource(items);
    // The counter is shared because the handler stays on the list after this function returns.
    auto reloads = std::make_shared<int>(0);
    list->OnDidReloadData.Add([reloads] { ++*reloads; });
    list->ReloadData(false);
    EXPECT_TRUE(engine.RunUntil([&] { return *reloads > 0; }, 50));
    return list;
  }

  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
};

// A list whose cells are pooled reads the count of all its items, not of the cells it made.
TEST_F(CollectionViewReadTest, ACollectionViewCountsAllItsItemsNotItsPooledCells) {
  auto list = List(50, false, false);
  const std::string text = Show();
  EXPECT_TRUE(Holds(text, "list Players 10 of 50 in view")) << text;
}

// The rows in view count what the list's count counts, its items: a header or footer in view is
// still read as a cell of the list, but is none of its rows.
TEST_F(CollectionViewReadTest, TheRowsInViewCountNeitherHeadersNorFooters) {
  struct Case {
    const char* name;
    int rows;
    bool headers, footers;
    float position;  // vertical, normalized: 1 the top, 0 the end
    const char* reads;
  };
  // A 1000 px view holds 10 rows of 100 px; with a 100 px header or footer at its edge, 9 remain.
  // In the last case the content is then 5100 px, so half of the 4100 px of travel puts the view's
  // top at 2050, which is 1950 into the rows. Rows 19 to 29 show, the first and last cut in half,
  // and 11 count.
  const Case cases[] = {
      {"a short list with neither", 3, false, false, 1, "3 of 3 in view"},
      {"a short list with a header", 3, true, false, 1, "3 of 3 in view"},
      {"a short list with a footer", 3, false, true, 1, "3 of 3 in view"},
      {"a short list with both", 3, true, true, 1, "3 of 3 in view"},
      {"a long list's top, its header in view", 50, true, true, 1, "9 of 50 in view"},
      {"a long list's end, its footer in view", 50, true, true, 0, "9 of 50 in view"},
      {"a long list scrolled past its header, rows cut at both edges", 50, true, false, 0.5f, "11 of 50 in view"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides the previous case's menu and puts a new one in its place, so the earlier list is
    // neither shown nor read.
    menu->SetActive(false);
    menu = Place(*canvas, "Menu", 0, 0, 1000, 2000);
    auto list = List(c.rows, c.headers, c.footers);
    scroll->SetVerticalNormalizedPosition(c.position);
    engine.RunFrames(2);
    const std::string text = Show();
    EXPECT_TRUE(Holds(text, std::string("list Players ") + c.reads)) << text;
    if (c.headers && c.position == 1) {
      EXPECT_TRUE(Holds(text, "cell Row(Clone)")) << text;
    }
  }
}

}  // namespace
