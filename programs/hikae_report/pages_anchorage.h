// The head page groups of the anchorage file WBRM3030.PDT, shared by Chang's method and the 港研
// method, and the moment check that both write per case.
#pragma once

#include <cmath>
#include <string>

#include "common/textfile.h"
#include "formats/hikae_sik_blocks.h"

// An anchorage block read by the positions of Chang's block (C m.n). The 港研 block holds the same
// values at the same positions, except that Chang's lines 11 and 12 are its lines 12 and 13 and
// that C7.5 is its K8.1.
struct AnchorageView {
  const AnchorageResult& block;
  bool koken;

  double at(int m, int n) const { return block.at(m, n); }
  // Lines 11 and 12 of Chang's block.
  double tail(int m, int n) const { return block.at(koken ? m + 1 : m, n); }
  double reduction() const { return koken ? block.at(8, 1) : block.at(7, 5); }
  int state_switch() const { return block.integer(1, 1); }  // C1.1: negative, before only
  int section_id() const { return block.integer(1, 2); }
  int pile_kind() const { return block.integer(1, 3); }
  int chart_switch() const { return block.integer(1, 4); }
  int states() const { return state_switch() >= 0 ? 2 : 1; }
  // PC-sheet-pile moments per metre, without the width.
  bool unit_width() const {
    return std::fabs(tail(12, 3) - 1) < 0.0001 || std::fabs(tail(12, 4) - 1) < 0.0001;
  }
};

constexpr int kPcSheetPile = 2;

const char* case_name(int q);   // "常  時", "地震時"
const char* state_name(int i);  // "腐食前", "腐食後"

void page_anchor_conditions(TextWriter& out, const AnchorageView& b);
// The section page and its corrosion page; `item_5` is H1.4.
void pages_anchor_section(TextWriter& out, const AnchorageView& b, int item_5);
void pages_anchor_corrosion(TextWriter& out, const AnchorageView& b, int item_5);
// Returns the item number that the lateral-constant page prints: 3 without the page, else 4.
int pages_effective_width(TextWriter& out, const AnchorageView& b);
// `k` is C2.4 or K2.4; `anchorage_method` H2.1 and `n_value` H2.3.
void page_lateral_constant(TextWriter& out, double k, int item, int anchorage_method,
                           double n_value);
// The corroded-section chart FHKE.PZK and the figure line that places it (only for a steel
// sheet pile with results after corrosion and the chart's page).
void corroded_section_figure(TextWriter& out, const AnchorageView& b);

// Templates of the per-case moment check.
struct MomentCheckTemplates {
  const char* pc_width;  // placed before a PC sheet pile's check unless per metre
  const char* pc[2];     // PC sheet pile, normal and seismic
  const char* steel[2];  // any other kind
};
// The check of case q: the width template, the moment against the crack moment of a PC sheet pile
// or the stress of a steel section against its allowable stress, and the verdict (09/10).
void moment_check(TextWriter& out, const AnchorageView& b, int q, const MomentCheckTemplates& t);
// Field 06 of a PC sheet pile's check; the per-metre form is followed by "/m" in `unit_field`.
void crack_moment_fields(TextWriter& out, const AnchorageView& b, int q, int unit_field);
// Young's modulus as mantissa and power of ten (C11.4, C11.5) in fields 98 and 97.
void modulus_fields(TextWriter& out, const AnchorageView& b);
// C5.6 through "%-1.0lf", centred in 12 columns.
std::string section_modulus_text(const AnchorageView& b);
