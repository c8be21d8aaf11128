// The self-weight, seismic inertia and buoyancy of the platform blocks and the other external
// forces at a check point.
#pragma once

#include <vector>

#include "common/textfile.h"
#include "formats/gogan_sik.h"

void pages_platform_vertical(TextWriter& out, const Jijyu& self_weight);
void pages_platform_horizontal(TextWriter& out, const Jijyu& self_weight);
void pages_buoyancy(TextWriter& out, const Jijyu& buoyancy);
// `whole`: at the whole platform every force takes part, elsewhere those acting above the point.
void pages_external_forces(TextWriter& out, const std::vector<GaiForce>& forces, bool whole);
