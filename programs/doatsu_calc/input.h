// DOATSU.CAL: reading it, and the checks and derived values made right after reading.
#pragma once

#include <string>

#include "common/readers.h"
#include "state.h"

// Reads every item of `file_name` into `cal` and sets the global `rounding_rule`. A missing
// file, a file cut short, a value that is no number, a count the tables cannot hold or a
// case selection the result file cannot carry ends the run.
void read_doatsu_cal(const std::string& file_name, DoatsuCal& cal);
// Ends `line` at its last blank or tab, each tab read as a blank (a line without blanks stays
// whole).
void cut_at_last_blank(std::string& line);

// Where item `number` (1-40, 45-57) of DOATSU.CAL stood, for a stop that one item decides.
InputPlace doatsu_item_place(const DoatsuCal& cal, int number);

void check_surcharge(DoatsuState& state);
void check_layer_levels(const DoatsuCal& cal);
void append_bottom_level(DoatsuCal& cal);
void cohesion_at_bounds(DoatsuCal& cal);
void merge_embankment(DoatsuCal& cal);
// First and end (exclusive) case index of the run.
void case_range(int case_switch, int& first_case, int& end_case);
