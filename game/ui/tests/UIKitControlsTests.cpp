// The kit's controls: the location filter dropdown and the marker row, the sort dropdown with its
// stored position and direction icon, the count text, the preference-bound toggle, the progress
// bar with its shine, the reward focus view and the busy indicator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/UIEffect.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/collection-view/tests/FeatureViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/ui/dropdowns/DropdownViewModel.h"
#include "game/ui/dropdowns/PlayerLocationFilterDropdown.h"
#include "game/ui/dropdowns/VNT_UIDropdownCell.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/kit/VNTBaseCollectionViewCountComponent.h"
#include "game/ui/kit/VNTSortableDropDownView.h"

namespace VNT::UI {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::CollectionView::Testing::IntRule;
using Rule = std::shared_ptr<Orvex::CollectionView::SortDescriptorDefinition<int>>;

// Some callers drop the returned pointer, so a child has to live on through its parent.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Logs the name of each rule it is asked to sort by, in order, and ignores the position and
// direction. A null rule, or one that is not an IntRule, is logged as "none".
class RecordingListener : public Orvex::CollectionView::ISortDescriptorListener<int> {
 public:
  std::vector<std::string> requests;
  void Sort(Rule descriptor, std::int32_t, bool) override {
    auto* rule = dynamic_cast<IntRule*>(descriptor.get());
    requests.push_back(rule ? rule->name : "none");
  }
};

// Opens protected members, so that a test can wire the view in code and select a row without a
// real press.
class SortView : public VNTSortableDropDownView<int, VNT_UIDropdownCell> {
 public:
  using VNTSortableDropDownView::_cells;
  using VNTSortableDropDownView::_layout;
  using VNTSortableDropDownView::DidSelectItem;
  using VNTSortableDropDownView::SetSorting;
};

class Filter : public PlayerLocationFilterDropdown {
 public:
  using PlayerLocationFilterDropdown::_layout;
  using PlayerLocationFilterDropdown::_currentSelectedIndexPath;
};

class KitTest : public Orvex::CollectionView::Testing::FeatureViewFixture {
 protected:
  // The locale must be added before it can be looked up and selected, and the table must be in the
  // database before a view resolves its texts. Preferences are cleared here as well as at the end,
  // so a key left by an aborted run cannot change the first start of a view.
  KitTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en"));
    table = std::make_shared<Engine::StringTable>("Kit", "en");
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"All", "All"}, {"Roster", "Roster"}, {"Market", "Market"}, {"Collection", "Collection"},
             {"ByName", "Name"}, {"ByRating", "Rating"}, {"ByAge", "Age"}, {"Count", "{0} players"}})
      table->AddEntry(key, text, false);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    Orvex::Core::DependencyContainer::Instance().Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    // A second wrapper beside the one the container supplies. The checks rely on both reaching the
    // same stored preferences.
    prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
    prefs->DeleteAll();
    auto rowObject = Ui("Row", templates.get());
    Ui("Title", rowObject.get())->AddComponent<Orvex::UI::UITextView>();
    rowTemplate = rowObject->AddComponent<VNT_UIDropdownCell>();
  }
  ~KitTest() override {
    prefs->DeleteAll();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Builds and starts a sort dropdown, as one run of the program would. The saved key is the same
  // on each call, so a later view starts from what an earlier one stored. The new object replaces
  // sortObject, so a caller that wants a restart destroys the old one first.
  std::shared_ptr<SortView> Sort(bool ascendingFirst) {
    sortObject = Ui("Sort", canvas.get());
    // The view reads its saved key and sorts when it starts, so rules, labels, listener and key
    // must be set before it is activated.
    sortObject->SetActive(false);
    auto view = sortObject->AddComponent<SortView>();
    view->_rootCanvasGroup = sortObject->AddComponent<Engine::CanvasGroup>().get();
    view->scrollView = scroll.get();
    view->_layout = VerticalLayout();
    view->_cells.push_back({.template_ = rowTemplate, .initialBufferCapacity = 4});
    view->_currentSortingStateImageView = Ui("Icon", sortObject.get())->AddComponent<Orvex::UI::UIImageView>().get();
    view->_ascendingSpriteIcon = ascending;
    view->_descendingSpriteIcon = descending;
    view->_isSortedByAscending = ascendingFirst;
    view->_savedKey = "com.quorvane.test.sorting";
    view->Delegate = listener;
    const char* keys[] = {"ByName", "ByRating", "ByAge"};
    for (int i = 0; i < 3; ++i) {
      // Rule and label are pushed together because a row's position indexes both lists: row 2 is
      // the age rule and the "Age" label.
      view->_descriptorDefinition.push_back(rules[i]);
      view->_sortableDropDownBaseSetting.push_back({.icon = nullptr, .name = Engine::LocalizedString("Kit", keys[i])});
    }
    sortObject->SetActive(true);
    engine.RunFrames(2);
    return view;
  }

  std::shared_ptr<Engine::StringTable> table;
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs;
  std::shared_ptr<VNT_UIDropdownCell> rowTemplate;
  std::shared_ptr<Engine::GameObject> sortObject;
  // Two empty sprites are enough, since the checks compare which object is shown and not its
  // picture.
  std::shared_ptr<Engine::Sprite> ascending = Engine::Sprite::Create({});
  std::shared_ptr<Engine::Sprite> descending = Engine::Sprite::Create({});
  std::vector<Rule> rules = {std::make_shared<IntRule>("name"), std::make_shared<IntRule>("rating"), std::make_shared<IntRule>("age")};
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(KitTest, TheLocationFilterReadsAllRosterMarketCollectionStartsOnTheFirstAndKeepsItsWakeTexts) {
  viewObject = Ui("Filter", canvas.get());
  viewObject->SetActive(false);
  auto filter = viewObject->AddComponent<Filter>();
  auto root = viewObject->AddComponent<Engine::CanvasGroup>();
  filter->_rootCanvasGroup = root.get();
  filter->scrollView = scroll.get();
  filter->_layout = VerticalLayout();
  filter->_allLocalizedString = Engine::LocalizedString("Kit", "All");
  filter->_rosterLocalizedString = Engine::LocalizedString("Kit", "Roster");
  filter->_marketLocalizedString = Engine::LocalizedString("Kit", "Market");
  filter->_collectionLocalizedString = Engine::LocalizedString("Kit", "Collection");
  viewObject->SetActive(true);
  // Changed after the filter woke. The row below must still read "Roster", which shows that the
  // titles are taken once on waking and not at each query.
  table->AddEntry("Roster", "Team", false);

  std::vector<std::string> rows;
  for (const auto& entry : *filter->GetValuesInSection(0)) rows.push_back(std::to_string(entry.value) + " " + entry.title);
  // The number is the entry's value, not its row: Market has value 3 but stands in the third row,
  // before Collection with value 2. Code that takes the row index for the value would mix up these
  // two.
  EXPECT_EQ(rows, (std::vector<std::string>{"0 All", "1 Roster", "3 Market", "2 Collection"}));
  EXPECT_EQ(filter->_currentSelectedIndexPath, (IndexPath{.section = 0, .row = 0, .type = UICollectionViewCellType::Cell}));
  // Gives the opening fade time to finish before the opacity is read.
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(root->alpha(), 1.0f);
}

TEST_F(KitTest, TheDropdownRowShowsTheMarkerOfItsState) {
  auto marker = Ui("Marker", templates.get())->AddComponent<Orvex::UI::UIImageView>();
  // Changes the shared template itself, which is rebuilt for each test by the fixture.
  rowTemplate->_selectedUIImageView = marker.get();
  rowTemplate->_selectedDropdownSprite = ascending;
  rowTemplate->_unselectedDropdownSprite = descending;
  rowTemplate->SetSelected(true);
  EXPECT_EQ(marker->sprite(), ascending);
  rowTemplate->SetSelected(false);
  EXPECT_EQ(marker->sprite(), descending);
  // Models compare by value and title, so two separately built ones are equal.
  EXPECT_EQ(DropdownViewModel(3, "Market"), (DropdownViewModel{3, "Market"}));
}

TEST_F(KitTest, TheChosenSortPositionIsStoredAndSortsTheNextStartWithItsDirectionIcon) {
  auto first = Sort(true);
  listener->requests.clear();
  // Calls the selection handler directly. Row 2 is the age rule, and its position is what gets
  // stored.
  first->DidSelectItem(*rowTemplate, IndexPath{.section = 0, .row = 2, .index = 2, .type = UICollectionViewCellType::Cell});
  EXPECT_EQ(prefs->GetInt("com.quorvane.test.sorting"), 2);
  // Destruction is deferred, so a frame must pass before the old view is gone and the next one
  // starts.
  Engine::Destroy(sortObject.get());
  engine.RunFrames(1);

  // Drops the request made by the selection, so the check below sees only what the new view asks
  // for on starting.
  listener->requests.clear();
  auto restarted = Sort(true);
  EXPECT_EQ(listener->requests, (std::vector<std::string>{"age"}));
  EXPECT_EQ(restarted->_currentSortingStateImageView.get()->sprite(), ascending);
  Engine::Destroy(sortObject.get());
  engine.RunFrames(1);

  // Nothing was selected since, so position 2 is still stored. Only the starting direction differs
  // from the run before, and with it the icon.
  auto reversed = Sort(false);
  EXPECT_EQ(reversed->_currentSortingStateImageView.get()->sprite(), descending) << "an even position sorts descending";
}

TEST_F(KitTest, AStoredFirstEntryReadsAsNoneAndTakesTheActiveEntry) {
  // Written before the view exists, because the position is read as it starts.
  prefs->SetInt("com.quorvane.test.sorting", 0);
  auto view = Sort(true);
  EXPECT_EQ(listener->requests, (std::vector<std::string>{"name"})) << "no active rule yet: position 0";
  EXPECT_EQ(view->_currentSortingStateImageView.get()->sprite(), ascending);
}

// The smallest list that can supply a count: one fixed cell size and the test cell from the
// support header.
class CountedList final : public Orvex::CollectionView::BaseCollectionView<std::int32_t, int> {
 public:
  using BaseCollectionView::_cells;
  using BaseCollectionView::_layout;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override {
    auto cell = Dequeue<Orvex::CollectionView::Testing::PressCell>(path);
    // Dequeue may yield no cell, and only paths of type Cell have a value to configure with; other
    // kinds are returned as they are.
    if (cell && path.type == UICollectionViewCellType::Cell) cell->Configure(GetValue(path), path, false);
    return cell;
  }
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {600, 100}; }
};

