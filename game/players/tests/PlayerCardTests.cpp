// A player card as screens draw it: the card bindings through their binding components on a real
// owned-card view (texts, marks, rarity look, portrait, shine), the card cells and the position
// header, the platoon and rating tab bars, and the player-statistic bases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/UIEffect.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/foundation/EnumNames.h"
#include "game/ui/UIKitAssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/components/UISlider.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/UserLineup.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/players/presentation/bindings/UserPlayerCardBindings.h"
#include "game/players/presentation/cells/PlayerCardCells.h"
#include "game/players/presentation/stats/BasePlayerStatBinding.h"
#include "game/players/presentation/tabbar/PlatoonTabBarView.h"
#include "game/players/presentation/tabbar/PlayerViewModelExtensions.h"

namespace VNT::Players {
namespace {

using Location = UserPlayer::Location;
using Position = Player::Position;
using Orvex::Content::Quality;
using Orvex::Content::Rarity;
// Image marks are switched through their colour. Comparing whole colours also pins the channels of
// the hidden state, which are all zero and not merely transparent.
constexpr Engine::Color kOpaque{1, 1, 1, 1};
constexpr Engine::Color kClear{0, 0, 0, 0};

// Adds the RectTransform straight away, before a caller puts UI components on the object or hangs
// it under a parent.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The defaults matter to many tests: id 700, person id 70, WR, gold, normal. The first rating is
// the primary one and 84 is the next, which the "rating one" text shows.
PlayerViewModelPtr Content(std::int32_t primary, Position position = Position::WR, Quality quality = Quality::Gold,
                           Rarity rarity = Rarity::Normal) {
  auto card = std::make_shared<PlayerViewModel>();
  card->id = 700;
  card->mainId = 70;
  card->position = position;
  card->quality = quality;
  card->rarity = rarity;
  card->ratings = {primary, 84, 60, 50};
  return card;
}

// The loss is a percentage taken off the rating: a primary rating of 80 at loss 10 reads as 72.
UserPlayerViewModelPtr Owned(PlayerViewModelPtr content, Location location = Location::Roster, std::int32_t loss = 0) {
  auto owned = std::make_shared<UserPlayerViewModel>(location, true);
  owned->content = std::move(content);
  owned->ratingLossPercentage = loss;
  return owned;
}

// The using declaration makes the base's binding list public, so that the rig can fill it without
// going through a prefab.
class OwnedCardView final : public UserPlayerBindableView {
 public:
  using BaseBindableView::_bindings;
};
class ContentCardView final : public PlayerBindableView {
 public:
  using BaseBindableView::_bindings;
};

// A bindable view whose binding components are added before it wakes, one child object each.
template <class TView>
class Rig {
 public:
  // The root stays inactive until Wake, so the view does not wake while its bindings are still
  // being added.
  explicit Rig(const std::string& name) : root(Ui(name)) {
    root->SetActive(false);
    view = root->AddComponent<TView>();
  }
  // Puts a component and its wrapper on one child and enters the wrapper in the view's list;
  // bindings run in that order. Call it before Wake. The caller may keep its own pointer to the
  // binding to change settings between binds.
  template <class TWrapper, class TComponent, class TBinding>
  std::shared_ptr<TComponent> Add(std::shared_ptr<TBinding> binding) {
    // The number of bindings so far gives each child its own name: Part0, Part1 and so on.
    auto object = Ui("Part" + std::to_string(view->_bindings.size()), root.get());
    auto component = object->template AddComponent<TComponent>();
    auto wrapper = object->template AddComponent<TWrapper>();
    wrapper->component = component;
    wrapper->binding = std::move(binding);
    view->_bindings.push_back(wrapper);
    return component;
  }
  void Wake() { root->SetActive(true); }

  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<TView> view;
};

// Two gold definitions: a plain one for Normal and one for TeamOfTheWeek that plays its effects. A
// rarity without its own entry can fall back to gold, but for another quality there is nothing
// here.
class Rarities final : public UI::PlayerRarityDefinitionCollection {
 public:
  Rarities() {
    auto gold = std::make_shared<UI::BasePlayerCardRarityDefinition>();
    gold->identifier = "gold";
    gold->quality = Quality::Gold;
    gold->rarity = Rarity::Normal;
    gold->mainStatsTextColor = {1, 0.8f, 0, 1};
    gold->background = Engine::Sprite::Create({.name = "gold_background"});
    gold->profilePlaceholder = Engine::Sprite::Create({.name = "placeholder"});
    gold->smallPreviewCard = Engine::Sprite::Create({.name = "gold_preview"});
    // Copied from the plain one, so colours and sprites are shared and only the identifier, the
    // rarity and the two play flags differ. What the shine test sees can therefore come from
    // nothing else.
    auto shining = std::make_shared<UI::BasePlayerCardRarityDefinition>(*gold);
    shining->identifier = "shining";
    shining->rarity = Rarity::TeamOfTheWeek;
    shining->shouldPlayShine = true;
    shining->shouldPlayTween = true;
    _items = {gold, shining};
  }
};

// Answers a single remote variable. Tests flip the public bool directly, and later reads see the
// change because a pointer to it is handed out, not a copy.
class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  bool sumRating = false;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    // Both the name and the type have to match; anything else is reported as absent with null. The
    // pointer is good for as long as this object lives.
    return name == "Roster.SumRating" && type == Engine::TypeOf<bool>() ? &sumRating : nullptr;
  }
};

