#pragma once

#include "layers.h"

struct DoatsuCal;
struct DoatsuState;

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int doatsu_calc_main();

// The level about which the case's moments are taken: the chosen virtual sea bottom for
// structure type 0, the slab bottom for type 1, the tie level otherwise.
void set_moment_level(DoatsuState& state, double chosen_sea_bottom_level);

// The splits of the active rows of a pass at the named levels, before the apparent-seismic
// work areas are filled, and the second splits at the sea bottom after it.
void split_named_levels(const DoatsuCal& cal, int& count, ActiveRows& rows);
void split_sea_bottom_again(const DoatsuState& state, int& count, ActiveRows& rows);
