#pragma once
// A random text of a string table (tips, taunts, loading lines): GetRandomEntry draws one entry of
// the table in the selected language, each with the same chance (the process-wide SharedRandom,
// which tests seed), and answers its text formatted with `parameters`.
//
// No table reference, a table missing in the selected language or a table without entries gives
// the empty text. Main thread only.
#include <optional>
#include <span>
#include <string>

#include "engine/text/FormatArg.h"

namespace Orvex::Localization::LocalizedStringTableExtensions {

std::string GetRandomEntry(const std::optional<std::string>& table, std::span<const Engine::FormatArg> paramaters);

}  // namespace Orvex::Localization::LocalizedStringTableExtensions
