// The small card bindings on real components: how and when an owned player was acquired, whether
// the collection book still lacks a card, and the particle colour from the rarity definitions.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticle.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/presentation/bindings/PlayerAcquisitionBindings.h"

namespace VNT::Players {
namespace {

using Orvex::Content::Quality;
using Orvex::Content::Rarity;

// A collection book reduced to one question: is this player in it? The other overrides exist to
// satisfy the interface and answer with zero, null or nothing.
class Scrapbook final : public Progression::IUserScrapbookCollection {
 public:
  bool IsCollected(Orvex::Content::VNTEntityType type, std::int64_t entityId) const override {
    // The type is checked too, so an entity of another type with the same id does not count as
    // collected.
    return type == Orvex::Content::VNTEntityType::Player && collected.contains(entityId);
  }
  void AddCollection(std::int64_t) override {}
  void SetupCaches(const GroupArray&) override {}
  void SetupCollection(const CollectedArray&) override {}
  std::int64_t GetPointsByEntity(Orvex::Content::VNTEntityType, std::int64_t) const override { return 0; }
  std::int64_t GetCollectibleEntity(Orvex::Content::VNTEntityType, std::int64_t) const override { return 0; }
  std::shared_ptr<Progression::BaseCollectibleGroup> GetGroupByEntity(Orvex::Content::VNTEntityType, std::int64_t,
                                                                      const GroupArray&) const override {
    return nullptr;
  }
  std::set<std::int64_t> collected;
};

// Gives each test one object that carries both a text and a canvas group, so a single card can
// take text and visibility bindings alike.
class AcquisitionBindingTest : public ::testing::Test {
 protected:
  AcquisitionBindingTest() {
    // Localization is process-wide state. It is reset here before loading and again in the
    // destructor, so the Test_ entries added below do not last beyond the test.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Players");
    table->AddEntry("Test_FromMarket", "Bought");
    table->AddEntry("Test_FromPack", "From a pack");
    object = Engine::GameObject::Create("Card");
    Engine::RectTransform::GetOrAdd(*object);
    text = object->AddComponent<Orvex::UI::UITextView>();
    group = object->AddComponent<Engine::CanvasGroup>();
  }
  ~AcquisitionBindingTest() override {
    // The object goes first, while the services its components may use are still registered.
    Engine::DestroyImmediate(object.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  // Despite its name it also makes pack cards: an acquired price of 0 is what marks a card as
  // coming from a pack.
  static std::shared_ptr<UserPlayerViewModel> Bought(std::int64_t price) {
    auto model = std::make_shared<UserPlayerViewModel>(UserPlayer::Location::Collection, true);
    model->acquiredPrice = price;
    model->acquiredTimestamp = 1'704'067'200;  // 2024-01-01 00:00 UTC
    return model;
  }

  Engine::Testing::EngineHarness engine;
  // Fixes number and date formatting for the length of a test. The expected 1/1/2024 is the US
  // short date and would differ under another machine's culture.
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Engine::CanvasGroup> group;
};

TEST_F(AcquisitionBindingTest, APackCardShowsThePackTextAndHidesItsPriceLineUnlessAskedToShowZero) {
  PlayerAcquiredFromTextBinding from;
  from._marketAcquiredLocalizedString = Engine::LocalizedString("Players", "Test_FromMarket");
  from._packAcquiredLocalizedString = Engine::LocalizedString("Players", "Test_FromPack");
  PlayerAcquiredForCanvasGroupBinding priceLine;
  struct Case {
    std::int64_t price;
    bool visibleIfZero;
    const char* source;
    bool shown;
  };
  // The price line shows when "the price is zero" equals the flag. Price 0 with the flag off gives
  // true against false, so hidden; price 1200 with the flag off gives false against false, so
  // shown. The source text depends on the price alone.
  const Case cases[] = {
      {0, false, "From a pack", false},
      {0, true, "From a pack", true},
      {1200, false, "Bought", true},
      {1200, true, "Bought", false},
  };
  for (const Case& row : cases) {
    const auto model = Bought(row.price);
    from.Bind(text, model);
    EXPECT_EQ(text->text(), row.source) << row.price;
    priceLine._visibleIfZero = row.visibleIfZero;
    priceLine.Bind(group, model);
    EXPECT_EQ(group->alpha(), row.shown ? 1.0f : 0.0f) << row.price << (row.visibleIfZero ? " visible if zero" : "");
  }
}

TEST_F(AcquisitionBindingTest, ThePriceUsesItsCurrencysFormatAndTheDateTheShortDate) {
  PlayerAcquiredForTextBinding price;
  price.Bind(text, Bought(12500));
  EXPECT_EQ(text->text(), "12500") << "no currency known: the plain number";
  PlayerAcquiredDateTextBinding date;
  // The timestamp is midnight UTC, the edge of a day: reading it even one hour to the west would
  // give 12/31/2023. The price of 0 has no effect on the date.
  date.Bind(text, Bought(0));
  EXPECT_EQ(text->text(), "1/1/2024");
}

TEST_F(AcquisitionBindingTest, ACardIsMarkedCollectibleOnlyWhileTheBookLacksIt) {
  auto card = std::make_shared<PlayerViewModel>();
  card->id = 700;
  {
    // Initialised while the container holds no book. The binding has to cope with that and hide
    // the mark, not fail.
    PlayerIsCollectibleCanvasGroupBinding binding;
    binding.Initialize();
    binding.Bind(group, card);
    EXPECT_EQ(group->alpha(), 0.0f) << "no book";
  }
  auto book = std::make_shared<Scrapbook>();
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Progression::IUserScrapbookCollection>(book);
  // A second binding, initialised after the book was registered, so that its own Initialize can
  // find it.
  PlayerIsCollectibleCanvasGroupBinding binding;
  binding.Initialize();
  binding.Bind(group, card);
  EXPECT_EQ(group->alpha(), 1.0f) << "missing from the book";
  // The book is changed in place and the same binding is used again, which shows that membership
  // is looked up on each bind and not remembered from the first.
  book->collected.insert(700);
  binding.Bind(group, card);
  EXPECT_EQ(group->alpha(), 0.0f) << "in the book";
}

TEST_F(AcquisitionBindingTest, TheParticleTakesThePackOpenColourAndKeepsItsOwnWithoutADefinition) {
  auto rarities = std::make_shared<UI::PlayerRarityDefinitionCollection>();
  // The only definition in this collection. A gold card of any rarity can fall back to it, while a
  // bronze one has nothing to fall back to.
  auto gold = std::make_shared<UI::BasePlayerCardRarityDefinition>();
  gold->quality = Quality::Gold;
  gold->rarity = Rarity::Normal;
  gold->packOpenTextColor = {0.9f, 0.7f, 0.1f, 1};
  rarities->GetAll().push_back(gold);
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<UI::IPlayerRarityDefinitionCollection>(rarities);
  auto effect = object->AddComponent<Engine::UIParticle>();
  auto system = Engine::GameObject::Create("Sparks", object.get())->AddComponent<Engine::ParticleSystem>();
  // The sparks sit on a child object and are entered in the effect's list by hand, since this is
  // the list the colour is applied through.
  effect->particles().push_back(system);

  PlayerParticlePrimaryColorBinding binding;
  binding.Initialize();
  auto card = std::make_shared<PlayerViewModel>();
  card->quality = Quality::Gold;
  card->rarity = Rarity::Halloween;  // no entry of its own: the quality's first
  binding.Bind(effect, card);
  EXPECT_EQ(system->startColor().color, gold->packOpenTextColor);

  // The system still has gold's colour from the bind above. A colour of its own is set first, so
  // that "left untouched" can be told from "given gold again".
  const Engine::Color own{0.2f, 0.3f, 0.4f, 1};
  system->SetStartColor(Engine::ParticleSystem::MinMaxGradient::Single(own));
  card->quality = Quality::Bronze;
  card->rarity = Rarity::Christmas;
  binding.Bind(effect, card);
  EXPECT_EQ(system->startColor().color, own) << "no definition";
}

}  // namespace
}  // namespace VNT::Players
