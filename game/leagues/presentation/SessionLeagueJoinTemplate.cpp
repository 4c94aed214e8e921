#include "game/leagues/presentation/SessionLeagueJoinTemplate.h"

#include "engine/core/GameObject.h"
#include "game/leagues/presentation/LeagueTemplateParts.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Leagues {

std::shared_ptr<Engine::GameObject> MakeSessionLeagueJoinTemplate() {
  using namespace VNT::UI::Templates;
  auto object = MakeScreenObject("SessionLeagueJoin");
  auto view = object->AddComponent<SessionLeagueJoinView>();
  MakeLeagueJoinParts(*view, *object);
  object->AddComponent<SessionLeagueJoinViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

}  // namespace VNT::Leagues
