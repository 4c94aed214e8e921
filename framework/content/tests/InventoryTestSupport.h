#pragma once
// What the tests of granted references and owned items share: the content registrators followed by
// the entities, consumables, collectibles, packs and rewards registrators and their handler
// registrators, the default bus as the container's bus, a recorder of bus messages in arrival
// order, and steps of the grant assignment that record what they were given.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/content/collectibles/OrvexCollectiblesRegistrators.h"
#include "framework/content/consumables/OrvexConsumablesRegistrators.h"
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/content/packs/OrvexPacksDependencyRegistrator.h"
#include "framework/content/rewards/OrvexRewardsRegistrators.h"
#include "framework/content/tests/ContentTestSupport.h"

namespace Orvex::Content::Testing {

// Records each message of the listed types as a line "<name>" or "<name>:<detail>".
template <class TMessage>
class MessageLine : public Core::ISubscriber<TMessage> {
 public:
  MessageLine(std::vector<std::string>* log, std::string name, std::function<std::string(const TMessage&)> detail)
      : log_(log), name_(std::move(name)), detail_(std::move(detail)) {}
  void OnMessage(const TMessage& message) override {
    log_->push_back(detail_ ? name_ + ":" + detail_(message) : name_);
    received.push_back(message);
  }
  std::vector<TMessage> received;

 private:
  std::vector<std::string>* log_;
  std::string name_;
  std::function<std::string(const TMessage&)> detail_;
};

// A step of the grant assignment that logs "step<type>:<reference id>" and, when `fail` says so,
// fails with a runtime_error.
class RecordingStep : public Actions::ScriptableActionInputVoid<UserEntityReferenceAssignInput>,
                      public IUserEntityReferenceAssignAction {
 public:
  RecordingStep(std::vector<std::string>* log, std::function<bool(const UserEntityReferenceAssignInput&)> fail = {})
      : log_(log), fail_(std::move(fail)) {}
  std::vector<std::int64_t> owners;

 protected:
  Engine::Task<void> GenerateOutputAsync(UserEntityReferenceAssignInput input) override {
    log_->push_back("step" + std::to_string(input.reference->entity->typeId) + ":" + std::to_string(input.reference->id));
    owners.push_back(input.ownerId);
    if (fail_ && fail_(input)) return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("step failed")));
    return Engine::CompletedTask();
  }

 private:
  std::vector<std::string>* log_;
  std::function<bool(const UserEntityReferenceAssignInput&)> fail_;
};

inline UserEntityReferencePtr Reference(std::int64_t id, std::int32_t typeId, std::int64_t entityId = 1) {
  auto entity = std::make_shared<EntityReference>(EntityReference{entityId, "e" + std::to_string(entityId), typeId, nullptr});
  return std::make_shared<UserEntityReference>(UserEntityReference{id, entity, nullptr});
}

class InventoryServerTest : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    auto& container = RegisterContent();
    container.RegisterSingleton<Core::IMessageBus>(Core::MessageBus::Default());
    OrvexEntitiesDependencyRegistrator().Register(container);
    OrvexConsumablesDependencyRegistrator().Register(container);
    OrvexCollectiblesDependencyRegistrator().Register(container);
    OrvexPacksDependencyRegistrator().Register(container);
    OrvexRewardsDependencyRegistrator().Register(container);
    OrvexConsumablesScriptableActionHandlerRegistrator().RegisterHandlers(container);
    OrvexCollectiblesScriptableActionRegistrator().RegisterHandlers(container);
    OrvexRewardsScriptableActionHandlerRegistrator().RegisterHandlers(container);
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return Core::DependencyContainer::Instance().Resolve<T>();
  }

  // Logs TMessage as `name` (with `detail`) from now on, for the rest of the test.
  template <class TMessage>
  std::shared_ptr<MessageLine<TMessage>> Listen(std::string name, std::function<std::string(const TMessage&)> detail = {}) {
    auto line = std::make_shared<MessageLine<TMessage>>(&log, std::move(name), std::move(detail));
    Core::MessageBus::Default()->Subscribe(line);
    keep.push_back(line);
    return line;
  }

  // Registers a recording step for each type id in the assignment's table.
  void RecordSteps(std::initializer_list<std::int32_t> types,
                   std::function<bool(const UserEntityReferenceAssignInput&)> fail = {}) {
    auto table = Get<UserEntityReferenceAssignTable>();
    for (std::int32_t type : types) table->AddAction(type, std::make_shared<RecordingStep>(&log, fail));
  }

  nlohmann::json Inventory() { return nlohmann::json::parse(server.Inventory("coach")); }
  std::vector<std::int64_t> IdsIn(const std::string& list) {
    std::vector<std::int64_t> ids;
    const nlohmann::json state = Inventory();
    for (const auto& record : state[list]) ids.push_back(record["id"].get<std::int64_t>());
    return ids;
  }

  std::vector<std::string> log;
  std::vector<std::shared_ptr<void>> keep;
};

template <class TList>
std::vector<std::int64_t> IdsOf(const TList& list) {
  std::vector<std::int64_t> ids;
  if (list)
    for (const auto& record : *list) ids.push_back(record ? record->id : -1);
  return ids;
}

}  // namespace Orvex::Content::Testing
