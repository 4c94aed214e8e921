/*
 * Lets each composed module add its own table entries; without modules nothing is added.
 */
#include "shell/bootstrap/VNTRegistrators.h"

#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/modules/GameModule.h"

namespace VNT::Shell::internal {

void RegisterTables() {
  for (const auto& module : Modules()) module->AddTableEntries();
}

}  // namespace VNT::Shell::internal
