// The bindings through which screens show franchises, the particle canvas bootstrap and the base
// franchise definitions. The user bindings, which show a user's logo style, are game/account's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/FranchiseDefinitions.h"
#include "startup/effects/ParticleCanvasBootstrap.h"
#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/images/UISlicedFilledImageView.h"

namespace VNT::Account::Testing {
namespace {

constexpr std::int64_t kNow = 1'700'000'000;

class TestFranchiseView : public FranchiseBindableView {
 public:
  using FranchiseBindableView::_bindings;
};

// An engine, English selected, the server clock at kNow and a root object for the views under test.
class AccountBindingTest : public ::testing::Test {
 protected:
  AccountBindingTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  ~AccountBindingTest() override {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::ContentDelivery::ResetAssets();
    Engine::LocalizationSettings::Reset();
  }

  std::shared_ptr<Engine::GameObject> Child(const std::string& name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }

  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixMicroseconds(kNow * 1'000'000, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Engine::GameObject> root;
};

// ---- Particle canvas ----------------------------------------------------------------------------

class ParticleBindingTest : public AccountBindingTest {
 protected:
  ParticleBindingTest() {
    auto object = Child("Particles");
    effect = object->AddComponent<Engine::UIParticle>();
    for (const char* name : {"Sparks", "Glow"}) {
      auto system = Engine::GameObject::Create(name, object.get())->AddComponent<Engine::ParticleSystem>();
      effect->particles().push_back(system);
    }
  }
  Engine::ParticleSystem& System(int index) { return *effect->particles()[static_cast<size_t>(index)]; }

