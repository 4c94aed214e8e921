#pragma once
// Remote configuration variables by name (implemented by the live-operations module).
//
//   remoteConfig->GetValue<bool>("Shop.Enabled")           // false when absent or not a bool
//   remoteConfig->GetValueByKeyPath<int64_t>("Shop", "refresh.seconds", 60)
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Core {

class IRemoteConfigCollection {
 public:
  virtual ~IRemoteConfigCollection() = default;

  // The variable's value when it holds a T; T's default value (false, 0, empty) otherwise.
  template <class T>
  T GetValue(const std::string& variableName) {
    Value value = GetVariable(variableName);
    if (value.IsNull()) return T{};
    try {
      return value.As<T>();
    } catch (const Engine::InvalidCastException&) {
      return T{};
    }
  }

  // When the variable holds a dictionary: the value the key path (split at ".") leads to through
  // the nested dictionaries, or `defaultValue` where it leads nowhere; `defaultValue` when the
  // variable is missing or holds no dictionary.
  template <class T>
  T GetValueByKeyPath(const std::string& variableName, const std::string& keyPath, T defaultValue = T{}) {
    Value value = GetVariable(variableName);
    if (value.Kind() != ValueKind::Dictionary) return defaultValue;
    std::vector<std::string> keys;
    for (size_t start = 0;;) {
      size_t dot = keyPath.find('.', start);
      keys.push_back(keyPath.substr(start, dot - start));
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    auto dictionary = value.As<std::shared_ptr<Dictionary>>();
    return Extensions::GetValueByKeyPath<T>(*dictionary, keys, defaultValue);
  }

  // Declares every variable with its built-in default to the remote-configuration service.
  virtual void Define() = 0;
  // Makes every variable take the service's new values.
  virtual void OnVariablesChanged() = 0;

 protected:
  // The variable's current value; null when there is none.
  virtual Value GetVariable(const std::string& variableName) = 0;
};

}  // namespace Orvex::Core