// Supplies the services the card bindings look up: rarities, the user's lineup and remote
// variables. The container is emptied before they go in as well as afterwards, so a test does not
// depend on what ran before it.
class PlayerCardTest : public ::testing::Test {
 protected:
  PlayerCardTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    // The height text takes feet and inches as two separate arguments: 71 inches become 5 and 11,
    // because 5 times 12 is 60 and 11 remain.
    table->AddEntry("Test_Height", "{0} ft {1} in");
    table->AddEntry("Test_Weight", "{0} lbs");
    table->AddEntry("Test_Route", "Route");
    table->AddEntry("Test_Rank", "#{0}");
    table->AddEntry("Test_WR", "Wide Receiver");
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<UI::IPlayerRarityDefinitionCollection>(rarities);
    container.RegisterSingleton<IUserLineup>(lineup);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
  }
  ~PlayerCardTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  // Short form for an entry of the Generic table, which is where the constructor put the Test_
  // texts.
  static Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Generic", key); }

  // The engine and the culture come first, so the services below are created inside a running
  // engine and released before it ends.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<Rarities> rarities = std::make_shared<Rarities>();
  std::shared_ptr<UserLineup> lineup = std::make_shared<UserLineup>();
  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
};

// ---- Texts ---------------------------------------------------------------------------------------

TEST_F(PlayerCardTest, TextBindingsWriteTheirValues) {
  Rig<ContentCardView> card("Card");
  auto height = std::make_shared<PlayerHeightTextBinding>();
  height->_heightLocalizedString = Text("Test_Height");
  auto weight = std::make_shared<PlayerWeightTextBinding>();
  weight->_weightLocalizedString = Text("Test_Weight");
  auto titles = std::make_shared<PlayerLocalizedRatingTitleCollection>();
  // The list is indexed by the position's number: entry 0 for Unknown, then the 14 positions. Only
  // the WR entry gets a title, which is the position Content uses by default.
  titles->localizedRatingDefinition.resize(15);
  titles->localizedRatingDefinition[static_cast<int>(Position::WR)].title = Text("Test_Route");
  auto ratingOne = std::make_shared<PlayerRatingOneAndLocalizedTitleTextBinding>();
  ratingOne->_playerLocalizedRatingTitleCollection = titles;
  auto heightText = card.Add<PlayerTextBindingWrapper, Orvex::UI::UITextView>(height);
  auto weightText = card.Add<PlayerTextBindingWrapper, Orvex::UI::UITextView>(weight);
  auto ageText = card.Add<PlayerTextBindingWrapper, Orvex::UI::UITextView>(std::make_shared<PlayerAgeTextBinding>());
  auto nextText = card.Add<PlayerTextBindingWrapper, Orvex::UI::UITextView>(std::make_shared<PlayerNextPrimaryRatingTextBinding>());
  auto ratingOneText = card.Add<PlayerTextBindingWrapper, Orvex::UI::UITextView>(ratingOne);
  card.Wake();

  // 99 checks that the next rating is a plain plus one, giving 100. The zero weight and zero age
  // check that an unknown value reads as a dash and not as "0 lbs" or "0".
  auto model = Content(99);
  model->height = 71;
  model->weight = 0;
  model->age = 0;
  card.view->Bind(model);
  const struct {
    const char* what;
    std::shared_ptr<Orvex::UI::UITextView> text;
    const char* expected;
  } cases[] = {
      {"height 71", heightText, "5 ft 11 in"},
      {"weight 0", weightText, "-"},
      {"age 0", ageText, "-"},
      {"next rating of 99", nextText, "100"},
      {"rating one 84 over its title", ratingOneText, "<line-height=60%>84\n<size=60%>Route</size></line-height>"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text->text(), c.expected) << c.what;

  // The zeros are turned round on the same view. Height must go from a text back to a dash, and
  // weight and age from a dash to a number, so nothing may linger from the bind before.
  model->height = 0;
  model->weight = 210;
  model->age = 27;
  card.view->Bind(model);
  EXPECT_EQ(heightText->text(), "-");
  EXPECT_EQ(weightText->text(), "210 lbs");
  EXPECT_EQ(ageText->text(), "27");
}

TEST_F(PlayerCardTest, OwnedCardTextsShowInjuryFocusAndTheFixedExperience) {
  Rig<OwnedCardView> card("Owned");
  auto injury = card.Add<UserPlayerTextBindingWrapper, Orvex::UI::UITextView>(std::make_shared<PlayerInjuredTextBinding>());
  auto focus = card.Add<UserPlayerTextBindingWrapper, Orvex::UI::UITextView>(std::make_shared<PlayerFocusTextBinding>());
  auto experience = card.Add<UserPlayerTextBindingWrapper, Orvex::UI::UITextView>(std::make_shared<PlayerExperienceTextBinding>());
  auto slider = card.Add<PlayerSliderBindingWrapper, Orvex::UI::UISlider>(std::make_shared<PlayerExperienceSliderBinding>());
  card.Wake();
  const struct {
    std::int32_t loss;
    const char* expected;
  } injuries[] = {{0, "-"}, {7, "7%"}, {100, "100%"}};
  // Loss 0 means not injured and shows a dash; the other end of the range, 100, still gets its
  // percent sign.
  for (const auto& c : injuries) {
    auto owned = Owned(Content(80), Location::Roster, c.loss);
    owned->focus = 64;
    card.view->Bind(owned);
    EXPECT_EQ(injury->text(), c.expected) << c.loss;
    EXPECT_EQ(focus->text(), "64");
    // The model is given no experience at all. The text and the slider's range and value are
    // constants of the bindings, so they stay the same in each pass; 625000 lies halfway between
    // 500000 and 750000.
    EXPECT_EQ(experience->text(), "123456/789012");
    EXPECT_EQ(slider->minValue(), 500000);
    EXPECT_EQ(slider->maxValue(), 750000);
    EXPECT_EQ(slider->value(), 625000);
  }
}

TEST_F(PlayerCardTest, ThePlatoonTextFollowsThePositionAndRefusesOneInNoPlatoon) {
  Rig<ContentCardView> card("Card");
  auto platoon = std::make_shared<PlayerPlatoonLocalizedTextBinding>();
  // The keys are markers. The test compares the entry reference and not the translated text, so
  // the table does not need to contain them.
  platoon->_offensiveLocalizedString = Engine::LocalizedString("Generic", "offense");
  platoon->_defensiveLocalizedString = Engine::LocalizedString("Generic", "defense");
  platoon->_specialLocalizedString = Engine::LocalizedString("Generic", "special");
  auto text = card.Add<PlayerLocalizedTextBindingWrapper, Orvex::UI::LocalizeStringEvent>(platoon);
  card.Wake();
  for (const auto& [position, key] : {std::pair{Position::K, "special"}, std::pair{Position::QB, "offense"},
                                      std::pair{Position::S, "defense"}}) {
    card.view->Bind(Content(70, position));
    EXPECT_EQ(text->StringReference().TableEntryReference(), key);
  }
  // Unknown belongs to no platoon. The binding refuses it with an exception, and the test shows
  // that this reaches whoever called Bind.
  EXPECT_THROW(card.view->Bind(Content(70, Position::Unknown)), Engine::ArgumentOutOfRangeException);
}

// ---- Marks, rarity look and portrait ---------------------------------------------------------------

TEST_F(PlayerCardTest, InjuryUpgradeAndLocationMarks) {
  Rig<OwnedCardView> card("Owned");
  auto injuryIcon = card.Add<UserPlayerSpriteBindingWrapper, Orvex::UI::UIImageView>(std::make_shared<PlayerInjuredSpriteBinding>());
  auto canUpgrade = card.Add<UserPlayerCanvasGroupBindingWrapper, Engine::CanvasGroup>(std::make_shared<PlayerCanUpgradeCanvasGroupBinding>());
  auto location = std::make_shared<PlayerLocationCanvasGroupBinding>();
  // The location this mark stands for. A card there gets alpha 1; elsewhere the mark is dimmed to
  // 0.25, not hidden.
  location->_location = Location::Collection;
  auto locationGroup = card.Add<UserPlayerCanvasGroupBindingWrapper, Engine::CanvasGroup>(location);
  auto sprites = std::make_shared<PlayerLocationSpriteBinding>();
  // The order is the rule: the binding picks its sprite by place in this list, roster first, then
  // collection, then market.
  for (const char* name : {"roster", "collection", "market"}) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = name});
    sprites->_definitions.push_back(style);
  }
  auto locationSprite = card.Add<UserPlayerSpriteBindingWrapper, Orvex::UI::UIImageView>(sprites);
  card.Wake();

  const struct {
    Location location;
    std::int32_t loss;
    bool canUpgrade;
    Engine::Color icon;
    float canUpgradeAlpha, locationAlpha;
    const char* sprite;
  } cases[] = {
      {Location::Roster, 0, true, kClear, 1, 0.25f, "roster"},
      {Location::Collection, 1, true, kOpaque, 0, 1, "collection"},  // can-upgrade only on the roster
      {Location::Market, 30, false, kOpaque, 0, 0.25f, "market"},
      {Location::Unassigned, 0, true, kClear, 0, 0.25f, "market"},  // Unassigned leaves the sprite
  };
  // The rows share one view and their order counts. The last card is Unassigned, which has no
  // sprite, so it still shows "market" from the row before. Reordering the rows would break that
  // expectation.
  for (const auto& c : cases) {
    auto owned = Owned(Content(80), c.location, c.loss);
    // Being upgradable is not enough. The collection row sets this to true and still expects alpha
    // 0, because the mark also requires the roster.
    owned->canUpgrade = c.canUpgrade;
    card.view->Bind(owned);
    EXPECT_EQ(injuryIcon->color(), c.icon) << static_cast<int>(c.location);
    EXPECT_EQ(canUpgrade->alpha(), c.canUpgradeAlpha) << static_cast<int>(c.location);
    EXPECT_FLOAT_EQ(locationGroup->alpha(), c.locationAlpha) << static_cast<int>(c.location);
    EXPECT_EQ(locationSprite->sprite()->name(), c.sprite) << static_cast<int>(c.location);
  }
}

