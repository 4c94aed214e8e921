// The training screens' dropdowns on the collection-view fixture: the fitness list's whole-roster
// and starters choice, and the training sort choice kept as a preference.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/collection-view/tests/FeatureViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/training/presentation/PlayerTrainingDropdowns.h"

namespace VNT::Training {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

// The using declarations make inherited members public, so the test can set the layout, read the
// selection and pick a row directly. They add no behaviour, so what runs is the real dropdown's
// code.
class Replenishment : public PlayerTrainingReplenishmentDropdown {
 public:
  using PlayerTrainingReplenishmentDropdown::_currentSelectedIndexPath;
  using PlayerTrainingReplenishmentDropdown::_layout;
  using PlayerTrainingReplenishmentDropdown::DidSelectItem;
};

// Opens the sort dropdown in the same way, with the cell templates as well, because this test
// registers its row template by hand.
class Sort : public PlayerTrainingSortableDropDownView {
 public:
  using PlayerTrainingSortableDropDownView::_cells;
  using PlayerTrainingSortableDropDownView::_layout;
  using PlayerTrainingSortableDropDownView::DidSelectItem;
};

// A rule that keeps the order it is given.
class KeepOrder : public Orvex::CollectionView::SortDescriptorDefinition<PlayerTrainingPlayerRow> {
 public:
  // Hands back the same list and ignores the direction flag. The sort test is about which choice
  // is stored, so the order of the rows must not matter.
  ListPtr Sort(ListPtr dataSource, bool) override { return dataSource; }
};

// Sets up what the dropdowns need from outside: an English string table, a preference store in the
// container and a row template. Localization and the container are shared by the whole process, so
// the constructor starts them from a known state and the destructor clears them again.
class TrainingDropdownTest : public Orvex::CollectionView::Testing::FeatureViewFixture {
 protected:
  TrainingDropdownTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en"));
    table = std::make_shared<Engine::StringTable>("Training", "en");
    // These keys are the ones the tests put into their LocalizedString values; the texts are what
    // the rows must show, as in "0 All players".
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"All", "All players"}, {"Starters", "Starters"}, {"ByAge", "Age"}, {"ByFocus", "Focus"}})
      table->AddEntry(key, text, false);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    Orvex::Core::DependencyContainer::Instance().Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    // A choice saved earlier could otherwise become the starting selection or satisfy the sort
    // test by itself.
    prefs->DeleteAll();
    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    auto title = Engine::GameObject::Create("Title", rowObject.get());
    Engine::RectTransform::GetOrAdd(*title);
    title->AddComponent<Orvex::UI::UITextView>();
    rowTemplate = rowObject->AddComponent<UI::VNT_UIDropdownCell>();
  }
  ~TrainingDropdownTest() override {
    prefs->DeleteAll();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  std::shared_ptr<Engine::StringTable> table;
  std::shared_ptr<UI::VNT_UIDropdownCell> rowTemplate;
  // The default initializer runs before the constructor's body, so the body may use this although
  // it is declared last. The container is given the type and not this object, so the sort test
  // depends on preferences being shared between wrapper instances.
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
};

TEST_F(TrainingDropdownTest, TheFitnessChoiceOffersTheRosterAndTheStartersSelectsTheFirstAndFadesIn) {
  viewObject = Engine::GameObject::Create("Choice", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewObject);
  // The object stays inactive while its fields are filled in and is switched on last, so that
  // start-up finds the canvas group, scroll view, layout and texts in place.
  viewObject->SetActive(false);
  auto choice = viewObject->AddComponent<Replenishment>();
  auto root = viewObject->AddComponent<Engine::CanvasGroup>();
  // Starts fully transparent; otherwise the checks below could not tell a fade from a group that
  // was visible from the start.
  root->SetAlpha(0);
  choice->_rootCanvasGroup = root.get();
  choice->scrollView = scroll.get();
  choice->_layout = VerticalLayout();
  choice->_allLocalizedString = Engine::LocalizedString("Training", "All");
  choice->_startersLocalizedString = Engine::LocalizedString("Training", "Starters");
  viewObject->SetActive(true);

  std::vector<std::string> rows;
  // Joins value and title, so one comparison covers the order, the numbers and the localized
  // texts.
  for (const auto& entry : *choice->GetValuesInSection(0)) rows.push_back(std::to_string(entry.value) + " " + entry.title);
  EXPECT_EQ(rows, (std::vector<std::string>{"0 All players", "1 Starters"}));
  EXPECT_EQ(choice->_currentSelectedIndexPath, (IndexPath{.section = 0, .row = 0, .type = UICollectionViewCellType::Cell}));
  // Half of the 0.2 s fade, so alpha must lie strictly between 0 and 1. The next step brings the
  // total to 0.3 s, past the end, where alpha must rest at 1 and not overshoot.
  engine.Advance(0.1);
  EXPECT_GT(root->alpha(), 0.0f);
  EXPECT_LT(root->alpha(), 1.0f) << "fading over 0.2 s";
  engine.Advance(0.2);
  EXPECT_FLOAT_EQ(root->alpha(), 1.0f);

  std::vector<std::int64_t> chosen;
  // Added after activation, so the automatic first selection is not recorded and the list holds
  // just the two picks below. Going to row 1 and back to row 0 also shows that returning to the
  // first choice is reported.
  choice->onValueChanged.Add([&](std::int64_t value) { chosen.push_back(value); });
  choice->DidSelectItem(*rowTemplate, IndexPath{.section = 0, .row = 1, .index = 1, .type = UICollectionViewCellType::Cell});
  choice->DidSelectItem(*rowTemplate, IndexPath{.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell});
  EXPECT_EQ(chosen, (std::vector<std::int64_t>{1, 0}));
}

TEST_F(TrainingDropdownTest, TheTrainingSortChoiceIsKeptAsAPreference) {
  auto sortObject = Engine::GameObject::Create("Sort", canvas.get());
  Engine::RectTransform::GetOrAdd(*sortObject);
  sortObject->SetActive(false);
  auto sort = sortObject->AddComponent<Sort>();
  sort->_rootCanvasGroup = sortObject->AddComponent<Engine::CanvasGroup>().get();
  sort->scrollView = scroll.get();
  sort->_layout = VerticalLayout();
  sort->_cells.push_back({.template_ = rowTemplate, .initialBufferCapacity = 4});
  sort->_savedKey = "com.quorvane.test.training.sorting";
  // The two vectors are filled in step, so entry i of one belongs to entry i of the other: row 0
  // is ByAge and row 1 is ByFocus. Adding to one alone would shift the names against their rules.
  for (const char* key : {"ByAge", "ByFocus"}) {
    sort->_descriptorDefinition.push_back(std::make_shared<KeepOrder>());
    sort->_sortableDropDownBaseSetting.push_back({.icon = nullptr, .name = Engine::LocalizedString("Training", key)});
  }
  sortObject->SetActive(true);
  engine.RunFrames(2);
  // Row 1 was not stored beforehand, because the fixture emptied the preferences. The 1 read back
  // must therefore come from this selection, and it is the row's position that is kept, not its
  // name.
  sort->DidSelectItem(*rowTemplate, IndexPath{.section = 0, .row = 1, .index = 1, .type = UICollectionViewCellType::Cell});
  EXPECT_EQ(prefs->GetInt("com.quorvane.test.training.sorting"), 1);
}

}  // namespace
}  // namespace VNT::Training
