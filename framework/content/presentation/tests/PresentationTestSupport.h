#pragma once
// What the presentation tests share: a harness with the bus in the container, scene objects for
// views and their parts, and small record makers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content::Testing {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    Core::DependencyContainer::Instance().RegisterSingleton<Core::IMessageBus>(bus);
  }
  ~SceneTest() override {
    objects.clear();
    Core::DependencyContainer::Instance().ClearAll();
  }

  // A new inactive object with a rect transform under `parent` (a root when none); woken parts
  // are added while inactive, so views wake on their first activation.
  Engine::GameObject* Object(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    if (!parent) object->SetActive(false);
    Engine::GameObject* raw = object.get();
    objects.push_back(std::move(object));
    return raw;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Core::MessageBus> bus = std::make_shared<Core::MessageBus>();
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

inline EntityReferenceViewModelPtr Reference(std::int64_t id, std::int32_t typeId, std::string name = "") {
  auto viewModel = std::make_shared<EntityReferenceViewModel>();
  viewModel->id = id;
  viewModel->typeId = typeId;
  viewModel->name = std::move(name);
  return viewModel;
}

inline EntityReferenceViewModelList References(std::vector<EntityReferenceViewModelPtr> items) {
  return std::make_shared<std::vector<EntityReferenceViewModelPtr>>(std::move(items));
}

}  // namespace Orvex::Content::Testing