TEST_F(PlayerCardTest, CompareMarksUseTheReducedRatingsAndShowOnTheStrictlyBetterCardOnly) {
  Rig<OwnedCardView> card("Compare");
  auto first = card.Add<UserPlayerCanvasGroupBindingWrapper, Engine::CanvasGroup>(
      std::make_shared<PlayerComparePrimaryRatingValueCanvasGroupBinding>());
  auto otherBinding = std::make_shared<PlayerComparePrimaryRatingValueCanvasGroupBinding>();
  // The same binding serves both sides of a comparison, and this flag makes it judge from the
  // other card's side.
  otherBinding->_isOther = true;
  auto other = card.Add<UserPlayerCanvasGroupBindingWrapper, Engine::CanvasGroup>(otherBinding);
  card.Wake();
  const struct {
    std::int32_t rating, loss, otherRating;
    float first, other;
  } cases[] = {
      {80, 10, 72, 0, 0},  // 80 at loss 10 reads 72: equal, neither
      {80, 0, 72, 1, 0},
      {70, 0, 72, 0, 1},
  };
  for (const auto& c : cases) {
    // The second card is the one compared against and has no loss. In the first row 80 less 10
    // percent is 72 against 72: on a tie neither mark shows. Compared by the raw 80, the first
    // card would wrongly win.
    card.view->Bind(Owned(Content(c.rating), Location::Roster, c.loss), Owned(Content(c.otherRating)));
    EXPECT_EQ(first->alpha(), c.first) << c.rating << " at " << c.loss;
    EXPECT_EQ(other->alpha(), c.other) << c.rating << " at " << c.loss;
  }
}

TEST_F(PlayerCardTest, TheUpgradeGraphicIsOpaqueExactlyWhenTheLineupAnswersAMember) {
  Rig<ContentCardView> card("Card");
  auto graphic = card.Add<PlayerGraphicBindingWrapper, Orvex::UI::UIImageView>(std::make_shared<PlayerUpgradeGraphicBinding>());
  card.Wake();
  auto member = Content(70);
  // Content gives each card id 700 and person 70. The member gets ids of its own, so the lineup
  // does not take the cards bound below for the same player.
  member->id = 1;
  member->mainId = 1;
  lineup->SetLineup({Owned(member)});
  // With a WR rated 70 in the lineup, a WR at 80 would improve it and lights the graphic. One at
  // 60 would not, and the same view has to clear it again.
  auto better = Content(80);  // the same position, rated above the member
  card.view->Bind(better);
  EXPECT_EQ(graphic->color(), kOpaque);
  auto worse = Content(60);
  card.view->Bind(worse);
  EXPECT_EQ(graphic->color(), kClear);
}

