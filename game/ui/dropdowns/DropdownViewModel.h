#pragma once
// One dropdown entry as feature mappers hand it over: its value and its title.
#include <cstdint>
#include <string>
#include <utility>

namespace VNT::UI {

struct DropdownViewModel {
  DropdownViewModel() = default;
  DropdownViewModel(std::int64_t value, std::string title) : value(value), title(std::move(title)) {}

  std::int64_t value = 0;
  std::string title;

  bool operator==(const DropdownViewModel&) const = default;
};

}  // namespace VNT::UI
