/*
 * Reads the records of NEIRE.SIK that carry more than layers or moments, and the two records on
 * sheet pile stress and Rowe's correction. A line object takes one line from the file when it is
 * constructed and then hands out its values from left to right, so the order of declarations and
 * calls is the layout of the record. Values that are not kept must still be skipped where others
 * follow them. Reading the header also sets the rounding rule outside the record.
 */
#include "neire_sik.h"

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"

namespace {

// A section name longer than the calculation writes.
constexpr std::size_t kSectionNameBytes = 67;

// One value line of a block; its tokens are taken in order, each named in messages by the block,
// the line and its place.
class BlockLine {
 public:
  // Takes the next line from the file at once. The line number serves the messages alone and does
  // not move the reader, so objects must be constructed in file order.
  BlockLine(TextReader& in, const std::string& block, int line_no)
      : in_(in), item_(format("%s の%d行目", block.c_str(), line_no)) {
    line_ = require_line(in_, item_);
  }
  double real() {
    const std::string item = next_item();
    return bounded_real(token_double(line_, in_, item), in_, item);
  }
  int integer() { return token_int(line_, in_, next_item()); }
  // The size of the array decides how many values are taken, so changing a field's length changes
  // the layout that is read.
  template <std::size_t N>
  void reals(std::array<double, N>& values) {
    for (double& v : values) v = real();
  }
  // A value the report does not use: it must be there.
  void skip() {
    const std::string item = next_item();
    if (token_text(line_, in_, item).empty()) bad_input(in_, item + " がありません");
  }
  // A count: not negative.
  int count() {
    // Named as a count in messages instead of by its place. The place is still advanced, so the
    // value after a leading count is reported as the second.
    const std::string item = format("%s の個数", item_.c_str());
    const int n = token_int(line_, in_, item);
    ++place_;
    if (n < 0) bad_input(in_, item + " が負です");
    return n;
  }

 private:
  // Advanced before it is printed, so places count from 1.
  std::string next_item() { return format("%s の%d番目の値", item_.c_str(), ++place_); }
  TextReader& in_;
  std::string item_;
  std::string line_;
  int place_ = 0;
};

}  // namespace

// Index 0 takes the first label, any other index the second.
std::string case_block(int case_index, const char* block) {
  return std::string(block) + (case_index == 0 ? "[常  時]" : "[地震時]");
}

// The joined text lives until the end of this statement, which is enough because case_block copies
// it into its result.
std::string sik_block_name(int case_index, const char* letter_and_name) {
  return case_block(case_index, (std::string("ブロック") + letter_and_name).c_str());
}

void read_neire_sik_header(TextReader& in_file, NeireSikHeader& h) {
  const std::string block = "ヘッダー";
  BlockLine l1(in_file, block, 1);
  // Noted after the line object has been constructed, since that is what reads the line.
  h.lines[0] = in_file.line_number();
  h.rounding_rule = l1.integer();
  h.reference_mode = l1.integer();
  h.case_count = l1.integer();
  // The callers loop up to this count, so it is checked before anything else is read.
  if (h.case_count != 1 && h.case_count != 2) {
    bad_input(in_file, format("ケース数 %d は 1 か 2 でなければなりません", h.case_count));
  }
  h.embedment_method = l1.integer();
  h.factor_rule = l1.integer();
  l1.reals(h.required_factor_input);
  l1.reals(h.deflection_factor_input);
  h.bottom_rule = l1.integer();
  h.residual_chart = l1.integer();
  h.bottom_given = l1.integer();
  // Changes a variable outside h: reading a header affects later code that uses this rule, not
  // just the record passed in.
  rounding_rule = h.rounding_rule;

  BlockLine l2(in_file, block, 2);
  h.lines[1] = in_file.line_number();
  h.sea_bottom_level = l2.real();
  // Keeps the place. Without it the platform bottom level would receive this value.
  l2.skip();
  h.platform_bottom_level = l2.real();
  h.label_level = l2.real();

  BlockLine l3(in_file, block, 3);
  h.lines[2] = in_file.line_number();
  h.corrosion_protection = l3.integer();
  h.protection_rate = l3.real();
  h.protection_years = l3.integer();

  BlockLine l4(in_file, block, 4);
  h.lines[3] = in_file.line_number();
  h.support_level = l4.real();

  BlockLine l5(in_file, block, 5);
  h.lines[4] = in_file.line_number();
  h.rowe_switch = l5.integer();  // the value after it is not read
}