TEST_F(PlayerCardTest, RarityLookComesFromTheDefinitionAndAnUnmatchedCardKeepsItsComponents) {
  Rig<ContentCardView> card("Card");
  auto colour = card.Add<PlayerGraphicBindingWrapper, Orvex::UI::UIImageView>(std::make_shared<PlayerMainStatsTextColorBinding>());
  auto background = card.Add<PlayerSpriteBindingWrapper, Orvex::UI::UIImageView>(std::make_shared<PlayerRarityBackgroundBinding>());
  auto quality = card.Add<PlayerLocalizedTextBindingWrapper, Orvex::UI::LocalizeStringEvent>(
      std::make_shared<PlayerQualityLocalizedTextBinding>());
  auto styles = std::make_shared<PlayerPrimaryRatingSpriteBinding>();
  // One sprite per quality, in the order the binding looks them up, so a gold card takes the
  // third. The names exist so that the test can tell which one was chosen.
  for (const char* name : {"bronze", "silver", "gold", "goldrare"}) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = name});
    styles->_rarities.push_back(style);
  }
  auto ratingSprite = card.Add<PlayerSpriteBindingWrapper, Orvex::UI::UIImageView>(styles);
  card.Wake();

  // This first bind leaves known gold values on the components. Without them the second half could
  // not tell "kept" from "was not set at all".
  card.view->Bind(Content(80, Position::WR, Quality::Gold));
  EXPECT_EQ(colour->color(), (Engine::Color{1, 0.8f, 0, 1}));
  EXPECT_EQ(background->sprite()->name(), "gold_background");
  EXPECT_EQ(ratingSprite->sprite()->name(), "gold");

  // Quality Unknown: no rarity definition matches (none of that quality, its rarity has none) and
  // no rating style exists; every component keeps what it showed.
  auto unmatched = Content(80, Position::WR, Quality::Unknown, Rarity::Christmas);
  // Set after the gold bind, which may itself have written this text. If the unmatched card
  // touched the component, "before" would be gone.
  quality->SetStringReference(Engine::LocalizedString("Generic", "before"));
  card.view->Bind(unmatched);
  EXPECT_EQ(colour->color(), (Engine::Color{1, 0.8f, 0, 1}));
  EXPECT_EQ(background->sprite()->name(), "gold_background");
  EXPECT_EQ(ratingSprite->sprite()->name(), "gold");
  EXPECT_EQ(quality->StringReference().TableEntryReference(), "before");
}

TEST_F(PlayerCardTest, ThePortraitFallsBackToThePersonThenToThePlaceholder) {
  Rig<ContentCardView> card("Card");
  auto binding = std::make_shared<PlayerSpriteBinding>();
  auto portrait = card.Add<PlayerSpriteBindingWrapper, Orvex::UI::UIImageView>(binding);
  card.Wake();
  // Each row gives the portrait atlas one match fewer: the card's own picture player_700, then the
  // person's player_70, then neither, which leaves the placeholder from the gold rarity
  // definition.
  auto model = Content(80);  // id 700, person 70
  const struct {
    std::vector<std::string> atlas;
    const char* expected;
  } cases[] = {
      {{"player_700", "player_70"}, "player_700"},
      {{"player_70", "player_9"}, "player_70"},
      {{"player_9"}, "placeholder"},
  };
  // The atlas is replaced and the same model bound again, so the search has to run anew on each
  // bind. player_9 is there so that the atlas is not empty when nothing fits.
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (const auto& name : c.atlas) sprites.push_back(Engine::Sprite::Create({.name = name}));
    binding->_atlas = std::make_shared<Engine::SpriteAtlas>("Portraits", nullptr, sprites);
    card.view->Bind(model);
    EXPECT_EQ(portrait->sprite()->name(), c.expected);
  }
}

TEST_F(PlayerCardTest, TheShineRunsOnlyForItsRarityWithTimingsDrawnInsideTheirBounds) {
  Rig<OwnedCardView> card("Owned");
  auto shine = std::make_shared<PlayerEffectTweenerBinding>();
  // A fixed seed makes the random timings the same on each run. The check that the first and last
  // interval differ would otherwise depend on luck.
  shine->Seed(77);
  shine->_duration = 1.5f;
  shine->_loopDelayMinOffset = 2;
  shine->_loopDelayMaxOffset = 4;
  shine->_minStartDelay = 0.1f;
  shine->_maxStartDelay = 0.5f;
  // With looping off the tweener has to be set to play once, though a loop interval is still drawn
  // and checked below.
  shine->_shouldLoop = false;
  auto tweener = card.Add<PlayerEffectTweenerBindingWrapper, Engine::UIEffectTweener>(shine);
  auto sequence = card.Add<PlayerAnimationSequenceControllerBindingWrapper, Engine::AnimationSequenceController>(
      std::make_shared<PlayerAnimationSequenceControllerBinding>());
  card.Wake();

  std::vector<float> intervals;
  // One draw could land inside the bounds by chance, so twenty are checked. Both ends are allowed:
  // an interval from 2 to 4 and a start delay from 0.1 to 0.5.
  for (int i = 0; i < 20; ++i) {
    card.view->Bind(Owned(Content(80, Position::WR, Quality::Gold, Rarity::TeamOfTheWeek)));
    EXPECT_TRUE(tweener->Enabled());
    EXPECT_TRUE(tweener->isPlaying());
    EXPECT_EQ(tweener->duration, 1.5f);
    EXPECT_EQ(tweener->wrapMode, Engine::UIEffectTweener::WrapMode::Once);
    EXPECT_GE(tweener->loopInterval, 2);
    EXPECT_LE(tweener->loopInterval, 4);
    EXPECT_GE(tweener->startDelay, 0.1f);
    EXPECT_LE(tweener->startDelay, 0.5f);
    intervals.push_back(tweener->loopInterval);
  }
  EXPECT_NE(intervals.front(), intervals.back()) << "drawn anew on each bind";
  EXPECT_TRUE(sequence->IsPlaying()) << "the rarity plays its tween";

  // The same view now gets a normal gold card, whose definition has neither play flag. Views are
  // bound again and again, so an effect left from the previous card has to be stopped, not merely
  // not started.
  card.view->Bind(Owned(Content(80)));
  EXPECT_FALSE(tweener->Enabled());
  EXPECT_FALSE(tweener->isPlaying());
  EXPECT_FALSE(sequence->IsPlaying());
}

