/*
 * Builds the checklist screen as a tree of objects and registers it as a prefab together with its
 * link. The screen does not create a checklist: it takes the one registered in the dependency
 * container and hands its collection to the bar and one step to each row, so bar and rows work on
 * the same step objects. Bar and rows are each put together while inactive and switched on once
 * their fields are filled. The controller is added last, with the view that was made first.
 */
#include "game/match/presentation/MatchPreparationTemplate.h"

#include <string>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/match/presentation/MatchPreparation.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Match {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "Match";

// The checklist the start-up registered: the one whose steps keep their results between openings.
std::shared_ptr<MatchPreparationDefinitionCollection> Checklist() {
  // Asking IsRegistered first lets the screen be built without a checklist. A registered handler
  // that is not a MatchPreparationDefinitionCollection also gives null, through the cast.
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<IMatchPreparationChangedHandler>())) return nullptr;
  return std::dynamic_pointer_cast<MatchPreparationDefinitionCollection>(container.Resolve<IMatchPreparationChangedHandler>());
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeMatchPreparationTemplate() {
  auto object = MakeScreenObject(kMatchPreparationTemplate);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<MatchPreparationView>();
  const auto checklist = Checklist();

  auto barObject = Part("ProgressBar", object.get());
  // Kept inactive until its fields are set, so the view does not wake with an empty collection,
  // text or bar reference. The rows below follow the same order.
  barObject->SetActive(false);
  auto bar = barObject->AddComponent<MatchPreparationProgressBarView>();
  bar->_preparationDefinitionCollection = checklist;
  bar->_prepOverallLocalizedString = Engine::LocalizedString(kTable, "Prep_Overall");
  auto* progress = With<Orvex::UI::UIProgressBar>("Progress", barObject.get());
  progress->SetRange(0, 100);
  bar->_progressBar = progress;
  bar->_fillGraphic = With<Orvex::UI::UIImageView>("Fill", progress->GetGameObject());
  bar->_prepOverallTextView = With<Orvex::UI::UITextView>("Overall", barObject.get());
  bar->_prepPercentageTextView = With<Orvex::UI::UITextView>("Percentage", barObject.get());
  barObject->SetActive(true);

  auto steps = Part("Steps", object.get());
  std::size_t index = 0;
  // A missing checklist gives an empty list and so no rows. Both branches yield a vector by value,
  // so the loop runs over a copy of the list that shares the steps themselves.
  for (const auto& definition : checklist ? checklist->definitions : std::vector<std::shared_ptr<MatchPreparationDefinition>>{}) {
    if (!definition) continue;
    // A row is named after its step ("Fitness" for "MatchPreparation.Fitness"), so a player finds it
    // by the step it shows.
    const std::string& key = definition->Name();
    // Without a dot, rfind gives npos and npos + 1 wraps to 0, so the whole key is the name. The
    // index counts named steps too: "MatchPreparation.Fitness" followed by an unnamed step gives
    // "Fitness" and "Step1".
    const std::string name = key.empty() ? "Step" + std::to_string(index) : key.substr(key.rfind('.') + 1);
    ++index;
    auto rowObject = Part(name.c_str(), steps.get());
    rowObject->SetActive(false);
    auto row = rowObject->AddComponent<MatchPreparationStepView>();
    row->_definition = definition;
    row->_descriptionTextView = With<Orvex::UI::UITextView>("Description", rowObject.get());
    row->_completedCanvasGroup = Part("Completed", rowObject.get())->AddComponent<Engine::CanvasGroup>().get();
    auto* button = MakeTitledButton("Fix", rowObject.get());
    row->_deeplinkButton = button;
    // The call to action is written on the button's own title, so the row needs no separate text
    // for it.
    row->_ctaTextView = button->_titleTextView;
    rowObject->SetActive(true);
  }

  auto controller = object->AddComponent<MatchPreparationViewController>();
  controller->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller->definition = definition;
  // Touch: each row's button in its own band of a column, the bar above them.
  MakeTouchable(*object);
  // The bands are fractions of the parent: the bar takes the top fifth, the rows share the rest.
  Band(*Engine::RectTransform::Of(barObject.get()), 0.8f, 1);
  Band(*Engine::RectTransform::Of(steps.get()), 0, 0.8f);
  return object;
}

void RegisterMatchPreparationTemplate() {
  // Routes ask for the checklist by its view type.
  Orvex::Presentation::ViewTypeRegistry::Register<MatchPreparationView>();
  AddMainLink(MakeLink(kMatchPreparationTemplate, "vnt://matchpreparation", Engine::TypeOf<MatchPreparationView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
  // The checklist is looked up when the factory runs, not here, so it may be registered after this
  // call.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kMatchPreparationTemplate, [] {
    auto screen = MakeMatchPreparationTemplate();
    screen->SetActive(true);
    return screen;
  });
}

}  // namespace VNT::Match
