// The match preparation checklist's steps, as the configuration ships them: each step's button opens
// its deep link, so each link must name a template the composed modules register, whose screen
// shows the view the link names, the one where the player fixes that step. A link the main router
// also holds for that view must agree with it, so the step and the router open the same screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/TypeName.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/AssetReader.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/match/presentation/MatchPreparation.h"
#include "shell/scenes/SceneLinks.h"
#include "shell/scenes/tests/ComposedModules.h"

namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

class MatchPreparationRoutesTest : public ::testing::Test {
 protected:
  MatchPreparationRoutesTest() {
    VNT::Shell::Testing::RegisterComposedTemplates();
    links = VNT::Shell::MainLinks();
    previousContent = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
    VNT::Match::RegisterMatchPreparationAssetTypes();
  }
  ~MatchPreparationRoutesTest() override {
    Engine::ConfigAssetFiles::SetContentPath(previousContent);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AssetRegistry::Clear();
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> links;
  std::string previousContent;
};

struct StepRoute {
  const char* step;       // the step's asset
  const char* view;       // the view the player fixes it on
  const char* template_;  // that screen's template
  Mode mode;
};

TEST_F(MatchPreparationRoutesTest, EveryStepsLinkOpensTheScreenThatFixesIt) {
  auto collection = std::dynamic_pointer_cast<VNT::Match::MatchPreparationDefinitionCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("MatchPreparationDefinitionCollection"));
  ASSERT_TRUE(collection);
  const StepRoute routes[] = {
      // The active presets' formations are chosen in the preset lists.
      {"MatchPreparation.DefensiveFormations", "VNT.Playbook.DefenseTacticsPresetSelectView", "DefenseTacticsPresetSelect", Mode::FullScreen},
      {"MatchPreparation.OffensiveFormations", "VNT.Playbook.OffenseTacticsPresetSelectView", "OffenseTacticsPresetSelect", Mode::FullScreen},
      // Fitness is replenished on the replenishment screen, focus grows by training.
      {"MatchPreparation.Fitness", "VNT.Training.PlayerTrainingReplenishmentView", "PlayerTrainingReplenishment", Mode::FullScreen},
      {"MatchPreparation.Focus", "VNT.Training.PlayerTrainingCenterView", "PlayerTrainingCenter", Mode::FullScreen},
      // The opponent is checked on the franchise compare screen, whose loading completes the step.
      {"MatchPreparation.OpponentChecked", "VNT.Leagues.FranchiseLeagueCompareView", "FranchiseLeagueCompare", Mode::OverCurrentContext},
      // Better cards replace the roster's in the line-up.
      {"MatchPreparation.StartersAreBestPlayers", "VNT.Playbook.LineupView", "Lineup", Mode::FullScreen},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.step);
    std::shared_ptr<VNT::Match::MatchPreparationDefinition> step;
    for (const auto& held : collection->definitions)
      if (held && held->Name() == route.step) step = held;
    ASSERT_TRUE(step) << "the checklist lists the step";
    auto link = std::dynamic_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(step->deeplink);
    ASSERT_NE(link, nullptr) << "the step's button leads nowhere";
    EXPECT_EQ(link->viewControllerTemplate, route.template_);
    EXPECT_EQ(link->type.AssemblyQualifiedName(), route.view);
    EXPECT_EQ(link->presentationMode, route.mode);
    ASSERT_TRUE(Engine::AssetRegistry::Contains(link->viewControllerTemplate)) << link->viewControllerTemplate;

    std::shared_ptr<Orvex::Presentation::UIViewController> opened;
    link->CreateViewController([&](std::shared_ptr<Orvex::Presentation::UIViewController> screen) { opened = std::move(screen); }, nullptr);
    ASSERT_NE(opened, nullptr);
    auto* root = opened->GetGameObject();
    bool showsTheView = false;
    for (const auto& component : root->GetComponents<Engine::Component>())
      showsTheView = showsTheView || (component && Engine::TypeOfDynamic(*component)->FullName() == route.view);
    EXPECT_TRUE(showsTheView) << link->viewControllerTemplate << " shows another view";
    Engine::DestroyImmediate(root);

    for (const auto& held : links->GetAll()) {
      if (!held || held->type.AssemblyQualifiedName() != route.view) continue;
      EXPECT_EQ(held->viewControllerTemplate, link->viewControllerTemplate) << "the main router opens another screen for the view";
      EXPECT_EQ(held->presentationMode, link->presentationMode);
    }
  }
  // The opponent's link is the one the router finds for the compare screen the fixture tile opens.
  auto compare = links->GetByType(Engine::TypeOf<VNT::Leagues::IFranchiseLeagueCompareView>());
  ASSERT_NE(compare, nullptr);
  EXPECT_EQ(compare->viewControllerTemplate, "FranchiseLeagueCompare");
}

// The checklist screen: the main router's link for its view opens the template, which lays out the
// application's checklist (the one the start-up registered, whose steps keep their results), one row
// per step in the checklist's order, each with its button.
TEST_F(MatchPreparationRoutesTest, TheChecklistsLinkOpensItsScreenWithARowPerStepInOrder) {
  auto asset = Orvex::Core::ConfigAssetRegistry::Load("MatchPreparationDefinitionCollection");
  auto collection = std::dynamic_pointer_cast<VNT::Match::MatchPreparationDefinitionCollection>(asset);
  ASSERT_TRUE(collection);
  Orvex::Core::ConfigAssetRegistry::RegisterUnderInterfaces(Orvex::Core::DependencyContainer::Instance(), asset);

  auto link = links->GetByType(Engine::TypeOf<VNT::Match::MatchPreparationView>());
  ASSERT_NE(link, nullptr) << "nothing routes to the checklist";
  EXPECT_EQ(link->presentationMode, Mode::OverCurrentContext);
  ASSERT_TRUE(Engine::AssetRegistry::Contains(link->viewControllerTemplate)) << link->viewControllerTemplate;
  auto screen = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(link->viewControllerTemplate).WaitForCompletion();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen->GetComponent<VNT::Match::MatchPreparationViewController>(), nullptr);
  auto bar = screen->GetComponentInChildren<VNT::Match::MatchPreparationProgressBarView>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->_preparationDefinitionCollection, collection);
  ASSERT_TRUE(bar->_progressBar.get() && bar->_fillGraphic.get() && bar->_prepOverallTextView.get() && bar->_prepPercentageTextView.get());

  const auto rows = screen->GetComponentsInChildren<VNT::Match::MatchPreparationStepView>(true);
  ASSERT_EQ(rows.size(), collection->definitions.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(collection->definitions[i]->Name());
    EXPECT_EQ(rows[i]->_definition, collection->definitions[i]);
    const std::string& key = collection->definitions[i]->Name();
    EXPECT_EQ(rows[i]->GetGameObject()->Name(), key.substr(key.rfind('.') + 1));
    ASSERT_TRUE(rows[i]->_deeplinkButton.get() && rows[i]->_ctaTextView.get() && rows[i]->_descriptionTextView.get() &&
                rows[i]->_completedCanvasGroup.get());
  }
  Engine::DestroyImmediate(screen.get());
}

}  // namespace
