// HIKAE.SIK for the tests: hikae_calc's blocks through its own writers, and hand-made blocks in
// the layout that the outside anchorage calculation appends.
#pragma once

#include <string>

#include "formats/hikae_sik_blocks.h"

// A type-1 wall with a tie rod, two cases, corrosion on tie and wale.
HikaeSikHeader fixture_header();
TieRodResult fixture_tie_rod();
TieMemberResult fixture_tie_member();
WaleResult fixture_wale();

// HIKAE.SIK as hikae_calc writes it (header, the tie block of the header's kind, the wale block),
// followed by `appended`.
void write_hikae_sik(const HikaeSikHeader& h, const TieRodResult& tie_rod,
                     const TieMemberResult& tie_member, const WaleResult& wale,
                     const std::string& appended = "");

// A `ChangResult` block with its line 1 (C1.1 to C1.4) as given.
std::string chang_block_text(const std::string& line1);
// A `KokenResult` block, and a `KokenCaseDetail` whose values D m.n are m + n / 100.
std::string koken_block_text(const std::string& line1);
std::string koken_detail_text();
// The appended blocks of structure type 2: the anchorage block (Chang's by default), for each
// case two sides and a tie-length block of `rows` rows, and the decision.
std::string appended_blocks_text(int case_count, int rows = 2, const std::string& anchorage = "");
