#include "game/leagues/screens/presentation/LeagueScreenTemplates.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/screens/presentation/LeagueJoinViewController.h"
#include "game/leagues/screens/presentation/MatchExperienceOverlays.h"
#include "game/account/UserBindings.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/StandingList.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;

std::shared_ptr<Engine::GameObject> MakeLeagueJoinTemplate() {
  auto object = MakeScreenObject("LeagueJoin");
  auto view = object->AddComponent<LeagueJoinView>();
  auto entry = Part("Entry", object.get());
  view->entryContainer = entry->AddComponent<Engine::CanvasGroup>().get();
  view->randomLeagueButton = MakeButton("RandomLeague", entry.get());
  view->inviterLeagueButton = MakeButton("InviterLeague", entry.get());
  object->AddComponent<LeagueJoinViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeMatchExperienceVersusTemplate() {
  auto object = MakeScreenObject("MatchExperienceVersus");
  auto view = object->AddComponent<MatchExperienceVersusView>();
  view->_skipButton = With<Orvex::UI::UIButton>("Skip", object.get());
  view->_canvasGroup = object->GetComponent<Engine::CanvasGroup>().get();
  object->AddComponent<MatchExperienceVersusViewController>()->view = view;
  // The skip takes a player's touch, so a journey goes on past last week's replay.
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeMatchReportTemplate() {
  auto object = MakeScreenObject("MatchReport");
  auto view = object->AddComponent<MatchReportView>();
  auto resultObject = Part("Result", object.get());
  auto* result = resultObject->AddComponent<MatchResultView>().get();
  // Four quarters and overtime.
  for (int i = 0; i < 5; ++i) {
    auto column = Part("Quarter", resultObject.get());
    auto* quarter = column->AddComponent<MatchResultScorePerQuarterView>().get();
    quarter->_AwayScoreTextView = With<Orvex::UI::UITextView>("Away", column.get());
    quarter->_HomeScoreTextView = With<Orvex::UI::UITextView>("Home", column.get());
    result->_matchResultScorePerQuarterViews.push_back(quarter);
  }
  view->_resultView = result;
  auto controller = object->AddComponent<MatchReportTabViewController>();
  controller->view = view;
  controller->_watchReplayButton = MakeButton("WatchReplay", object.get());
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeLeagueStandingsTemplate() {
  using namespace TileParts;
  auto object = MakeScreenObject("LeagueStandings");
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<StandingListView>();
  auto* templates = CellTemplates(object.get());
  auto row = Part("Row", templates)->AddComponent<StandingCollectionViewCell>();
  auto* rowObject = row->GetGameObject();
  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", rowObject);
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>(*franchise, "Name", franchise->GetGameObject());
  row->_franchiseBindableView = franchise;
  auto* user = Bindable<Account::UserBindableView>("Owner", rowObject);
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>(*user, "Name", user->GetGameObject());
  row->_userBindableView = user;
  auto* standing = Bindable<StandingBindableView>("Standing", rowObject);
  BoundText<StandingTextBindingWrapper, StandingSeedTextBinding>(*standing, "Seed", standing->GetGameObject());
  BoundText<StandingTextBindingWrapper, StandingWinLoseTieRatioTextBinding>(*standing, "Record", standing->GetGameObject());
  row->_standingBindableView = standing;
  auto header = Part("Header", templates)->AddComponent<StandingCollectionViewHeaderCell>();
  auto list = VerticalList<StandingCollectionView>("List", object.get());
  // The headers' pool first: the table asks for a header before its first row.
  list->Register<StandingCollectionViewHeaderCell>(header, 8);
  list->Register<StandingCollectionViewCell>(row, 32);
  view->_collectionView = list.get();
  auto controller = object->AddComponent<StandingListViewController>();
  controller->view = view;
  controller->definition = BackClosable();
  object->SetActive(true);
  return object;
}

void RegisterLeagueScreenTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("LeagueStandings", [] { return MakeLeagueStandingsTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("LeagueJoin", [] { return MakeLeagueJoinTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchExperienceVersus", [] { return MakeMatchExperienceVersusTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("MatchReport", [] { return MakeMatchReportTemplate(); });
}

}  // namespace VNT::Leagues
