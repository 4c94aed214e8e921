/*
 * Carries a duel record from the data layer to the screen: the mapper turns a
 * DuelMatchStatisticsPtr into a DuelMatchStatisticsViewModel, and the view, the bindings and the
 * wrapper are all typed on that model. The model keeps no link to its record, so a changed record
 * has to be mapped again before a view can show it.
 */
#pragma once
// The duel record as the friend screens show it: wins, ties and losses, its mapper and its
// bindings. "friendduel" is the style identifier of the duel screens.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/modes/data/DuelRecords.h"

namespace VNT::Modes {

struct VNTModesDuelPresentationConstants {
  static constexpr std::string_view styleIdentifier = "friendduel";
};

// Holds copies of the three counts, and its zero defaults double as the display of a missing
// record.
struct DuelMatchStatisticsViewModel : Orvex::Presentation::IBindable {
  std::int32_t wins = 0;
  std::int32_t ties = 0;
  std::int32_t losses = 0;
};
using DuelMatchStatisticsViewModelPtr = std::shared_ptr<DuelMatchStatisticsViewModel>;

class IDuelMatchStatisticsViewModelMapper {
 public:
  // Virtual, so deleting a mapper through this interface runs the destructor of the
  // implementation.
  virtual ~IDuelMatchStatisticsViewModelMapper() = default;
  // None maps to 0 wins, 0 ties, 0 losses.
  virtual DuelMatchStatisticsViewModelPtr MapSingle(const DuelMatchStatisticsPtr& duelMatchStatistics) = 0;
  // Keeps the length and order of the input; a null record becomes a model of zeros instead of
  // being dropped.
  virtual std::vector<DuelMatchStatisticsViewModelPtr> MapMany(const std::vector<DuelMatchStatisticsPtr>& duelMatchStatistics) = 0;
};

class DuelMatchStatisticsViewModelMapper final : public IDuelMatchStatisticsViewModelMapper {
 public:
  DuelMatchStatisticsViewModelPtr MapSingle(const DuelMatchStatisticsPtr& duelMatchStatistics) override;
  std::vector<DuelMatchStatisticsViewModelPtr> MapMany(const std::vector<DuelMatchStatisticsPtr>& duelMatchStatistics) override;
};

// Only fixes the model type and gives the result a name; all behaviour comes from the base
// template.
class DuelMatchStatisticsBindableView : public Orvex::Presentation::BaseBindableView<DuelMatchStatisticsViewModel> {};

// Each writes its number in decimal.
class DuelMatchStatisticsWinsTextBinding : public Orvex::Presentation::TextBinding<DuelMatchStatisticsViewModel> {
 public:
  // Bind receives a view and a model but nothing that says which count to show, so wins, ties and
  // losses each need a class of their own.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<DuelMatchStatisticsViewModel> model) override;
};
class DuelMatchStatisticsTiesTextBinding : public Orvex::Presentation::TextBinding<DuelMatchStatisticsViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<DuelMatchStatisticsViewModel> model) override;
};
class DuelMatchStatisticsLossesTextBinding : public Orvex::Presentation::TextBinding<DuelMatchStatisticsViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<DuelMatchStatisticsViewModel> model) override;
};

// Adds nothing to its base either, beyond the model type.
class DuelMatchStatisticsTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<DuelMatchStatisticsViewModel> {};

}  // namespace VNT::Modes
