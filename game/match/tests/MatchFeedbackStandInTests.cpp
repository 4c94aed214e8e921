// The feedback of a played match of the data set against the stand-in: the presenter's eight
// requests, the sides split by franchise, and the data set's tip collection giving the panel its
// two texts; a match of two other franchises loads nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/components/UITextView.h"
#include "game/match/presentation/MatchFeedback.h"
#include "game/match/presentation/MatchFeedbackGroups.h"
#include "game/match/tests/MatchTestSupport.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/playbook/bootstrap/VNTPlaybookPresentationRegistrators.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"

namespace VNT::Match {
namespace {

// Keeps what the presenter calls back instead of drawing it. The two counters let a failed check
// tell an empty result from a failed load when nothing arrived.
class RecordingFeedbackView final : public IMatchFeedbackView {
 public:
  std::vector<MatchFeedbackViewModelPtr> loaded;
  int noData = 0, failed = 0;
  void DidLoadData(MatchFeedbackViewModelPtr model) override { loaded.push_back(std::move(model)); }
  void DidLoadNoData() override { ++noData; }
  void DidFailToLoadData() override { ++failed; }
};

class MatchFeedbackStandInTest : public Modes::Testing::ModesTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, because the steps below use the clock and the client
    // inherited from it.
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    Playbook::VNTPlaybookDependencyRegistrator().Register(container);
    Playbook::VNTPlaybookPresentationDependencyRegistrator().Register(container);
    container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    container.RegisterSingleton<Playbook::IFormationCollection>(std::make_shared<Playbook::FormationCollection>());
    container.Register<IMatchPlayViewModelMapper, MatchPlayViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<IMatchDriveViewModelMapper, MatchDriveViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    // A presenter carries the view bound to it, so it is registered per resolve, while the mappers
    // beside it are singletons.
    container.Register<IMatchFeedbackPresenter, MatchFeedbackPresenter>(Orvex::Core::DependencyScope::PerResolve);
    container.RegisterSingleton<Training::IPlayerFitnessCalculator>(std::make_shared<Training::PlayerFitnessCalculator>(serverClock));
    // The server's settings, as the content preload would hold them.
    auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
    // Result waits for the reply, so the collection is filled before it goes into the container,
    // where the tip groups' thresholds are looked up by name. A value of another type makes get
    // throw, which fails the set-up.
    for (const auto& entry : Result(client->GetAsync<nlohmann::ordered_json>("api/v1/configuration/settings"))) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = entry["name"].get<std::string>();
      setting->value = entry["value"].get<std::int64_t>();
      settings->Add(setting->name, setting);
    }
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    // The franchise id has to be known before the schedule is read: it builds the league request
    // and decides below whether a match is an own one.
    own = OwnFranchiseId();
    SetFranchise(own);
    const auto league = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(own) + "/league"));
    for (const auto& entry : Result(client->GetAsync<nlohmann::ordered_json>(
             "api/v1/leagues/" + std::to_string(league["id"].get<std::int64_t>()) + "/scheduledmatches"))) {
      // The match requests go by matchId, so an entry where it is 0 has nothing to ask for.
      if (entry["matchId"] == 0) continue;
      const bool mine = entry["homeFranchiseId"] == own || entry["awayFranchiseId"] == own;
      // This is a reference to the fixture's field, so the assignment below fills that field. The
      // first played match of each sort is kept and later ones are skipped. If the schedule has
      // none of a sort, its pointer stays null, and the test that needs it stops at its first
      // assertion.
      auto& match = mine ? ownMatch : otherMatch;
      if (match) continue;
      match = std::make_shared<MatchViewModel>();
      match->id = entry["id"].get<std::int64_t>();
      match->matchId = entry["matchId"].get<std::int64_t>();
      match->homeFranchiseId = entry["homeFranchiseId"].get<std::int64_t>();
      match->awayFranchiseId = entry["awayFranchiseId"].get<std::int64_t>();
      match->homeScore = entry["homeScore"].get<std::int32_t>();
      match->awayScore = entry["awayScore"].get<std::int32_t>();
      match->isOwnMatch = mine;
      // For a match of two other franchises this is false, so hasWonMatch then speaks for the away
      // side. A draw counts as no win: 17 to 17 gives false whether the own side is home or away.
      match->isHomeMatch = match->homeFranchiseId == own;
      match->hasWonMatch = match->isHomeMatch ? match->homeScore > match->awayScore : match->awayScore > match->homeScore;
    }
  }
  // Runs one load from bind to unbind. Binding comes first because the outcome is reported through
  // the view, and Result waits for the task, so the recording is complete before the presenter
  // lets go of the view.
  std::shared_ptr<RecordingFeedbackView> Load(const MatchViewModelPtr& match) {
    auto presenter = Get<IMatchFeedbackPresenter>();
    auto view = std::make_shared<RecordingFeedbackView>();
    presenter->Bind(view);
    Result(presenter->LoadDataAsync(match));
    presenter->Unbind();
    return view;
  }

  std::int64_t own = 0;
  MatchViewModelPtr ownMatch, otherMatch;
};

