/*
 * Lists the outside forces and the superstructure data of a filled CalFile as check-list pages @-4
 * to @-8, without changing the input. The writers head their page, print one group of records in
 * input order and return 0; blocks after the first continue the page of block 0. Point indices are
 * stored from 0 and pass through point_number, so segments, blocks and check points refer to the
 * row numbers printed on page @-5.
 */
#include <vector>

#include "chk_page.h"
#include "chk_pages.h"
#include "switches.h"

namespace {

// `value` and `position` are field numbers within a force record, not amounts. One record carries
// both a vertical and a horizontal pair, so forces_of_case lists the same forces twice with
// different fields.
void force_table(TextWriter& out, const std::vector<CalRecord>& forces, int value, int position,
                 const char* kind) {
  out.printf("  ◇ [%s]\n", kind);
  out.write("   No       外力名称           作用力(kN/m)      作用位置(m)\n");
  for (std::size_t i = 0; i < forces.size(); ++i) {
    out.printf("    %d %-20s %16.3f %16.3f\n", static_cast<int>(i + 1), forces[i].text.c_str(),
               forces[i].real(value), forces[i].real(position));
  }
}

void forces_of_case(TextWriter& out, const char* title, const std::vector<CalRecord>& forces) {
  out.printf("%s\n", title);
  force_table(out, forces, 1, 2, "鉛直外力");
  force_table(out, forces, 3, 4, "水平外力");
}

// Stored point positions count from 0; the pages number points from 1 as page @-5 does.
int point_number(const CalRecord& rec, int k) {
  return rec.integer(k) + 1;
}

}  // namespace

int write_chk_forces(TextWriter& out, const CalFile& cal) {
  // Tested before page_head, so that an input without outside forces leaves no empty page. The
  // counts in record 14 just switch the tables on; the rows come from the force vectors.
  if (cal.r(14).integer(1) <= 0 && cal.r(14).integer(2) <= 0) return 0;
  page_head(out, "@-4", "【基本条件-その他外力】");
  if (cal.r(14).integer(1) > 0) forces_of_case(out, " ◎ 常  時", cal.forces_normal);
  if (case_count(cal) == 2 && cal.r(14).integer(2) > 0) {
    forces_of_case(out, " ◎ 地震時", cal.forces_seismic);
  }
  out.write("\n");
  return 0;
}

int write_chk_points(TextWriter& out, const CalFile& cal) {
  page_head(out, "@-5", "【上部工-構成座標】");
  out.write("           X座標       Y座標\n");
  for (std::size_t i = 0; i < cal.points.size(); ++i) {
    out.printf("  (%2d)  %8.2lf    %8.2lf\n", static_cast<int>(i + 1), cal.points[i].real(2),
               cal.points[i].real(3));
  }
  out.write("\n");
  return 0;
}

int write_chk_segments(TextWriter& out, const CalFile& cal) {
  page_head(out, "@-6", "【上部工-構成線分】");
  out.write("             始点        終点\n");
  for (std::size_t i = 0; i < cal.segments.size(); ++i) {
    out.printf("  (%2d)  %8d    %8d\n", static_cast<int>(i + 1), point_number(cal.segments[i], 2),
               point_number(cal.segments[i], 3));
  }
  out.write("\n");
  return 0;
}

int write_chk_block(TextWriter& out, const CalFile& cal, int k) {
  // `k` counts from 0, and at() throws for a block that does not exist.
  const CalBlock& block = cal.blocks.at(static_cast<std::size_t>(k));
  const std::string marker = "@-7-" + std::to_string(k);
  if (k == 0) {
    page_head(out, marker, "【上部工-構成ブロック】");
  } else {
    out.printf("%s\n", marker.c_str());
  }
  // The block's own number counts from 1: 64 + 1 gives 'A'.
  out.printf(" ◎ %c : %s\n", static_cast<char>(64 + block.head.integer(1)),
             block.head.text.c_str());
  out.write("  ◇ 構成座標番号\n");
  for (std::size_t i = 0; i < block.vertices.size(); ++i) {
    out.printf("   (%2d)  %8d\n", static_cast<int>(i + 1), point_number(block.vertices[i], 1));
  }
  out.printf("  ◇ 空  中の単位体積重量(kN/m$U3$Z)  %16.3lf\n", block.head.real(4));
  out.printf("  ◇ 水  中の単位体積重量(kN/m$U3$Z)  %16.3lf\n", block.head.real(5));
  out.printf("  ◇ 飽和した単位体積重量(kN/m$U3$Z)  %16.3lf\n", block.head.real(6));
  out.write("\n");
  return 0;
}

int write_chk_checkpoints(TextWriter& out, const CalFile& cal) {
  page_head(out, "@-8", "【上部工-検討点】");
  for (std::size_t i = 0; i < cal.check_points.size(); ++i) {
    const CalCheckPoint& cp = cal.check_points[i];
    out.printf(" ◎ 検討点 No.%2d  座標番号:%2d\n", static_cast<int>(i + 1),
               point_number(cp.head, 2));
    out.write("  ◇ 関連ブロック\n");
    for (std::size_t b = 0; b < cp.blocks.size(); ++b) {
      // Block references of a check point count from 0, unlike the number in the block's head, so
      // 0 gives 'A' here and both pages show the same letter.
      out.printf("   (%2d)         %c\n", static_cast<int>(b + 1),
                 static_cast<char>('A' + cp.blocks[b].integer(1)));
    }
    out.write("  ◇ 土圧作用点\n");
    for (std::size_t p = 0; p < cp.points.size(); ++p) {
      out.printf("   (%2d)  %8d\n", static_cast<int>(p + 1), point_number(cp.points[p], 1));
    }
    out.printf("  ◇ 静止摩擦係数 %16.1lf\n", cp.head.real(3));
  }
  out.write("\n");
  return 0;
}
