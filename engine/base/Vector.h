#pragma once
// The vector types of the engine, in one include for code that uses both.
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
