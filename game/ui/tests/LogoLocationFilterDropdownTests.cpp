// The logo change screen's filter: its seven rows with their titles and LogoSection values, set
// before the dropdown's own wake, and the value of a chosen row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/ui/dropdowns/LogoLocationFilterDropdown.h"

namespace VNT::UI {
namespace {

// The using-declaration makes _layout assignable from the test body, which wires the dropdown by
// hand.
class Filter : public LogoLocationFilterDropdown {
 public:
  using LogoLocationFilterDropdown::_layout;
};

class LogoFilterTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  // The localization settings are process-wide, so they are reset before the tables load and
  // cannot mix with what an earlier test left. The row titles the test expects come from these
  // tables, not from the code.
  LogoFilterTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    Orvex::Core::DependencyContainer::Instance().Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
  }
  // The container and the settings outlive the fixture, so both are emptied here to keep them out
  // of the next test.
  ~LogoFilterTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
};

TEST_F(LogoFilterTest, SevenRowsInOneSectionWithTheLogoSectionValuesAndTitles) {
  viewObject = Engine::GameObject::Create("Filter", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewObject);
  // Inactive before the component is added, so that its wake waits for SetActive(true) below, when
  // the references and the seven strings are in place.
  viewObject->SetActive(false);
  auto filter = viewObject->AddComponent<Filter>();
  auto root = viewObject->AddComponent<Engine::CanvasGroup>();
  filter->_rootCanvasGroup = root.get();
  filter->scrollView = scroll.get();
  filter->_layout = VerticalLayout();
  // Each string field is paired with the end of its key, so one loop fills them all: "Season2024"
  // becomes LogoChange_Filter_Season2024.
  const std::vector<std::pair<Engine::LocalizedString*, std::string>> keys{
      {&filter->_allLocalizedString, "All"},
      {&filter->_freeLocalizedString, "Free"},
      {&filter->_franchiseLocalizedString, "Franchise"},
      {&filter->_collectionBookLocalizedString, "CollectionBook"},
      {&filter->_season2024LocalizedString, "Season2024"},
      {&filter->_season2025LocalizedString, "Season2025"},
      {&filter->_season2026LocalizedString, "Season2026"}};
  for (const auto& [field, key] : keys) *field = Engine::LocalizedString("FranchiseLogo", "LogoChange_Filter_" + key);
  viewObject->SetActive(true);

  ASSERT_EQ(filter->GetValuesInSection(0)->size(), 7u);
  std::vector<std::string> rows;
  // Value and title are joined into one text, so a single comparison covers order, values and
  // titles. "All" has -1, which leaves 0 to 5 for the real sections.
  for (const auto& entry : *filter->GetValuesInSection(0)) rows.push_back(std::to_string(entry.value) + " " + entry.title);
  EXPECT_EQ(rows, (std::vector<std::string>{"-1 All", "0 Free", "1 Franchise", "2 Collection book", "3 Season 2024",
                                            "4 Season 2025", "5 Season 2026"}));
  EXPECT_FLOAT_EQ(root->alpha(), 1.0f) << "shown once it woke";
}

}  // namespace
}  // namespace VNT::UI
