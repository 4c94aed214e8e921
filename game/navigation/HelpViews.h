#pragma once
// The help page: a scrolling list of entry views made from a help definition (HelpDefinition.h).
//
//   HelpView::Configure(definition)   for each entry in order, one copy of the matching template
//                                     under the scroll view's content, configured with the entry;
//                                     the kind is tested text, separator, image; another kind or an
//                                     empty slot adds nothing
//   HelpTextView       colour definition, then text style, then the localized text
//   HelpSeparatorView  the sprite; white when there is one, else fully clear (0, 0, 0, 0); preferred
//                      height `preferredHeight`
//   HelpImageView      per sprite, in order, a child "HelpImage" with a rectangle and an image view
//                      that keeps the sprite's aspect; preferred height `preferredHeight` plus the
//                      horizontal group's top and bottom padding
// HelpViewController calls Configure with its route data's "definition". Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/HelpDefinition.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"

namespace VNT::Startup {

using Orvex::Presentation::HelpDefinition;

class HelpTextView : public Orvex::UI::UIView {
 public:
  void Configure(const HelpDefinition::TextHelpData& data);
  Engine::ComponentRef<Orvex::UI::UITextView> _textView;
};

class HelpSeparatorView : public Orvex::UI::UIView {
 public:
  void Configure(const HelpDefinition::SeparatorHelpData& data);
  Engine::ComponentRef<Orvex::UI::UIImageView> _imageView;
  Engine::ComponentRef<Engine::LayoutElement> _layoutElement;
};

class HelpImageView : public Orvex::UI::UIView {
 public:
  void Configure(const HelpDefinition::ImageHelpData& data);
  Engine::ComponentRef<Engine::LayoutElement> _layoutElement;
  Engine::ComponentRef<Engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
};

class HelpView : public Orvex::Presentation::BaseViewControllerView {
 public:
  void Configure(const std::shared_ptr<HelpDefinition>& helpDefinition);

  // ---- Editor data ----
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _scrollView;
  // Entry templates (references, so a copy of the page uses its own templates).
  Engine::ComponentRef<HelpTextView> _helpTextViewTemplate;
  Engine::ComponentRef<HelpSeparatorView> _helpSeparatorViewTemplate;
  Engine::ComponentRef<HelpImageView> _helpImageViewTemplate;
};

// The modal help screen: when its view loads it configures the page with the route data's
// "definition" (a help definition; none leaves the page empty).
class HelpViewController : public Orvex::Presentation::ModalViewController<HelpView> {
 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Startup
