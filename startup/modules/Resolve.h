#pragma once
// What a module entry's hooks use to reach their collaborators: each hook runs when its
// registrator's place comes, so what it resolves is registered by then.
#include <memory>

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Startup {

template <class T>
std::shared_ptr<T> Resolve() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}

}  // namespace VNT::Startup