TEST_F(MatchFeedbackStandInTest, APlayedMatchLoadsBothSidesAndTheDataSetsTipsFillThePanel) {
  ASSERT_TRUE(ownMatch);
  // Drops the requests made by SetUp, so the record holds what the load itself asks for.
  server.ClearRecord();
  const auto view = Load(ownMatch);
  ASSERT_EQ(view->loaded.size(), 1u) << "failed " << view->failed << ", no data " << view->noData;
  const auto& model = *view->loaded[0];
  // The match requests by the played match's id.
  const std::string id = std::to_string(ownMatch->matchId);
  // The set folds repeated requests into one, so the counts below tell whether a path was
  // requested, not how often.
  std::set<std::string> paths;
  for (const auto& request : server.Requests()) paths.insert(request.path);
  for (const std::string& path : {"api/v1/matches/" + id + "/plays", "api/v3/matches/" + id + "/players", "api/v1/matches/" + id + "/lineups",
                                 "api/v1/matches/" + id + "/offensetactics", "api/v1/matches/" + id + "/defensetactics"})
    EXPECT_EQ(paths.count(path), 1u) << path;

  EXPECT_EQ(model.franchiseId, own);
  // The loops below would pass on an empty list without checking a player, so emptiness is ruled
  // out first.
  ASSERT_FALSE(model.ownPlayers.empty());
  ASSERT_FALSE(model.opponentPlayers.empty());
  for (const auto& player : model.ownPlayers) EXPECT_EQ(player->franchiseId, own);
  for (const auto& player : model.opponentPlayers) EXPECT_NE(player->franchiseId, own);
  // An ASSERT, because the next lines dereference these pointers.
  ASSERT_TRUE(model.ownOffensiveTactic && model.ownDefenseTactic && model.opponentOffensiveTactic && model.opponentDefenseTactic);
  EXPECT_EQ(model.ownOffensiveTactic->franchiseId, own);
  EXPECT_NE(model.opponentDefenseTactic->franchiseId, own);
  EXPECT_EQ(model.ownOffensiveFormationsUsed().size(), 4u) << "the data set's preset plays four formations";
  EXPECT_FALSE(model.drives.empty());

  // The data set's collection, texts and server settings give the panel its two tips.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  RegisterMatchFeedbackAssetTypes();
  // The content path is shared by the whole process. It is put back before the collection is
  // asserted, since a failed ASSERT leaves the test at once and later loads would then read from
  // this folder.
  const std::string previous = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  auto collection = std::dynamic_pointer_cast<MatchFeedbackDefinitionCollection>(Orvex::Core::ConfigAssetRegistry::Load("MatchFeedback"));
  Engine::ConfigAssetFiles::SetContentPath(previous);
  ASSERT_TRUE(collection);
  EXPECT_EQ(collection->GetAll().size(), 23u) << "every kind of group";

  auto object = Engine::GameObject::Create("Feedback");
  Engine::RectTransform::GetOrAdd(*object);
  // The object stays inactive while its text views, canvas groups and collection are assigned, so
  // the panel is first activated with its fields in place.
  object->SetActive(false);
  auto panel = object->AddComponent<MatchFeedbackView>();
  auto top = Engine::GameObject::Create("Top", object.get());
  auto bottom = Engine::GameObject::Create("Bottom", object.get());
  Engine::RectTransform::GetOrAdd(*top);
  Engine::RectTransform::GetOrAdd(*bottom);
  // The panel takes raw pointers and the pointer returned by AddComponent is a temporary, so the
  // game objects are what keep these components alive.
  panel->_topFeedbackTextView = top->AddComponent<Orvex::UI::UITextView>().get();
  panel->_topFeedbackTextViewCanvasGroup = top->AddComponent<Engine::CanvasGroup>().get();
  panel->_bottomFeedbackTextView = bottom->AddComponent<Orvex::UI::UITextView>().get();
  panel->_bottomFeedbackTextViewCanvasGroup = bottom->AddComponent<Engine::CanvasGroup>().get();
  panel->_matchFeedbackDefinitionCollection = collection;
  object->SetActive(true);
  panel->SetMatch(ownMatch);
  // SetMatch starts a load whose answers come in while the engine is pumped, so the test waits
  // until both sides have a text.
  ASSERT_TRUE(engine.PumpUntil([&] { return !panel->topText().empty() && !panel->bottomText().empty(); }));
  std::vector<std::string> texts;
  std::ifstream file(std::string(VNT_LOCALIZATION_DIR) + "/MatchFeedback/en.json");
  // Copied by value on purpose: the parsed document is a temporary that ends with this statement,
  // and a reference into it would dangle.
  const auto entries = nlohmann::json::parse(file)["entries"];
  for (const auto& [key, text] : entries.items()) texts.push_back(text.get<std::string>());
  // Which tip wins depends on the match played, so any entry of the English table is accepted, as
  // long as the two sides differ.
  EXPECT_NE(std::find(texts.begin(), texts.end(), panel->topText()), texts.end()) << panel->topText();
  EXPECT_NE(std::find(texts.begin(), texts.end(), panel->bottomText()), texts.end()) << panel->bottomText();
  EXPECT_NE(panel->topText(), panel->bottomText());
  Engine::DestroyImmediate(object.get());
  Engine::LocalizationSettings::Reset();
}

TEST_F(MatchFeedbackStandInTest, AMatchOfTwoOtherFranchisesLoadsNothing) {
  ASSERT_TRUE(otherMatch);
  // Without this the requests of SetUp would still be on record and the check for an empty record
  // could not hold.
  server.ClearRecord();
  const auto view = Load(otherMatch);
  // The empty record together with one no-data call shows that the presenter decides from the
  // match alone, before it asks the server for anything.
  EXPECT_EQ(view->noData, 1);
  EXPECT_TRUE(view->loaded.empty());
  EXPECT_TRUE(server.Requests().empty()) << "no request for another's match";
}

}  // namespace
}  // namespace VNT::Match
