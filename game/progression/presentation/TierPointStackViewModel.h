#pragma once
// What screens show of a tier-point stack (least form: the record and its keyed collection, which
// the pack screens' entity slots look stacks up in). Equal by every field. Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/core/ITaggable.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::Progression {

struct TierPointStackViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int64_t stackSize = 0;  // the stack's points
  Orvex::Content::TagList tags;
  bool operator==(const TierPointStackViewModel& other) const {
    return id == other.id && stackSize == other.stackSize && tags == other.tags;
  }
};
using TierPointStackViewModelPtr = std::shared_ptr<TierPointStackViewModel>;

class ITierPointStackViewModelCollection : public virtual Orvex::Content::IViewModelCollection<std::int64_t, TierPointStackViewModel> {};
class TierPointStackViewModelCollection final : public Orvex::Content::OrvexViewModelCollection<std::int64_t, TierPointStackViewModel>,
                                                public ITierPointStackViewModelCollection {};

}  // namespace VNT::Progression
