/*
 * Builds a sample record from descriptors, depth first: a constructor is picked, its arguments are
 * generated in parameter order, and a record among them goes through the same function again.
 */
#include "framework/presentation/binding/TypeExtensions.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace Orvex::Presentation::TypeExtensions {

bool IsRecord(const TypeDescriptor& type) {
  const auto& properties = type.nonPublicProperties;
  return std::find(properties.begin(), properties.end(), "EqualityContract") != properties.end();
}

std::any CreateRecordInstance(const TypeDescriptor& recordType) {
  const ConstructorDescriptor* chosen = nullptr;
  size_t best = 0;
  for (const auto& constructor : recordType.publicConstructors) {
    // With constructors of 0, 2 and 2 parameters, best goes from 0 to 2 at the second, and the
    // third fails the strict test, so chosen stays on the second.
    if (constructor.parameters.size() > best) {
      best = constructor.parameters.size();
      chosen = &constructor;
    }
  }
  if (!chosen) throw Engine::InvalidOperationException("No suitable constructor found for the record type.");

  std::vector<std::any> arguments;
  arguments.reserve(chosen->parameters.size());
  for (const TypeDescriptor* parameter : chosen->parameters) {
    // Tested first, so a record that also has a parameterless constructor is still built through
    // its longest one.
    if (IsRecord(*parameter)) {
      arguments.push_back(CreateRecordInstance(*parameter));
      continue;
    }
    const auto& ctors = parameter->publicConstructors;
    auto parameterless = std::find_if(ctors.begin(), ctors.end(), [](const auto& c) { return c.parameters.empty(); });
    if (parameterless != ctors.end()) arguments.push_back(parameterless->invoke({}));
    else if (parameter->createUninitialized) arguments.push_back(parameter->createUninitialized());
    else throw Engine::ArgumentException("Cannot create an instance of " + parameter->name + ".");
  }
  return chosen->invoke(arguments);
}

}  // namespace Orvex::Presentation::TypeExtensions
