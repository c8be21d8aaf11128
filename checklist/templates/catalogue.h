#pragma once

// Writes the page-format template catalogue into the current directory.
void write_all_templates();
