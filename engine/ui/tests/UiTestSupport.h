#pragma once
// Shared test scaffolding: an engine, a screen of known size, and helpers that build UI objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine::UiTest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { Screen::SetSize(1000, 2000); }
  ~UiFixture() override { Screen::Reset(); }

  // A root screen-space canvas covering the 1000 × 2000 screen.
  std::shared_ptr<GameObject> MakeCanvas(const std::string& name = "Canvas") {
    auto o = GameObject::Create(name);
    RectTransform::GetOrAdd(*o);
    o->AddComponent<Canvas>();
    return o;
  }
  // A child with a RectTransform: point anchors at the parent's centre, size 100 × 100.
  static std::shared_ptr<GameObject> MakeChild(GameObject& parent, const std::string& name = "Child") {
    auto o = GameObject::Create(name, &parent);
    RectTransform::GetOrAdd(*o);
    return o;
  }
  static RectTransform& RT(GameObject& o) { return *RectTransform::Of(&o); }

  Testing::EngineHarness engine;
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace Engine::UiTest
