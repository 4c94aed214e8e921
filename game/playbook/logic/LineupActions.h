/*
 * Declares the actions that read one franchise's line-up, read the line-ups of a match, and store
 * one position's depth chart. They reach the data through a shared ILineupDataSource given at
 * construction, and the update also needs the message bus. The work sits in protected
 * GenerateOutputAsync overrides, so other features run it through the action interfaces.
 */
#pragma once
// The line-up actions (interfaces: PlaybookActions.h).
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/playbook/data/PlaybookDataSources.h"
#include "game/playbook/logic/PlaybookActions.h"

namespace VNT::Playbook {

// Passes on the data source's result without copying it, so the line-up may be the cached instance
// and callers should treat it as read-only.
class LineupGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, LineupPtr>, public ILineupGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<ILineupDataSource>;
  explicit LineupGetAction(std::shared_ptr<ILineupDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<LineupPtr> GenerateOutputAsync(std::int64_t franchiseId) override { return _dataSource->GetAsync(franchiseId); }

 private:
  std::shared_ptr<ILineupDataSource> _dataSource;
};

// A new array each call, so a caller may change it without touching the cached one.
class LineupGetAllInMatchAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, LineupList>,
                                        public ILineupGetAllInMatchAction {
 public:
  using Dependencies = Orvex::Core::Deps<ILineupDataSource>;
  explicit LineupGetAllInMatchAction(std::shared_ptr<ILineupDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  // A null list from the data source comes back as null, so callers have to check before
  // iterating.
  Engine::Task<LineupList> GenerateOutputAsync(std::int64_t matchId) override;

 private:
  std::shared_ptr<ILineupDataSource> _dataSource;
};

// Reads the old line-up, stores the position, then announces (old, new) before any attached handler.
class LineupUpdatePositionAction final : public Orvex::Actions::ScriptableActionInputOutput<LineupUpdatePositionInput, LineupPtr>,
                                         public ILineupUpdatePositionAction {
 public:
  using Dependencies = Orvex::Core::Deps<ILineupDataSource, Orvex::Core::IMessageBus>;
  LineupUpdatePositionAction(std::shared_ptr<ILineupDataSource> dataSource, std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _dataSource(std::move(dataSource)), _messageBus(std::move(messageBus)) {}

 protected:
  // The result is the line-up the data source answered with; when that is null, no message goes
  // out.
  Engine::Task<LineupPtr> GenerateOutputAsync(LineupUpdatePositionInput input) override;

 private:
  std::shared_ptr<ILineupDataSource> _dataSource;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

}  // namespace VNT::Playbook
