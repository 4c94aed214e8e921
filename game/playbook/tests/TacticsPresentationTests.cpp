// The playbook's presentation: preset and formation view models, the formation drawings and their
// data file, the tactics and formation bindings, and the formation picker's presenter.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/playbook/presentation/formations/FormationViews.h"
#include "game/playbook/presentation/select/TacticsFormationSelectPresenter.h"
#include "game/playbook/presentation/select/TacticsFormationSelectView.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Screen.h"

namespace VNT::Playbook {
namespace {

using Players::UserPlayerViewModel;
using Players::UserPlayerViewModelPtr;

// Each UI object here gets its RectTransform before any component is added, since the drawings
// read sizes and positions from it. A null parent makes a root object, which the caller must hold
// on to.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// A slot of -1 means unused, 0 and up is the place in the preset. Inside this unnamed namespace
// the function hides the content type of the same name, so a test that needs that type has to
// write Playbook::Formation.
FormationViewModelPtr Formation(std::int32_t id, std::int32_t slot, std::string name = {},
                                PositionCounts positions = {}) {
  auto f = std::make_shared<FormationViewModel>();
  f->id = id;
  f->slotIndex = slot;
  f->name = std::move(name);
  f->positions = std::move(positions);
  return f;
}

// The position lives on the separate content object, which must be allocated before it is written.
// Only the id and the position are set, as the lineup and starter rules tested here depend on
// nothing else that is given.
UserPlayerViewModelPtr Player(std::int64_t id, Position position) {
  auto player = std::make_shared<UserPlayerViewModel>(Players::UserPlayer::Location::Roster, true);
  player->id = id;
  player->content = std::make_shared<Players::PlayerViewModel>();
  player->content->position = position;
  return player;
}

// GoogleTest builds a new fixture for each test. The members are constructed before the
// constructor body runs and destroyed after the destructor body, so localization is loaded and
// reset while the engine harness exists.
class TacticsPresentationTest : public ::testing::Test {
 protected:
  TacticsPresentationTest() {
    // Localization state is static and outlives a single test. It is cleared on the way in as well
    // as on the way out, so a test that switches the locale cannot change the texts the next one
    // expects.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // The locale is picked after loading and initialization, because it is looked up among the
    // available locales. Names such as "Playbook 1" in the tests rely on English being selected.
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  }
  ~TacticsPresentationTest() override { Engine::LocalizationSettings::Reset(); }