// ---- Bindable views ------------------------------------------------------------------------------

class Recording final : public UserPlayerTextBindingBase {
 public:
  // Takes no notice of the model and logs its own name, so the log shows the order in which the
  // bindings ran.
  explicit Recording(std::shared_ptr<std::vector<std::string>> log, std::string name) : _log(std::move(log)), _name(std::move(name)) {}
  void Bind(std::shared_ptr<Orvex::UI::UITextView>, std::shared_ptr<UserPlayerViewModel>) override { _log->push_back(_name); }

 private:
  std::shared_ptr<std::vector<std::string>> _log;
  std::string _name;
};
// Logs the id of the model it receives, which shows that the inner card was given the owned
// player's content and not just that it was called.
class RecordingContent final : public PlayerTextBindingBase {
 public:
  explicit RecordingContent(std::shared_ptr<std::vector<std::string>> log) : _log(std::move(log)) {}
  void Bind(std::shared_ptr<Orvex::UI::UITextView>, std::shared_ptr<PlayerViewModel> model) override {
    _log->push_back("content " + std::to_string(model->id));
  }

 private:
  std::shared_ptr<std::vector<std::string>> _log;
};

TEST_F(PlayerCardTest, TheOwnedCardRunsItsBindingsInOrderThenBindsItsContentCard) {
  auto log = std::make_shared<std::vector<std::string>>();
  Rig<OwnedCardView> owned("Owned");
  owned.Add<UserPlayerTextBindingWrapper, Orvex::UI::UITextView>(std::make_shared<Recording>(log, "first"));
  owned.Add<UserPlayerTextBindingWrapper, Orvex::UI::UITextView>(std::make_shared<Recording>(log, "second"));
  // Created under the still inactive root, so the inner card also wakes with Wake, after its own
  // binding list has been filled.
  auto contentObject = Ui("Content", owned.root.get());
  auto content = contentObject->AddComponent<ContentCardView>();
  auto wrapper = contentObject->AddComponent<PlayerTextBindingWrapper>();
  wrapper->component = contentObject->AddComponent<Orvex::UI::UITextView>();
  wrapper->binding = std::make_shared<RecordingContent>(log);
  content->_bindings.push_back(wrapper);
  // A plain pointer: the inner view belongs to its object, and the owned card merely passes the
  // content on to it.
  owned.view->_playerBindableView = content.get();
  owned.Wake();

  owned.view->Bind(Owned(Content(80)));
  // The order is fixed: the owned card's own bindings as they were added, then the content card.
  // Its id, 700, is the default from Content.
  EXPECT_EQ(*log, (std::vector<std::string>{"first", "second", "content 700"}));
  // Binding null has to travel on to the inner view. Otherwise that would go on holding the card
  // of the previous player.
  owned.view->Bind(nullptr);
  EXPECT_EQ(content->model, nullptr) << "none for none";
}

TEST_F(PlayerCardTest, ThePlayerSlotShowsOnlyPlayerReferencesAndBindsTheirCard) {
  auto collection = std::make_shared<PlayerViewModelCollection>();
  auto model = Content(80);
  collection->Add(model->id, model);
  // Registered before the slot wakes. The reference holds just an id, and the slot needs this
  // collection to turn it into a card.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IPlayerViewModelCollection>(collection);
  auto object = Ui("Slot");
  object->SetActive(false);
  auto slot = object->AddComponent<ContentCardView>();
  slot->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
  object->SetActive(true);
  auto reference = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
  reference->id = model->id;
  reference->typeId = 3;
  slot->Bind(reference);
  EXPECT_EQ(slot->model, model);
  EXPECT_EQ(slot->_canvasGroup->alpha(), 1);
  // The id still names a card that exists; only the type changes, from 3 for a player to 2. The
  // slot therefore hides because of the type and not because the lookup failed.
  reference->typeId = 2;
  slot->Bind(reference);
  EXPECT_EQ(slot->_canvasGroup->alpha(), 0);
}

// ---- Cells and the position header -----------------------------------------------------------------

class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  // The log is shared with the test, which can go on reading it after this object has been handed
  // to the style component.
  explicit RecordingStyle(std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> applied) : _applied(std::move(applied)) {}
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { _applied->push_back(state); }

 private:
  std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> _applied;
};

TEST_F(PlayerCardTest, TheLineupCellShowsRankFromOneHighlightAndWorksWithoutItsOptionalParts) {
  using State = Orvex::UI::StyleBootstrap::State;
  auto applied = std::make_shared<std::vector<State>>();
  auto object = Ui("Cell");
  object->SetActive(false);
  auto cell = object->AddComponent<UI::PlayerCardLineupCollectionViewCell>();
  auto style = object->AddComponent<Orvex::UI::StyleBootstrap>();
  style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<RecordingStyle>(applied)};
  cell->_styleBootstrap = style.get();
  auto cardObject = Ui("Card", object.get());
  auto card = cardObject->AddComponent<OwnedCardView>();
  cell->userPlayerBindableView = card.get();
  auto overlay = object->AddComponent<Engine::CanvasGroup>();
  cell->_disabledOverlayCanvasGroup = overlay.get();
  object->SetActive(true);

  auto player = Owned(Content(80));
  // Configured before a rank text is assigned, so a cell without that part has to work. The item
  // holds the player, the highlight flag and a position counted from zero.
  cell->Configure(UI::LineupCellItem{player, true, 0}, {}, false);  // no rank text, no context card
  EXPECT_EQ(card->model, player);
  EXPECT_EQ(applied->back(), State::Highlighted);

  auto rankObject = Ui("Rank", object.get());
  auto rank = rankObject->AddComponent<Orvex::UI::UITextView>();
  cell->_rankTextView = rank.get();
  cell->_rankLocalization = Text("Test_Rank");
  // Index 0 is shown as #1, since ranks are counted from one on screen. The highlight flag is now
  // false, and the style has to go back to Default on the same cell.
  cell->Configure(UI::LineupCellItem{player, false, 0}, {}, false);
  EXPECT_EQ(rank->text(), "#1");
  EXPECT_EQ(applied->back(), State::Default);

  // The overlay is checked in both directions, because a reused cell that stayed covered would
  // look disabled for its next player.
  cell->SetDisabled(true);
  EXPECT_EQ(overlay->alpha(), 1);
  cell->SetDisabled(false);
  EXPECT_EQ(overlay->alpha(), 0);
}

