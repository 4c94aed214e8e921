#pragma once
// Reads a view model that a screen handed to the restriction evaluator in its context. No context,
// no entry or a null entry give none; an entry of another type raises the Value's cast error.
#include <memory>
#include <string_view>

#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Value.h"

namespace VNT::Startup::internal {

template <class T>
std::shared_ptr<T> ContextEntry(const std::shared_ptr<Orvex::Core::Dictionary>& context, std::string_view key) {
  if (!context) return nullptr;
  const Orvex::Core::Value* value = Orvex::Core::Extensions::internal::FindInvariant(*context, key);
  if (!value || value->IsNull()) return nullptr;
  return value->As<std::shared_ptr<T>>();
}

}  // namespace VNT::Startup::internal
