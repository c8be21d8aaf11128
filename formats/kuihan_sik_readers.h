// The readers of KUIHAN.SIK, one per section, into the records its writers write. Each skips the
// '$' label lines before its data lines (an empty line is data) and ends the run naming
// KUIHAN.SIK and the section where the file ends early, a count is negative or a token that is
// used as a number holds none.
#pragma once

#include <utility>
#include <vector>

#include "common/textfile.h"
#include "kuihan_sik.h"

// The `gaibu` lines and the count line; sets the program's `rounding_rule`.
void read_kuihan_sik_header(TextReader& in, gaibu& g, SikCounts& counts);
void read_h_section_properties(TextReader& in, int pile_count, std::vector<HSectionRow>& rows);
void read_section_properties(TextReader& in, int pile_count, std::vector<SectionRow>& rows);
void read_collapse_angles(TextReader& in, SikCollapse& c);
void read_pile_specs(TextReader& in, int pile_count, SikPileConstants& c);
// A block naming an outline point that is not there, or no origin point, is refused.
void read_superstructure(TextReader& in, SikSuperstructure& s);

void read_eccentricity(TextReader& in, int pile_count, SikEccentricity& e);
void read_pile_elements(TextReader& in, std::vector<ElementRow>& rows);
void read_average_beta(TextReader& in, SikAverageBeta& a);
void read_spring_constants(TextReader& in, int pile_count,
                           std::vector<std::array<double, 5>>& springs);
void read_pile_reactions(TextReader& in, int pile_count, SikReactions& r);
void read_moment_table(TextReader& in, SikMomentTable& t);
// One pile's embedment or joint-position block.
void read_embedment(TextReader& in, SikEmbedment& e);
void read_vertical_forces(TextReader& in, SikVertical& v);
void read_horizontal_forces(TextReader& in, SikHorizontal& h);
void read_displacement(TextReader& in, SikHorizontal& h);

// The second half. The stress block of one pile: its empty line and both ki cases.
void read_stress_check(TextReader& in, SikStress& normal, SikStress& seismic);
// One pile's bearing block; `driven` for driving method 1.
void read_bearing_data(TextReader& in, bool driven, SikBearing& b);
// One pile's negative-friction block with its `neg_f` lines.
void read_nsf_data(TextReader& in, bool driven, SikNegativeFriction& n);
// The allowable-stress `osnk` form: per case its first record's case index and its piles. A case
// count other than the header's `case_count` is refused.
void read_footing_kfk_data(TextReader& in, int pile_count, int case_count,
                           std::vector<std::pair<int, std::vector<SikJointAsd>>>& cases);
// The limit-state `osnk` form, its case count checked likewise.
void read_footing_gkt_data(TextReader& in, int pile_count, int case_count, SikJointLsd& j);
