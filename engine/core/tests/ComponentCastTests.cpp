// ComponentCast answers what dynamic_cast answers, for every class, on the first question and on
// the kept answers after it, including while a component is still being constructed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;

namespace {

class Role {
 public:
  virtual ~Role() = default;
  int role = 1;
};
class SharedBase {
 public:
  virtual ~SharedBase() = default;
};
class Handler : public virtual SharedBase {
 public:
  int handled = 2;
};
class OtherHandler : public virtual SharedBase {};

class Plain : public Component {};
class Middle : public Component {};
class Leaf : public Middle {};
// Interfaces after Component, so they sit at an offset from it.
class WithRole : public Component, public Role {};
class WithHandlers : public Component, public Handler, public OtherHandler {};
class DerivedWithRole : public WithRole {};

// Asks while its own constructor runs, when the object is not yet a RoleDuringBuild.
class Asking : public Component {
 public:
  Asking() { roleWhileBuilding = ComponentCast<Role>(this) != nullptr; }
  bool roleWhileBuilding = true;
};
class RoleDuringBuild : public Asking, public Role {};

template <class T>
void ExpectSameAsDynamicCast(const std::vector<std::shared_ptr<Component>>& components) {
  for (int round = 0; round < 2; ++round)  // the second round reads kept answers
    for (const auto& c : components) {
      const Component& component = *c;
      EXPECT_EQ(ComponentCast<T>(c.get()), dynamic_cast<T*>(c.get())) << typeid(component).name() << " round " << round;
    }
}

TEST(ComponentCast, AnswersAsDynamicCastForDownCastsCrossCastsAndMisses) {
  Testing::EngineHarness engine;
  auto o = GameObject::Create("O");
  std::vector<std::shared_ptr<Component>> components{
      o->AddComponent<Plain>(),        o->AddComponent<Middle>(),       o->AddComponent<Leaf>(),
      o->AddComponent<WithRole>(),     o->AddComponent<WithHandlers>(), o->AddComponent<DerivedWithRole>(),
      o->AddComponent<Plain>(),        o->AddComponent<Leaf>()};
  ExpectSameAsDynamicCast<Middle>(components);
  ExpectSameAsDynamicCast<Leaf>(components);
  ExpectSameAsDynamicCast<WithRole>(components);
  ExpectSameAsDynamicCast<Role>(components);
  ExpectSameAsDynamicCast<Handler>(components);
  ExpectSameAsDynamicCast<OtherHandler>(components);
  ExpectSameAsDynamicCast<SharedBase>(components);

  // The pointer reached is the interface's own part of the object.
  auto* role = ComponentCast<Role>(components[5].get());
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->role, 1);
  auto* handler = ComponentCast<Handler>(components[4].get());
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->handled, 2);
  EXPECT_EQ(ComponentCast<Role>(static_cast<Component*>(nullptr)), nullptr);
  const Component* constant = components[3].get();
  EXPECT_EQ(ComponentCast<Role>(constant), dynamic_cast<const Role*>(constant));
}

TEST(ComponentCast, AComponentUnderConstructionIsAnsweredAsTheClassBeingBuilt) {
  Testing::EngineHarness engine;
  auto o = GameObject::Create("O");
  auto first = o->AddComponent<RoleDuringBuild>();
  EXPECT_FALSE(first->roleWhileBuilding);
  EXPECT_NE(ComponentCast<Role>(first.get()), nullptr);
  auto second = o->AddComponent<RoleDuringBuild>();  // asked again with the answers kept
  EXPECT_FALSE(second->roleWhileBuilding);
  EXPECT_EQ(ComponentCast<Role>(second.get()), dynamic_cast<Role*>(static_cast<Component*>(second.get())));
  auto plainAsking = o->AddComponent<Asking>();
  EXPECT_FALSE(plainAsking->roleWhileBuilding);
  EXPECT_EQ(ComponentCast<Role>(plainAsking.get()), nullptr);
}

}  // namespace
