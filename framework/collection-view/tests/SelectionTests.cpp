/*
 * Checks how a list turns pointer events into selection. A press on a bound cell raises the
 * will-select pair, the following click the did-select pair, and a drag or an exit in between the
 * unselect pair. The view's hooks and the event listeners write to one shared log, so a test
 * compares the complete order as a list of strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "framework/core/foundation/Log.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Type = UICollectionViewCellType;

// A list that logs its selection hooks.
class SelectingListView : public ListView {
 protected:
  void WillSelectItem(Cell&, const IndexPath& p) override { log->push_back("WillSelectItem " + Describe(p)); }
  void DidSelectItem(Cell&, const IndexPath& p) override { log->push_back("DidSelectItem " + Describe(p)); }
  void DidUnselectItem(Cell&, const IndexPath& p) override { log->push_back("DidUnselectItem " + Describe(p)); }
};

// Hits the listed objects, front-most first.
class FixedRaycaster : public Engine::BaseRaycaster {
 public:
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  void Raycast(const Engine::PointerEventData&, std::vector<Engine::RaycastResult>& out) override {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      Engine::RaycastResult hit;
      hit.gameObject = objects[i];
      hit.module = this;
      // Depth falls along the list, 4, 3, 2, 1 for four objects, so the first one counts as
      // front-most.
      hit.depth = static_cast<int>(objects.size() - i);
      out.push_back(hit);
    }
  }
};

class ClickReceiver : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  std::shared_ptr<Log> log;
  void OnPointerClick(Engine::PointerEventData& e) override {
    // The suffix appears when the event's press hit is this receiver, which shows that the event
    // was retargeted before the click arrived.
    log->push_back("click " + GetGameObject()->Name() + (e.pointerPressRaycast.gameObject.get() == GetGameObject() ? " (press hit)" : ""));
  }
};

class SelectionTest : public CollectionViewFixture {
 protected:
  std::shared_ptr<SelectingListView> Rows(int count) {
    viewObject = Engine::GameObject::Create("List", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    // Inactive until the fields are set, so the view wakes with its scroll view, layout and cell
    // template in place.
    viewObject->SetActive(false);
    auto view = viewObject->AddComponent<SelectingListView>();
    view->scrollView = scroll.get();
    view->_layout = VerticalLayout();
    view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = 16});
    view->log = cellLog;
    viewObject->SetActive(true);
    view->SetDataSource(Items(count));
    Reload(*view);
    // The listeners are attached after the reload and the log is cleared last, so a test sees the
    // entries of its own pointer events alone.
    view->onWillSelectItem = std::make_shared<Engine::Event<IndexPath>>();
    view->onDidSelectItem = std::make_shared<Engine::Event<IndexPath>>();
    view->onDidUnselectItem = std::make_shared<Engine::Event<IndexPath>>();
    view->onWillSelectItem->Add([this](IndexPath p) { cellLog->push_back("onWillSelectItem " + Describe(p)); });
    view->onDidSelectItem->Add([this](IndexPath p) { cellLog->push_back("onDidSelectItem " + Describe(p)); });
    view->onDidUnselectItem->Add([this](IndexPath p) { cellLog->push_back("onDidUnselectItem " + Describe(p)); });
    cellLog->clear();
    return view;
  }
  // A pointer event pressed on the object.
  Engine::PointerEventData PressOn(const std::shared_ptr<Engine::GameObject>& object) {
    Engine::PointerEventData data;
    data.pointerPressRaycast.gameObject = object;
    data.pointerCurrentRaycast.gameObject = object;
    return data;
  }
  std::shared_ptr<Engine::GameObject> CellObject(ListView& view, int row) {
    return view.Dequeue<LogCell>(IndexPath{.section = 0, .row = row, .type = Type::Cell})->GameObjectPtr();
  }
};

TEST_F(SelectionTest, APressAndClickSelectHooksBeforeEvents) {
  auto view = Rows(5);
  auto data = PressOn(CellObject(*view, 2));
  view->OnPointerDown(data);
  view->OnPointerClick(data);
  EXPECT_EQ(*cellLog, (Log{"WillSelectItem r2", "onWillSelectItem r2", "DidSelectItem r2", "onDidSelectItem r2"}));
  cellLog->clear();
  view->OnPointerClick(data);  // nothing pending any more
  EXPECT_TRUE(cellLog->empty());
}

TEST_F(SelectionTest, ADragOrExitCancelsAtOnceAndItsClickDoesNothing) {
  auto view = Rows(5);
  auto data = PressOn(CellObject(*view, 1));
  view->OnPointerDown(data);
  data.dragging = true;
  // The first drag event cancels the press; the second finds nothing to cancel, so the unselect
  // pair is logged once.
  view->OnDrag(data);
  view->OnDrag(data);
  view->OnPointerClick(data);
  EXPECT_EQ(*cellLog, (Log{"WillSelectItem r1", "onWillSelectItem r1", "DidUnselectItem r1", "onDidUnselectItem r1"}));

  cellLog->clear();
  // The same event data is used again, so the flag has to go back before the exit is tested on its
  // own.
  data.dragging = false;
  view->OnPointerDown(data);
  view->OnPointerExit(data);
  view->OnPointerClick(data);
  EXPECT_EQ(*cellLog, (Log{"WillSelectItem r1", "onWillSelectItem r1", "DidUnselectItem r1", "onDidUnselectItem r1"}));
}

TEST_F(SelectionTest, APressOnNoBoundCellSelectsNothingAndEndsAnOlderPress) {
  auto view = Rows(5);
  auto cell = PressOn(CellObject(*view, 3));
  view->OnPointerDown(cell);
  cellLog->clear();
  // A press on an object that is no cell drops the pending row 3 without an unselect notification;
  // the empty log covers both.
  auto elsewhere = PressOn(scrollObject);
  view->OnPointerDown(elsewhere);
  view->OnPointerClick(elsewhere);
  EXPECT_TRUE(cellLog->empty());  // the older press does not come back with the click
}

TEST_F(SelectionTest, AThrowingListenerIsLoggedOnGeneralAndTheClickGoesOn) {
  auto view = Rows(5);
  // Added after the fixture's logging listener, so that one still runs before the throw. The
  // exception must not leave the press handler, and the item must stay pending, or the click could
  // not end in the did-select pair.
  view->onWillSelectItem->Add([](IndexPath) { throw std::runtime_error("listener broke"); });
  Engine::ConsoleCapture capture;
  auto data = PressOn(CellObject(*view, 0));
  view->OnPointerDown(data);
  view->OnPointerClick(data);
  EXPECT_EQ(cellLog->back(), "onDidSelectItem r0");
  EXPECT_EQ(capture.Texts(Engine::LogType::Error),
            (std::vector<std::string>{Core::Log::BuildLogMessage(Core::LogChannel::General, "listener broke")}));
}

TEST_F(SelectionTest, AnUnselectingClickIsForwardedToTheFrontMostOtherReceiver) {
  auto view = Rows(5);
  view->shouldForwardPointerClickEvents = true;
  viewObject->AddComponent<ClickReceiver>()->log = cellLog;  // the view's own object is never chosen
  auto systemObject = Engine::GameObject::Create("EventSystem");
  systemObject->AddComponent<Engine::EventSystem>();
  auto plain = Engine::GameObject::Create("Plain", canvas.get());
  auto front = Engine::GameObject::Create("Front", canvas.get());
  front->AddComponent<ClickReceiver>()->log = cellLog;
  auto back = Engine::GameObject::Create("Back", canvas.get());
  back->AddComponent<ClickReceiver>()->log = cellLog;
  auto raycaster = canvas->AddComponent<FixedRaycaster>();
  // The candidates from the front are the view itself, which is skipped, Plain, which has no click
  // receiver, and then Front, which takes the click before Back.
  raycaster->objects = {viewObject, plain, front, back};

  // The press falls on no cell, so the click has no item to select and can be forwarded.
  auto data = PressOn(scrollObject);
  view->OnPointerDown(data);
  view->OnPointerClick(data);
  EXPECT_EQ(*cellLog, (Log{"click Front (press hit)"}));
  // The caller's event is changed too: its current hit now names the receiver.
  EXPECT_EQ(data.pointerCurrentRaycast.gameObject, front);

  cellLog->clear();
  // The same event with forwarding off shows that the flag decides whether the click is sent on.
  view->shouldForwardPointerClickEvents = false;
  view->OnPointerClick(data);
  EXPECT_TRUE(cellLog->empty());
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
