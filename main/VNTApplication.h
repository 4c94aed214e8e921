#pragma once
// The application object: the one place that lists the modules, in the order their registrators
// run. Each registrator that exists so far is at its place in the full order; the ones still to
// come slot in between without moving these. No module initializers. Then the game modules, one
// line each: the game-level registrators call their hooks at their places.
#include "startup/OrvexApplication.h"

namespace VNT {

class VNTApplication final : public Startup::OrvexApplication<VNTApplication> {
 public:
  VNTApplication();
};

}  // namespace VNT