TEST_F(PlayerCardTest, ACardCellComparedWithAnotherNeverPlaysItsAppearAnimation) {
  auto object = Ui("Cell");
  object->SetActive(false);
  auto cell = object->AddComponent<UI::PlayerCardCollectionViewCell>();
  auto card = object->AddComponent<OwnedCardView>();
  cell->_bindableView = card.get();
  object->SetActive(true);
  auto& rect = Engine::RectTransform::GetOrAdd(*object);

  auto player = Owned(Content(80));
  // The last argument asks for the appear animation. With a second player to compare against, it
  // is ignored and the scale stays at 1.
  cell->Configure(player, Owned(Content(70)), {}, true);
  EXPECT_EQ(rect.localScale().x, 1) << "no appear animation with a comparing player";
  EXPECT_EQ(card->model, player);
  cell->Configure(player, {}, true);
  // No frame has run since Configure, so the animation is still at its start and the scale has not
  // reached 1 yet.
  EXPECT_NE(rect.localScale().x, 1) << "the single form appears when asked";
}

TEST_F(PlayerCardTest, TheHeaderShowsThePositionsTitleAndAMissingNameIsEmpty) {
  auto object = Ui("Header");
  auto header = object->AddComponent<UI::PlayerCardCollectionViewHeader>();
  auto text = Ui("Title", object.get())->AddComponent<Orvex::UI::UITextView>();
  header->_positionTextView = text.get();
  header->_positionCollection = std::make_shared<PlayerLocalizedPositionCollection>();
  header->_positionCollection->playerPositionDefinitions.resize(4);  // Unknown, QB, RB, WR
  header->_positionCollection->playerPositionDefinitions[3].title = Text("Test_WR");
  header->Configure(Position::WR, {}, false);
  EXPECT_EQ(text->text(), "Wide Receiver");
  // P lies beyond the four entries, so its name is missing. The header still shows "Wide Receiver"
  // from the call before and must be emptied, without reading past the end of the list.
  header->Configure(Position::P, {}, false);
  EXPECT_EQ(text->text(), "") << "a position without its name";
  EXPECT_TRUE(header->_positionCollection->GetPositionLocalization(Position::P, PlayerLocalizationType::Title).IsEmpty());
}

// ---- Platoon and rating tab bars -----------------------------------------------------------------