  Engine::Testing::EngineHarness engine;
  // Number texts such as "89.0" are expected with a decimal point, so the culture is pinned for
  // the life of the fixture instead of being taken from the machine that runs the tests.
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
};

// ---- View models ---------------------------------------------------------------------------------

TEST_F(TacticsPresentationTest, EmptyPresetsTakeTheDefaultsAndTheNameOfTheLanguageAtTheCall) {
  // The argument is the franchise id, not the preset's own id, which stays 0.
  const auto defense = DefenseTacticsViewModel::Empty(77);
  EXPECT_EQ(defense->name, "Playbook 1");
  EXPECT_EQ(defense->id, 0);
  EXPECT_EQ(defense->franchiseId, 77);
  EXPECT_EQ(defense->attitude, Attitude::Balanced);
  EXPECT_EQ(defense->focus, 50);
  EXPECT_EQ(defense->primaryCoverage, PrimaryCoverage::Mixed);
  EXPECT_EQ(defense->defensiveLineRole, DefensiveLineRole::Mixed);
  EXPECT_EQ(defense->lbRole, LBRole::Mixed);
  EXPECT_EQ(defense->blitzingOccurrence, Occurrence::Rare);
  // This one is an ASSERT because the loop below indexes four entries; with a shorter list it
  // would read past the end.
  ASSERT_EQ(defense->formations.size(), 4u);
  for (std::int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(defense->formations[i]->id, i + 1);
    EXPECT_EQ(defense->formations[i]->slotIndex, 0);  // all at slot 0: they only create a preset
    EXPECT_TRUE(defense->formations[i]->isUsed());
    EXPECT_EQ(defense->formations[i]->definition, nullptr);
  }
  EXPECT_TRUE(defense->lineup.empty());
  // All four formations share slot 0, so sorting by slot alone does not fix their order. The
  // result 1, 2, 3, 4 relies on equal slots keeping the order of the list.
  const DefenseTactics body = defense->ToModel();
  EXPECT_EQ(body.formations, (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(body.franchiseId, 77);

  const auto offense = OffenseTacticsViewModel::Empty(77);
  EXPECT_EQ(offense->attitude, Attitude::Balanced);
  EXPECT_EQ(offense->focus, 50);
  EXPECT_EQ(offense->passingPreference, PassingPreference::Mixed);
  EXPECT_EQ(offense->runningFocus, RunningFocus::Balanced);
  EXPECT_EQ(offense->rbRole, RBRole::Mixed);
  EXPECT_EQ(offense->teRole, TERole::Mixed);
  EXPECT_EQ(offense->qbStyle, QBStyle::GameManager);
  EXPECT_EQ(offense->screensOccurrence, Occurrence::Rare);
  EXPECT_EQ(offense->fourthAndShort, FourthAndShort::Medium);
  EXPECT_EQ(offense->ToModel().formations, (std::vector<std::int32_t>{1, 2, 3, 4}));

  // The name is resolved to a plain string when Empty runs. A preset made after the switch gets
  // the German name, while the one made earlier keeps its English text and does not follow the
  // locale.
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("de"));
  EXPECT_EQ(OffenseTacticsViewModel::Empty(77)->name, "Spielzug 1");
  EXPECT_EQ(offense->name, "Playbook 1");  // made before the change
}

TEST_F(TacticsPresentationTest, ToModelListsTheUsedFormationsBySlotAndCopiesEverySetting) {
  struct Case {
    std::vector<std::pair<std::int32_t, std::int32_t>> formations;  // (id, slot)
    std::vector<std::int32_t> expected;
  };
  // In the first case 23 has slot -1 and drops out, and the rest sort to 24 (slot 0), 21 (slot 1),
  // 22 (slot 3). Nothing marks the unfilled slot 2, so an index in the saved list is not a slot
  // number.
  const Case cases[] = {
      {{{21, 1}, {22, 3}, {23, -1}, {24, 0}}, {24, 21, 22}},
      {{{21, -1}, {22, -1}}, {}},
      {{{31, 2}, {32, 1}, {33, 2}}, {32, 31, 33}},  // equal slots keep list order
  };
  for (const auto& c : cases) {
    DefenseTacticsViewModel model;
    for (const auto& [id, slot] : c.formations) model.formations.push_back(Formation(id, slot));
    EXPECT_EQ(model.ToModel().formations, c.expected);
  }

  OffenseTacticsViewModel offense;
  // Each setting gets a value other than the default that Empty gives it, for example focus 62
  // instead of 50, so a default written in place of the copied value would fail the checks.
  offense.id = 9;
  offense.franchiseId = 3;
  offense.name = "Air";
  offense.focus = 62;
  offense.attitude = Attitude::VeryAggressive;
  offense.passingPreference = PassingPreference::Long;
  offense.runningFocus = RunningFocus::Power;
  offense.rbRole = RBRole::Catching;
  offense.teRole = TERole::Catching;
  offense.qbStyle = QBStyle::DualThreat;
  offense.screensOccurrence = Occurrence::Often;
  offense.fourthAndShort = FourthAndShort::High;
  const OffenseTactics o = offense.ToModel();
  EXPECT_EQ(o.id, 9);
  EXPECT_EQ(o.franchiseId, 3);
  EXPECT_EQ(o.name, "Air");
  EXPECT_EQ(o.focus, 62);
  EXPECT_EQ(o.attitude, Attitude::VeryAggressive);
  EXPECT_EQ(o.passingPreference, PassingPreference::Long);
  EXPECT_EQ(o.runningFocus, RunningFocus::Power);
  EXPECT_EQ(o.rbRole, RBRole::Catching);
  EXPECT_EQ(o.teRole, TERole::Catching);
  EXPECT_EQ(o.qbStyle, QBStyle::DualThreat);
  EXPECT_EQ(o.screensOccurrence, Occurrence::Often);
  EXPECT_EQ(o.fourthAndShort, FourthAndShort::High);
  // No formations were added to this model, so the list is empty; ToModel puts no default ids in.
  EXPECT_EQ(o.formations, std::vector<std::int32_t>{});

  DefenseTacticsViewModel defense;
  defense.primaryCoverage = PrimaryCoverage::Man;
  defense.defensiveLineRole = DefensiveLineRole::RunSupport;
  defense.lbRole = LBRole::Coverage;
  defense.blitzingOccurrence = Occurrence::Never;
  const DefenseTactics d = defense.ToModel();
  EXPECT_EQ(d.primaryCoverage, PrimaryCoverage::Man);
  EXPECT_EQ(d.defensiveLineRole, DefensiveLineRole::RunSupport);
  EXPECT_EQ(d.lbRole, LBRole::Coverage);
  EXPECT_EQ(d.blitzingOccurrence, Occurrence::Never);
}

TEST_F(TacticsPresentationTest, ASlotSetThroughOneHolderIsSeenByTheOther) {
  auto model = std::make_shared<OffenseTacticsViewModel>();
  model->formations = {Formation(1, -1), Formation(2, 0)};
  // Copying these pointers copies no data: model, editor and picker all refer to one preset and
  // its formations. The write through picker moves formation 1 from -1 to slot 1, behind formation
  // 2 at slot 0, so the original holder lists 2, 1.
  const BaseTacticsViewModelPtr editor = model;
  BaseTacticsViewModelPtr picker = editor;
  picker->formations[0]->slotIndex = 1;
  EXPECT_EQ(model->ToModel().formations, (std::vector<std::int32_t>{2, 1}));
}

// ---- Formation definitions and drawings ------------------------------------------------------------

std::shared_ptr<FormationDefinition> Definition(std::int32_t id, std::vector<FormationDefinition::PositionData> spots,
                                                Platoon platoon = Platoon::Offense) {
  // Limits, ratings and title stay at their defaults; a test that needs a title sets it
  // afterwards.
  auto definition = std::make_shared<FormationDefinition>();
  definition->id = id;
  definition->platoon = platoon;
  definition->positions = std::move(spots);
  return definition;
}

// Only Platoon::Offense selects the offense list. Special and Unknown fall through to defense, so
// a caller with an unset platoon still gets a list and not an error.
TEST_F(TacticsPresentationTest, TheCollectionReadsOffenseForOffenseAndDefenseForEveryOtherPlatoon) {
  FormationCollection collection;
  collection._offense = {Definition(5, {})};
  // Id 5 is in both lists and twice in the defense list. Lookups for it must return index 1, the
  // first match, and an id that is not in the list gives null.
  collection._defense = {Definition(4, {}), Definition(5, {}), Definition(5, {})};
  EXPECT_EQ(collection.Get(Platoon::Offense, 5), collection._offense[0]);
  EXPECT_EQ(collection.Get(Platoon::Defense, 5), collection._defense[1]);
  EXPECT_EQ(collection.Get(Platoon::Special, 5), collection._defense[1]);
  EXPECT_EQ(collection.Get(Platoon::Unknown, 4), collection._defense[0]);
  EXPECT_EQ(collection.Get(Platoon::Defense, 6), nullptr);
  EXPECT_EQ(&collection.GetByPlatoon(Platoon::Special), &collection._defense);
}

TEST_F(TacticsPresentationTest, ConfigurePreparesElevenUnplacedSpotsAndTheLimitsInTheContentsOrder) {
  Playbook::Formation content;
  content.id = 2;
  // The counts add up to 2 + 1 + 2 = 5, yet eleven spots are expected below: the number of spots
  // is fixed and does not follow from the content's counts.
  content.positions = {{Position::WR, 2}, {Position::QB, 1}, {Position::RB, 2}};
  content.passRating = 3;
  content.rushRating = 4;
  FormationDefinition definition;
  definition.Configure(content, Platoon::Offense);
  EXPECT_EQ(definition.id, 2);
  EXPECT_EQ(definition.platoon, Platoon::Offense);
  ASSERT_EQ(definition.positions.size(), 11u);
  for (const auto& spot : definition.positions) {
    EXPECT_EQ(spot.position, Position::Unknown);
    EXPECT_EQ(spot.coordinates.x, 0);
    EXPECT_EQ(spot.coordinates.y, 0);
  }
  ASSERT_EQ(definition.limits.size(), 3u);
  std::size_t i = 0;
  // The expected order comes from walking content.positions itself, not from the literal above, so
  // the check holds whether that container keeps insertion order or sorts its keys.
  for (const auto& [position, count] : content.positions) {
    EXPECT_EQ(definition.limits[i].position, position);
    EXPECT_EQ(definition.limits[i].limit, count);
    ++i;
  }
  EXPECT_EQ(definition.passRating, 3);
  EXPECT_EQ(definition.rushRating, 4);
}

TEST_F(TacticsPresentationTest, TheDataFileDrawsEveryFormationOfTheStandInsContent) {
  // Create finds the type by its name, so the playbook's asset types have to be registered before
  // the file is turned into an object.
  RegisterPlaybookAssetTypes();
  std::ifstream file(std::string(VNT_CONFIG_DIR) + "/FormationCollection.json");
  std::stringstream text;
  text << file.rdbuf();
  const auto asset = nlohmann::json::parse(text.str());
  // The asset reader takes text, so the already parsed "fields" part is dumped back to a string
  // for it. The cast gives null if the registry built some other type, which the next check stops
  // on.
  auto collection = std::dynamic_pointer_cast<FormationCollection>(Orvex::Core::ConfigAssetRegistry::Create(
      asset.at("type"), Engine::AssetReader::Parse(asset.at("fields").dump(), "FormationCollection"), "FormationCollection"));
  ASSERT_NE(collection, nullptr);

  std::ifstream contentFile(std::string(VNT_STANDIN_DATA_DIR) + "/get/api/v1/formations.json");
  const auto content = nlohmann::json::parse(contentFile);
  for (const auto& [key, platoon] : {std::pair{"offensiveFormations", Platoon::Offense}, std::pair{"defensiveFormations", Platoon::Defense}}) {
    const auto& formations = content.at(key);
    // Equal sizes together with a hit for each content id below mean that the data file neither
    // misses a formation nor holds a surplus one, as long as ids are unique within a platoon.
    ASSERT_EQ(collection->GetByPlatoon(platoon).size(), formations.size()) << key;
    for (const auto& formation : formations) {
      const auto definition = collection->Get(platoon, formation.at("id").get<std::int32_t>());
      ASSERT_NE(definition, nullptr) << formation.at("name");
      EXPECT_EQ(definition->platoon, platoon);
      EXPECT_EQ(definition->positions.size(), 11u);
      // Spots are counted per position and compared with the content as whole maps. Two WR spots
      // against a count of 3 fails, and so does a spot for a position the formation does not
      // field.
      std::map<Position, std::int32_t> drawn;
      for (const auto& spot : definition->positions) {
        ++drawn[spot.position];
        // Coordinates are fractions of the drawing's size, so a value outside 0 to 1 would put the
        // spot beyond the edge.
        EXPECT_GE(spot.coordinates.x, 0);
        EXPECT_LE(spot.coordinates.x, 1);
        EXPECT_GE(spot.coordinates.y, 0);
        EXPECT_LE(spot.coordinates.y, 1);
      }
      std::map<Position, std::int32_t> fielded;
      for (const auto& [name, count] : formation.at("positions").items())
        if (count.get<std::int32_t>() > 0) fielded[*ParsePositionKey(name)] = count;  // a 0 count draws no spot
      EXPECT_EQ(drawn, fielded) << formation.at("name");
      EXPECT_EQ(definition->passRating, formation.at("passRating").get<std::int32_t>());
      EXPECT_EQ(definition->rushRating, formation.at("rushRating").get<std::int32_t>());
      // This resolves the title through the English tables loaded by the fixture, so a data file
      // title without a text shows up here.
      EXPECT_FALSE(definition->title.GetLocalizedString().empty());
    }
  }

  // Parsing is kept outside the EXPECT_THROW: the JSON itself is well formed, and it is Create
  // that must reject the position key "XX" instead of reading it as an unknown position.
  const auto wrong = Engine::AssetReader::Parse(R"({"_offense":[{"id":1,"positions":[{"position":"XX"}]}]})", "Wrong");
  EXPECT_THROW(Orvex::Core::ConfigAssetRegistry::Create("FormationCollection", wrong, "Wrong"), Engine::FormatException);
}

// A 600 by 800 drawing with twelve spots and twelve titles, one more than the eleven positions of
// a formation, so the tests can see what happens to a spot without data. The root has to stay
// alive while the view's references to its children are used.
struct SmallDrawing {
  SmallDrawing() : root(Ui("Drawing")) {
    Engine::RectTransform::Of(root.get())->SetSizeDelta({600, 800});
    view = root->AddComponent<FormationSmallSpotView>();
    view->_circleSprite = Engine::Sprite::Create({.name = "circle"});
    view->_squareSprite = Engine::Sprite::Create({.name = "square"});
    for (int i = 0; i < 12; ++i) {
      auto spot = Ui("Spot" + std::to_string(i), root.get());
      view->_positions.push_back(spot->AddComponent<Orvex::UI::UIImageView>().get());
      auto title = Ui("Title" + std::to_string(i), root.get());
      view->_titleTextViews.push_back(title->AddComponent<Orvex::UI::UITextView>().get());
    }
  }
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<FormationSmallSpotView> view;
};

TEST_F(TacticsPresentationTest, TheSmallDiagramPlacesShapesAndTitlesItsSpots) {
  SmallDrawing drawing;
  const Position positions[] = {Position::QB, Position::RB, Position::WR, Position::TE, Position::C, Position::OT,
                                Position::OG, Position::LB, Position::CB, Position::S, Position::DT};
  std::vector<FormationDefinition::PositionData> spots;
  // All spots start on the same coordinates; only the first gets its own below, since one spot is
  // enough to check the scaling.
  for (auto p : positions) spots.push_back({{0.1f, 0.1f}, p});
  spots[0].coordinates = {0.5f, 0.25f};
  // The spare spot is moved away first. Without this its later position of 0, 0 would prove
  // nothing, as it might never have been touched.
  drawing.view->_positions[11]->rectTransform().SetAnchoredPosition({40, 40});
  drawing.view->Configure(Definition(1, spots), false);

  // The fractions are scaled by the drawing's size: 0.5 * 600 = 300 across and 0.25 * 800 = 200
  // up.
  const auto at = drawing.view->_positions[0]->rectTransform().anchoredPosition();
  EXPECT_FLOAT_EQ(at.x, 300);
  EXPECT_FLOAT_EQ(at.y, 200);
  const auto twelfth = drawing.view->_positions[11]->rectTransform().anchoredPosition();
  EXPECT_EQ(twelfth.x, 0);
  EXPECT_EQ(twelfth.y, 0);
  EXPECT_EQ(drawing.view->_positions[11]->sprite(), nullptr);  // not shaped
  const char* titles[] = {"QB", "RB", "WR", "TE", "C", "OT", "OG", "LB", "CB", "S", "DT"};
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(drawing.view->_titleTextViews[i]->text(), titles[i]);
    // Of the eleven positions used here only C and DT are square. DE is square as well, but is not
    // in the list and is checked by itself below.
    const bool square = positions[i] == Position::C || positions[i] == Position::DT;
    EXPECT_EQ(drawing.view->_positions[i]->sprite(), square ? drawing.view->_squareSprite : drawing.view->_circleSprite) << i;
  }
  EXPECT_TRUE(FormationSmallSpotView::IsSquare(Position::DE));
  EXPECT_FALSE(FormationSmallSpotView::IsSquare(Position::K));

  drawing.view->Configure(nullptr, false);  // no definition: every spot home
  // The spot stood at 300 after the first Configure, so 0 here shows that a null definition clears
  // the old placement and does not leave it on screen.
  EXPECT_EQ(drawing.view->_positions[0]->rectTransform().anchoredPosition().x, 0);
}

// The cards need no behaviour of their own; the tests read the model that Bind leaves on the base
// class.
class CardView final : public Players::UserPlayerBindableView {};

// Each card sits in a holder of its own. Drawing order is set on the holders, as siblings under
// the root, so a test has to look at the card's parent and not at the card.
struct CardDrawing {
  explicit CardDrawing(int cards) : root(Ui("Field")) {
    Engine::RectTransform::Of(root.get())->SetSizeDelta({100, 100});
    view = root->AddComponent<FormationPlayerCardView>();
    for (int i = 0; i < cards; ++i) {
      auto holder = Ui("Holder" + std::to_string(i), root.get());
      auto card = Ui("Card" + std::to_string(i), holder.get());
      view->_positions.push_back(card->AddComponent<CardView>().get());
    }
  }
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<FormationPlayerCardView> view;
};

TEST_F(TacticsPresentationTest, PlayerCardsFollowTheLineupAndAreDrawnLowestLast) {
  CardDrawing drawing(4);
  const auto w1 = Player(1, Position::WR), w2 = Player(2, Position::WR), t1 = Player(3, Position::TE);
  const auto before = Player(99, Position::WR);
  // This card gets a player beforehand so the test can tell "left alone" from "cleared" when the
  // lineup has no third receiver.
  drawing.view->_positions[2]->Bind(before);
  TacticsLineup lineup;
  lineup[Position::WR] = {{w1, 0, true}, {Player(7, Position::TE), 1, true}, {w2, 2, true}};  // a TE card in the WR list is skipped
  lineup[Position::TE] = {{t1, 0, true}};
  // Heights: the second WR highest, the TE lowest.
  const auto definition = Definition(1, {{{0.1f, 0.5f}, Position::WR}, {{0.2f, 0.9f}, Position::WR},
                                         {{0.3f, 0.6f}, Position::WR}, {{0.4f, 0.1f}, Position::TE}});
  // Configure reorders _positions itself. The cards are recorded by spot here, before the call,
  // because afterwards index 0 is no longer the card of the first spot.
  std::vector<Players::UserPlayerBindableView*> spotOrder;
  for (const auto& card : drawing.view->_positions) spotOrder.push_back(card.get());
  // The WR spots take the WR players in list order: spot 0 gets w1, the TE entry is passed over,
  // spot 1 gets w2, and spot 2 finds nobody left. The TE spot counts in its own list and gets t1.
  drawing.view->Configure(definition, lineup, false);
  EXPECT_EQ(spotOrder[0]->model, w1);
  EXPECT_EQ(spotOrder[1]->model, w2);
  EXPECT_EQ(spotOrder[2]->model, before);  // no third WR: the card stays as it was
  EXPECT_EQ(spotOrder[3]->model, t1);
  // Highest first, and drawn in that order.
  const std::vector<Players::UserPlayerBindableView*> expected = {spotOrder[1], spotOrder[2], spotOrder[0], spotOrder[3]};
  // By height the spots are 0.9, 0.6, 0.5 and 0.1, that is spots 1, 2, 0, 3. The view's list must
  // have been sorted the same way as the holders, or later calls by index would address other
  // cards than the ones drawn there.
  std::vector<Players::UserPlayerBindableView*> drawn;
  for (const auto& card : drawing.view->_positions) drawn.push_back(card.get());
  EXPECT_EQ(drawn, expected);
  // A later sibling is drawn over an earlier one, so the lowest card gets the highest index and
  // overlaps those above it.
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(expected[i]->GetGameObject()->Parent()->GetSiblingIndex(), i);

  // A position without a list keeps its cards; fewer players than cards: the rest show none.
  TacticsLineup onlyTe;
  onlyTe[Position::TE] = {{t1, 0, true}};
  drawing.view->Configure(definition, onlyTe, false);
  EXPECT_EQ(spotOrder[0]->model, w1);
  // Binding a plain list goes by the current order of _positions and ignores the positions of the
  // players. That is why the results are read through the view's list and not through spotOrder.
  drawing.view->Bind({w2});
  EXPECT_EQ(drawing.view->_positions[0]->model, w2);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(drawing.view->_positions[i]->model, nullptr);
}

TEST_F(TacticsPresentationTest, StrengthSpotsLightToTheRatingsOrTheirAverages) {
  auto root = Ui("Strength");
  auto view = root->AddComponent<FormationStrengthSpotsView>();
  view->_activePassSprite = Engine::Sprite::Create({.name = "pass"});
  view->_activeRushSprite = Engine::Sprite::Create({.name = "rush"});
  view->_emptyPassSprite = Engine::Sprite::Create({.name = "noPass"});
  view->_emptyRushSprite = Engine::Sprite::Create({.name = "noRush"});
  for (int i = 0; i < 5; ++i) {
    view->_passSpots.push_back(Ui("P", root.get())->AddComponent<Orvex::UI::UIImageView>().get());
    view->_rushSpots.push_back(Ui("R", root.get())->AddComponent<Orvex::UI::UIImageView>().get());
  }
  // Counts spots by comparing sprite pointers, which works because each of the four states has a
  // sprite object of its own.
  const auto lit = [&](const std::vector<Engine::ComponentRef<Orvex::UI::UIImageView>>& spots, const std::shared_ptr<Engine::Sprite>& on) {
    int n = 0;
    for (const auto& spot : spots) n += spot->sprite() == on ? 1 : 0;
    return n;
  };
  auto f = [](std::int32_t pass, std::int32_t rush) {
    auto formation = Formation(1, 0);
    formation->passRating = pass;
    formation->rushRating = rush;
    return formation;
  };
  view->Bind(*f(3, 1));
  EXPECT_EQ(lit(view->_passSpots, view->_activePassSprite), 3);
  EXPECT_EQ(lit(view->_rushSpots, view->_activeRushSprite), 1);
  // The averages are rounded to whole spots: (2 + 3 + 3) / 3 = 2.67 lights three, and (4 + 4 + 3)
  // / 3 = 3.67 lights four.
  view->Bind(std::vector<FormationViewModelPtr>{f(2, 4), f(3, 4), f(3, 3)});  // pass 2.67, rush 3.67
  EXPECT_EQ(lit(view->_passSpots, view->_activePassSprite), 3);
  EXPECT_EQ(lit(view->_rushSpots, view->_activeRushSprite), 4);
  // The exact half is the case that tells rounding rules apart: 2.5 has to light three spots,
  // where rounding half to even would give two.
  view->Bind(std::vector<FormationViewModelPtr>{f(2, 4), f(3, 4)});  // pass 2.5
  EXPECT_EQ(lit(view->_passSpots, view->_activePassSprite), 3);
  // An empty list has no average. It must light nothing and still write the empty sprite to the
  // spots, so that the lights of the previous Bind do not remain.
  view->Bind(std::vector<FormationViewModelPtr>{});
  EXPECT_EQ(lit(view->_passSpots, view->_activePassSprite), 0);
  EXPECT_EQ(lit(view->_rushSpots, view->_emptyRushSprite), 5);
}

// ---- Bindings ------------------------------------------------------------------------------------

template <class TComponent>
std::shared_ptr<TComponent> Component(const std::shared_ptr<Engine::GameObject>& root) {
  // Each component gets a child object of its own, so one test can hold several of the same kind
  // under a single root.
  return Ui("Part", root.get())->AddComponent<TComponent>();
}

TEST_F(TacticsPresentationTest, TacticsBindingsWriteTheirValues) {
  auto root = Ui("Bindings");
  auto text = Component<Orvex::UI::LocalizeStringEvent>(root);
  auto image = Component<Orvex::UI::UIImageView>(root);
  auto label = Component<Orvex::UI::UITextView>(root);
  auto model = std::make_shared<OffenseTacticsViewModel>();

  // Focus bands of 20 over five entries; below 0 takes band 0.
  OffensiveTacticsFocusLocalizedTextBinding focusText;
  OffensiveTacticsFocusSpriteBinding focusSprite;
  // The text and sprite lists are built in step, so one expected band number checks both bindings.
  for (int i = 0; i < 5; ++i) {
    focusText._values.emplace_back("Playbook", "Band" + std::to_string(i));
    focusSprite._sprites.push_back(Engine::Sprite::Create({.name = "band" + std::to_string(i)}));
  }
  // The index is the focus divided by 20 and held within the list: 39 gives 1, 40 gives 2, and 100
  // would give 5 but is held at 4. -25 would give -1 and is raised to 0.
  const std::pair<std::int32_t, int> bands[] = {{19, 0}, {39, 1}, {40, 2}, {80, 4}, {100, 4}, {-25, 0}};
  for (const auto& [focus, band] : bands) {
    model->focus = focus;
    focusText.Bind(text, model);
    focusSprite.Bind(image, model);
    // Only the entry name is compared, so these entries need no text in the string tables.
    EXPECT_EQ(text->StringReference().TableEntryReference(), "Band" + std::to_string(band)) << focus;
    EXPECT_EQ(image->sprite(), focusSprite._sprites[band]) << focus;
  }

  // Running focus past a shorter list shows its last entry.
  OffensiveTacticsRunningFocusLocalizedTextBinding running;
  // This binding falls back to the last entry for a value beyond its list, unlike the other
  // settings below, which then write nothing. The two rules must not be merged.
  running._values = {{"Playbook", "R1"}, {"Playbook", "R2"}, {"Playbook", "R3"}};
  model->runningFocus = RunningFocus::Balanced;
  running.Bind(text, model);
  EXPECT_EQ(text->StringReference().TableEntryReference(), "R3");

  // A setting shows entry value - 1; an entry the list lacks leaves the text.
  OffensiveTacticsAttitudeLocalizedTextBinding attitude;
  // Balanced has the value 3, so it reads index 2, which is A3.
  attitude._values = {{"Playbook", "A1"}, {"Playbook", "A2"}, {"Playbook", "A3"}};
  model->attitude = Attitude::Balanced;
  attitude.Bind(text, model);
  EXPECT_EQ(text->StringReference().TableEntryReference(), "A3");
  model->attitude = Attitude::VeryAggressive;
  attitude.Bind(text, model);
  EXPECT_EQ(text->StringReference().TableEntryReference(), "A3");

  // Steppers: range 1 … _max, the value as index, no event.
  auto stepper = Component<Orvex::UI::UIStepper>(root);
  int events = 0;
  // The listener is added before Bind, so an event raised while the range or the index is being
  // set would be counted. Showing a preset must not look like a change made on the stepper.
  stepper->onValueChanged.Add([&](int) { ++events; });
  model->attitude = Attitude::Balanced;
  OffensiveTacticsAttitudeStepperBinding attitudeStepper;
  attitudeStepper.Bind(stepper, model);
  EXPECT_EQ(stepper->min, 1);
  EXPECT_EQ(stepper->max, 5);
  EXPECT_EQ(stepper->index(), 3);
  EXPECT_EQ(events, 0);
  // The maxima are read from default constructed bindings, so this table pins the defaults written
  // in the binding classes. If a setting gains or loses a choice, its default and its row here
  // have to change together.
  const std::pair<std::int32_t, std::int32_t> maxima[] = {
      {OffensiveTacticsAttitudeStepperBinding{}._max, 5},          {OffensiveTacticsFourthAndShortStepperBinding{}._max, 3},
      {OffensiveTacticsPassingPreferenceStepperBinding{}._max, 4}, {OffensiveTacticsQBStyleStepperBinding{}._max, 3},
      {OffensiveTacticsRBRoleStepperBinding{}._max, 4},            {OffensiveTacticsRunningFocusStepperBinding{}._max, 4},
      {OffensiveTacticsScreenOccurrenceStepperBinding{}._max, 3},  {OffensiveTacticsTERoleStepperBinding{}._max, 3},
      {DefensiveTacticsAttitudeStepperBinding{}._max, 5},          {DefensiveTacticsBlitzingOccurrenceStepperBinding{}._max, 3},
      {DefensiveTacticsDefensiveLineRoleStepperBinding{}._max, 3}, {DefensiveTacticsLBRoleStepperBinding{}._max, 3},
      {DefensiveTacticsPrimaryCoverageStepperBinding{}._max, 3},
  };
  for (const auto& [max, expected] : maxima) EXPECT_EQ(max, expected);

  // Pass and rush focus texts, the name.
  model->focus = 62;
  model->name = "Air";
  OffensiveTacticsPassFocusTextBinding{}.Bind(label, model);
  EXPECT_EQ(label->text(), "62%");
  // The rush share is not stored anywhere; it is what the pass focus leaves of 100, so 62 gives
  // 38.
  OffensiveTacticsRushFocusTextBinding{}.Bind(label, model);
  EXPECT_EQ(label->text(), "38%");
  OffensiveTacticsNameTextBinding{}.Bind(label, model);
  EXPECT_EQ(label->text(), "Air");
  auto slider = Component<Orvex::UI::UISlider>(root);
  // The maximum is raised before Bind so that 62 lies within the slider's range. The formation
  // slider further down is bound without such a step and is expected to end up with a maximum of
  // 5.
  slider->SetMaxValue(100);
  OffensiveTacticsFocusSliderBinding{}.Bind(slider, model);
  EXPECT_EQ(slider->value(), 62);

  // The not-four-formations group: enabled at three used formations, disabled at four.
  auto group = Component<Engine::CanvasGroup>(root);
  auto defense = std::make_shared<DefenseTacticsViewModel>();
  // The fourth formation is listed but unused. The binding has to count the used slots and not the
  // size of the list, which is 4 both times.
  defense->formations = {Formation(1, 0), Formation(2, 1), Formation(3, 2), Formation(4, -1)};
  DefensiveTacticsCanvasHasFourFormationCanvasGroupBinding fourFormations;
  fourFormations.Bind(group, defense);
  EXPECT_EQ(group->alpha(), 1);
  defense->formations[3]->slotIndex = 3;
  // The slot was changed on the formation directly, so the binding is run again to pick up the new
  // count.
  fourFormations.Bind(group, defense);
  EXPECT_EQ(group->alpha(), 0);
}

// Makes the binding list public so a test can install a wrapper by hand.
class ExposedFormationView final : public FormationBindableView {
 public:
  using BaseBindableView::_bindings;
};

TEST_F(TacticsPresentationTest, FormationBindingsWriteTheirValuesAndNoneRunsNothing) {
  auto root = Ui("Formation");
  // The root stays inactive until the view's binding list is filled, so nothing is activated half
  // set up.
  root->SetActive(false);
  auto view = root->AddComponent<ExposedFormationView>();

  auto overall = Component<Orvex::UI::UITextView>(root);
  auto formation = Formation(1, 0);
  // The text has one decimal and is rounded, not cut: 88.96 becomes "89.0", keeping the zero, and
  // 74.26 becomes "74.3". An overall of 0 counts as no value and shows a dash.
  formation->overall = 88.96;
  formation->passRating = 3;
  formation->rushRating = 2;
  FormationOverallTextBinding{}.Bind(overall, formation);
  EXPECT_EQ(overall->text(), "89.0");
  formation->overall = 74.26;
  FormationOverallTextBinding{}.Bind(overall, formation);
  EXPECT_EQ(overall->text(), "74.3");
  formation->overall = 0;
  FormationOverallTextBinding{}.Bind(overall, formation);
  EXPECT_EQ(overall->text(), "-");
  FormationPassFocusTextBinding{}.Bind(overall, formation);
  EXPECT_EQ(overall->text(), "3%");
  FormationRushFocusTextBinding{}.Bind(overall, formation);
  EXPECT_EQ(overall->text(), "2%");  // the rush rating, as the pass text shows the pass rating

  auto slider = Component<Orvex::UI::UISlider>(root);
  // The slider follows the rush rating, here 2, on a scale that ends at 5. The pass rating of 3
  // plays no part in it.
  FormationFocusSliderBinding{}.Bind(slider, formation);
  EXPECT_EQ(slider->maxValue(), 5);
  EXPECT_EQ(slider->value(), 2);

  auto title = Component<Orvex::UI::LocalizeStringEvent>(root);
  // A marker entry that the binding would not write by itself, so an untouched title can be
  // recognized.
  title->SetStringReference({"Playbook", "Before"});
  FormationTitleLocalizedTextBinding{}.Bind(title, formation);  // no definition: left as it was
  EXPECT_EQ(title->StringReference().TableEntryReference(), "Before");
  formation->definition = Definition(1, {});
  formation->definition->title = {"Playbook", "Formation_1"};
  FormationTitleLocalizedTextBinding{}.Bind(title, formation);
  EXPECT_EQ(title->StringReference().TableEntryReference(), "Formation_1");

  // Bound through the view: none runs no binding, a formation disables the empty group.
  auto groupObject = Ui("Empty", root.get());
  auto group = groupObject->AddComponent<Engine::CanvasGroup>();
  auto wrapper = groupObject->AddComponent<FormationCanvasGroupBindingWrapper>();
  // The wrapper pairs a binding with the component it writes to. The view only knows wrappers, so
  // both parts have to be set before the view binds a formation.
  wrapper->component = group;
  wrapper->binding = std::make_shared<FormationEmptyCanvasGroupBinding>();
  view->_bindings.push_back(wrapper);
  root->SetActive(true);
  // Half transparent is neither the enabled value 1 nor the disabled value 0. If it is still there
  // after Bind(nullptr), no binding has run.
  group->SetAlpha(0.5f);
  view->Bind(nullptr);
  EXPECT_EQ(group->alpha(), 0.5f);
  view->Bind(formation);
  EXPECT_EQ(group->alpha(), 0);
}

// ---- Formation picker ----------------------------------------------------------------------------

class RecordingSelectView final : public ITacticsFormationSelectView {
 public:
  // Keeps the arguments of the latest call only, so a second LoadData replaces what the first one
  // recorded. The members share their names with the parameters, hence the this-> in the body.
  void DidLoadData(BaseTacticsViewModelPtr t, std::vector<FormationViewModelPtr> offered, FormationViewModelPtr selected,
                   std::int32_t slot) override {
    tactics = std::move(t);
    this->offered = std::move(offered);
    this->selected = std::move(selected);
    this->slot = slot;
  }
  BaseTacticsViewModelPtr tactics;
  std::vector<FormationViewModelPtr> offered;
  FormationViewModelPtr selected;
  // A value that no test uses as a slot, so a check on the slot cannot pass before DidLoadData has
  // been called.
  std::int32_t slot = -9;
};

class Closes final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  int count = 0;
  // Only messages that carry a builder count as a close request; one without is ignored.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override { count += message.builder ? 1 : 0; }
};

// The shared preset for the picker tests: Alpha, Delta and Bravo hold slots 0, 1 and 2, Charlie
// and Echo are unused, and slot 3 is empty. Each test gets its own copy, so it may rename, re-slot
// or replace the formations.
class FormationSelectTest : public TacticsPresentationTest {
 protected:
  FormationSelectTest() {
    presenter->Bind(view);
    bus->Subscribe(closes);
    // The RB counts matter for the starters: the largest among the used formations is Bravo's 2,
    // while the unused Echo has 3 and would change the result if it were counted.
    tactics->formations = {Formation(1, 0, "Alpha", {{Position::RB, 1}}), Formation(2, 2, "Bravo", {{Position::RB, 2}}),
                           Formation(3, -1, "Charlie", {{Position::RB, 1}}), Formation(4, 1, "Delta", {{Position::RB, 1}}),
                           Formation(5, -1, "Echo", {{Position::RB, 3}})};
  }
  std::vector<std::int32_t> Ids(const std::vector<FormationViewModelPtr>& formations) {
    std::vector<std::int32_t> ids;
    for (const auto& f : formations) ids.push_back(f->id);
    return ids;
  }
  // The bus is declared before the presenter because members are initialized in declaration order
  // and the presenter is constructed with it.
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<TacticsFormationSelectPresenter> presenter = std::make_shared<TacticsFormationSelectPresenter>(bus);
  std::shared_ptr<RecordingSelectView> view = std::make_shared<RecordingSelectView>();
  std::shared_ptr<Closes> closes = std::make_shared<Closes>();
  std::shared_ptr<OffenseTacticsViewModel> tactics = std::make_shared<OffenseTacticsViewModel>();
};

TEST_F(FormationSelectTest, OpeningOffersTheSlotsFormationAndTheUnusedOnes) {
  // Slot 2 is held by formation 2, which is offered along with the unused 3 and 5. Formations 1
  // and 4 are left out because they fill other slots, so one formation cannot end up in two
  // places.
  presenter->LoadData(tactics, 2);
  EXPECT_EQ(view->tactics, tactics);
  EXPECT_EQ(Ids(view->offered), (std::vector<std::int32_t>{2, 3, 5}));
  EXPECT_EQ(view->selected->id, 2);
  EXPECT_EQ(view->slot, 2);
  // Slot 3 is empty, so there is no current formation to offer. The first unused one, 3, is
  // preselected instead.
  presenter->LoadData(tactics, 3);
  EXPECT_EQ(Ids(view->offered), (std::vector<std::int32_t>{3, 5}));
  EXPECT_EQ(view->selected->id, 3);
}

TEST_F(FormationSelectTest, ClosingFillsTheSlotSortsByNameAndRecomputesTheStarters) {
  const auto rb0 = Player(10, Position::RB), rb1 = Player(11, Position::RB), rb2 = Player(12, Position::RB);
  const auto k = Player(13, Position::K);
  // The starter flags begin as the opposite of what is expected at the end, so a flag that is not
  // recomputed makes the test fail.
  tactics->lineup[Position::RB] = {{rb0, 0, false}, {rb1, 1, false}, {rb2, 2, true}};
  tactics->lineup[Position::K] = {{k, 0, true}};  // no used formation fields a kicker
  tactics->formations[0]->name = "Echo";  // names out of list order
  tactics->formations[4]->name = "Alpha";
  presenter->LoadData(tactics, 3);
  // The preselected Charlie is handed back, as when a user closes without choosing. That is enough
  // to fill the empty slot 3; the sorting, the starters and the close request follow from the same
  // call.
  presenter->DidPickFormation(view->selected);
  EXPECT_EQ(tactics->formations[2]->name, "Charlie");
  EXPECT_EQ(tactics->formations[2]->slotIndex, 3);
  std::vector<std::string> names;
  for (const auto& f : tactics->formations) names.push_back(f->name);
  // Formations 1 and 5 swapped names above, so by id the order is now 5, 2, 3, 4, 1. Indexes into
  // the list taken before the pick are no longer valid after it.
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
  // Used formations field 1, 2, 1, 1 RB: depth 0 and 1 start.
  EXPECT_TRUE(tactics->lineup[Position::RB][0].isStarter);
  // The number of starters is the largest count of any used formation, here 2, and not the sum of
  // 5. Either the sum or the 3 of the unused formation would make the third back a starter as
  // well.
  EXPECT_TRUE(tactics->lineup[Position::RB][1].isStarter);
  EXPECT_FALSE(tactics->lineup[Position::RB][2].isStarter);
  EXPECT_FALSE(tactics->lineup[Position::K][0].isStarter);
  EXPECT_EQ(closes->count, 1);

  // Picking the unused Alpha for slot 2 frees Bravo.
  presenter->LoadData(tactics, 2);
  // After the sort index 0 is formation 5. It takes slot 2, and Bravo, which held that slot, goes
  // back to -1 so that no slot has two owners.
  presenter->DidPickFormation(tactics->formations[0]);
  EXPECT_EQ(tactics->formations[1]->slotIndex, -1);
  EXPECT_EQ(tactics->formations[0]->slotIndex, 2);
  // By slot this is 1 at 0, 4 at 1, 5 at 2 and 3 at 3. The order of the saved list comes from the
  // slots, not from the names the view model is sorted by.
  EXPECT_EQ(tactics->ToModel().formations, (std::vector<std::int32_t>{1, 4, 5, 3}));
}

TEST_F(FormationSelectTest, AnEmptySlotWithNothingFreeClosesWithoutChangingThePreset) {
  tactics->formations = {Formation(1, 0), Formation(2, 1), Formation(3, 2)};  // every formation used
  presenter->LoadData(tactics, 3);
  EXPECT_TRUE(view->offered.empty());
  EXPECT_EQ(view->selected, nullptr);
  // The ids are saved before the pick, because the call could change the preset in place.
  const auto before = tactics->ToModel().formations;
  // The selection is null here. The presenter must accept that, leave the slots alone and still
  // ask to close, or the user could not get out of the picker.
  presenter->DidPickFormation(view->selected);
  EXPECT_EQ(tactics->ToModel().formations, before);
  EXPECT_EQ(closes->count, 1);
}

}  // namespace
}  // namespace VNT::Playbook

