// Tests of a set of templates from outside the catalogue.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "catalogue.h"

// The build's template directory holds every entry of the set exactly as write_template writes it
// (CP932, CR LF): what a job receives is the embedded data, the same on every build.
void expect_delivered(std::span<const TemplateEntry> set);

// A template placed with the fields that a page group fills in it.
struct FilledTemplate {
  std::string name;
  std::vector<int> fields;
  std::string figure = "";  // laid over the template
};
// Writes one page-data file that places each template and fills its fields, and runs the
// cross-reference over it: a template missing or a field missing fails.
void expect_fields_held(const std::vector<FilledTemplate>& placed);
