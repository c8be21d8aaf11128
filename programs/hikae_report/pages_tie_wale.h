// The tie-member pages (WBRM3010.PDT) and the wale pages (WBRM3020.PDT).
#pragma once

#include <string>

#include "common/textfile.h"
#include "formats/hikae_sik_blocks.h"

// "タイロッド", "タイブル", "タイケーブル", "タイロープ" for tie kinds 1 to 4; empty otherwise.
std::string kind_name(int tie_kind);

void page_tie_rod_material(TextWriter& out_file, const TieRodResult& tie_rod, int case_count,
                           int tie_rod_material);
void page_tie_tension(TextWriter& out_file, int tie_kind, int case_count, double R1, double R2,
                      double spacing, double angle, double T1, double T2);
void page_tie_rod_diameter(TextWriter& out_file, const TieRodResult& tie_rod, int case_count);
void page_tie_rod_stress(TextWriter& out_file, const TieRodResult& tie_rod, int case_count);
void page_tie_capacity(TextWriter& out_file, const TieMemberResult& tie_member, int tie_kind,
                       int case_count);
void page_wale_moment(TextWriter& out_file, const WaleResult& wale, int tie_kind, int case_count);
void page_wale_stress(TextWriter& out_file, const WaleResult& wale, int case_count);
// Page lines that the wale stress group keeps together.
int wale_stress_keep(const WaleResult& wale, int case_count);
