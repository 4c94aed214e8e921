/*
 * Registers a factory for the franchise rename screen. The shared profile template builds the
 * screen and calls back into two lambdas here, one adding the view and the other adding the
 * controller, which receives the view, a modal definition and its two animations.
 */
#include "game/leagues/screens/presentation/FranchiseNameChangeTemplate.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "game/leagues/screens/presentation/FranchiseNameChangeViewController.h"
#include "game/profile/screens/namechange/NameChangeTemplate.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Leagues {

namespace {

constexpr float kFadeSeconds = 0.2f;

std::shared_ptr<Engine::GameObject> MakeFranchiseNameChangeTemplate() {
  return Profile::MakeNameChangeTemplate(
      {.key = Profile::kFranchiseNameChangeTemplate,
       .titleKey = "Profile_ChangeFranchiseName",
       .addView = [](Engine::GameObject& object) -> std::shared_ptr<Profile::BaseNameChangeView> {
         // Returned as the base view type, which is how the shared template hands it on to
         // addController.
         return object.AddComponent<FranchiseNameChangeView>();
       },
       .addController =
           [](Engine::GameObject& object, std::shared_ptr<Profile::BaseNameChangeView> view) {
             // The view arrives ready made, so this step only links it to the controller and sets
             // how the modal behaves: it reacts to the back button, and appearing and disappearing
             // take 0.2 seconds each.
             auto controller = object.AddComponent<FranchiseNameChangeViewController>();
             controller->view = std::move(view);
             auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
             definition->respondsToBackButton = true;
             controller->definition = definition;
             controller->SetAnimations(UI::Templates::TimedSequence(&object, "Appear", kFadeSeconds),
                                       UI::Templates::TimedSequence(&object, "Disappear", kFadeSeconds));
           }});
}

}  // namespace

void RegisterFranchiseNameChangeTemplate() {
  // The registry gets a function, not a finished object, under the same key that the template
  // itself is given.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(Profile::kFranchiseNameChangeTemplate,
                                                            [] { return MakeFranchiseNameChangeTemplate(); });
}

}  // namespace VNT::Leagues
