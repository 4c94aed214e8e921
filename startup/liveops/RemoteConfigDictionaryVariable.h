#pragma once
// A remote dictionary: a string-keyed Dictionary of texts, numbers, booleans, lists and nested
// dictionaries whose built-in default each subclass builds in code (CreateDefaultDictionary, a
// new dictionary on every call); the designer-set `defaultValue` is not used.
//
//   Loading:  the stored JSON text (NestedDictionaryConverter) when the key exists, else a fresh
//             default. Stored text that is not a JSON object is read as absent: the default is used
//             and one warning logged; nothing throws.
//   Define:   registers a fresh default with the service.
//   Changed:  the service's value made string-keyed (ConvertToStringBasedDictionary), then stored
//             as its JSON text; a value that cannot be converted or written fails the call and
//             leaves both the value and the stored text as they were.
#include <memory>

#include "startup/liveops/RemoteConfigVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryVariable : public RemoteConfigVariable<std::shared_ptr<Orvex::Core::Dictionary>> {
 public:
  // Nesting deeper than this is refused when the service's value is converted.
  static constexpr int kMaxDepth = 512;

  virtual std::shared_ptr<Orvex::Core::Dictionary> CreateDefaultDictionary() = 0;

  void Deserialize(const Engine::AssetReader& fields) override;
  void Define() override;
  void OnVariableChanged() override;

  // A new string-keyed copy of a dictionary from the service, entries in order: a nested
  // dictionary keyed by values of any kind has each key taken as text (a key that is no text is an
  // InvalidCastException) and is converted in turn, as are string-keyed ones and the elements of
  // lists; other values are copied. A repeated key is an ArgumentException, nesting beyond
  // kMaxDepth a FormatException.
  static std::shared_ptr<Orvex::Core::Dictionary> ConvertToStringBasedDictionary(
      const Engine::CleverTapValue::Dictionary& dictionary);
  // The dictionary in the service's form (for Define). ArgumentException for objects other than
  // dictionaries and lists.
  static Engine::CleverTapValue::Dictionary ToServiceDictionary(const Orvex::Core::Dictionary& dictionary);

 protected:
  // A subclass's own designer fields, read before the stored value is loaded (its default may
  // depend on them).
  virtual void DeserializeOwnFields(const Engine::AssetReader& fields) {}
};

}  // namespace VNT::LiveOps
