// The templates that the pile report names and the catalogue does not hold: the H-section tables,
// the H-section bearing pages, the negative-friction pages of H-section, other and cast-in-place
// piles (data under templates/, written into the job by scripts/run_job).
#pragma once

#include <span>

#include "catalogue.h"

std::span<const TemplateEntry> kuihan_report_templates();
