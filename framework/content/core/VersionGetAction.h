/*
 * Adapts the injected version source to the action interface, so callers get whatever that source
 * answers, cached or not.
 */
#pragma once
// Takes the content version (the load screen's first step): one IVersionDataSource::GetAsync.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/IVersionDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

// Virtual inheritance: a class that reaches the output interface by several virtual paths holds a
// single copy of it.
class IVersionGetAction : public virtual Actions::IScriptableActionOutput<VersionPtr> {};

class VersionGetAction : public Actions::ScriptableActionOutput<VersionPtr>, public IVersionGetAction {
 public:
  using Dependencies = Core::Deps<IVersionDataSource>;
  explicit VersionGetAction(std::shared_ptr<IVersionDataSource> versionDataSource)
      : _versionDataSource(std::move(versionDataSource)) {}

 protected:
  // Hands the source's task on as it is: a none stays none.
  Engine::Task<VersionPtr> GenerateOutputAsync() override { return _versionDataSource->GetAsync(); }

 private:
  std::shared_ptr<IVersionDataSource> _versionDataSource;
};

}  // namespace Orvex::Content
