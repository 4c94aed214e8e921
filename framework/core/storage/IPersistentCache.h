#pragma once
#include "framework/core/storage/ICache.h"

namespace Orvex::Core {

// Marks caches whose entries outlive the process.
class IPersistentCache : public ICache {};

}  // namespace Orvex::Core
