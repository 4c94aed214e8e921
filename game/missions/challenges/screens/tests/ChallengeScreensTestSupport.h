/*
 * Gives each test a message bus registered in the global container and one inactive root object
 * that the screen parts hang under. A derived fixture runs this SetUp, adds and wires its view and
 * buttons on the root, and only then activates it. TearDown undoes both in reverse: the root is
 * destroyed first, while the services are still registered, and the container is emptied after it.
 */
#pragma once
// What the challenge screen tests share: a harness-driven engine, the message bus in the container,
// screen parts made as real components under one root, and small view-model builders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Missions::Testing {

class ChallengeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    root = Part("Screen");
    root->SetActive(false);
  }
  void TearDown() override {
    if (root) Engine::DestroyImmediate(root.get());
    root.reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Without a parent the object stands outside the root's tree and TearDown does not destroy it:
  // the caller has to.
  std::shared_ptr<Engine::GameObject> Part(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  template <class T>
  std::shared_ptr<T> Add(const std::string& name) {
    return Part(name, root.get())->AddComponent<T>();
  }
  // A null parent means the root here, not a free object as in Part. Gray and LightBlue each get a
  // style entry, and both share one blank definition.
  std::shared_ptr<VNT::UI::BaseButton> Button(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto button = Part(name, parent ? parent : root.get())->AddComponent<VNT::UI::BaseButton>();
    auto definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    button->_styles = {{.color = VNT::UI::BaseButton::ButtonColor::Gray, .definition = definition},
                       {.color = VNT::UI::BaseButton::ButtonColor::LightBlue, .definition = definition}};
    button->_defaultColor = VNT::UI::BaseButton::ButtonColor::LightBlue;
    return button;
  }

  // A challenge mission with its window and claim state (Unix seconds; 0: none).
  static UserChallengeViewModelPtr Challenge(std::int64_t missionId, std::int64_t end = 0, bool repeatable = false, std::int32_t slots = 5,
                                             std::int64_t progress = 0, std::int64_t claimed = 0) {
    // One id serves as the mission's id, base id and content id and as the challenge's id. The
    // threshold is 1, so a progress of 1 already meets it.
    auto model = std::make_shared<UserChallengeViewModel>();
    model->mission = std::make_shared<UserMissionViewModel>();
    model->mission->id = missionId;
    model->mission->baseId = missionId;
    model->mission->endTimestamp = end;
    model->mission->progress = progress;
    model->mission->claimedTimestamp = claimed;
    model->mission->content = std::make_shared<MissionViewModel>();
    model->mission->content->id = missionId;
    model->mission->content->threshold = 1;
    model->mission->content->isRepeatable = repeatable;
    model->challenge = std::make_shared<ChallengeViewModel>();
    model->challenge->id = missionId;
    model->challenge->entityCount = slots;
    return model;
  }

  // Declared first, so it is built before the bus and the root and outlives both.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Engine::GameObject> root;
};

}  // namespace VNT::Missions::Testing
