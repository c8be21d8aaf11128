// KUIH6000.PDT in the allowable-stress form: the head forces, the dimensions with the fixed
// drawing KFK_ZU.PZK, the allowable stresses, and per case and pile the bearing and punching,
// pull-out, horizontal bearing and horizontal punching checks.
#pragma once

#include <utility>
#include <vector>

#include "report_state.h"
#include "textfile.h"

// One case of the `osnk` section: the case index of its first record (0 normal, 1 seismic) and
// its piles.
using KfkCaseRecord = std::pair<int, std::vector<SikJointAsd>>;

// Writes KUIH6000.PDT and KFK_ZU.PZK; raises the chapter counter.
void write_footing_chapter_kfk(KuihanReport& state, const std::vector<KfkCaseRecord>& kfk);

void draw_kfk_zu();
