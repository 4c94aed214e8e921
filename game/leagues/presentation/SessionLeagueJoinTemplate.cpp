#include "game/leagues/presentation/SessionLeagueJoinTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Leagues {

std::shared_ptr<Engine::GameObject> MakeSessionLeagueJoinTemplate() {
  using namespace VNT::UI::Templates;
  auto object = MakeScreenObject("SessionLeagueJoin");
  auto view = object->AddComponent<SessionLeagueJoinView>();
  auto entry = Part("Entry", object.get());
  view->entryContainer = entry->AddComponent<Engine::CanvasGroup>().get();
  view->randomLeagueButton = MakeButton("RandomLeague", entry.get());
  view->inviterLeagueButton = MakeButton("InviterLeague", entry.get());
  object->AddComponent<SessionLeagueJoinViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

}  // namespace VNT::Leagues
