// Hand-made HIKAE.SIK text for the tests, in the layout that hikae_calc writes and the outside
// anchorage calculation appends.
#pragma once

#include <string>

#include "hikae_sik_blocks.h"

// A type-1 wall with a tie rod, two cases, corrosion on tie and wale.
HikaeSikHeader fixture_header();
TieRodResult fixture_tie_rod();
TieMemberResult fixture_tie_member();
WaleResult fixture_wale();

std::string hikae_sik_header_text(const HikaeSikHeader& h);
std::string tie_rod_text(const TieRodResult& r);
// The member name stands as given at the end of the last line.
std::string tie_member_text(const TieMemberResult& r);
std::string wale_text(const WaleResult& w);

// Header, the tie block of the header's kind, the wale block.
std::string hikae_sik_text(const HikaeSikHeader& h, const TieRodResult& tie_rod,
                           const TieMemberResult& tie_member, const WaleResult& wale);

// A `ChangResult` block with its line 1 (C1.1 to C1.4) as given.
std::string chang_block_text(const std::string& line1);
// A `KokenResult` block, and a `KokenCaseDetail` whose values D m.n are m + n / 100.
std::string koken_block_text(const std::string& line1);
std::string koken_detail_text();
// The appended blocks of structure type 2: the anchorage block (Chang's by default), for each
// case two sides and a tie-length block of `rows` rows, and the decision.
std::string appended_blocks_text(int case_count, int rows = 2, const std::string& anchorage = "");
