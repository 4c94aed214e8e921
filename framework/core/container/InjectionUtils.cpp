#include "framework/core/container/InjectionUtils.h"

#include <unordered_map>

#include "engine/core/Runtime.h"

namespace Orvex::Core::InjectionUtils {

namespace {
std::unordered_map<std::type_index, InjectionMethods>& ConstructorCache() {
  static std::unordered_map<std::type_index, InjectionMethods> cache;
  return cache;
}
}  // namespace

void HandleConstructorInjection(IInjectable& target) {
  if (!Engine::Application::isPlaying()) return;
  auto& cache = ConstructorCache();
  auto entry = cache.find(std::type_index(typeid(target)));
  if (entry == cache.end()) {
    InjectionMethods methods;
    target.CollectInjectionMethods(methods);
    entry = cache.emplace(std::type_index(typeid(target)), std::move(methods)).first;
  }
  auto& container = DependencyContainer::Instance();
  for (const auto& method : entry->second.List()) {
    std::vector<ServiceInstance> arguments;
    arguments.reserve(method.parameters.size());
    for (Engine::TypeId parameter : method.parameters) arguments.push_back(container.Resolve(parameter));
    method.invoke(target, arguments);
  }
}

size_t CachedTypeCount() { return ConstructorCache().size(); }

}  // namespace Orvex::Core::InjectionUtils
