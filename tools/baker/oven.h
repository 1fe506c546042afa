#pragma once

#include "tools/baker/cutting_plan.h"

namespace pellorin::baker {

/// Renders, lights and encodes the pictures of a plan, and gives the bytes of the drawing.
Bytes bake(const Document& document, const CuttingPlan& plan);

/// Equal for two plans exactly when they bake to the same drawing.
std::string fingerprintOf(const Document& document, const CuttingPlan& plan);

} // namespace pellorin::baker