class TabBarTest : public PlayerCardTest {
 protected:
  // Builds an inactive bar with three tabs, wires their badges and then wakes it. The buttons and
  // badges go back through the two vectors in tab order, which for the platoon bar is offense,
  // defense, special.
  template <class TBar, class TButton>
  std::shared_ptr<TBar> Bar(std::vector<std::shared_ptr<TButton>>& buttons, std::vector<std::shared_ptr<UI::RatingView>>& badges) {
    auto object = Ui("Bar");
    object->SetActive(false);
    auto bar = object->AddComponent<TBar>();
    // Has to be set before the bar wakes, so that waking does not already select a tab and the
    // tests start from an untouched bar.
    bar->_setSelectedTabOnAwake = false;
    for (int i = 0; i < 3; ++i) {
      auto buttonObject = Ui("Tab" + std::to_string(i), object.get());
      auto button = buttonObject->template AddComponent<TButton>();
      auto badgeObject = Ui("Badge", buttonObject.get());
      auto badge = badgeObject->AddComponent<UI::RatingView>();
      badge->_value = Ui("Value", badgeObject.get())->AddComponent<Orvex::UI::UITextView>().get();
      button->_valueRatingView = badge.get();
      // The two indicators belong to the platoon button. The compile-time check leaves this block
      // out for the rating button, which would not compile with it.
      if constexpr (std::is_same_v<TButton, UI::PlatoonTabBarButton>) {
        button->_canUpgradeIndicatorCanvasGroup = Ui("Upgrade", buttonObject.get())->AddComponent<Engine::CanvasGroup>().get();
        button->_isNewIndicatorCanvasGroup = Ui("New", buttonObject.get())->AddComponent<Engine::CanvasGroup>().get();
      }
      bar->_tabButtons.emplace_back(button.get());
      buttons.push_back(button);
      badges.push_back(badge);
    }
    object->SetActive(true);
    // Keeps the bar's object, and with it the tabs below it, alive after this method returns. The
    // bar and its buttons refer to each other's parts by plain pointer.
    objects.push_back(object);
    return bar;
  }
  // Reduces a player list to its primary ratings, so that membership and order can be compared in
  // one line.
  static std::vector<std::int32_t> Ratings(const std::vector<UserPlayerViewModelPtr>& players) {
    std::vector<std::int32_t> out;
    for (const auto& player : players) out.push_back(player->primaryRating());
    return out;
  }
  static std::string Shown(const std::shared_ptr<UI::RatingView>& badge) { return badge->_value.get()->text(); }
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(TabBarTest, SetPlayersSplitsByPlatoonInTheMapsOrderAndBothRulesShowTheMean) {
  std::vector<std::shared_ptr<UI::PlatoonTabBarButton>> buttons;
  std::vector<std::shared_ptr<UI::RatingView>> badges;
  auto bar = Bar<UI::PlatoonTabBarView>(buttons, badges);
  auto upgradable = Owned(Content(66, Position::DT));
  upgradable->canUpgrade = true;
  // WR is listed before QB on purpose, although QB has the lower number. The expected 70, 80, 90
  // shows that the map keeps this order; sorting by position would give 90, 70, 80.
  const UI::PlatoonTabBarView::Grouped grouped = {
      {Position::WR, {Owned(Content(70, Position::WR)), Owned(Content(80, Position::WR))}},
      {Position::QB, {Owned(Content(90, Position::QB))}},
      {Position::DT, {upgradable}},
      {Position::S, {Owned(Content(74, Position::S)), Owned(Content(76, Position::S))}},
  };
  // Runs both values of the remote switch, which SetPlayers and Configure meet anew in each pass.
  // Offense is (70 + 80 + 90) / 3 = 80 and defense (66 + 74 + 76) / 3 = 72, and both rules must
  // show exactly that.
  for (const bool sum : {true, false}) {
    remote->sumRating = sum;
    bar->SetPlayers(grouped);
    bar->Configure();
    EXPECT_EQ(Ratings(bar->PlayersOf(Platoon::Offense)), (std::vector<std::int32_t>{70, 80, 90})) << "the map's order";
    EXPECT_EQ(Ratings(bar->PlayersOf(Platoon::Defense)), (std::vector<std::int32_t>{66, 74, 76}));
    EXPECT_EQ(Shown(badges[0]), "80.0") << sum;
    EXPECT_EQ(Shown(badges[1]), "72.0") << sum;
    EXPECT_EQ(Shown(badges[2]), "0.0") << "a platoon without players rates 0, not 0 / 0";
    // This is where the two rules differ: with the switch on the entry keeps the number of
    // players, 3, and with it off a count of 1. The text on the badge does not reveal it.
    EXPECT_EQ((*bar->ratings())[0].count, sum ? 3 : 1);
  }
  EXPECT_EQ(buttons[0]->_canUpgradeIndicatorCanvasGroup.get()->alpha(), 0);
  // One upgradable player, the DT, is enough to light the defense tab, and the offense tab stays
  // dark.
  EXPECT_EQ(buttons[1]->_canUpgradeIndicatorCanvasGroup.get()->alpha(), 1) << "follows the platoon's players";
  for (const auto& button : buttons) EXPECT_TRUE(button->_isNewIndicatorCanvasGroup.get()->GetGameObject()->ActiveSelf());
  // Changing the flag alone does nothing visible; the indicators follow at the next Configure.
  bar->_showIsNew = false;
  bar->Configure();
  for (const auto& button : buttons)
    EXPECT_FALSE(button->_isNewIndicatorCanvasGroup.get()->GetGameObject()->ActiveSelf()) << "the flag alone";
}

TEST_F(TabBarTest, ConfigureBeforeSetPlayersLeavesTheBadges) {
  std::vector<std::shared_ptr<UI::PlatoonTabBarButton>> buttons;
  std::vector<std::shared_ptr<UI::RatingView>> badges;
  auto bar = Bar<UI::PlatoonTabBarView>(buttons, badges);
  // A text of its own on the badge shows whether Configure wrote to it. Before SetPlayers there
  // are no ratings, so the badge has to stay as it is and not show a zero.
  badges[0]->_value.get()->SetText("kept");
  bar->Configure();
  EXPECT_EQ(Shown(badges[0]), "kept");
  EXPECT_FALSE(bar->ratings());
}

TEST_F(TabBarTest, TheRatingBarShowsTheGivenRatingsWithoutTheirCounts) {
  std::vector<std::shared_ptr<UI::RatingTabBarButton>> buttons;
  std::vector<std::shared_ptr<UI::RatingView>> badges;
  auto bar = Bar<UI::RatingTabBarView>(buttons, badges);
  // The second number of each pair is a count, and here it must not be used: 81 with count 5 shows
  // 81.0, not a fifth of it, and the count of 0 must not lead to a division.
  bar->SetRatings({{81, 5}, {77, 0}, {64, 2}});
  bar->Configure();
  EXPECT_EQ(Shown(badges[0]), "81.0");
  EXPECT_EQ(Shown(badges[1]), "77.0");
  EXPECT_EQ(Shown(badges[2]), "64.0");
  // Hiding the ratings switches the whole badge object off, again at the next Configure.
  bar->_showRating = false;
  bar->Configure();
  EXPECT_FALSE(badges[0]->GetGameObject()->ActiveSelf());
}

TEST(PlayerViewModelExtensionsTest, PlatoonsAndTheirMean) {
  // K and P belong to the special platoon, so 60 and 90 remain in their given order. The player at
  // an unknown position is skipped quietly.
  const std::vector<UserPlayerViewModelPtr> players = {Owned(Content(60, Position::K)), Owned(Content(70, Position::Unknown)),
                                                       Owned(Content(80, Position::QB)), Owned(Content(90, Position::P))};
  const auto special = UI::PlayerViewModelExtensions::GetByPlatoon(players, Platoon::Special);
  ASSERT_EQ(special.size(), 2u);
  EXPECT_EQ(special[0]->primaryRating(), 60);
  EXPECT_EQ(special[1]->primaryRating(), 90);
  // Despite its name the method gives the mean: (60 + 90) / 2 = 75. An empty list gives 0 without
  // dividing by it.
  EXPECT_EQ(UI::PlayerViewModelExtensions::SumRating(special), 75.0f);
  EXPECT_EQ(UI::PlayerViewModelExtensions::SumRating({}), 0.0f);
  // An unknown position in the list is tolerated, but asking for the unknown platoon is a wrong
  // call and throws.
  EXPECT_THROW(UI::PlayerViewModelExtensions::GetByPlatoon(players, Platoon::Unknown), Engine::ArgumentException);
}

// ---- Player-statistic bases ----------------------------------------------------------------------

class CountingStatView final : public UI::BasePlayerStatView {
 public:
  // Keeps each list it was configured with, so a test can check both what arrived and how often.
  std::vector<UI::UserPlayerViewModels> configured;
  void Configure(const UI::UserPlayerViewModels& players) override { configured.push_back(players); }
};
// Statistic views take a list of players. For a single player the binding wraps it in a list of
// one.
class SinglePlayerStatBinding final : public UI::BasePlayerStatBinding<UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<UI::BasePlayerStatView> view, std::shared_ptr<UserPlayerViewModel> player) override {
    view->Configure({player});
  }
};
// Adds no behaviour. It gives the wrapper template a concrete class that can be added to an object
// as a component.
class SinglePlayerStatWrapper final : public UI::BasePlayerStatBindingWrapper<UserPlayerViewModel> {};

