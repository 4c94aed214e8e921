/*
 * Tests the dropdown built on the collection view, from the button press through the fade to
 * choice, storage and injection. MakeDropdown wires a view to the fixture's scroll view, button
 * and canvas groups, and wakes it last. Tests then raise the button, queue pointer input or call
 * the selection directly, and advance the engine's time for the fades. Whether the list is open is
 * read from the content group's interactable flag, which changes at once, while its alpha follows
 * over time. The container and the canvas groups are shared state, so tests that build several
 * dropdowns destroy one before making the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/TouchScreen.h"
#include "framework/collection-view/controls/BaseDropdown.h"
#include "framework/collection-view/controls/UIDropdown.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Type = UICollectionViewCellType;
using Entries = SectionDictionary<std::string, UIDropdownEntry>;

// Rows and headers take the text view below them (the designers wire their copies so).
class RowCell : public UIDropdownCell {
 public:
  std::shared_ptr<Log> log = std::make_shared<Log>();
  // Press and Release just log here, without calling the base, so tests see which calls the
  // dropdown makes.
  void Press() override { log->push_back("press " + Describe(IndexPath)); }
  void Release() override { log->push_back("release " + Describe(IndexPath)); }

 protected:
  // Each copy looks up its own children when it wakes, after the base has run; the argument true
  // takes in inactive children. The raw pointers stay good because the children belong to the
  // cell's object.
  void Awake() override {
    UIDropdownCell::Awake();
    _title = GetGameObject()->GetComponentInChildren<UI::UITextView>(true).get();
    _icon = GetGameObject()->GetComponentInChildren<UI::UIImageView>(true).get();
  }
};
class HeaderCell : public UIDropdownHeader {
 protected:
  void Awake() override {
    UIDropdownHeader::Awake();
    _title = GetGameObject()->GetComponentInChildren<UI::UITextView>(true).get();
  }
};

// Opens members of a dropdown class to the tests and counts how often injection runs. As a
// template it wraps the current and the deprecated base alike, so both can be compared by the same
// count.
template <class Base>
class Exposed : public Base {
 public:
  using Base::_cells;
  using Base::_currentSelectedIndexPath;
  using Base::_layout;
  using Base::DidSelectItem;
  void SelectRow(std::int32_t row) { Base::SetSelectedItem(row); }
  int injections = 0;
  // Takes a preference wrapper as its argument, so the container must have one registered before a
  // dropdown wakes.
  void Count(std::shared_ptr<Core::IPlayerPrefWrapper>) { ++injections; }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    // The base's methods are collected first and kept; Count is added to them, so each injection
    // pass raises the counter by one.
    Base::CollectInjectionMethods(methods);
    methods.Add(&Exposed::Count);
  }
};
using Dropdown = Exposed<UIDropdown<RowCell>>;
using OldDropdown = Exposed<BaseDropdown<RowCell>>;

class DropdownTest : public CollectionViewFixture {
 protected:
  DropdownTest() {
    // The container is a process-wide instance: it is filled before any dropdown wakes and emptied
    // in the destructor, so the registration does not leak into other tests.
    Core::DependencyContainer::Instance().Register<Core::IPlayerPrefWrapper, Core::PlayerPrefWrapper>();
    // Sits on the scroll object and so is shared by all dropdowns made in one test, whereas each
    // dropdown gets its own root group.
    contentGroup = scrollObject->AddComponent<Engine::CanvasGroup>();
    rowTemplate = Template<RowCell>("Row");
    // The copies made from this template write to the fixture's log too.
    rowTemplate->log = cellLog;
    headerTemplate = Template<HeaderCell>("Header");

    auto buttonObject = Engine::GameObject::Create("Button", canvas.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    button = buttonObject->AddComponent<UI::UIButton>();
    auto selectedObject = Engine::GameObject::Create("Current", buttonObject.get());
    Engine::RectTransform::GetOrAdd(*selectedObject);
    current = selectedObject->AddComponent<UIDropdownCurrenItem>();
    current->_title = selectedObject->AddComponent<UI::UITextView>().get();
    auto iconObject = Engine::GameObject::Create("Icon", selectedObject.get());
    Engine::RectTransform::GetOrAdd(*iconObject);
    current->_icon = iconObject->AddComponent<UI::UIImageView>().get();
  }
  ~DropdownTest() override { Core::DependencyContainer::Instance().ClearAll(); }

  template <class T>
  std::shared_ptr<T> Template(const std::string& name) {
    auto object = Engine::GameObject::Create(name, templates.get());
    Engine::RectTransform::GetOrAdd(*object);
    auto title = Engine::GameObject::Create("Title", object.get());
    Engine::RectTransform::GetOrAdd(*title);
    title->AddComponent<UI::UITextView>();
    auto icon = Engine::GameObject::Create("Icon", object.get());
    Engine::RectTransform::GetOrAdd(*icon);
    icon->AddComponent<UI::UIImageView>();
    // The component is added after its title and icon, so the lookups in Awake have children to
    // find.
    return object->AddComponent<T>();
  }

  // A dropdown on the fixture's scroll view; `entries` are set before it wakes when given.
  template <class D = Dropdown>
  std::shared_ptr<D> MakeDropdown(std::shared_ptr<Entries> entries = nullptr, bool persistent = false) {
    viewObject = Engine::GameObject::Create("Dropdown", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    // The same order as in MakeView: nothing may wake before all the references, pools and
    // persistence settings below are in place.
    viewObject->SetActive(false);
    auto view = viewObject->template AddComponent<D>();
    rootGroup = viewObject->template AddComponent<Engine::CanvasGroup>();
    view->scrollView = scroll.get();
    view->_layout = VerticalLayout();
    view->_initialCellsPerFrameInstantiateLimit = 100;
    view->_cells.push_back({.template_ = rowTemplate, .initialBufferCapacity = 8});
    view->template Register<UIDropdownHeader>(headerTemplate, 4);  // a header subclass, filed as the header class
    view->_dropDownButton = button.get();
    view->_rootCanvasGroup = rootGroup.get();
    view->_contentCanvasGroup = contentGroup.get();
    view->_selected = current.get();
    view->_isPersistent = persistent;
    view->_persistentPlayerPrefKey = "dropdown.tier";
    // Set while still inactive, because a persistent dropdown restores its row on waking and needs
    // the entries by then.
    if (entries) view->SetDataSource(entries);
    viewObject->SetActive(true);
    engine.RunFrames(2);  // pools filled
    return view;
  }

  // Values start at 100, so row 1 has the value 101 and a test can tell a row number from a value.
  static std::shared_ptr<Entries> OneSection(int count) {
    auto entries = std::make_shared<Entries>();
    auto list = std::make_shared<std::vector<UIDropdownEntry>>();
    for (int i = 0; i < count; ++i) list->push_back({.icon = nullptr, .title = "entry " + std::to_string(i), .value = 100 + i});
    entries->Add("Tiers", list);
    return entries;
  }

  // Opens by the button and lets the fade finish.
  template <class D>
  void OpenFully(D& view) {
    button->onClick.Raise();
    // Longer than the fade, which is still under way at 0.2 seconds. Call this with the list fully
    // closed: the button toggles, so on an open list it would start closing.
    engine.Advance(0.4);
    ASSERT_FLOAT_EQ(contentGroup->alpha(), 1.0f);
  }
  void Tap(Engine::Vector2 at) {
    // Down and up are both queued before the one frame runs, so press and release arrive together.
    Engine::Input::QueuePointerDown(0, at);
    Engine::Input::QueuePointerUp(0, at);
    engine.RunFrames(1);
  }
  // Reads the flag and not the alpha, so the answer changes as soon as the list starts to open or
  // close.
  bool IsOpen() const { return contentGroup->interactable(); }

  // Returns a copy, which stays as it is if the view lays out again.
  std::vector<IndexPath> Laid(UICollectionView<std::string, UIDropdownEntry>& view) {
    return CollectionViewTestPeer::IndexPaths(view);
  }
  // Includes pooled headers that are not on show; callers filter them by position.
  std::vector<std::shared_ptr<HeaderCell>> Headers() const { return content->GetGameObject()->GetComponentsInChildren<HeaderCell>(); }
  std::string PrefsPath() const { return engine_path() + "/playerprefs.sqlite"; }
  // The cast lets the const helpers ask the harness for its storage path.
  std::string engine_path() const { return const_cast<Engine::Testing::EngineHarness&>(engine).PersistentPath(); }

  std::shared_ptr<Engine::CanvasGroup> contentGroup;
  std::shared_ptr<Engine::CanvasGroup> rootGroup;
  std::shared_ptr<RowCell> rowTemplate;
  std::shared_ptr<HeaderCell> headerTemplate;
  std::shared_ptr<UI::UIButton> button;
  std::shared_ptr<UIDropdownCurrenItem> current;
};

// ---- Layout of the list ---------------------------------------------------------------------------

TEST_F(DropdownTest, OneSectionHasNoHeadersAndContentWideRowsWhoseIndexIsTheRow) {
  auto view = MakeDropdown(OneSection(3));
  OpenFully(*view);
  const auto paths = Laid(*view);
  ASSERT_EQ(paths.size(), 3u);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(paths[row].type, Type::Cell);
    // With a single section no header takes up an index, so index and row agree.
    EXPECT_EQ(paths[row].index, row);
    const Engine::Rect rect = view->GetRectForIndexPath(paths[row]);
    EXPECT_FLOAT_EQ(rect.width, 600);
    EXPECT_FLOAT_EQ(rect.height, 60);
  }
}

TEST_F(DropdownTest, SeveralSectionsStartWithAHeaderShowingTheirKey) {
  auto entries = OneSection(2);
  entries->Add("Legends", std::make_shared<std::vector<UIDropdownEntry>>(std::vector<UIDropdownEntry>{{.title = "x", .value = 9}}));
  auto view = MakeDropdown(entries);
  OpenFully(*view);
  const auto paths = Laid(*view);
  // Two headers and three rows, in the order header, row 0, row 1, header, row 0. The first header
  // takes index 0, which is why row 0 of the first section has index 1.
  ASSERT_EQ(paths.size(), 5u);
  EXPECT_EQ(paths[0].type, Type::Header);
  EXPECT_EQ(paths[1].row, 0);
  EXPECT_EQ(paths[1].index, 1);
  EXPECT_EQ(paths[3].type, Type::Header);
  std::vector<std::string> titles;
  // Cells not in use are parked far to the left, so an x below -1000 rules them out. The titles
  // are sorted because the order of child objects need not be the order of the layout.
  for (const auto& header : Headers())
    if (header->IndexPath.type == Type::Header && header->rectTransform().anchoredPosition().x > -1000) titles.push_back(header->_title->text());
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"Legends", "Tiers"}));
}

// ---- Opening and closing --------------------------------------------------------------------------

TEST_F(DropdownTest, TheButtonTogglesOnlyWhenTheListIsFullyOpenOrClosed) {
  auto view = MakeDropdown(OneSection(3));
  EXPECT_FLOAT_EQ(rootGroup->alpha(), 0.0f);  // hidden until its owner shows it
  button->onClick.Raise();
  EXPECT_TRUE(IsOpen());
  // Stops in the middle of the fade, where the alpha is strictly between 0 and 1.
  engine.Advance(0.2);
  ASSERT_GT(contentGroup->alpha(), 0.0f);
  ASSERT_LT(contentGroup->alpha(), 1.0f);
  button->onClick.Raise();  // mid-fade: nothing
  // 0.2 + 0.2 seconds complete the fade, so the click in between neither reversed nor restarted
  // it.
  engine.Advance(0.2);
  EXPECT_FLOAT_EQ(contentGroup->alpha(), 1.0f);
  button->onClick.Raise();
  // The flag drops with the click itself; the alpha needs the time advanced below to reach 0.
  EXPECT_FALSE(IsOpen());
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(contentGroup->alpha(), 0.0f);
}

TEST_F(DropdownTest, TheFirstOutsideEventAfterOpeningOnlyClearsTheOpeningFlag) {
  auto view = MakeDropdown(OneSection(3));
  OpenFully(*view);
  // The button was raised directly, without pointer input, so the opening flag is still set and
  // this tap uses it up. The point is inside the scroll view but far below the rows, which fill y
  // 820 to 1000 (3 × 60), and counts as outside.
  Tap({300, 100});
  EXPECT_TRUE(IsOpen());
  Tap({300, 100});
  EXPECT_FALSE(IsOpen());
}

TEST_F(DropdownTest, ATouchBegunInsideKeepsTheListOpenWhereverItIsReleased) {
  auto view = MakeDropdown(OneSection(3));
  OpenFully(*view);
  Tap({300, 100});  // clears the opening flag
  // The content's top is at y = 1000 and the first row is 60 high, so it covers y 940 to 1000 and
  // holds this point.
  Engine::Input::QueuePointerDown(0, {300, 970});  // on the first row (content at the top)
  engine.RunFrames(1);
  Engine::Input::QueuePointerMove(0, {300, 100});
  engine.RunFrames(1);
  // Released at a point that closes the list when a tap begins there; where the touch began
  // decides. The tap that follows begins outside and closes it.
  Engine::Input::QueuePointerUp(0, {300, 100});
  engine.RunFrames(2);
  EXPECT_TRUE(IsOpen());
  Tap({300, 100});
  EXPECT_FALSE(IsOpen());
}

TEST_F(DropdownTest, AListIsClosedFromTheStartAndOnlyAnOpenOneTakesTapsOverItsRows) {
  auto systemObject = Engine::GameObject::Create("EventSystem");
  // Real taps need an event system, an input module and a raycaster, because this test is about
  // which object receives the tap.
  systemObject->AddComponent<Engine::EventSystem>();
  systemObject->AddComponent<Engine::PointerInputModule>();
  canvas->AddComponent<Engine::GraphicRaycaster>();
  // A button behind the list's first row (content at the top, rows 60 high).
  auto beneath = Engine::GameObject::Create("Beneath", canvas.get());
  // The first sibling is drawn behind the others, so an open list lies in front of this button.
  beneath->SetAsFirstSibling();
  auto& rect = Engine::RectTransform::GetOrAdd(*beneath);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({600, 100});
  // Covers y 900 to 1000, so the tap at y = 970 falls on both the button and the first row.
  rect.SetAnchoredPosition({0, 900});
  // The button needs a graphic to be hit by the raycaster.
  beneath->AddComponent<Engine::Graphic>();
  auto beneathButton = beneath->AddComponent<Engine::Button>();
  int clicks = 0;
  beneathButton->onClick.Add([&] { ++clicks; });

  enum class State { NeverOpened, Open, Closed };
  struct Case {
    const char* name;
    State state;
    bool rowCovers;
  };
  const Case cases[] = {
      {.name = "never opened", .state = State::NeverOpened, .rowCovers = false},
      {.name = "open", .state = State::Open, .rowCovers = true},
      {.name = "opened and closed again", .state = State::Closed, .rowCovers = false},
  };
  auto screen = Engine::TouchScreen::Current();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The views in this loop share one content group, so each case relies on a new dropdown
    // starting closed, whatever the last one left.
    auto view = MakeDropdown(OneSection(3));
    if (c.state != State::NeverOpened) {
      OpenFully(*view);
      Tap({300, 100});  // the outside event that only clears the opening flag
      ASSERT_TRUE(IsOpen());
    }
    if (c.state == State::Closed) {
      button->onClick.Raise();
      engine.Advance(0.4);
    }
    EXPECT_EQ(IsOpen(), c.state == State::Open);
    clicks = 0;
    screen->Tap({300, 970});
    // Lets the queued tap play out, with a cap of 100 frames so that a stuck tap cannot hang the
    // test.
    for (int i = 0; i < 100 && !screen->idle(); ++i) engine.RunFrames(1);
    engine.RunFrames(2);
    EXPECT_EQ(clicks, c.rowCovers ? 0 : 1);
    // Removed before the next pass, so that one button press does not reach two dropdowns.
    Engine::DestroyImmediate(viewObject.get());
    engine.Advance(0.5);
  }
}

// ---- Choosing -------------------------------------------------------------------------------------

TEST_F(DropdownTest, AChoiceRaisesItsValueBeforeTheListClosesEvenForTheCurrentEntry) {
  auto view = MakeDropdown(OneSection(3));
  // Clears the selection so that the first pass chooses a new entry and the second the current
  // one; both must raise the value.
  view->_currentSelectedIndexPath = IndexPath::empty;
  OpenFully(*view);
  Log log;
  // The handler notes whether the list is still open while it runs, which pins the order: first
  // the value, then the closing.
  view->onValueChanged.Add([&](std::int64_t value) { log.push_back("value " + std::to_string(value) + (IsOpen() ? " open" : " closing")); });
  const IndexPath row1{.section = 0, .row = 1, .index = 1, .type = Type::Cell};
  for (int pass = 0; pass < 2; ++pass) {
    cellLog->clear();
    // The template stands in for a bound cell, and its path is set so that the log reads "release
    // r1".
    RowCell& cell = *rowTemplate;
    cell.IndexPath = row1;
    view->DidSelectItem(cell, row1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(*cellLog, (Log{"release r1"}));
    EXPECT_EQ(current->_title->text(), "entry 1");
    EXPECT_EQ(view->_currentSelectedIndexPath, row1);
    // The button is ignored during a fade, so the closing has to finish before the list is opened
    // again for the next pass.
    engine.Advance(0.3);
    OpenFully(*view);
  }
  EXPECT_EQ(log, (Log{"value 101 open", "value 101 open"}));
}

TEST_F(DropdownTest, RowsShowTheirEntryAndTheCurrentOneInYellow) {
  auto entries = OneSection(2);
  auto icon = Engine::Sprite::Create({.name = "icon"});
  // Only row 1 has an icon, so the same loop also covers a row without one, whose image must be
  // fully transparent.
  entries->At("Tiers")->at(1).icon = icon;
  auto view = MakeDropdown(entries);
  view->SelectRow(1);
  OpenFully(*view);
  int checked = 0;
  for (const auto& row : content->GetGameObject()->GetComponentsInChildren<RowCell>()) {
    // The pool holds 8 rows but 2 are bound; the count after the loop confirms that just those
    // were checked.
    if (row->rectTransform().anchoredPosition().x < -1000) continue;  // parked
    const bool current = row->IndexPath.row == 1;
    EXPECT_EQ(row->_title->color(), current ? UIDropdownCell::kSelectedTitleColor : Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(row->_icon->color(), current ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(row->_icon->sprite(), current ? icon : nullptr);
    ++checked;
  }
  EXPECT_EQ(checked, 2);
  // Pins the exact shade: 235/255 is 0.92156863 and 4/255 is 0.015686275.
  EXPECT_EQ(UIDropdownCell::kSelectedTitleColor, Engine::Color(1, 0.92156863f, 0.015686275f, 1));
  EXPECT_EQ(current->_icon->sprite(), nullptr);  // the current-item view follows icons only when told
  current->_changeIconForItem = true;
  // Choosing the current row again still refreshes the current-item view, now with the icon.
  view->SelectRow(1);
  EXPECT_EQ(current->_icon->sprite(), icon);
}

TEST_F(DropdownTest, SelectingByRowIgnoresNegativeRowsAndRefusesRowsWithoutAnEntry) {
  auto view = MakeDropdown(OneSection(2));
  // A negative row is dropped without an error or a change, while a row or section beyond the data
  // throws: there are 2 rows in 1 section.
  view->SelectRow(-1);
  EXPECT_EQ(view->_currentSelectedIndexPath, IndexPath::empty);
  EXPECT_THROW(view->SetSelectedItem(0, 5), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(view->SetSelectedItem(3, 0), Engine::ArgumentOutOfRangeException);
}

TEST_F(DropdownTest, TheListFormOfSetDataSourceFailsForTextKeys) {
  auto view = MakeDropdown();
  // A bare list needs a default key to be filed under, and text keys have none. The refused call
  // leaves the dropdown hidden.
  EXPECT_THROW(view->SetDataSource(std::make_shared<std::vector<UIDropdownEntry>>()), Engine::ArgumentNullException);
  EXPECT_FLOAT_EQ(rootGroup->alpha(), 0.0f);
}

// ---- Persistence and injection --------------------------------------------------------------------

TEST_F(DropdownTest, APersistentChoiceIsStoredAndRestoredFromThePreferencesFile) {
  auto view = MakeDropdown(OneSection(3), true);
  // With nothing stored, a persistent dropdown selects row 0 on waking.
  EXPECT_EQ(view->_currentSelectedIndexPath, (IndexPath{.section = 0, .row = 0, .index = 0, .type = Type::Cell}));
  EXPECT_EQ(current->_title->text(), "entry 0");  // nothing stored: row 0
  RowCell& cell = *rowTemplate;
  view->DidSelectItem(cell, IndexPath{.section = 0, .row = 2, .index = 2, .type = Type::Cell});
  {
    Engine::PlayerPrefsStore file(PrefsPath());
    // What is stored is the row, 2, and not the entry's value, 102. The default of -1 would reveal
    // a missing key.
    EXPECT_EQ(file.GetInt("dropdown.tier", -1), 2);
  }
  Engine::DestroyImmediate(viewObject.get());
  // A fresh dropdown with the same key has no selection of its own, so row 2 can only come from
  // the stored preference.
  auto again = MakeDropdown(OneSection(3), true);
  EXPECT_EQ(again->_currentSelectedIndexPath.row, 2);
  EXPECT_EQ(current->_title->text(), "entry 2");
}

TEST_F(DropdownTest, ARestoreThatFindsNoRowDoesNotStopTheWake) {
  // Row 7 lies beyond the three entries. The second pass has no entries at all, so the restore
  // fails for another reason, yet waking must still go on to hook up the button.
  Core::PlayerPrefWrapper().SetInt("dropdown.tier", 7);
  for (auto entries : {OneSection(3), std::shared_ptr<Entries>()}) {
    auto view = MakeDropdown(entries, true);
    EXPECT_EQ(view->_currentSelectedIndexPath, IndexPath::empty);
    EXPECT_FLOAT_EQ(rootGroup->alpha(), 0.0f);
    button->onClick.Raise();  // the toggle was hooked
    EXPECT_TRUE(IsOpen());
    Engine::DestroyImmediate(viewObject.get());
    engine.Advance(0.5);
  }
}

TEST_F(DropdownTest, TheDeprecatedBaseRunsInjectionTwice) {
  // No entries are needed, since injection happens on waking. The count starts at 0 for each new
  // dropdown.
  auto plain = MakeDropdown<Dropdown>();
  EXPECT_EQ(plain->injections, 1);
  Engine::DestroyImmediate(viewObject.get());
  auto old = MakeDropdown<OldDropdown>();
  EXPECT_EQ(old->injections, 2);
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
