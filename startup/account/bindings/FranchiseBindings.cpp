/*
 * Writes a franchise's name and tier points into the text and bar components handed to Bind;
 * without a model the component keeps what it showed before.
 */
#include "startup/account/bindings/FranchiseBindings.h"

#include "engine/core/Runtime.h"
#include "engine/text/TextFormat.h"

namespace VNT::Account {

void FranchiseNameTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FranchiseViewModel> model) {
  if (model) text->SetText(model->name);
}

void FranchiseTierPointsTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                          std::shared_ptr<FranchiseViewModel> model) {
  if (!model) return;
  const Engine::FormatArg points = model->tierPoints;
  // The points are the only argument, so a format may refer to {0} alone. "{0:N0}" shows 12500 as
  // "12,500" in a US English culture.
  text->SetText(Engine::Format(_showCurrencyIcon ? std::string_view(_format) : std::string_view("{0:N0}"), std::span(&points, 1),
                               Engine::Culture::Current()));
}

void FranchiseTierPointsProgressBarBinding::Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar,
                                                 std::shared_ptr<FranchiseViewModel> model) {
  if (!model || !Engine::Application::isPlaying()) return;
  // A float holds whole numbers exactly only up to 16,777,216.
  bar->SetValue(static_cast<float>(model->tierPoints), sendCallback, false);
}

}  // namespace VNT::Account
