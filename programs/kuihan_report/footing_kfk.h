// KUIH6000.PDT in the allowable-stress form: the head forces, the dimensions with the fixed
// drawing KFK_ZU.PZK, the allowable stresses and per case and pile the joint checks.
#pragma once

#include <utility>
#include <vector>

#include "common/textfile.h"
#include "report_state.h"

// One case of the `osnk` section: the case index of its first record and its piles.
using KfkCaseRecord = std::pair<int, std::vector<SikJointAsd>>;

void write_footing_chapter_kfk(KuihanReport& state, const std::vector<KfkCaseRecord>& kfk);
void write_kfk_conditions(TextWriter& out, const KuihanReport& state,
                          const std::vector<KfkCaseRecord>& kfk);
void write_kfk_checks(TextWriter& out, const KfkCaseRecord& record);
void draw_kfk_zu();
