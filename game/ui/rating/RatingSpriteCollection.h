#pragma once
// The rating badge's backgrounds by level. A RatingSpriteCollection (data file: "_sprites", a list
// of {"limit", "smallDefinition", "largeDefinition"}, each definition {"sprite", "color"}) maps a
// rating to the style of the highest entry whose `limit` it reaches:
//
//   GetStyle(79.9, Small)   with limits 0, 70, 80: the 70 entry's small style
//   GetStyle(-1 or NaN)     none: no entry qualifies (NaN reaches no limit)
//
// Entries of equal limits keep their list order. The roster-strength figures colour themselves from
// the same collection. Read on the main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/config/BaseConfigAsset.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"

namespace VNT::UI {

struct RatingSpriteDefinition {
  enum class Size : std::int32_t { Small = 0, Large = 1 };

  std::shared_ptr<Orvex::UI::SpriteStyleDefinition> smallDefinition;
  std::shared_ptr<Orvex::UI::SpriteStyleDefinition> largeDefinition;
  std::int32_t limit = 0;  // the lowest rating that uses this entry
};

class RatingSpriteCollection : public Orvex::Core::BaseConfigAsset {
 public:
  std::vector<RatingSpriteDefinition> _sprites;

  // The style of the highest entry whose limit `value` reaches, in `size`; none when no entry does.
  std::shared_ptr<Orvex::UI::SpriteStyleDefinition> GetStyle(double value, RatingSpriteDefinition::Size size) const;

  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::UI
