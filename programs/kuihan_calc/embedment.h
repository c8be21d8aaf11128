// The average β of a pile over its first 1/β below the ground, and the embedment length (or
// joint position) at which Σβl reaches a target.
#pragma once

#include <vector>

#include "pile_model.h"

// `average_beta`: stores the average β and the depth of its 1/β point into `pile`; returns
// K = 12·E·I/(1/β̄ + h)³. A pile whose embedded part is shorter than 1/β̄ ends the run, naming
// pile number `pile_number` (1-based).
double average_beta(elm& pile, int pile_number);

// `embed_length` for the target Σβl `target`.
kjn_neire embed_length(const elm& pile, double target);
