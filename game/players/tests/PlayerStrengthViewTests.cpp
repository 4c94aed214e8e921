// The strength panel: its statistics on real engine objects and the panel's controller over a
// presenter that records what it is asked to load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"

namespace VNT::Players {
namespace {

using Position = Player::Position;
using Names = std::vector<std::string>;
using UI::RosterStrengthStatView;

// Wires statistics and a panel controller by hand on engine objects, then reads back what they
// show or which loads they ask for. Small builders supply players that differ only in position and
// first rating, a sprite table with three steps, and one statistic at a time. The base fixture
// loads the texts and keeps the created objects alive; the derived one puts a recording presenter
// into the dependency container before a controller is made. Container and localization settings
// are global, so the fixtures reset them around each test.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

UserPlayerViewModelPtr Model(Position position, std::int32_t rating) {
  auto model = std::make_shared<UserPlayerViewModel>(UserPlayer::Location::Roster, true);
  model->content = std::make_shared<PlayerViewModel>();
  model->content->position = position;
  model->content->ratings = {rating, 0, 0, 0};
  return model;
}

std::shared_ptr<UI::RatingSpriteCollection> Sprites() {
  auto collection = std::make_shared<UI::RatingSpriteCollection>();
  // Each limit is the lowest value of its step and belongs to it: the tests expect 85.0 to be
  // gold, 83.0 silver and 70.0 bronze. The 0 entry catches everything below 75, an empty platoon
  // included.
  for (const auto& [limit, name] : std::vector<std::pair<int, std::string>>{{0, "bronze"}, {75, "silver"}, {85, "gold"}}) {
    UI::RatingSpriteDefinition entry;
    entry.limit = limit;
    entry.smallDefinition = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    entry.smallDefinition->sprite = Engine::Sprite::Create({.name = name});
    // Both sizes share one definition, so the expected sprite name does not depend on which size
    // the view picks.
    entry.largeDefinition = entry.smallDefinition;
    collection->_sprites.push_back(entry);
  }
  return collection;
}

class StrengthViewTest : public ::testing::Test {
 protected:
  StrengthViewTest() {
    // Settings left by an earlier test are dropped first; the table can only be fetched and
    // extended once the load and the initialization have run.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    // Adding 5 to the pointer skips the prefix "Test_", so the key Test_Overall gets the text
    // "Overall".
    for (const char* key : {"Test_Overall", "Test_Offense", "Test_Defense", "Test_Special"}) table->AddEntry(key, key + 5);
  }
  ~StrengthViewTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  std::shared_ptr<RosterStrengthStatView> Stat(RosterStrengthStatView::Type type, bool withTexts) {
    auto object = Ui("Stat");
    // The caller receives only the component, and the view gets its children as bare pointers, so
    // the fixture holds the object until the test ends.
    objects.push_back(object);
    auto stat = object->AddComponent<RosterStrengthStatView>();
    stat->_type = type;
    stat->_spriteCollection = sprites;
    stat->_strengthImageView = Ui("Badge", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
    if (withTexts) {
      stat->_strengthValueTextView = Ui("Value", object.get())->AddComponent<Orvex::UI::UITextView>().get();
      stat->_strengthDescriptionTextView = Ui("Description", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    }
    // One entry per type, in the order Overall, Offense, Defense, Special. The expected
    // descriptions depend on this order as well as on the type.
    for (const char* key : {"Test_Overall", "Test_Offense", "Test_Defense", "Test_Special"})
      stat->_localizations.emplace_back("Generic", key);
    return stat;
  }
  // Joins sprite, value and description with single spaces. A missing text view adds nothing,
  // giving "gold", while an empty one still adds its space, so an untouched statistic reads "none"
  // followed by two spaces.
  static std::string Shown(const RosterStrengthStatView& stat) {
    const auto& sprite = stat._strengthImageView.get()->sprite();
    std::string text = sprite ? sprite->name() : "none";
    if (auto* value = stat._strengthValueTextView.get()) text += " " + value->text();
    if (auto* description = stat._strengthDescriptionTextView.get()) text += " " + description->text();
    return text;
  }

  // Members are destroyed in reverse order, so the objects and sprites go before the culture and
  // the engine they were created under.
  Engine::Testing::EngineHarness engine;
  // Pins the decimal point; a culture with a decimal comma could turn "80.0" into "80,0".
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<UI::RatingSpriteCollection> sprites = Sprites();
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(StrengthViewTest, EachTypeAveragesItsPlayersAndShowsTheSpriteOfItsStyle) {
  using Type = RosterStrengthStatView::Type;
  // Offense 80 and 90, defense 70; no special teams.
  const std::vector<UserPlayerViewModelPtr> players = {Model(Position::QB, 80), Model(Position::WR, 90), Model(Position::CB, 70)};
  struct Case {
    Type type;
    bool withTexts;
    const char* expected;
  };
  // Overall is the mean over the players, (80 + 90 + 70) / 3 = 80, and not over the platoon means,
  // which would give 77.5. Offense is (80 + 90) / 2 = 85 and lands exactly on the gold limit.
  const std::vector<Case> cases = {
      {Type::Overall, true, "silver 80.0 Overall"},
      {Type::Offense, true, "gold 85.0 Offense"},
      {Type::Defense, true, "bronze 70.0 Defense"},
      {Type::Special, true, "bronze 0.0 Special"},  // a platoon without players rates 0
      {Type::Offense, false, "gold"},               // without text views only the sprite
  };
  for (const auto& c : cases) {
    auto stat = Stat(c.type, c.withTexts);
    stat->Configure(players);
    EXPECT_EQ(Shown(*stat), c.expected) << static_cast<int>(c.type);
  }
}

TEST_F(StrengthViewTest, TheGroupHandsEveryStatisticTheSamePlayersAndAnEmptyArrayChangesNothing) {
  auto group = Ui("Group")->AddComponent<UI::PlayerStatsGroupView>();
  // The object was never put in a variable, so it is fetched back through its component and kept
  // with the others.
  objects.push_back(group->GetGameObject()->SharedAs<Engine::GameObject>());
  auto overall = Stat(RosterStrengthStatView::Type::Overall, true);
  auto defense = Stat(RosterStrengthStatView::Type::Defense, true);
  group->_playerStats = {overall.get(), defense.get()};
  group->Configure({});
  EXPECT_EQ(Shown(*overall), "none  ");
  // Overall is (90 + 76) / 2 = 83, while defense counts the 76 alone. The empty call after this
  // one must leave both results standing instead of showing 0.
  group->Configure({Model(Position::QB, 90), Model(Position::DT, 76)});
  EXPECT_EQ(Shown(*overall), "silver 83.0 Overall");
  EXPECT_EQ(Shown(*defense), "silver 76.0 Defense");
  group->Configure({});
  EXPECT_EQ(Shown(*overall), "silver 83.0 Overall");
}

// ---- the panel's controller --------------------------------------------------------------------

class RecordingStrengthPresenter final : public IUserStrengthPresenter {
 public:
  Names loads;
  void Bind(std::shared_ptr<IUserStrengthStatsView>) override {}
  void Unbind() override {}
  // Records the franchise by name, or "none" for null, and returns a finished task, so the tests
  // can compare the loads without pumping the engine.
  Engine::Task<void> LoadDataAsync(std::shared_ptr<Account::FranchiseViewModel> franchise) override {
    loads.push_back("LoadDataAsync " + (franchise ? franchise->name : std::string("none")));
    return Engine::CompletedTask();
  }
  Engine::Task<void> LoadOwnDataAsync() override {
    loads.push_back("LoadOwnDataAsync");
    return Engine::CompletedTask();
  }
};

std::shared_ptr<Account::FranchiseViewModel> Franchise(const char* name) {
  auto franchise = std::make_shared<Account::FranchiseViewModel>();
  franchise->name = name;
  return franchise;
}

class StrengthControllerTest : public StrengthViewTest {
 protected:
  // Runs after the base constructor and after the presenter member is made. The registered
  // instance is the one the test reads, so its records are those of the controller.
  StrengthControllerTest() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IUserStrengthPresenter>(presenter);
  }
  std::shared_ptr<UI::UserStrengthViewController> Panel(std::shared_ptr<Orvex::Core::Dictionary> context) {
    auto object = Ui("Strength");
    objects.push_back(object);
    // The object stays inactive while view and context are attached, so that activation finds both
    // in place.
    object->SetActive(false);
    auto view = object->AddComponent<UI::UserStrengthView>();
    auto controller = object->AddComponent<UI::UserStrengthViewController>();
    controller->view = view;
    controller->SetContext(std::move(context));
    object->SetActive(true);
    return controller;
  }
  std::shared_ptr<RecordingStrengthPresenter> presenter = std::make_shared<RecordingStrengthPresenter>();
};

// Setting a franchise loads at once, even before the screen has loaded. ViewDidLoad then loads the
// held one again, hence Hawks twice, and a later change to Bears adds one load.
TEST_F(StrengthControllerTest, AFranchiseSetBeforeTheScreenLoadsIsLoadedAtOnceAndAgainWhenItLoads) {
  auto panel = Panel(std::make_shared<Orvex::Core::Dictionary>());
  panel->SetFranchise(Franchise("Hawks"));
  panel->ViewDidLoad();
  panel->SetFranchise(Franchise("Bears"));
  EXPECT_EQ(presenter->loads, (Names{"LoadDataAsync Hawks", "LoadDataAsync Hawks", "LoadDataAsync Bears"}));
}

TEST_F(StrengthControllerTest, TheRoutesFranchiseIsUsedWhenNoneWasSetElseTheUsersOwn) {
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("franchise", Orvex::Core::Value(Franchise("Owls")));
  Panel(context)->ViewDidLoad();
  Panel(std::make_shared<Orvex::Core::Dictionary>())->ViewDidLoad();
  // Same context as the first panel, but with loading on awake switched off: ViewDidLoad adds no
  // record and the controller stays uninitialized.
  auto off = Panel(context);
  off->_shouldLoadOnAwake = false;
  off->ViewDidLoad();
  EXPECT_EQ(presenter->loads, (Names{"LoadDataAsync Owls", "LoadOwnDataAsync"}));
  EXPECT_FALSE(off->isInitialized());
}

}  // namespace
}  // namespace VNT::Players
