#pragma once
// A screen view whose title is written into several text views at once (a dialog's title, its
// shadow, a collapsed header). Main thread only.
#include <string>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UITextView.h"

namespace VNT::Shell {

class DialogView : public Orvex::Presentation::BaseViewControllerView {
 public:
  std::vector<Engine::ComponentRef<Orvex::UI::UITextView>> _titleTextViews;

 protected:
  void WriteTitle(const std::string& title) {
    for (const auto& view : _titleTextViews)
      if (auto* text = view.get()) text->SetText(title);
  }
};

}  // namespace VNT::Shell