void read_embedment_result(TextReader& in_file, EmbedmentResult& rec, const std::string& block) {
  BlockLine l1(in_file, block, 1);
  rec.safety_factor = l1.real();
  rec.balance_x = l1.real();
  BlockLine l2(in_file, block, 2);
  rec.layer_top_level = l2.real();
  rec.fma_top = l2.real();
  rec.mp_top = l2.real();
  BlockLine l3(in_file, block, 3);
  rec.layer_bottom_level = l3.real();
  rec.fma_bottom = l3.real();
  rec.mp_bottom = l3.real();
  // Lines 4 to 6 and 9 to 11 hold the active values, then the passive ones; lines 7 and 8 one
  // side each. `first` is the line's first place in a side's terms.
  auto read_both_sides = [&](int line_no, std::size_t first, std::size_t count) {
    // Each side takes its terms in turn from the same line, so with first 0 and count 2 the line
    // holds terms 0 and 1 of the active side, then 0 and 1 of the passive side.
    BlockLine l(in_file, block, line_no);
    for (auto& terms : rec.side_terms) {
      for (std::size_t i = first; i < first + count; ++i) terms[i] = l.real();
    }
  };
  read_both_sides(4, 0, 2);
  read_both_sides(5, 2, 1);
  read_both_sides(6, 3, 2);
  for (std::size_t side = 0; side < 2; ++side) {
    BlockLine l(in_file, block, 7 + static_cast<int>(side));
    for (std::size_t i = 5; i < 10; ++i) rec.side_terms[side][i] = l.real();
  }
  read_both_sides(9, 10, 1);
  read_both_sides(10, 11, 3);
  read_both_sides(11, 14, 4);
  BlockLine l12(in_file, block, 12);
  l12.reals(rec.balance_coef);
  BlockLine l13(in_file, block, 13);
  l13.reals(rec.line13);
}

void read_zero_shear_point(TextReader& in_file, ZeroShearPoint& rec, const std::string& block) {
  BlockLine l1(in_file, block, 1);
  const int n = l1.count();
  rec.support_reaction = l1.real();
  rec.rows.clear();
  for (int i = 0; i < n; ++i) {
    // The line is read before a row is added, so a count larger than the file ends the run at the
    // file's end and not with a huge list.
    BlockLine row(in_file, block, 2 + i);
    row.reals(rec.rows.emplace_back());
  }
  BlockLine q(in_file, block, n + 2);
  // Seven terms spread over two lines: 0 to 3 here, 4 to 6 on the next.
  for (std::size_t i = 0; i < 4; ++i) rec.shear_terms[i] = q.real();
  BlockLine c(in_file, block, n + 3);
  for (std::size_t i = 4; i < 7; ++i) rec.shear_terms[i] = c.real();
  BlockLine last(in_file, block, n + 4);
  rec.x = last.real();
  rec.zero_shear_level = last.real();
  rec.intensity = last.real();
}

void read_deflection_embedment(TextReader& in_file, DeflectionEmbedment& rec,
                               const std::string& block) {
  BlockLine l1(in_file, block, 1);
  rec.trial_count = l1.count();
  rec.rows.clear();
  // Rows are read before they are stored, so a count larger than the file ends at its end.
  for (long i = 0; i <= rec.trial_count; ++i) {
    BlockLine row(in_file, block, static_cast<int>(i + 2));
    row.reals(rec.rows.emplace_back());
  }
  BlockLine last(in_file, block, rec.trial_count + 3);
  rec.origin_level = last.real();
  rec.zero_angle_level = last.real();
  rec.embed_length = last.real();
}