class CountText final : public VNTBaseCollectionViewCountComponent<std::int32_t, int> {
 public:
  using VNTBaseCollectionViewCountComponent::FormatCount;
};

TEST_F(KitTest, TheCountTextFadesInWithEachReloadAndAnEmptyCountShowsZero) {
  // The list is still without data here, so the count component can be seen in its hidden state
  // first.
  auto list = Wake<CountedList>();
  auto object = Ui("Count", canvas.get());
  object->SetActive(false);
  auto count = object->AddComponent<CountText>();
  auto text = Ui("Text", object.get())->AddComponent<Orvex::UI::UITextView>();
  count->_textView = text.get();
  count->_collectionView = list.get();
  count->_localizedString = Engine::LocalizedString("Kit", "Count");
  count->_appearOnFormat = true;
  object->SetActive(true);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(text->color().a, 0.0f) << "hidden when it starts";

  // Setting the source reloads the list, and the reload writes the text: 14 items put into "{0}
  // players".
  list->SetDataSource(Items(14));
  engine.RunFrames(2);
  EXPECT_EQ(text->text(), "14 players");
  // Halfway through the fade. The frames run above may already have moved it a little, so the
  // checks bound the opacity instead of naming a value.
  engine.Advance(0.1);
  EXPECT_GT(text->color().a, 0.0f);
  EXPECT_LT(text->color().a, 1.0f) << "a 0.2 s fade";
  engine.Advance(0.2);
  EXPECT_FLOAT_EQ(text->color().a, 1.0f);
  // Writes the zero through the same localized format, without a reload of the list.
  count->SetEmptyCount();
  EXPECT_EQ(text->text(), "0 players");
}