namespace VNT::Playbook {
namespace {

TEST_F(TacticsPresentationTest, TheMinimumZoomFitsTheScaleReferenceIntoTheCardArea) {
  // The smaller of the two ratios wins, so the whole reference fits: 450 / 900 = 0.5 against 1000
  // / 1600 = 0.625. In the second case the height decides, with 400 / 1600 = 0.25.
  EXPECT_FLOAT_EQ(TacticsFormationSelectView::MinimumZoom({450, 1000}, {900, 1600}), 0.5f);
  EXPECT_FLOAT_EQ(TacticsFormationSelectView::MinimumZoom({450, 400}, {900, 1600}), 0.25f);
}

class ExposedSelectView final : public TacticsFormationSelectView {};

// Builds just enough of the picker for zooming and scrolling: a scroll view with its content and a
// zoom handler that works on it. The scale runs from the minimum of 1 up to the maximum of 2.
struct SelectScreen {
  SelectScreen() : root(Ui("Picker")) {
    // The references are assigned while the object is inactive and it is switched on afterwards,
    // so the view starts with its fields in place. The first layout comes last for the same
    // reason.
    root->SetActive(false);
    view = root->AddComponent<ExposedSelectView>();
    auto preview = Ui("Preview", root.get());
    view->_previewScrollView = preview->AddComponent<Orvex::CollectionView::UIScrollView>().get();
    auto content = Ui("Content", preview.get());
    view->_previewScrollView->content = Engine::RectTransform::Of(content.get());
    view->_zoomHandler = preview->AddComponent<Orvex::CollectionView::ScrollRectZoomHandler>().get();
    view->_zoomHandler->_scrollArea = view->_previewScrollView.get();
    view->_maxZoomValue = 2;
    root->SetActive(true);
    view->PerformFirstLayout();  // no card area here: the minimum stays 1
  }
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<ExposedSelectView> view;
};

TEST_F(TacticsPresentationTest, ASelectionMovesThePreviewHomeAndZoomsOutOnlyWhenZoomedIn) {
  SelectScreen screen;
  auto* content = screen.view->_previewScrollView->content.get();
  content->SetAnchoredPosition({120, -40});
  // Nothing is zoomed in at this point, so the selection may only move the content home. The scale
  // has to stay at 1 throughout.
  screen.view->OnFormationSelected(Formation(1, 0));
  EXPECT_FALSE(screen.view->isZoomed());
  // The move is animated, so time must pass before the position is read. It has to be finished
  // within these 0.3 seconds, apart from a small tolerance.
  engine.Advance(0.3);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(screen.view->_zoomHandler->zoomScaleFactor().x, 1);

  // The button zooms to the maximum of 2. The scale is read only after the time has been advanced,
  // since this change is animated too.
  screen.view->ZoomButtonPressed();
  engine.Advance(0.5);
  EXPECT_TRUE(screen.view->isZoomed());
  EXPECT_FLOAT_EQ(screen.view->_zoomHandler->zoomScaleFactor().x, 2);
  // The content is moved again while zoomed in, so the next selection has two things to undo: the
  // offset and the zoom.
  content->SetAnchoredPosition({60, 0});
  screen.view->OnFormationSelected(Formation(2, 0));
  engine.Advance(0.5);
  EXPECT_FALSE(screen.view->isZoomed());
  EXPECT_FLOAT_EQ(screen.view->_zoomHandler->zoomScaleFactor().x, 1);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3);
}

}  // namespace
}  // namespace VNT::Playbook

