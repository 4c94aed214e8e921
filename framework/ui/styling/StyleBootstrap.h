#pragma once
// The look of a view by state, made by designers without code. A bootstrap holds style entries;
// each names its targets (graphics, image views or text views) and one definition per state.
// Code only says which state the view is in now:
//
//   styleBootstrap->ApplyStyles(StyleBootstrap::State::Selected);
//
// Order of one ApplyStyles(state):
//   1. no entry list: nothing at all (nested bootstraps are not visited either);
//   2. each entry in list order applies its definition for the state to its targets;
//   3. when _hasChildStyleBootstraps, each live nested bootstrap in list order gets the same state,
//      depth first (a child's own children are styled before the next child).
// A state without its own definition uses the entry's default one; a missing default changes
// nothing. A bootstrap keeps no state: every call applies the given state afresh, and nothing is
// applied when it wakes. Never throws; main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Graphic.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/ColorStyleDefinition.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"
#include "framework/ui/styling/TextStyleDefinition.h"

namespace Orvex::UI {

class StyleBootstrap : public Engine::Component {
 public:
  enum class State : int32_t { Default = 0, Highlighted = 1, Selected = 2, Inactive = 3 };

  // One style entry. The base applies nothing.
  class BaseStyleData {
   public:
    virtual ~BaseStyleData() = default;
    std::string name;                // a designer's label
    bool hasMultipleStates = false;  // an editor hint, not read when styles are applied
    virtual void ApplyStyles(State state) {}

   protected:
    // The definition of the state, or the default one when the state has none (or a destroyed one).
    template <class D>
    static D* Choose(State state, const std::shared_ptr<D>& defaultDefinition, const std::shared_ptr<D>& highlighted,
                     const std::shared_ptr<D>& selected, const std::shared_ptr<D>& inactive) {
      const std::shared_ptr<D>* chosen = &defaultDefinition;
      switch (state) {
        case State::Highlighted: chosen = &highlighted; break;
        case State::Selected: chosen = &selected; break;
        case State::Inactive: chosen = &inactive; break;
        default: break;
      }
      if (Core::Extensions::IsNullOrDestroyed(*chosen)) chosen = &defaultDefinition;
      return chosen->get();
    }
  };

  // Colours of any graphics.
  class GraphicStyleData : public BaseStyleData {
   public:
    std::shared_ptr<ColorStyleDefinition> defaultDefinition, highlightedDefinition, selectedDefinition,
        inactiveDefinition;
    std::vector<Engine::ComponentRef<Engine::Graphic>> graphics;
    void ApplyStyles(State state) override;

   protected:
    ColorStyleDefinition* GetStyleForState(State state) const;
  };

  // Tints and sprites of image views.
  class SpriteStyleData : public BaseStyleData {
   public:
    std::shared_ptr<SpriteStyleDefinition> defaultDefinition, highlightedDefinition, selectedDefinition,
        inactiveDefinition;
    std::vector<Engine::ComponentRef<UIImageView>> imageViews;
    void ApplyStyles(State state) override;

   protected:
    SpriteStyleDefinition* GetStyleForState(State state) const;
  };

  // Text styles and text colours of text views; each member of a state's pair falls back to its
  // own default, so a state may override only the colour, only the style, or both.
  class TextStyleData : public BaseStyleData {
   public:
    std::shared_ptr<TextStyleDefinition> defaultDefinition;
    std::shared_ptr<TextColorStyleDefinition> defaultColorDefinition;
    std::shared_ptr<TextStyleDefinition> highlightedDefinition;
    std::shared_ptr<TextColorStyleDefinition> highlightedColorDefinition;
    std::shared_ptr<TextStyleDefinition> selectedDefinition;
    std::shared_ptr<TextColorStyleDefinition> selectedColorDefinition;
    std::shared_ptr<TextStyleDefinition> inactiveDefinition;
    std::shared_ptr<TextColorStyleDefinition> inactiveColorDefinition;
    std::vector<Engine::ComponentRef<UITextView>> textViews;
    void ApplyStyles(State state) override;

   protected:
    std::pair<TextStyleDefinition*, TextColorStyleDefinition*> GetStyleForState(State state) const;
  };

  void ApplyStyles(State state);

  // ---- Editor data ----------------------------------------------------------------------------
  std::optional<std::vector<std::shared_ptr<BaseStyleData>>> _styleData;
  bool _hasChildStyleBootstraps = false;
  std::vector<Engine::ComponentRef<StyleBootstrap>> _childStyleBootstraps;
};

}  // namespace Orvex::UI
