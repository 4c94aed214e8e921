// The object's kept transform component, the hierarchy version and the owner pointer a component
// keeps: each must follow every change it depends on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Engine::Testing::EngineHarness;

namespace {

// The kIsObjectTransform flag is what sets this component apart from Plain below: with it a
// component can fill the object's transform slot, without it the slot stays null, as the first two
// checks of the slot test show.
class Place : public Component {
 public:
  static constexpr bool kIsObjectTransform = true;
};
class Plain : public Component {};

TEST(TransformSlot, IsTheFirstLiveTransformThroughAddsDestroysAndCopies) {
  EngineHarness engine;
  auto o = GameObject::Create("O");
  EXPECT_EQ(o->TransformComponent(), nullptr);
  o->AddComponent<Plain>();
  EXPECT_EQ(o->TransformComponent(), nullptr);
  // With two transforms on one object the slot must stay with the earlier one, so the later add
  // may not overwrite it.
  auto first = o->AddComponent<Place>();
  auto second = o->AddComponent<Place>();
  EXPECT_EQ(o->TransformComponent(), first.get());

  DestroyImmediate(first.get());
  EXPECT_EQ(o->TransformComponent(), second.get());

  // A deferred destroy keeps it until the end of the frame, as a search would.
  Destroy(second.get());
  EXPECT_EQ(o->TransformComponent(), second.get());
  engine.RunFrames(1);
  EXPECT_EQ(o->TransformComponent(), nullptr);

  // A copy's slot holds its own component, not the original's; an inactive object keeps one too.
  auto source = GameObject::Create("Source");
  source->SetActive(false);
  auto place = source->AddComponent<Place>();
  EXPECT_EQ(source->TransformComponent(), place.get());
  auto copy = Instantiate(*source, o.get());
  // An assertion rather than an expectation, because the last check dereferences the slot and must
  // not run on null.
  ASSERT_NE(copy->TransformComponent(), nullptr);
  // The source has a single component, so its copy must sit at index 0.
  EXPECT_EQ(copy->TransformComponent(), copy->Components()[0].get());
  EXPECT_NE(copy->TransformComponent(), place.get());
  EXPECT_EQ(copy->TransformComponent()->GetGameObject(), copy.get());
}

TEST(HierarchyVersion, AdvancesAfterEveryStructuralChangeAndOnlyThen) {
  EngineHarness engine;
  auto root = GameObject::Create("Root");
  auto a = GameObject::Create("A", root.get());
  auto b = GameObject::Create("B", root.get());
  auto plain = a->AddComponent<Plain>();
  // Lets the first frames of the new objects pass, so that a version change they cause is not
  // credited to the first case.
  engine.RunFrames(2);

  struct Case {
    std::string name;
    std::function<void()> change;
  };
  // The cases share one tree and each starts from what the previous one left, so their order
  // matters: plain must be disabled before enabling it is a change, and b and a are destroyed only
  // after the cases that use them.
  const std::vector<Case> cases = {
      {.name = "add a component", .change = [&] { b->AddComponent<Plain>(); }},
      {.name = "add a child", .change = [&] { GameObject::Create("C", b.get()); }},
      {.name = "reparent", .change = [&] { b->SetParent(a.get()); }},
      {.name = "to the roots", .change = [&] { b->SetParent(nullptr); }},
      {.name = "back under a parent", .change = [&] { b->SetParent(root.get()); }},
      {.name = "reorder", .change = [&] { b->SetAsFirstSibling(); }},
      {.name = "deactivate", .change = [&] { a->SetActive(false); }},
      {.name = "activate", .change = [&] { a->SetActive(true); }},
      {.name = "disable a component", .change = [&] { plain->SetEnabled(false); }},
      {.name = "enable a component", .change = [&] { plain->SetEnabled(true); }},
      {.name = "destroy a component now", .change = [&] { DestroyImmediate(plain.get()); }},
      {.name = "destroy an object now", .change = [&] { DestroyImmediate(b.get()); }},
      {.name = "destroy at the end of a frame",
       .change = [&] {
         Destroy(a.get());
         // Destroy is deferred, so the frame has to end inside the case for the removal to show in
         // the version compared after it.
         engine.RunFrames(1);
       }},
      {.name = "instantiate", .change = [&] { Instantiate(*root, nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint64_t before = GameObject::HierarchyVersion();
    c.change();
    EXPECT_NE(GameObject::HierarchyVersion(), before);
  }

  // Idle frames change nothing, so what is kept from the hierarchy stays kept.
  engine.RunFrames(2);
  const std::uint64_t idle = GameObject::HierarchyVersion();
  engine.RunFrames(3);
  EXPECT_EQ(GameObject::HierarchyVersion(), idle);
}

TEST(ComponentOwner, IsNullOnceTheObjectIsGone) {
  EngineHarness engine;
  auto o = GameObject::Create("O");
  // The shared_ptr keeps the component itself alive past its object, so the final checks read a
  // live component whose owner is gone.
  std::shared_ptr<Plain> kept = o->AddComponent<Plain>();
  EXPECT_EQ(kept->GetGameObject(), o.get());
  EXPECT_TRUE(kept->IsActiveAndEnabled());
  DestroyImmediate(o.get());
  // Without this, o would still hold the object and the checks below would cover a destroyed
  // object, not a released one.
  o.reset();
  EXPECT_EQ(kept->GetGameObject(), nullptr);
  EXPECT_FALSE(kept->IsActiveAndEnabled());
}

}  // namespace
