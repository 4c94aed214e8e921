/*
 * Builds the reveal's player list screen in code and supplies the links and prefab registrations
 * for it and for the player information screen. The link and the registration of a screen share
 * one template name constant, so both must change together. The list screen is assembled first,
 * then wired to its controller, and activated last.
 */
#include "game/players/screens/reveal/RosterRevealListTemplates.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/screens/info/PlayerInformationTemplates.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "game/players/screens/team/PlayerListTemplate.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

std::shared_ptr<Engine::GameObject> MakeRosterRevealPlayerListTemplate() {
  auto object = MakeScreenObject(kRosterRevealPlayerListTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<RosterRevealPlayerListView>();
  auto* back = MakeButton("Back", root);
  Label("Title", back->_contentCanvasGroup->GetGameObject(), Engine::LocalizedString("Players", "Information_Back"));
  auto* list = MakePlayerCardGrid(*root, *view);
  MakeTouchable(*root);
  // Bands are fractions of the screen's height: back takes 0.94 to 1 and the list 0 to 0.92, which
  // leaves a gap of 0.02 between them.
  Band(*Engine::RectTransform::Of(back->GetGameObject()), 0.94f, 1);
  Band(*Engine::RectTransform::Of(list->GetGameObject()), 0, 0.92f);
  FinishPlayerCardGrid(*root, *list);
  auto controller = root->AddComponent<RosterRevealPlayerListViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  // The handler lives in a button inside this screen, so it holds the controller weakly and
  // doesn't keep it alive. A tap does nothing once the controller has gone or when it sits in no
  // navigation stack.
  std::weak_ptr<RosterRevealPlayerListViewController> weak = controller;
  back->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  // Activation waits until the view, the controller and the back handler are connected, so code
  // that runs on activation finds them in place. The cards are laid out after it.
  root->SetActive(true);
  LayPlayerCards(*list);
  return object;
}

std::vector<std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>> RosterRevealScreenLinks() {
  // The links are built once, on the first call. Later calls return a new vector that shares the
  // same definitions, so a change to one definition is seen by all holders.
  static const std::vector<std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>> links = {
      MakeLink(kRosterRevealPlayerListTemplate, "vnt://rosterrevealplayerlist", Engine::TypeOf<RosterRevealPlayerListView>(), Mode::FullScreen),
      MakeLink(kRosterRevealPlayerInformationTemplate, "vnt://rosterrevealplayerinformation",
               Engine::TypeOf<RosterRevealPlayerInformationView>(), Mode::FullScreen)};
  return links;
}

// The registry is given builders and not finished objects, so this function constructs no screen
// itself.
void RegisterRosterRevealScreens() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kRosterRevealPlayerListTemplate, [] { return MakeRosterRevealPlayerListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kRosterRevealPlayerInformationTemplate,
                                                            [] { return MakeRosterRevealPlayerInformationTemplate(); });
}

}  // namespace VNT::Players