class Toggle final : public VNTPlayerPrefToggleView {
 public:
  using VNTPlayerPrefToggleView::GetPlayerPrefValue;
};

TEST_F(KitTest, APrefilledToggleWritesAFreshKeyOnceAndTheNextRunRaisesNothing) {
  int raised = 0;
  // Each call plays one program run: a new toggle on the same key. Its default is on, so a later
  // run that shows off can only have read the store.
  auto make = [&] {
    auto object = Ui("Toggle", canvas.get());
    object->SetActive(false);
    auto view = object->AddComponent<Toggle>();
    view->_component = object->AddComponent<Orvex::UI::UIToggle>().get();
    view->_playerPrefKey = "toggle_skipmatchexperience";
    view->_defaultValue = true;
    view->_preFillKey = true;
    // Added before activation, because the first write happens while the view wakes and would be
    // missed otherwise.
    view->onDidUpdatePlayerPref.Add([&](bool) { ++raised; });
    object->SetActive(true);
    return std::make_pair(object, view);
  };
  auto [first, view] = make();
  // The key was absent, so waking wrote the default of true and raised the event once.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(prefs->HasKey("toggle_skipmatchexperience"));
  EXPECT_TRUE(view->component()->isOn());
  // A change on the component itself must reach the store and raise the event again, which makes
  // two.
  view->component()->SetIsOn(false);
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(prefs->GetBool("toggle_skipmatchexperience"));
  Engine::Destroy(first.get());
  engine.RunFrames(1);

  // The key now exists with the value false, so the prefill has nothing to write and the count
  // must stay at zero.
  raised = 0;
  auto [second, again] = make();
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(again->component()->isOn()) << "the stored value";
  Engine::Destroy(second.get());
}

class Bar final : public VNT_UIProgressBar {
 public:
  using VNT_UIProgressBar::_maxValue;
  using VNT_UIProgressBar::_minValue;
};