TEST_F(PlayerCardTest, APlayerStatisticBindingReachesItsStatisticView) {
  Rig<OwnedCardView> card("Player");
  auto stat = card.Add<SinglePlayerStatWrapper, CountingStatView>(std::make_shared<SinglePlayerStatBinding>());
  card.Wake();
  auto player = Owned(Content(80));
  card.view->Bind(player);
  ASSERT_EQ(stat->configured.size(), 1u);
  EXPECT_EQ(stat->configured[0], UI::UserPlayerViewModels{player});
  // Destroys the child that carries both the view and its wrapper, while the card's binding list
  // still holds the wrapper. The next bind has to skip it. The test's own pointer keeps the C++
  // object readable, so the count can still be checked.
  Engine::DestroyImmediate(stat->GetGameObject());
  card.view->Bind(player);
  EXPECT_EQ(stat->configured.size(), 1u) << "a destroyed statistic view is not written";
}

// ---- The project's data files ----------------------------------------------------------------------

TEST_F(PlayerCardTest, TheProjectsDataFilesHoldOneEntryPerValueWithItsText) {
  // The content path is process-wide, so the old one is remembered here and put back at the end.
  const auto previous = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  // The loader can build only asset types it knows, so both registrations come before the first
  // Load.
  UI::RegisterUIKitAssetTypes();
  RegisterPlayerDefinitionAssetTypes();
  // The expected texts further down are English, so the locale is chosen explicitly and not left
  // to the default.
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  using Orvex::Core::ConfigAssetRegistry;

  auto rarities = std::dynamic_pointer_cast<UI::PlayerRarityDefinitionCollection>(ConfigAssetRegistry::Load("PlayerRarityDefinitionCollection"));
  ASSERT_TRUE(rarities);
  for (const auto quality : {Quality::Bronze, Quality::Silver, Quality::Gold, Quality::GoldRare}) {
    const auto definition = rarities->GetByQualityAndRarity(quality, Rarity::Normal);
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->quality, quality);
    EXPECT_TRUE(definition->qualityLocalization.EntryExists()) << definition->identifier;
  }
  // Walks the enum by number from 1 to its last value, so a rarity without a data entry fails here
  // with its number.
  for (int value = 1; value <= static_cast<int>(Rarity::Rarity52); ++value) {
    const auto rarity = static_cast<Rarity>(value);
    // The enum's name is the tag the data file is searched by. Renaming a value in the code
    // without changing the file makes this lookup fail.
    const auto definition = rarities->GetByRarityTag(Orvex::Core::EnumName(rarity));
    ASSERT_TRUE(definition) << value;
    EXPECT_TRUE(definition->rarityLocalization.EntryExists()) << definition->identifier;
    EXPECT_TRUE(definition->profilePlaceholder) << definition->identifier;
  }

  auto positions = std::dynamic_pointer_cast<PlayerLocalizedPositionCollection>(ConfigAssetRegistry::Load("PlayerLocalizedPositionCollection"));
  ASSERT_TRUE(positions);
  // 14 positions plus entry 0 for Unknown, because the list is indexed by the position's number.
  EXPECT_EQ(positions->playerPositionDefinitions.size(), 15u);
  EXPECT_EQ(positions->GetPositionLocalization(Position::DT, PlayerLocalizationType::Title).GetLocalizedString(), "Defensive Tackle");
  EXPECT_EQ(positions->GetPositionLocalization(Position::LB, PlayerLocalizationType::Abbreviation).GetLocalizedString(), "LB");
  for (const char* slot : {"RatingOne", "RatingTwo", "RatingThree"}) {
    auto titles = std::dynamic_pointer_cast<PlayerLocalizedRatingTitleCollection>(
        ConfigAssetRegistry::Load(std::string("PlayerLocalizedRatingTitleCollection.") + slot));
    ASSERT_TRUE(titles) << slot;
    ASSERT_EQ(titles->localizedRatingDefinition.size(), 15u) << slot;
    // Starts at 1, since entry 0 belongs to Unknown and does not need a title.
    for (int position = 1; position <= 14; ++position)
      EXPECT_TRUE(titles->GetLocalization(static_cast<Position>(position), PlayerLocalizationType::Title).EntryExists()) << slot << position;
  }
  EXPECT_EQ(std::dynamic_pointer_cast<PlayerLocalizedRatingTitleCollection>(
                ConfigAssetRegistry::Load("PlayerLocalizedRatingTitleCollection.RatingTwo"))
                ->GetLocalization(Position::WR, PlayerLocalizationType::Title)
                .GetLocalizedString(),
            "Catching");
  auto levels = std::dynamic_pointer_cast<UI::RatingSpriteCollection>(ConfigAssetRegistry::Load("RatingSpriteCollection"));
  ASSERT_TRUE(levels);
  // 0 is the lowest rating that gets shown, for example by a platoon tab without players, so the
  // levels have to reach down to it.
  EXPECT_TRUE(levels->GetStyle(0, UI::RatingSpriteDefinition::Size::Small)) << "every rating shown has a level";
  Engine::ConfigAssetFiles::SetContentPath(previous);
}

}  // namespace
}  // namespace VNT::Players
