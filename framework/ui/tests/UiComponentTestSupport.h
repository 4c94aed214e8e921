#pragma once
// Shared scaffolding of the UI component tests: an engine, a known screen, a clean container with
// the bus, and helpers that build UI objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::UI::Testing {

class UiComponentFixture : public ::testing::Test {
 protected:
  UiComponentFixture() {
    Engine::Screen::SetSize(1080, 1920);
    auto& container = Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Core::IMessageBus>(Core::MessageBus::Default());
  }
  ~UiComponentFixture() override {
    Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  // A root canvas covering the screen.
  static std::shared_ptr<Engine::GameObject> MakeCanvas(const std::string& name = "Canvas") {
    auto o = Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*o);
    o->AddComponent<Engine::Canvas>();
    return o;
  }
  // A UI object (with a rect transform) under `parent`, or a root one.
  static std::shared_ptr<Engine::GameObject> MakeUi(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto o = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*o);
    return o;
  }
  static Engine::RectTransform& RT(Engine::GameObject& o) { return *Engine::RectTransform::Of(&o); }

  Engine::Testing::EngineHarness engine;
};

}  // namespace Orvex::UI::Testing