namespace VNT::Playbook {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

// Makes the layout assignable, so the fixture can supply a horizontal one before the list is
// activated.
class FormationList final : public TacticsFormationSelectCollectionView {
 public:
  using TacticsFormationSelectCollectionView::_layout;
};

IndexPath Row(int row) { return IndexPath{.section = 0, .row = row, .index = 0, .type = UICollectionViewCellType::Cell}; }

// A horizontal strip of formation cells, 100 high, over three offered formations.
class FormationListTest : public TacticsPresentationTest {
 protected:
  FormationListTest() {
    // A fixed screen size keeps the canvas, and with it the layout of the cells, independent of
    // the machine.
    Engine::Screen::SetSize(600, 1000);
    canvas = Ui("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Ui("Templates", canvas.get());
    // The cell template sits under an inactive parent, so it is not live itself and only serves
    // the list as the original for its cells.
    templates->SetActive(false);
    auto scrollObject = Ui("Scroll", canvas.get());
    // The scroll object stays inactive until the scroll view, the layout and the cell template are
    // all in place.
    scrollObject->SetActive(false);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    // With both anchors on the same point the size delta is the actual size, which makes the
    // viewport exactly 600 by 100.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({600, 100});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // Without inertia and with unrestricted movement the content neither glides on nor springs
    // back, so the list can come to rest.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    auto contentObject = Ui("Content", scrollObject.get());
    auto* content = Engine::RectTransform::Of(contentObject.get());
    // The content is stretched over the viewport's height, while its width stays free and can grow
    // with the number of cells.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    scroll->content = content;
    auto cellObject = Ui("Cell", templates.get());
    auto cell = cellObject->AddComponent<TacticsFormationSelectCollectionViewCell>();
    cell->_selectedCanvasGroup = Ui("Mark", cellObject.get())->AddComponent<Engine::CanvasGroup>().get();
    list = scrollObject->AddComponent<FormationList>();
    list->scrollView = scroll.get();
    list->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
    // Far above the three cells needed, so creating them is not spread over several frames.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->Register<TacticsFormationSelectCollectionViewCell>(cell, 6);
    scrollObject->SetActive(true);
    formations = {Formation(2, 2, "Bravo"), Formation(3, -1, "Charlie"), Formation(5, -1, "Echo")};
    // The selection is set before the data, so the first cells are already bound with the right
    // mark. The listener is added after both, so that opening the list cannot fill the raised
    // list.
    list->SetSelectedFormation(formations[0]);
    // The list gets its own copy of the vector, but the formations in it are shared. That is why a
    // selection can be compared with formations[i] by pointer.
    list->SetDataSource(std::make_shared<std::vector<FormationViewModelPtr>>(formations));
    list->onFormationSelected.Add([this](FormationViewModelPtr f) { raised.push_back(f ? f->id : 0); });
    Settle();
  }
  // Gives the list a few frames to start its work before asking whether it is busy; asked at once,
  // it might look idle because nothing has begun. A failed ASSERT only leaves this function, and
  // the calling test goes on.
  void Settle() {
    engine.RunFrames(3);
    ASSERT_TRUE(engine.RunUntil([&] { return !CollectionViewTestPeer::Busy(*list); }, 200));
    engine.RunFrames(2);
  }
  TacticsFormationSelectCollectionViewCell& CellAt(int row) {
    auto cell = std::dynamic_pointer_cast<TacticsFormationSelectCollectionViewCell>(CollectionViewTestPeer::Bound(*list, Row(row)));
    // The function returns a reference, so the ASSERT macros, which need a void return, cannot be
    // used. GoogleTest reports the exception as a failure of the test.
    if (!cell) throw std::runtime_error("nothing bound there");
    return *cell;
  }
  // The pointer events go to the list, not to the cell, and the list learns which cell is meant
  // from the raycast objects. Both the pressed and the current object are set to the same cell, so
  // press and release belong together.
  void Tap(int row) {
    auto cell = CollectionViewTestPeer::Bound(*list, Row(row));
    ASSERT_NE(cell, nullptr);
    Engine::PointerEventData data;
    data.pointerPressRaycast.gameObject = cell->GameObjectPtr();
    data.pointerCurrentRaycast.gameObject = cell->GameObjectPtr();
    // The press has to come before the click, in the order a real tap delivers them.
    list->OnPointerDown(data);
    list->OnPointerClick(data);
  }

  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<FormationList> list;
  std::vector<FormationViewModelPtr> formations;
  // The ids reported by the list, in order; a null formation would be recorded as 0.
  std::vector<std::int32_t> raised;
};

TEST_F(FormationListTest, ATapOnTheSelectedCellRaisesNothingAnotherMovesTheMark) {
  EXPECT_TRUE(CellAt(0).selected);
  EXPECT_EQ(CellAt(0)._selectedCanvasGroup->alpha(), 1);
  EXPECT_FALSE(CellAt(1).selected);
  EXPECT_EQ(CellAt(1)._selectedCanvasGroup->alpha(), 0);
  // RowOf takes a formation id, not an index: id 5 sits in row 2, and an id that is not offered
  // gives -1.
  EXPECT_EQ(list->RowOf(5), 2);
  EXPECT_EQ(list->RowOf(9), -1);

  // Row 0 is already selected, so the tap must stay silent; otherwise the listeners would handle a
  // change that did not happen.
  Tap(0);
  EXPECT_TRUE(raised.empty());
  Tap(2);
  EXPECT_EQ(raised, std::vector<std::int32_t>{5});
  EXPECT_EQ(list->GetSelectedFormation(), formations[2]);
  // The marks are checked right after the tap, without settling first: the cells already on screen
  // must be updated within the tap itself, the old one losing its mark as the new one gains it.
  EXPECT_TRUE(CellAt(2).selected);
  EXPECT_FALSE(CellAt(0).selected);
  EXPECT_EQ(CellAt(0)._selectedCanvasGroup->alpha(), 0);
  // Lets whatever the tap set in motion finish before the fixture takes the list down.
  Settle();
}

}  // namespace
}  // namespace VNT::Playbook