  std::shared_ptr<Engine::UIParticle> effect;
};

TEST_F(ParticleBindingTest, CanvasBootstrapMakesTheNearestCanvasTheOwnerWhenEnabledAndMoved) {
  auto outer = Child("Outer");
  auto outerCanvas = outer->AddComponent<Engine::Canvas>();
  auto inner = Engine::GameObject::Create("Inner", outer.get());
  Engine::RectTransform::GetOrAdd(*inner);
  auto innerCanvas = inner->AddComponent<Engine::Canvas>();
  inner->SetActive(false);  // inactive canvases count as well
  auto holder = Engine::GameObject::Create("Holder", inner.get());
  Engine::RectTransform::GetOrAdd(*holder);
  auto other = Child("Other");
  auto otherCanvas = other->AddComponent<Engine::Canvas>();

  auto* particles = effect->GetGameObject();
  particles->SetParent(holder.get());
  particles->SetActive(false);
  auto bootstrap = particles->AddComponent<Effects::ParticleCanvasBootstrap>();
  bootstrap->_particleSystem = effect;
  EXPECT_EQ(effect->owningCanvas(), nullptr);
  inner->SetActive(true);
  particles->SetActive(true);
  EXPECT_EQ(effect->owningCanvas(), innerCanvas.get()) << "enabled: the nearest canvas";

  particles->SetParent(other.get());
  EXPECT_EQ(effect->owningCanvas(), otherCanvas.get()) << "moved under another canvas";

  // Without a canvas above it the effect keeps the canvas it had.
  particles->SetParent(nullptr);
  EXPECT_EQ(effect->owningCanvas(), otherCanvas.get());
  // A destroyed owner counts as none.
  Engine::DestroyImmediate(otherCanvas.get());
  EXPECT_EQ(effect->owningCanvas(), nullptr);
  EXPECT_NE(outerCanvas, nullptr);
}

// ---- Franchise bindings --------------------------------------------------------------------------

TEST_F(AccountBindingTest, TierPointsTextUsesTheCultureWithoutTheIconAndTheFormatWithIt) {
  Engine::ScopedCulture english(Engine::Culture("en-US"));
  auto binding = std::make_shared<FranchiseTierPointsTextBinding>();
  binding->_format = "<sprite name=\"tier\">{0:N0}";
  auto text = Child("Points")->AddComponent<Orvex::UI::UITextView>();
  auto franchise = std::make_shared<FranchiseViewModel>();

  franchise->tierPoints = 1234567;
  binding->Bind(text, franchise);
  EXPECT_EQ(text->text(), "1,234,567");
  franchise->tierPoints = 12345;
  binding->Bind(text, franchise);
  EXPECT_EQ(text->text(), "12,345");
  binding->_showCurrencyIcon = true;
  binding->Bind(text, franchise);
  EXPECT_EQ(text->text(), "<sprite name=\"tier\">12,345");

  Engine::ScopedCulture german(Engine::Culture("de-DE"));
  binding->_showCurrencyIcon = false;
  franchise->tierPoints = 1234567;
  binding->Bind(text, franchise);
  EXPECT_EQ(text->text(), "1.234.567");
}

TEST_F(AccountBindingTest, TheFranchiseViewShowsNameAndPutsTierPointsOnTheBarAtOnce) {
  auto object = Child("Franchise");
  object->SetActive(false);
  auto view = object->AddComponent<TestFranchiseView>();
  auto name = Child("Name")->AddComponent<FranchiseTextBindingWrapper>();
  name->component = name->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
  name->binding = std::make_shared<FranchiseNameTextBinding>();
  auto bar = Child("Bar")->AddComponent<FranchiseProgressBarBindingWrapper>();
  bar->component = bar->GetGameObject()->AddComponent<Orvex::UI::UIProgressBar>();
  bar->component->SetRange(0, 1000);
  auto points = std::make_shared<FranchiseTierPointsProgressBarBinding>();
  bar->binding = points;
  view->_bindings = {name, bar};
  object->SetActive(true);
  std::vector<float> heard;
  bar->component->OnValueChanged.Add([&](float value) { heard.push_back(value); });

  auto franchise = std::make_shared<FranchiseViewModel>();
  franchise->name = "Hawks";
  franchise->tierPoints = 250;
  view->Bind(franchise);
  EXPECT_EQ(name->component->text(), "Hawks");
  EXPECT_FLOAT_EQ(bar->component->value, 0.25f) << "set at once, not animated";
  EXPECT_TRUE(heard.empty()) << "no callback without sendCallback";

  points->sendCallback = true;
  franchise->tierPoints = 500;
  view->Bind(franchise);
  EXPECT_FLOAT_EQ(bar->component->value, 0.5f);
  EXPECT_FALSE(heard.empty());

  // In the editor's preview the bar is left alone.
  Engine::Application::SetPlaying(false);
  franchise->tierPoints = 900;
  view->Bind(franchise);
  Engine::Application::SetPlaying(true);
  EXPECT_FLOAT_EQ(bar->component->value, 0.5f);
}

// ---- Base franchise definitions ------------------------------------------------------------------

TEST_F(AccountBindingTest, FranchiseDefinitionsAreFoundByIdFirstInListOrder) {
  FranchiseDefinitionCollection collection;
  auto Definition = [](std::int32_t id, const std::string& name) {
    auto definition = std::make_shared<BaseFranchiseDefinition>();
    definition->id = id;
    definition->SetName(name);
    return definition;
  };
  auto chicago = Definition(3, "Chicago");
  collection.GetAll() = {Definition(1, "Boston"), chicago, Definition(3, "Denver")};
  EXPECT_EQ(collection.GetById(3), chicago);
  EXPECT_EQ(collection.GetById(2), nullptr);
  EXPECT_EQ(collection.GetById(0), nullptr);
}

TEST_F(AccountBindingTest, TheFranchiseDefinitionCollectionReadsFromDataAndRegistersUnderItsInterface) {
  RegisterFranchiseDefinitionAssetTypes();
  const auto reader = Engine::AssetReader::Parse(R"({"items": [
      {"id": 12, "localizedName": {"table": "Cities", "key": "Miami"}},
      {"id": 4, "localizedName": {"table": "Cities", "key": "Austin"}}]})",
                                                 "FranchiseDefinitionCollection");
  auto asset = Orvex::Core::ConfigAssetRegistry::Create("FranchiseDefinitionCollection", reader, "FranchiseDefinitionCollection");
  auto& container = Orvex::Core::DependencyContainer::Instance();
  Orvex::Core::ConfigAssetRegistry::RegisterUnderInterfaces(container, asset);
  auto collection = container.Resolve<IFranchiseDefinitionCollection>();
  ASSERT_NE(collection, nullptr);
  auto austin = collection->GetById(4);
  ASSERT_NE(austin, nullptr);
  EXPECT_EQ(austin->localizedName.TableReference(), "Cities");
  EXPECT_EQ(austin->localizedName.TableEntryReference(), "Austin");
  EXPECT_EQ(collection->GetById(5), nullptr);
}


}  // namespace
}  // namespace VNT::Account::Testing
