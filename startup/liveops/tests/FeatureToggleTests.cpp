/*
 * Checks how a remote boolean gates content in three places: a view that activates a target
 * object, a content restriction answered asynchronously, and a switch that lets an image take a
 * random sprite. The fixture writes small JSON assets, and StartRun plays the part of an app
 * launch by emptying the container, loading the collection and registering it. The restriction
 * faults until a collection is registered, while the image switch is handed its variable directly
 * and needs no run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "startup/liveops/ABTestSurfacingRealPlayers.h"
#include "startup/liveops/FeatureToggleContentRestrictionDefinition.h"
#include "startup/liveops/FeatureToggleView.h"
#include "startup/liveops/RemoteConfigBoolVariable.h"
#include "startup/liveops/tests/LiveOpsTestSupport.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace VNT::LiveOps {
namespace {

using Engine::PlayerPrefs;

class FeatureToggleTest : public Testing::LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    WriteAsset("Collection", "RemoteConfigCollection", R"({"items": ["Gate", "Label"]})");
    WriteVariable("Gate", "RemoteConfigBoolVariable", R"("defaultValue": false)");
    WriteVariable("Label", "RemoteConfigStringVariable", R"("defaultValue": "True")");
    WriteAsset("GateRestriction", "FeatureToggleContentRestrictionDefinition", R"({"_remoteConfigVariable": "Gate"})");
  }
  // Loads the collection (a new run reads the stored values) and registers it as the app does.
  std::shared_ptr<RemoteConfigCollection> StartRun() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Drops the collection of the previous run, so a second StartRun in one test leaves just the
    // newly loaded one registered.
    container.ClearAll();
    auto collection = Load<RemoteConfigCollection>("Collection");
    Orvex::Core::ConfigAssetRegistry::RegisterUnderInterfaces(container, collection);
    return collection;
  }
  // Whether the target of a toggle view with `key` is active once the view has woken.
  bool ToggleShowsTarget(const std::string& key) {
    auto target = Engine::GameObject::Create("Target");
    auto object = Engine::GameObject::Create("Toggle");
    // The object stays inactive while it is set up, so the view wakes with its key and target
    // already in place.
    object->SetActive(false);
    auto view = object->AddComponent<FeatureToggleView>();
    view->_configKey = key;
    view->_target = target;
    object->SetActive(true);
    return target->ActiveSelf();
  }
};

TEST_F(FeatureToggleTest, TheViewShowsItsTargetOnlyForABooleanVariableThatIsTrue) {
  StartRun();
  EXPECT_FALSE(ToggleShowsTarget("Gate"));
  EXPECT_FALSE(ToggleShowsTarget("Label")) << "a text variable, even one reading \"True\", hides the target";
  EXPECT_FALSE(ToggleShowsTarget("Nobody"));
  // The stored value is an integer under the variable's name; the new run loads it over the
  // default of false.
  PlayerPrefs::SetInt("Gate", 1);
  StartRun();
  EXPECT_TRUE(ToggleShowsTarget("Gate"));
}

TEST_F(FeatureToggleTest, TheRestrictionAsksTheCollectionByNameAndFollowsStoredAndFetchedValues) {
  auto restriction = Load<FeatureToggleContentRestrictionDefinition>("GateRestriction");
  ASSERT_TRUE(restriction->_remoteConfigVariable);
  EXPECT_EQ(restriction->_remoteConfigVariable->variableName, "Gate");

  // The missing collection does not throw at the call: the error travels in the returned task and
  // is thrown by Result.
  auto answer = restriction->IsContentAvailableAsync(nullptr);
  ASSERT_TRUE(answer.IsFaulted()) << "no collection registered";
  EXPECT_THROW(answer.Result(), Engine::ArgumentException);

  auto collection = StartRun();
  EXPECT_FALSE(restriction->IsContentAvailableAsync(nullptr).Result());

  collection->Define();
  // The linked asset and the collection's Gate are separate objects. The fetched true reaches the
  // collection's one, so the answer turns true while the linked value stays false.
  service->SetRemoteValue("Gate", true);
  collection->OnVariablesChanged();
  EXPECT_FALSE(restriction->_remoteConfigVariable->value) << "its own linked asset never changed";
  EXPECT_TRUE(restriction->IsContentAvailableAsync(nullptr).Result()) << "the fetched value";

  // Nothing writes the preference by hand here, so the true read after reloading was stored when
  // the fetched value arrived.
  StartRun();  // the next run starts from the stored value
  EXPECT_TRUE(restriction->IsContentAvailableAsync(nullptr).Result());

  WriteAsset("LabelRestriction", "FeatureToggleContentRestrictionDefinition", R"({"_remoteConfigVariable": "Label"})");
  EXPECT_THROW(Orvex::Core::ConfigAssetRegistry::Load("LabelRestriction"), Engine::FormatException)
      << "only a Boolean variable can be linked";
}

TEST_F(FeatureToggleTest, TheABSwitchRandomizesTheImageOnlyForTheTestGroup) {
  auto designed = Engine::Sprite::Create({.name = "designed"});
  auto a = Engine::Sprite::Create({.name = "a"});
  auto object = Engine::GameObject::Create("Player");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto image = object->AddComponent<Engine::Image>();
  image->SetSprite(designed);
  auto randomizer = object->AddComponent<Orvex::UI::ImageSpriteRandomizerComponent>();
  randomizer->_targetImageView = image.get();
  // With a single option the random pick is predictable: any randomizing must give a.
  randomizer->_spriteOptions = {a};
  auto test = object->AddComponent<ABTestSurfacingRealPlayers>();
  auto variable = Load<RemoteConfigBoolVariable>("Gate");
  test->_remoteConfigBoolVariable = variable;
  test->_imageSpriteRandomizerComponent = randomizer.get();
  object->SetActive(true);

  test->RandomizeSprite();
  EXPECT_EQ(image->sprite(), designed);
  variable->value = true;
  test->RandomizeSprite();
  EXPECT_EQ(image->sprite(), a);
}

}  // namespace
}  // namespace VNT::LiveOps
