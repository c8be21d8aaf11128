// The tie-member result tables of the structures other than the relieving platform, which the
// results pages name and the catalogue does not hold (data under templates/, written into the job
// by scripts/run_job).
#pragma once

#include <span>

#include "catalogue.h"

std::span<const TemplateEntry> kekka_report_templates();
