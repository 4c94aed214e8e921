/*
 * Runs the notification definitions as a group: injects them, starts their rules together and
 * finds one by identifier. A pass first collects the accepted definitions, then awaits their runs
 * jointly and turns a failure into a crash report, so the caller's await completes normally.
 */
#include "game/notifications/logic/LocalMobileNotificationCollection.h"

#include <exception>

#include "engine/async/WhenAll.h"
#include "engine/platform/CrashReporter.h"

namespace VNT::Notifications {

void LocalMobileNotificationCollection::Initialize() {
  for (const auto& definition : _items)
    if (definition) definition->Init();
}

Engine::Task<void> LocalMobileNotificationCollection::ScheduleByPredicateAsync(LocalDefinitionPredicate predicate) {
  // The definitions are held for the whole pass: a run may still wait when the pass ends.
  std::vector<std::shared_ptr<LocalMobileNotificationDefinition>> selected;
  // An empty predicate accepts every definition; null items are skipped before the predicate sees
  // them.
  for (const auto& definition : _items)
    if (definition && (!predicate || predicate(*definition))) selected.push_back(definition);
  std::exception_ptr failure;
  try {
    std::vector<Engine::Task<void>> runs;
    runs.reserve(selected.size());
    for (const auto& definition : selected) runs.push_back(definition->Create());
    co_await Engine::WhenAll(std::move(runs));
  } catch (...) {
    // Also catches an exception thrown by a Create call itself, before there is a task to await.
    failure = std::current_exception();
  }
  if (failure)
    if (auto crashes = Engine::CrashReporter().Installed()) crashes->LogNonFatal(failure);
}

// With duplicate identifiers the earlier item wins.
std::shared_ptr<LocalMobileNotificationDefinition> LocalMobileNotificationCollection::GetById(int32_t identifier) const {
  for (const auto& definition : _items)
    if (definition && definition->identifier == identifier) return definition;
  return nullptr;
}

}  // namespace VNT::Notifications
