#pragma once
// Fresh random identifiers (version 4 GUIDs) in their usual text form.
#include <string>

namespace Orvex::Core {

// A new GUID as 36 characters: 8-4-4-4-12 lower-case hexadecimal digits joined by hyphens.
// Thread-safe (each thread draws from its own generator).
std::string NewGuidText();

}  // namespace Orvex::Core
