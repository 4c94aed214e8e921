#pragma once
// The friends module's placeholders of what the start-up wires, until the module is built. None is
// left: the friend-duel view-model mapper is the friend screens' own.

namespace VNT::Friends {}
