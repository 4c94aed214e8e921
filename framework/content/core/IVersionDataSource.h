#pragma once
#include "engine/async/Task.h"
#include "framework/content/core/Version.h"

namespace Orvex::Content {

class IVersionDataSource {
 public:
  virtual ~IVersionDataSource() = default;
  // The current content version, or none when the server has none (404).
  virtual Engine::Task<VersionPtr> GetAsync() = 0;
};

}  // namespace Orvex::Content
