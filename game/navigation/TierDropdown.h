#pragma once
// The tier picker: a dropdown of tiers, each row the tier's small badge and title, valued by its
// level, all in the one section "tiers".
//
//   Awake            the dropdown's wake (injection twice, BaseDropdown.h), then Configure(10, 0)
//   Configure(b, e)  the tiers of ITier with e <= level <= b, highest level first, each with the
//                    definition GetByLevelOrDefault(level) gives; the row b − current level is
//                    selected (0 when the current level is above b); then the dropdown's own canvas
//                    group fades in over 0.2 s (in-out sine)
// Mended: a current level below e named a row past the list, and the selection failed before the
// fade, so the picker stayed invisible; that row is now the last one. No current tier selects row 0,
// an empty list selects nothing. Main thread.
#include <cstdint>
#include <memory>

#include "framework/collection-view/controls/BaseDropdown.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "game/content/presentation/Tiers.h"

namespace VNT::Startup {

class TierDropdown : public Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell> {
 public:
  static constexpr const char* kSection = "tiers";

  void Constructor(std::shared_ptr<Orvex::Content::ITier> tier) { _tier = std::move(tier); }
  void Configure(std::int32_t begin, std::int32_t end);

  // ---- Editor data ----
  std::shared_ptr<Orvex::Content::TierDefinitionCollection> _tierCollection;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;

 private:
  std::shared_ptr<Orvex::Content::ITier> _tier;
};

}  // namespace VNT::Startup
