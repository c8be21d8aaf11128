/*
 * Parses KUIHAN.KEK by position: header, stresses, head displacement, bearing, friction and joints
 * must be read in the order in which they were written. The pile count from the header sets the
 * length of the four per-pile blocks, and the joint method decides whether a line of check
 * switches precedes the joints.
 */
#include "kuihan_kek.h"

#include <initializer_list>

#include "readers.h"

namespace {

// The next line that is not a label, with one value for each target.
void read_reals(TextReader& in, const std::string& item, std::initializer_list<double*> targets) {
  std::string line = require_line(in, item);
  // Each call takes the next token off the line, so the targets must stand in the order of the
  // values in the file.
  for (double* target : targets) *target = token_double(line, in, item);
}

void read_ints(TextReader& in, const std::string& item, std::initializer_list<int*> targets) {
  std::string line = require_line(in, item);
  for (int* target : targets) *target = token_int(line, in, item);
}

std::string pile_label(const char* block, std::size_t i) {
  return std::string(block) + " 第" + std::to_string(i + 1) + "杭";
}

void read_header(TextReader& in, PileResults& r) {
  read_ints(in, "ヘッダー",
            {&r.design_standard, &r.pile_type, &r.pile_count, &r.joint_method, &r.pile_method});
  // A negative count must stop here: cast to size_t in the block loops, -1 would become a huge
  // pile count. Zero is accepted and leaves the per-pile vectors empty.
  if (r.pile_count < 0) bad_input(in, "杭の本数が負です");
  std::string line = require_line(in, "杭種名");
  r.pile_type_name = token_text(line);
  if (r.pile_type_name.size() > kPileTypeNameBytes) {
    bad_input(in, "杭種名が " + std::to_string(kPileTypeNameBytes) + " バイトを超えています");
  }
}

void read_stresses(TextReader& in, PileResults& r) {
  r.stresses.clear();
  for (std::size_t i = 0; i < static_cast<std::size_t>(r.pile_count); ++i) {
    PileStressResult s{};
    const std::string label = pile_label("杭の応力", i);
    read_reals(in, label + " 軸方向力", {&s.axial[0], &s.axial[1]});
    // Value and limit alternate in the file, normal case first, while the struct groups them by
    // kind, hence the interleaved targets.
    read_reals(
        in, label + " 軸方向圧縮",
        {&s.compression[0], &s.compression_limit[0], &s.compression[1], &s.compression_limit[1]});
    read_reals(in, label + " 軸方向引っ張り",
               {&s.tension[0], &s.tension_limit[0], &s.tension[1], &s.tension_limit[1]});
    read_reals(in, label + " 地表面変位・根入れ長",
               {&s.ground_displacement[0], &s.ground_displacement[1], &s.embedment_level[0],
                &s.embedment_level[1]});
    r.stresses.push_back(s);
  }
}

void read_bearing(TextReader& in, PileResults& r) {
  r.bearing.clear();
  for (std::size_t i = 0; i < static_cast<std::size_t>(r.pile_count); ++i) {
    PileBearingResult b{};
    const std::string label = pile_label("支持力", i);
    read_ints(in, label + " 軸力SW", {&b.pull_out[0], &b.pull_out[1], &b.negative_friction});
    read_reals(in, label + " 押し込み力",
               {&b.push_in[0], &b.push_in_ra[0], &b.push_in[1], &b.push_in_ra[1]});
    read_reals(in, label + " 引き抜き力",
               {&b.pull_out_force[0], &b.pull_out_ra[0], &b.pull_out_force[1], &b.pull_out_ra[1]});
    r.bearing.push_back(b);
  }
}

void read_friction(TextReader& in, PileResults& r) {
  r.friction.clear();
  for (std::size_t i = 0; i < static_cast<std::size_t>(r.pile_count); ++i) {
    PileFrictionResult f{};
    const std::string label = pile_label("負の周面摩擦力", i);
    read_reals(in, label + " 検討1", {&f.ra[0], &f.limit[0]});
    read_reals(in, label + " 検討2", {&f.ra[1], &f.limit[1]});
    r.friction.push_back(f);
  }
}

void read_joints(TextReader& in, PileResults& r) {
  // The switch line exists only in the limit-state form, and reading it under the other method
  // would shift the lines after it by one. In the allowable-stress form check_switch keeps the
  // zeros set in read_kuihan_kek.
  const bool limit_state = r.joint_method != 1;
  if (limit_state) {
    read_ints(in, "結合部の検討 検討SW",
              {&r.check_switch[0], &r.check_switch[1], &r.check_switch[2], &r.check_switch[3]});
  }
  r.joints.clear();
  for (std::size_t i = 0; i < static_cast<std::size_t>(r.pile_count); ++i) {
    PileJointResult j{};
    const std::string label = pile_label("結合部の検討", i);
    // Four values are expected even in a one-case run, where the writer fills the seismic pair
    // with zeros.
    read_ints(in, label + " 計算条件",
              {&j.axial_switch[0], &j.shear_switch[0], &j.axial_switch[1], &j.shear_switch[1]});
    for (int k = 0; k < 4; ++k) {
      read_reals(in, label + " 検討" + std::to_string(k + 1),
                 {&j.value[k][0], &j.limit[k][0], &j.value[k][1], &j.limit[k][1]});
    }
    r.joints.push_back(j);
  }
}

}  // namespace

PileResults read_kuihan_kek(const char* missing) {
  TextReader in;
  in.open_or_fatal("KUIHAN.KEK", missing);
  PileResults r{};
  read_header(in, r);
  read_stresses(in, r);
  // With a header count of 2 and stress blocks for three piles, the third pile's axial forces
  // would be read here as the head displacement.
  read_reals(in, "杭頭変位量", {&r.head_displacement[0], &r.head_displacement[1]});
  read_bearing(in, r);
  read_friction(in, r);
  read_joints(in, r);
  // Data beyond the last block means the blocks hold more piles than the header counts: every
  // value read would belong to another pile or check.
  std::string rest;
  if (read_line_skip_dollar(rest, in)) {
    bad_input(in, "杭の本数 (" + std::to_string(r.pile_count) + ") より多い杭のデータがあります");
  }
  in.close();
  return r;
}
