#pragma once
// What the screen reader reads of the framework's components, beside the engine's own: a tab bar
// (its tabs, the selected one's button marked selected), a task badge (the amount it shows) and a
// collection view (the count of all its items, not of the cells it pools).
namespace VNT::Script {

// Registers the readers once per process; later calls do nothing.
void InstallClientReaders();

}  // namespace VNT::Script
