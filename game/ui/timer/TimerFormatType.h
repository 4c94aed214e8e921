#pragma once
#include <cstdint>

namespace VNT::UI {

// How a countdown text is written: every unit, whole days (with a final-day text), or the most
// significant units up to a limit.
enum class TimerFormatType : std::int32_t { ShowAll = 0, ShowDaysOnly = 1, ShowRelevant = 2 };

}  // namespace VNT::UI