TEST_F(KitTest, AnEmptyRangeShowsItsMaximumAndTheShineFollowsTheFill) {
  auto object = Ui("Bar", canvas.get());
  object->SetActive(false);
  auto bar = object->AddComponent<Bar>();
  auto fill = Ui("Fill", object.get())->AddComponent<Orvex::UI::UISlicedFilledImageView>();
  auto background = Ui("Background", object.get())->AddComponent<Orvex::UI::UISlicedFilledImageView>();
  auto shine = object->AddComponent<Engine::UIEffectTweener>();
  bar->fill = fill.get();
  bar->background = background.get();
  bar->_shineEffectTweener = shine.get();
  object->SetActive(true);
  std::vector<float> reported;
  bar->OnValueChanged.Add([&](float p) { reported.push_back(p); });

  bool completed = false;
  // With minimum equal to maximum there is no fraction to compute. The bar takes the maximum, so a
  // request for 3 becomes 5 and shows full.
  bar->SetRange(5, 5);
  bar->SetValue(3, true, false, [&] { completed = true; });
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(bar->value, 5.0f);
  // The same empty range at zero shows an empty bar, so the fill depends on the maximum and is not
  // simply full.
  bar->SetRange(0, 0);
  bar->SetValue(3, true);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
  // An empty range neither reports a value nor runs the completion callback. A caller must not
  // wait for that callback when its range may be empty.
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(completed);

  bar->SetRange(0, 1);
  std::vector<bool> playing;
  // The order matters, since the shine depends on the step before as well as on the new value. It
  // is off at 1.0 and stays off on the fall to 0.3 and to 0.0, but the rise from 0.0 to 0.1 starts
  // it again.
  for (float value : {0.25f, 0.5f, 1.0f, 0.3f, 0.0f, 0.1f}) {
    bar->SetValue(value, true);
    playing.push_back(shine->isPlaying());
    // The background fills the rest of the bar: at 0.25 it covers 0.75.
    EXPECT_FLOAT_EQ(background->fillAmount(), 1 - value);
  }
  EXPECT_EQ(playing, (std::vector<bool>{true, true, false, false, false, true}));
}

TEST_F(KitTest, TheScrollToEndButtonShowsWhileTheTrackIsFartherThanTheThresholdFromItsEnd) {
  auto object = Ui("Focus", canvas.get());
  object->SetActive(false);
  auto view = object->AddComponent<FocusOnFinalRewardView>();
  auto track = Ui("Track", object.get());
  auto& viewport = Engine::RectTransform::GetOrAdd(*track);
  viewport.SetSizeDelta({500, 100});
  auto trackScroll = track->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto contentObject = Ui("Content", track.get());
  auto& trackContent = Engine::RectTransform::GetOrAdd(*contentObject);
  // The content is 1000 units wider than the 500 of the viewport, so the track can scroll by 1000.
  trackContent.SetSizeDelta({1500, 100});
  trackScroll->content = &trackContent;
  view->_scrollView = trackScroll.get();
  object->SetActive(true);
  int appear = 0;
  view->OnAppear.Add([&] { ++appear; });

  // Scrolled by 967 of 1000, which leaves 33 to the end: far enough for the button. At 970 only 30
  // are left and it hides, so the switch lies between these two positions.
  trackContent.SetAnchoredPosition({-967, 0});
  // The view updates the button as frames run, so a new position shows only after one.
  engine.RunFrames(1);
  EXPECT_TRUE(view->showsScrollToEndButton());
  trackContent.SetAnchoredPosition({-970, 0});
  engine.RunFrames(1);
  EXPECT_FALSE(view->showsScrollToEndButton());
}

class Indicator final : public ActivityIndicator {
 public:
  using ActivityIndicator::Hide;
  using ActivityIndicator::Show;
};

TEST_F(KitTest, TheIndicatorAlwaysFadesInAndHidesAtOnceWithItsPartsAtRest) {
  auto object = Ui("Indicator", canvas.get());
  object->SetActive(false);
  auto indicator = object->AddComponent<Indicator>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  // The reference stays usable after the temporary pointer is gone because the parent keeps the
  // child.
  auto& part = Engine::RectTransform::GetOrAdd(*Ui("Part", object.get()));
  indicator->_canvasGroup = group.get();
  indicator->_components.push_back(&part);
  object->SetActive(true);
  // Waking hides the group, so the indicator is not seen before it is first shown.
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

  indicator->Show(false);
  engine.Advance(0.1);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f) << "faded although not animated";
  // Puts the part out of its rest state, as a running animation could, so that the reset by Hide
  // can be seen.
  part.SetLocalScale({2, 2, 2});
  // Called in the middle of the fade-in, and with true, yet the opacity must drop at once.
  indicator->Hide(true);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  // Longer than the fade-in had left: if Hide did not stop it, the opacity would climb again here.
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_EQ(part.localScale(), (Engine::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace VNT::UI
