// The sheet-pile corrosion templates for the side flag 1 that the determination pages name and
// the catalogue does not hold (data under templates/, written into the job by scripts/run_job).
#pragma once

#include <span>

#include "catalogue.h"

std::span<const TemplateEntry> neire_report_templates();
