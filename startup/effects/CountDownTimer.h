#pragma once
// A countdown the server's schedules imply (a league's next simulation, its first match, its next
// match): an id and the window's start and end in Unix seconds. The league countdown presenter
// makes these and maps them to view models. Two timers are equal when their ids are, whatever their
// window; the hash is the id's.
#include <cstdint>
#include <functional>

namespace VNT::Effects {

struct CountDownTimer final {
  std::int64_t id = 0;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;

  CountDownTimer() = default;
  CountDownTimer(std::int64_t id, std::int64_t startTimestamp, std::int64_t endTimestamp)
      : id(id), startTimestamp(startTimestamp), endTimestamp(endTimestamp) {}

  bool operator==(const CountDownTimer& other) const noexcept { return id == other.id; }
};

}  // namespace VNT::Effects

template <>
struct std::hash<VNT::Effects::CountDownTimer> {
  size_t operator()(const VNT::Effects::CountDownTimer& timer) const noexcept { return std::hash<std::int64_t>()(timer.id); }
};
