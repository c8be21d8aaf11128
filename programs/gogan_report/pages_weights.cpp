#include "pages_weights.h"

#include <cmath>

#include "report/page_data.h"

namespace {

constexpr int kHeadRows = 2;    // PG_VTNAH, PG_HTNAH, PG_VFRKH, PG_HGAI, PG_VGAI
constexpr int kVfrknLines = 3;  // PG_VFRKN
constexpr int kEgainLines = 3;  // PG_EGAIN

// Field 01 of an element: its B, H and γ, halved for a triangle.
std::string element_text(const JijyuElement& e) {
  return format("%s%6.3lfx%6.3lfx%6.3lf", e.shape == 1 ? "1/2x" : "    ", e.b, e.h, e.gamma);
}

// The weight table of the normal case and the buoyancy table share their columns.
void weight_rows(TextWriter& out, const Jijyu& t, const std::string& prefix) {
  placement_line(out, kSamePage, "BLANK00.PFM");
  placement_line(out, kSamePage, prefix + "H.PFM");
  repeat_header(out, prefix + "H.PFM");
  int k = 0;
  for (const JijyuElement& e : t.elements) {
    placement_line(out, kSamePage, prefix + "2.PFM");
    field_line(out, 0, format("%4d", ++k));
    field_line(out, 1, element_text(e));
    field_number(out, 5, 8, 3, e.w);
    field_number(out, 6, 8, 3, e.arm_x);
    field_number(out, 7, 10, 3, e.wx);
  }
  placement_line(out, kSamePage, prefix + "3.PFM");
  field_number(out, 0, 8, 3, t.sum_v);
  field_number(out, 1, 10, 3, t.sum_vx);
  repeat_header_clear(out);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

int element_count(const Jijyu& t) {
  return static_cast<int>(t.elements.size());
}

bool takes_part(const GaiForce& f, bool whole) {
  return whole || f.arm_y >= 0.00001;
}

// The lines of one table of the other external forces: its head, its rows, the closing blank.
int force_table_lines(int count) {
  return kHeadRows + count + kOneRow;
}

// One of the two tables of the other external forces: the forces whose `component` is not 0.
// The first table is kept with the heading above it, which counts its lines.
template <class Component>
void force_table(TextWriter& out, const std::vector<GaiForce>& forces, bool whole, int count,
                 const char* head, bool kept_above, Component component) {
  if (!kept_above) keep_lines(out, force_table_lines(count), true);
  placement_line(out, kSamePage, head);
  for (const GaiForce& f : forces) {
    if (!takes_part(f, whole)) continue;
    const auto [value, arm, moment] = component(f);
    if (std::fabs(value) <= 0.0) continue;
    placement_line(out, kSamePage, "PG_EGAI1.PFM");
    field_line(out, 0, format("%-20s", f.name.c_str()));
    field_number(out, 1, 10, 3, value);
    field_number(out, 2, 8, 3, arm);
    field_number(out, 3, 12, 3, moment);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

struct Column {
  double value;
  double arm;
  double moment;
};

}  // namespace

void pages_platform_vertical(TextWriter& out, const Jijyu& t) {
  keep_lines(out, kHeadingLines + kOneRow + kHeadRows + element_count(t) + kOneRow + kOneRow);
  heading_line(out, 2, "棚鉛直力及びモーメント");
  weight_rows(out, t, "PG_VTNA");
}

void pages_platform_horizontal(TextWriter& out, const Jijyu& t) {
  keep_lines(out, kHeadingLines + kOneRow + kHeadRows + element_count(t) + kOneRow + kOneRow);
  heading_line(out, 2, "棚水平力及びモーメント");
  placement_line(out, kSamePage, "BLANK00.PFM");
  placement_line(out, kSamePage, "PG_HTNAH.PFM");
  repeat_header(out, "PG_HTNAH.PFM");
  int k = 0;
  for (const JijyuElement& e : t.elements) {
    placement_line(out, kSamePage, "PG_HTNA2.PFM");
    field_line(out, 0, format("%4d", ++k));
    field_number(out, 1, 8, 3, e.w);
    field_number(out, 2, 8, 3, t.k);
    field_number(out, 3, 10, 3, e.kw);
    field_number(out, 4, 8, 3, e.arm_y);
    field_number(out, 5, 12, 3, e.kwy);
  }
  placement_line(out, kSamePage, "PG_HTNA3.PFM");
  field_number(out, 0, 10, 3, t.sum_h);
  field_number(out, 1, 12, 3, t.sum_hy);
  repeat_header_clear(out);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void pages_buoyancy(TextWriter& out, const Jijyu& t) {
  const char* heading = "浮力及びモーメント";
  if (t.elements.empty()) {
    kept_heading(out, 2, heading, kVfrknLines);
    placement_line(out, kSamePage, "PG_VFRKN.PFM");
    return;
  }
  kept_heading(out, 2, heading, kOneRow + kHeadRows + element_count(t) + kOneRow + kOneRow);
  weight_rows(out, t, "PG_VFRK");
}

void pages_external_forces(TextWriter& out, const std::vector<GaiForce>& forces, bool whole) {
  const char* heading = "その他の外力";
  int nh = 0;
  int nv = 0;
  for (const GaiForce& f : forces) {
    if (!takes_part(f, whole)) continue;
    nh += std::fabs(f.h) > 0.0 ? 1 : 0;
    nv += std::fabs(f.v) > 0.0 ? 1 : 0;
  }
  if (nh == 0 && nv == 0) {
    kept_heading(out, 2, heading, kEgainLines);
    placement_line(out, kSamePage, "PG_EGAIN.PFM");
    return;
  }
  // The heading, the empty line and the first table one block; the second table its own.
  kept_heading(out, 2, heading, kOneRow + force_table_lines(nh > 0 ? nh : nv));
  placement_line(out, kSamePage, "PG_EGAI.PFM");
  if (nh > 0) {
    force_table(out, forces, whole, nh, "PG_HGAI.PFM", true, [](const GaiForce& f) {
      return Column{f.h, f.arm_y, f.hy};
    });
  }
  if (nv > 0) {
    force_table(out, forces, whole, nv, "PG_VGAI.PFM", nh == 0, [](const GaiForce& f) {
      return Column{f.v, f.arm_x, f.vx};
    });
  }
}
