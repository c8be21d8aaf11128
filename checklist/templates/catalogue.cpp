/*
 * Defines write_all_templates, which returns at once and creates no file.
 */
#include "catalogue.h"

void write_all_templates() {}
