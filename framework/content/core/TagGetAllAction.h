/*
 * Wraps the tag data source as an action whose output is the tag list. Running it delegates to the
 * injected source, which decides between cache and server; the action keeps no result of its own
 * in this class.
 */
#pragma once
// The server's tag list (not a member of the content preload group).
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/TagDataSource.h"

namespace Orvex::Content {

class ITagGetAllAction : public virtual Actions::IScriptableActionOutput<ContentList<Tag>> {};

class TagGetAllAction : public Actions::ScriptableActionOutput<ContentList<Tag>>, public ITagGetAllAction {
 public:
  using Dependencies = Core::Deps<ITagDataSource>;
  explicit TagGetAllAction(std::shared_ptr<ITagDataSource> tagDataSource) : _tagDataSource(std::move(tagDataSource)) {}

 protected:
  Engine::Task<ContentList<Tag>> GenerateOutputAsync() override { return _tagDataSource->GetAllAsync(); }

 private:
  std::shared_ptr<ITagDataSource> _tagDataSource;
};

}  // namespace Orvex::Content
