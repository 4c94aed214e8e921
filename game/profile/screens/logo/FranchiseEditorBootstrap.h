#pragma once
// A design-time preview of one franchise style: the object named "<anything>_<style id>" shows
// that style of `_franchiseStyleCollection` (its fallback style when the collection lacks the id,
// or when the name does not end in "_" and a number): the small and large logo, the primary
// colour as background, and the three colours on three texts. Applied whenever the configuration
// is edited (OnValidate); nothing runs at play time. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/ComponentRef.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"

namespace VNT::Profile {

class FranchiseEditorBootstrap : public Orvex::UI::UIComponent {
 public:
  // The integer after the last "_" of `name`, or none.
  static std::optional<std::int32_t> StyleIdOf(std::string_view name);

  void OnValidate();

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Content::FranchiseStyleCollection> _franchiseStyleCollection;
  Engine::ComponentRef<Orvex::UI::UIImageView> _smallLogoGraphic;
  Engine::ComponentRef<Orvex::UI::UIImageView> _largeLogoGraphic;
  Engine::ComponentRef<Orvex::UI::UIImageView> _backgroundGraphic;
  Engine::ComponentRef<Orvex::UI::UITextView> _primaryTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _secondaryTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _contrastTextView;
};

}  // namespace VNT::Profile
