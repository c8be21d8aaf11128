// The templates and fixed figures that the anchorage pages name and the catalogue does not hold
// (data under templates/, written into the job by scripts/run_job).
#pragma once

#include <span>

#include "catalogue.h"

std::span<const TemplateEntry> hikae_report_templates();
