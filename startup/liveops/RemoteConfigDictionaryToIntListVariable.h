#pragma once
// A remote list of 32-bit integers that the service holds as a dictionary of indexes: {"1": 5,
// "2": 7} is the list [5, 7] for a one-based variable (`_isZeroBased` false), {"0": 5, "1": 7} for
// a zero-based one. The designer-set `defaultValue` list stands until Define.
//
//   Define:   the stored dictionary (the service's, as JSON) mapped to the list when the key
//             exists, else `defaultValue`; then a dictionary variable of the same name is defined
//             with an empty default. A stored text that cannot be read or mapped gives
//             `defaultValue` and one warning, so the other variables are still defined.
//   Changed:  value = the mapping of the service's dictionary; the stored text is the JSON of that
//             dictionary (not of the list). A dictionary that does not map fails the call and
//             changes nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "startup/liveops/RemoteConfigVariable.h"

namespace VNT::LiveOps {

class RemoteConfigDictionaryToIntListVariable : public RemoteConfigVariable<std::vector<std::int32_t>> {
 public:
  bool _isZeroBased = false;

  void Deserialize(const Engine::AssetReader& fields) override;
  void Define() override;
  void OnVariableChanged() override;

  // One element per key: each key read as a 32-bit index (FormatException when it is none), the
  // element at that index (zero-based) or index − 1 (one-based) the entry's value as a 32-bit
  // integer (numbers, numeric texts, booleans; null is 0). The keys must be exactly 0…n−1 or 1…n:
  // an index outside the range is an ArgumentOutOfRangeException, one given twice a
  // FormatException.
  static std::vector<std::int32_t> MapDictionaryToIndexedList(const Orvex::Core::Dictionary& dictionary,
                                                              bool isZeroBased);

 protected:
  std::shared_ptr<Engine::ICleverTapVar> _dictionaryValue;
};

}  // namespace VNT::LiveOps
