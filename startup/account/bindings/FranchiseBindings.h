#pragma once
// The binding assets that show a franchise: its name and its tier points as text or on a bar.
//
//   FranchiseNameTextBinding               the name
//   FranchiseTierPointsTextBinding         with `_showCurrencyIcon`: `_format` with the points as
//                                          argument 0; without: the points with the current
//                                          culture's thousands separators, no decimals
//   FranchiseTierPointsProgressBarBinding  while the application runs: the bar's value set to the
//                                          points at once, raising its callback when `sendCallback`;
//                                          the bar's range is set elsewhere
// Main thread only.
#include <memory>
#include <string>

#include "startup/account/presentation/AccountViewModels.h"
#include "framework/presentation/binding/wrappers/ProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"

namespace VNT::Account {

class FranchiseNameTextBinding final : public Orvex::Presentation::TextBinding<FranchiseViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FranchiseViewModel> model) override;
};

class FranchiseTierPointsTextBinding final : public Orvex::Presentation::TextBinding<FranchiseViewModel> {
 public:
  std::string _format;
  bool _showCurrencyIcon = false;

  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<FranchiseViewModel> model) override;
};

class FranchiseTierPointsProgressBarBinding final : public Orvex::Presentation::ProgressBarBinding<FranchiseViewModel> {
 public:
  bool sendCallback = false;

  using ProgressBarBinding::Bind;
  void Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar, std::shared_ptr<FranchiseViewModel> model) override;
};

}  // namespace VNT::Account
