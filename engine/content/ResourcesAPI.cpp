/*
 * Keeps one process-wide table of factories keyed by path and type, beside an optional override.
 * LoadResource picks the override or the default object and calls its virtual Load, whose base
 * version runs the matching factory.
 */
#include "engine/content/ResourcesAPI.h"

#include <map>
#include <utility>

namespace Engine {

namespace {
struct State {
  std::shared_ptr<ResourcesAPI> overrideApi;
  std::map<std::pair<std::string, TypeId>, std::function<std::shared_ptr<void>()>> builtIns;
  std::shared_ptr<ResourcesAPI> defaultApi = std::make_shared<ResourcesAPI>();
};
State& Resources() {
  static State state;
  return state;
}
}  // namespace

std::shared_ptr<void> ResourcesAPI::Load(const std::string& path, TypeId type) {
  auto& builtIns = Resources().builtIns;
  auto found = builtIns.find({path, type});
  // The factory runs anew on each load, so it decides whether callers share an object.
  return found == builtIns.end() ? nullptr : found->second();
}

void ResourcesAPI::SetOverrideAPI(std::shared_ptr<ResourcesAPI> api) { Resources().overrideApi = std::move(api); }
std::shared_ptr<ResourcesAPI> ResourcesAPI::overrideAPI() { return Resources().overrideApi; }

std::shared_ptr<void> ResourcesAPI::LoadResource(const std::string& path, TypeId type) {
  // This local reference keeps the loader alive even if its Load replaces the override.
  auto api = Resources().overrideApi ? Resources().overrideApi : Resources().defaultApi;
  return api->Load(path, type);
}

void ResourcesAPI::RegisterBuiltIn(std::string path, TypeId type, std::function<std::shared_ptr<void>()> factory) {
  Resources().builtIns[{std::move(path), type}] = std::move(factory);
}

void ResourcesAPI::Reset() {
  Resources().builtIns.clear();
  Resources().overrideApi.reset();
}

}  // namespace Engine
