// The H-section templates that the pile condition pages name and the catalogue does not hold
// (data under templates/, written into the job by scripts/run_job).
#pragma once

#include <span>

#include "catalogue.h"

std::span<const TemplateEntry> kuihan_report_templates();
