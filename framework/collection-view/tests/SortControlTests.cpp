/*
 * Tests two controls that ask a listener to sort: a header whose buttons show an arrow, and a
 * dropdown whose rows stand for rules. A tap or a choice goes through the control to its delegate,
 * and the recording listener turns the request into a string with rule, group and direction, such
 * as "A 4 desc". Repeated header taps flip the direction, while the dropdown asks for ascending
 * order. Frames are run after the set-up so that the controls can start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizationSettings.h"
#include "engine/text/Locale.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/collection-view/controls/SortableDropdownBase.h"
#include "framework/collection-view/controls/SortableHeaderViewBase.h"
#include "framework/collection-view/tests/FeatureViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Type = UICollectionViewCellType;
using Rule = std::shared_ptr<SortDescriptorDefinition<int>>;

// Records every request as "<rule> <group> asc|desc".
class RecordingListener : public ISortDescriptorListener<int> {
 public:
  Log requests;
  void Sort(Rule descriptor, std::int32_t groupIndex, bool ascending) override {
    // The rule is cast to the test's own type to get its name; a null rule or one of another type
    // is written as none.
    auto* rule = dynamic_cast<IntRule*>(descriptor.get());
    requests.push_back((rule ? rule->name : "none") + " " + std::to_string(groupIndex) + (ascending ? " asc" : " desc"));
  }
};

class Header : public SortableHeaderViewBase<int> {};

class SortHeaderTest : public FeatureViewFixture {
 protected:
  // The listener and the rules are initialized where they are declared, before this body runs, so
  // they can be used here. No frame runs yet: a test decides what happens before the header
  // starts.
  SortHeaderTest() {
    headerObject = Engine::GameObject::Create("Header", canvas.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    header = headerObject->AddComponent<Header>();
    header->Delegate = listener;
    header->groupIndex = 4;
    for (const auto& rule : {a, b}) {
      auto object = Engine::GameObject::Create(rule->name, headerObject.get());
      Engine::RectTransform::GetOrAdd(*object);
      auto view = object->AddComponent<SortDescriptorView<int>>();
      view->button = object->AddComponent<UI::UIButton>().get();
      auto arrow = Engine::GameObject::Create("Arrow", object.get());
      Engine::RectTransform::GetOrAdd(*arrow);
      view->indicator = arrow->AddComponent<UI::UIImageView>().get();
      view->definition = rule;
      views.push_back(view);
      header->_descriptors.push_back(view.get());
    }
  }
  void TapOn(int i) { views[i]->button->onClick.Raise(); }
  // "-" for a hidden arrow, else its rotation.
  std::string Arrow(int i) const {
    auto* arrow = views[i]->indicator.get();
    if (!arrow->GetGameObject()->ActiveSelf()) return "-";
    // Rounded to whole degrees, so a small float error in the angle does not change the text. 180
    // goes with ascending, 0 with descending.
    return std::to_string(static_cast<int>(std::lround(arrow->rectTransform().localEulerAngles().z)));
  }

  std::shared_ptr<IntRule> a = std::make_shared<IntRule>("A");
  std::shared_ptr<IntRule> b = std::make_shared<IntRule>("B");
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
  std::shared_ptr<Engine::GameObject> headerObject;
  std::shared_ptr<Header> header;
  std::vector<std::shared_ptr<SortDescriptorView<int>>> views;
};

// A button that was never active begins with descending. The active one flips, and one that lost
// the role begins with ascending when tapped again, as A does in the last step.
TEST_F(SortHeaderTest, TapsFlipTheActiveButtonAndResetTheOneThatLostTheRole) {
  engine.RunFrames(1);  // the header starts
  EXPECT_EQ(Arrow(0) + Arrow(1), "--");
  struct Step {
    int tap;
    std::string arrows;  // A's then B's
    std::string request;
  };
  const std::vector<Step> steps = {
      {0, "0 -", "A 4 desc"},
      {0, "180 -", "A 4 asc"},
      {1, "- 0", "B 4 desc"},
      {0, "180 -", "A 4 asc"},  // A lost the role: its flag was cleared
  };
  for (const Step& step : steps) {
    // Cleared before the tap, so the comparison also shows that it sends exactly one request.
    listener->requests.clear();
    TapOn(step.tap);
    EXPECT_EQ(Arrow(0) + " " + Arrow(1), step.arrows);
    EXPECT_EQ(listener->requests, (Log{step.request}));
  }
}

// The start must not reset what was shown: B appears ascending, at 180 degrees, without a request,
// and the first tap turns it to descending.
TEST_F(SortHeaderTest, ASortingShownBeforeTheStartKeepsItsArrowAndFlipsOnTheFirstTap) {
  header->SetSortingWithoutNotify(b, true);
  engine.RunFrames(1);
  EXPECT_EQ(Arrow(0) + " " + Arrow(1), "- 180");
  EXPECT_TRUE(listener->requests.empty());
  TapOn(1);
  EXPECT_EQ(listener->requests, (Log{"B 4 desc"}));
}

TEST_F(SortHeaderTest, AnUnknownRuleHidesEveryArrowAndAHeaderWithoutDelegateSendsNothing) {
  engine.RunFrames(1);
  TapOn(0);
  // Hiding the arrows does not take the active role from A: the later tap still turns its
  // descending order to ascending, even without a delegate.
  header->SetSortingWithoutNotify(std::make_shared<IntRule>("unknown"), true);
  EXPECT_EQ(Arrow(0) + Arrow(1), "--");
  listener->requests.clear();
  header->Delegate.reset();
  TapOn(0);  // still the active button: it flips
  EXPECT_EQ(Arrow(0), "180");
  EXPECT_TRUE(listener->requests.empty());
}

// ---- Sort dropdown --------------------------------------------------------------------------------

class RowCell : public UIDropdownCell {
 protected:
  // The title sits on a child object, so it is looked up when the cell wakes instead of being
  // assigned by the fixture.
  void Awake() override {
    UIDropdownCell::Awake();
    _title = GetGameObject()->GetComponentInChildren<UI::UITextView>(true).get();
  }
};

// Adds no behavior: the using lines make inherited members public, so tests can fill fields and
// call the selection and sorting methods directly.
class SortDropdown : public SortableDropdownBase<int, RowCell> {
 public:
  using SortableDropdownBase::_cells;
  using SortableDropdownBase::_currentSelectedIndexPath;
  using SortableDropdownBase::_layout;
  using SortableDropdownBase::DidSelectItem;
  using SortableDropdownBase::GetActiveIndex;
  using SortableDropdownBase::SetSorting;
};

class SortDropdownTest : public FeatureViewFixture {
 protected:
  SortDropdownTest() {
    // The container and the localization settings are shared by the whole process, so the
    // destructor empties them again; leftovers would reach the next test.
    Core::DependencyContainer::Instance().Register<Core::IPlayerPrefWrapper, Core::PlayerPrefWrapper>();
    Engine::LocalizationSettings::Reset();
    for (const auto& [code, names] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"en", {"Name", "Rating", "Price"}}, {"de", {"Name", "Wertung", "Preis"}}}) {
      Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale(code));
      auto table = std::make_shared<Engine::StringTable>("Sorting", code);
      for (std::size_t i = 0; i < names.size(); ++i) table->AddEntry(keys[i], names[i], false);
      Engine::LocalizationSettings::StringDatabase().AddTable(table);
    }
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));

    contentGroup = scrollObject->AddComponent<Engine::CanvasGroup>();
    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    auto title = Engine::GameObject::Create("Title", rowObject.get());
    Engine::RectTransform::GetOrAdd(*title);
    title->AddComponent<UI::UITextView>();
    rowTemplate = rowObject->AddComponent<RowCell>();

    auto buttonObject = Engine::GameObject::Create("Button", canvas.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    button = buttonObject->AddComponent<UI::UIButton>();
    current = buttonObject->AddComponent<UIDropdownCurrenItem>();
    current->_title = buttonObject->AddComponent<UI::UITextView>().get();
  }
  ~SortDropdownTest() override {
    Engine::LocalizationSettings::Reset();
    Core::DependencyContainer::Instance().ClearAll();
  }

  // Builds a dropdown from the first entries of the rules and keys, at most three. Rule i and
  // setting i form row i, so both lists must grow in step. Without entries the initial rule is
  // null; otherwise it is rules[1], which with three entries is the row titled Rating in English.
  std::shared_ptr<SortDropdown> MakeSortDropdown(int settings, bool persistent = false) {
    viewObject = Engine::GameObject::Create("SortDropdown", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    // Stays inactive until the fields are filled; the two frames after activation let the dropdown
    // finish its start before a test looks at it.
    viewObject->SetActive(false);
    auto view = viewObject->AddComponent<SortDropdown>();
    rootGroup = viewObject->AddComponent<Engine::CanvasGroup>();
    view->scrollView = scroll.get();
    view->_layout = VerticalLayout();
    view->_initialCellsPerFrameInstantiateLimit = 100;
    view->_cells.push_back({.template_ = rowTemplate, .initialBufferCapacity = 4});
    view->_dropDownButton = button.get();
    view->_rootCanvasGroup = rootGroup.get();
    view->_contentCanvasGroup = contentGroup.get();
    view->_selected = current.get();
    view->_isPersistent = persistent;
    view->_persistentPlayerPrefKey = "sorting.roster";
    view->Delegate = listener;
    view->groupIndex = 3;
    for (int i = 0; i < settings; ++i) {
      view->_descriptorDefinition.push_back(rules[i]);
      view->_sortableDropDownBaseSetting.push_back({.icon = nullptr, .name = Engine::LocalizedString("Sorting", keys[i])});
    }
    view->_initialSortDescriptorDefinition = settings > 0 ? rules[1] : nullptr;
    viewObject->SetActive(true);
    engine.RunFrames(2);
    return view;
  }
  // Calls the selection hook directly, without pointer events, and passes the row template as the
  // cell.
  void Choose(SortDropdown& view, int row) {
    view.DidSelectItem(*rowTemplate, IndexPath{.section = 0, .row = row, .index = row, .type = Type::Cell});
  }

  const std::vector<std::string> keys = {"ByName", "ByRating", "ByPrice"};
  std::vector<Rule> rules = {std::make_shared<IntRule>("x"), std::make_shared<IntRule>("y"), std::make_shared<IntRule>("z")};
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
  std::shared_ptr<Engine::CanvasGroup> contentGroup;
  std::shared_ptr<Engine::CanvasGroup> rootGroup;
  std::shared_ptr<RowCell> rowTemplate;
  std::shared_ptr<UI::UIButton> button;
  std::shared_ptr<UIDropdownCurrenItem> current;
};

TEST_F(SortDropdownTest, WakesOnTheInitialRuleAndRequestsOnlyOtherRulesInAscendingOrder) {
  auto view = MakeSortDropdown(3);
  EXPECT_FLOAT_EQ(rootGroup->alpha(), 1.0f);
  EXPECT_EQ(current->_title->text(), "Rating");
  EXPECT_EQ(view->currentDescriptorDefinition(), rules[1]);
  EXPECT_TRUE(listener->requests.empty());

  std::vector<std::int64_t> values;
  view->onValueChanged.Add([&](std::int64_t value) { values.push_back(value); });
  // Choosing the rule already in force raises the value event but sends no request; a different
  // rule does both.
  Choose(*view, 1);
  EXPECT_TRUE(listener->requests.empty());
  Choose(*view, 2);
  EXPECT_EQ(values, (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(listener->requests, (Log{"z 3 asc"}));
  EXPECT_EQ(view->currentDescriptorDefinition(), rules[2]);
}

TEST_F(SortDropdownTest, EntryNamesAreTheCurrentLanguagesTexts) {
  // The language is switched before the dropdown is built, so the initial row's title must come
  // from the German table.
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("de"));
  MakeSortDropdown(3);
  EXPECT_EQ(current->_title->text(), "Wertung");
}

TEST_F(SortDropdownTest, WithoutSettingsItStaysHiddenAndInert) {
  auto view = MakeSortDropdown(0);
  EXPECT_FLOAT_EQ(rootGroup->alpha(), 0.0f);
  EXPECT_FALSE(rootGroup->interactable());
  EXPECT_FALSE(rootGroup->blocksRaycasts());
  // Set to 0 first, so that a fade started by the click would show, either at once or within the
  // half second that follows.
  contentGroup->SetAlpha(0);
  button->onClick.Raise();
  EXPECT_FLOAT_EQ(contentGroup->alpha(), 0.0f);  // not hooked
  engine.Advance(0.5);
  EXPECT_FLOAT_EQ(contentGroup->alpha(), 0.0f);
  view->SetSorting(1);  // nothing to clamp to: nothing happens
  EXPECT_TRUE(listener->requests.empty());
}

TEST_F(SortDropdownTest, SetSortingClampsTheIndexAndAlwaysRequests) {
  auto view = MakeSortDropdown(3);
  EXPECT_EQ(view->GetActiveIndex(), 0);  // no active rule yet
  // -3 becomes row 0 with rule x, and 99 becomes row 2 with rule z. Unlike choosing the current
  // rule, setting the same index again sends another request.
  view->SetSorting(-3);
  view->SetSorting(99);
  view->SetSorting(99);
  EXPECT_EQ(listener->requests, (Log{"x 3 asc", "z 3 asc", "z 3 asc"}));
  EXPECT_EQ(view->GetActiveIndex(), 2);
  EXPECT_EQ(view->_currentSelectedIndexPath.row, 2);
  EXPECT_EQ(view->currentDescriptorDefinition(), rules[1]);  // unchanged: choosing z still requests
}

// Row 2 exists, so rule z and its title Price are restored. Row 7 does not exist among three rows,
// so the initial rule at row 1 is taken. Neither case sends a request.
TEST_F(SortDropdownTest, APersistentRestoreFindingNoRowFallsBackToTheInitialRule) {
  struct Case {
    int stored;
    std::string title;
    int rule;
  };
  for (const Case& c : {Case{2, "Price", 2}, Case{7, "Rating", 1}}) {
    SCOPED_TRACE(c.stored);
    // Must use the key the dropdown is given, and be written before the dropdown is built, as the
    // value is restored while it starts.
    Core::PlayerPrefWrapper().SetInt("sorting.roster", c.stored);
    auto view = MakeSortDropdown(3, true);
    EXPECT_FLOAT_EQ(rootGroup->alpha(), 1.0f);  // the wake went on
    EXPECT_EQ(current->_title->text(), c.title);
    EXPECT_EQ(view->currentDescriptorDefinition(), rules[c.rule]);
    EXPECT_TRUE(listener->requests.empty());
    // Both cases share the fixture's scroll view and button, so the first dropdown is removed
    // before the next is built on them.
    Engine::DestroyImmediate(viewObject.get());
  }
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