// Thirteen lines in fixed order. All but the section name go through line objects.
void read_sheet_pile_stress(TextReader& in_file, SheetPileStress& rec) {
  const std::string block = "矢板の応力度";
  BlockLine l1(in_file, block, 1);
  rec.corrosion_switch = l1.integer();
  rec.section_kind = l1.integer();
  rec.residual_mode = l1.integer();
  l1.reals(rec.embed_length);  // the value after them is not read
  BlockLine l2(in_file, block, 2);
  for (auto& terms : rec.length_terms) {
    terms[0] = l2.real();
    terms[1] = l2.real();
    // The address tells whether this is the last entry. Between entries the unused value has to be
    // passed over; after the last one nothing more is taken, so the line need not hold it.
    if (&terms != &rec.length_terms.back()) l2.skip();  // the last one is not read
  }
  BlockLine l3(in_file, block, 3);
  l3.reals(rec.pile_length_terms);
  BlockLine l4(in_file, block, 4);
  l4.reals(rec.toe_terms);
  l4.reals(rec.max_moment);
  BlockLine l5(in_file, block, 5);
  rec.rate_sea = l5.real();
  rec.rate_land = l5.real();
  rec.service_life = l5.integer();
  for (int& flag : rec.side_flag) flag = l5.integer();
  l5.reals(rec.allowance_t1);
  l5.reals(rec.allowance_t2);
  BlockLine l6(in_file, block, 6);
  rec.section_id = l6.integer();
  // Line 7 is the section name, kept whole with its blanks (a tab among them one too).
  const std::string name_item = block + " の7行目(断面の名称)";
  // Read as a whole line and not by tokens, since a blank inside the name would split it.
  std::string name = require_line(in_file, name_item);
  strip_newline(name, 256);
  // Measured in bytes after the line end has been removed: 67 pass, 68 end the run. Characters of
  // several bytes count with each of their bytes.
  if (name.size() > kSectionNameBytes)
    bad_input(in_file, name_item + " が 67 バイトを超えています");
  tabs_as_blanks(name);
  rec.section_name = name;
  BlockLine l8(in_file, block, 8);
  // The list follows the order of the values on the line, which is what assigns them to their
  // fields.
  for (double* v : {&rec.pipe_b_plus_d, &rec.pipe_i, &rec.pipe_z, &rec.i_before, &rec.z_before,
                    &rec.i_after, &rec.z_after, &rec.z_chart}) {
    *v = l8.real();
  }
  BlockLine l9(in_file, block, 9);
  l9.reals(rec.residual_ratio);
  l9.reals(rec.sigma);
  l9.reals(rec.sigma_a);
  l9.reals(rec.alpha);
  BlockLine l10(in_file, block, 10);
  l10.reals(rec.slopes);
  BlockLine l11(in_file, block, 11);
  rec.young_modulus = l11.real();
  l11.reals(rec.line11_rest);
  for (int c = 0; c < 2; ++c) {
    BlockLine l(in_file, block, 12 + c);
    SheetPileStress::Balance& b = rec.balance[static_cast<std::size_t>(c)];
    b.ma = l.real();
    b.mp = l.real();
    b.level = l.real();
    b.factor = l.real();
  }
}

// Seven lines in fixed order, with the array sizes in the record setting how many values each call
// takes.
void read_rowe_correction(TextReader& in_file, RoweCorrection& rec) {
  const std::string block = "ロウの方法";
  BlockLine l1(in_file, block, 1);
  rec.young_modulus = l1.real();
  rec.i_check = l1.real();
  rec.i_seismic = l1.real();
  rec.lh = l1.real();
  l1.reals(rec.ht);
  BlockLine l2(in_file, block, 2);
  // The first value is not kept, but rho starts at the second.
  l2.skip();
  l2.reals(rec.rho);
  l2.reals(rec.omega);
  BlockLine l3(in_file, block, 3);
  l3.reals(rec.tf_tt);
  l3.reals(rec.mf_mt);
  BlockLine l4(in_file, block, 4);
  l4.reals(rec.mf);
  l4.reals(rec.tf);
  BlockLine l5(in_file, block, 5);
  l5.reals(rec.mt);
  l5.reals(rec.tt);
  BlockLine l6(in_file, block, 6);
  // The verdicts are whole numbers and stand before the real values on this line.
  for (int& v : rec.check_verdict) v = l6.integer();
  l6.reals(rec.check_rho);
  l6.reals(rec.check_omega);
  BlockLine l7(in_file, block, 7);
  l7.reals(rec.df_ht_bound);
  l7.reals(rec.df_ht);
  // An unused value between df_ht and df; leaving it out would shift all the values after it by
  // one.
  l7.skip();
  l7.reals(rec.df);
  l7.reals(rec.rowe_length);
}
