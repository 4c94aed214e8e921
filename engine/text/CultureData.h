#pragma once
// The data behind a Culture (internal to engine/text).
#include <array>
#include <string>

#include "engine/text/Culture.h"

namespace Engine {

struct Culture::Data {
  std::string name;
  std::string localeId;
  bool invariant = false;
  // Upper-casing maps i to İ (and lower-casing I to ı): Turkish and Azerbaijani.
  bool turkicCasing = false;

  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  std::string percentSymbol = "%";
  std::string perMilleSymbol = "\u2030";
  std::string nanSymbol = "NaN";
  std::string infinitySymbol = "\u221E";
  int groupSize = 3;
  int secondaryGroupSize = 3;

  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> abbreviatedMonthNames;
  std::array<std::string, 12> monthGenitiveNames;
  std::array<std::string, 12> abbreviatedMonthGenitiveNames;
  std::array<std::string, 7> dayNames;
  std::array<std::string, 7> abbreviatedDayNames;
  std::string eraName = "A.D.";  // of the Gregorian calendar's current era
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";
};

}  // namespace Engine
