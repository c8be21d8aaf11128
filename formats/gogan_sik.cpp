/*
 * Writes the records of a GOGAN.SIK file as text and reads them back in the same fixed order.
 * Lists of member pointers give the column order of many lines, so one list can serve both
 * directions; lines that mix in integers or names spell out the rest by hand. Counts ahead of the
 * tables tell the reader how many rows follow. The header has to be read first, because its case
 * count and number of intermediate check points steer the reading of the body, and reading it also
 * sets the shared rounding_rule. The body is the superstructure, then the check points with the
 * whole platform last.
 */
#include "gogan_sik.h"

#include <initializer_list>

#include "common/readers.h"
#include "common/rounding.h"

namespace {

const char* case_word(int c) {
  // Any index other than 0 gives the seismic word; the callers pass the position of the case in
  // `cases`, so case 0 has to be the normal one.
  return c == 0 ? "常時" : "地震時";
}

// An ordered list of pointers to double members. The order in a list is the column order in the
// file, so moving an entry changes the format.
template <class R>
using Reals = std::initializer_list<double R::*>;

template <class R>
void write_reals(TextWriter& out, const R& r, Reals<R> fields) {
  // Joins the values with single spaces on one line. "%f" keeps six decimals, so 0.0000004 is
  // written as 0.000000 and reads back as zero.
  std::string line;
  for (double R::*f : fields) line += (line.empty() ? "" : " ") + format("%f", r.*f);
  out.printf("%s\n", line.c_str());
}

// No value of a platform comes near the bound; a larger one is a damaged file, which would
// overflow the report's sums or print across its page.
double sik_real(std::string& line, TextReader& in, const std::string& item) {
  return bounded_real(token_double(line, in, item), in, item);
}

template <class R>
void read_reals(TextReader& in, R& r, Reals<R> fields, const std::string& item) {
  // Takes exactly one line and hands the same string to each call, so the values come off it from
  // left to right. Tokens beyond the last field are dropped with the line.
  std::string line = require_line(in, item);
  for (double R::*f : fields) r.*f = sik_real(line, in, item);
}

// A count that sizes what follows: never negative.
int read_count(std::string& line, TextReader& in, const std::string& item) {
  const int n = token_int(line, in, item);
  // Zero passes and means an empty table.
  if (n < 0) bad_input(in, item + " が負です");
  return n;
}

// `n` rows, each read by `read_one`; the table grows as rows arrive, so that a count larger than
// the file ends the run as a file that ends early instead of asking for its memory first.
template <class T, class Read>
void read_rows(std::vector<T>& rows, int n, Read read_one) {
  // Rows left from an earlier read are dropped first, so reading into a used record does not
  // append to it.
  rows.clear();
  for (int i = 0; i < n; ++i) {
    // A fresh row each time: a field that `read_one` leaves alone has its default, not the value
    // of the row before.
    T row{};
    read_one(row);
    rows.push_back(row);
  }
}

int read_count_line(TextReader& in, const std::string& item) {
  std::string line = require_line(in, item);
  return read_count(line, in, item);
}

// Names are written as they stand on their own line; the format holds 19 bytes.
constexpr std::size_t kNameBytes = 19;

std::string checked_name(const std::string& name, TextReader& in, const std::string& item) {
  // size() counts bytes, not characters, so a name in Japanese reaches the limit with far fewer
  // than 19 characters. 19 bytes pass and 20 are refused.
  if (name.size() > kNameBytes) bad_input(in, item + " が 19 バイトを超えています");
  return name;
}

// The array behind a braced list lives as long as the list object it initialises, so these lists
// at namespace scope stay valid for the whole run. Passing one to write_reals or read_reals by
// value copies no elements.
const Reals<GaiForce> kGaiValues{&GaiForce::v,     &GaiForce::h,     &GaiForce::x,
                                 &GaiForce::level, &GaiForce::arm_x, &GaiForce::arm_y,
                                 &GaiForce::vx,    &GaiForce::hy};
// These four share their line with the integers `sign` and `shape`, which is why both directions
// loop over the list themselves instead of calling write_reals or read_reals.
const Reals<JijyuElement> kJijyuA{&JijyuElement::b, &JijyuElement::h, &JijyuElement::gamma,
                                  &JijyuElement::w};
const Reals<JijyuElement> kJijyuB{&JijyuElement::arm_x, &JijyuElement::wx, &JijyuElement::kw,
                                  &JijyuElement::arm_y, &JijyuElement::kwy};
const Reals<Jijyu> kJijyuTotals{&Jijyu::sum_v, &Jijyu::sum_h, &Jijyu::sum_vx, &Jijyu::sum_hy};
const Reals<ZanSuiPoint> kZanPoint{&ZanSuiPoint::level, &ZanSuiPoint::p};
const Reals<ZanSuiPart> kZanPart{&ZanSuiPart::length_1, &ZanSuiPart::length_2, &ZanSuiPart::pw,
                                 &ZanSuiPart::y, &ZanSuiPart::m};
const Reals<ZanSuiT> kZanTotals{&ZanSuiT::sum_pw, &ZanSuiT::sum_m};
const Reals<DosuiPart> kDosuiPart{&DosuiPart::pdw, &DosuiPart::hdw, &DosuiPart::m, &DosuiPart::p};
// The rest of a row's first line, after `soil_kind`. kRow2 to kRow7 fill one line each.
const Reals<DoatsuRow> kRow1{&DoatsuRow::k_top, &DoatsuRow::k_bottom, &DoatsuRow::level_top,
                             &DoatsuRow::level_bottom};
const Reals<DoatsuRow> kRow2{&DoatsuRow::h, &DoatsuRow::w_top, &DoatsuRow::w_bottom,
                             &DoatsuRow::gwhw_top, &DoatsuRow::gwhw_bottom};
const Reals<DoatsuRow> kRow3{&DoatsuRow::sum_gh_top, &DoatsuRow::sum_gh_bottom, &DoatsuRow::gamma_t,
                             &DoatsuRow::gamma_2,    &DoatsuRow::gamma_3,       &DoatsuRow::gamma};
const Reals<DoatsuRow> kRow4{&DoatsuRow::phi, &DoatsuRow::psi,   &DoatsuRow::c0,
                             &DoatsuRow::c1,  &DoatsuRow::c_top, &DoatsuRow::c_bottom};
const Reals<DoatsuRow> kRow5{&DoatsuRow::kcos_top,  &DoatsuRow::kcos_bottom,
                             &DoatsuRow::theta_top, &DoatsuRow::theta_bottom,
                             &DoatsuRow::p1_top,    &DoatsuRow::p1_bottom};
const Reals<DoatsuRow> kRow6{&DoatsuRow::p2_top,   &DoatsuRow::p2_bottom,  &DoatsuRow::p_top,
                             &DoatsuRow::p_bottom, &DoatsuRow::water_top,  &DoatsuRow::water_bottom,
                             &DoatsuRow::zeta_top, &DoatsuRow::zeta_bottom};
const Reals<DoatsuRow> kRow7{&DoatsuRow::ay_sum_gh, &DoatsuRow::ay_sum_gt, &DoatsuRow::ay_sum_gt10};
const Reals<DoahvmRow> kHvmA{&DoahvmRow::p,      &DoahvmRow::h,  &DoahvmRow::pa,
                             &DoahvmRow::cos_dp, &DoahvmRow::ph, &DoahvmRow::arm_h};
const Reals<DoahvmRow> kHvmB{&DoahvmRow::phy,   &DoahvmRow::sin_dp, &DoahvmRow::pv,
                             &DoahvmRow::arm_v, &DoahvmRow::pvx,    &DoahvmRow::tan_dp};
const Reals<Doahvm> kHvmTotals{&Doahvm::sum_ph, &Doahvm::sum_phy, &Doahvm::sum_pv,
                               &Doahvm::sum_pvx};
// Used by the reader alone. The writer names the same four members in its printf, so a change of
// order has to be made in both places.
const Reals<SyrknRow> kSyrknValues{&SyrknRow::v, &SyrknRow::h, &SyrknRow::mr, &SyrknRow::md};
const Reals<SyrknGki> kSyrknTotals{&SyrknGki::sum_v, &SyrknGki::sum_h, &SyrknGki::sum_mr,
                                   &SyrknGki::sum_md};
// kSlide and kTurn serve the reader; write_katu_tn lists the same members by hand, each line
// closed by an integer flag that cannot stand in a list of doubles.
const Reals<KatuTn> kSlide{&KatuTn::mu, &KatuTn::slide_v, &KatuTn::slide_h, &KatuTn::slide_fs,
                           &KatuTn::slide_required};
const Reals<KatuTn> kTurn{&KatuTn::sum_mr, &KatuTn::sum_md, &KatuTn::turn_fs,
                          &KatuTn::turn_required};
const Reals<KuiMovVh> kKui1{&KuiMovVh::b, &KuiMovVh::v, &KuiMovVh::vb, &KuiMovVh::h, &KuiMovVh::hb};
const Reals<KuiMovVh> kKui2{&KuiMovVh::vx, &KuiMovVh::vxb, &KuiMovVh::hy, &KuiMovVh::hyb};
const Reals<BnktLine> kBnkt{&BnktLine::x1, &BnktLine::level1, &BnktLine::x2, &BnktLine::level2};
const Reals<ZhyPoint> kPoint{&ZhyPoint::x, &ZhyPoint::level};

// ---- writing ----

void write_gai_xy(TextWriter& out, const GaiXy& gai) {
  out.printf("$gai_xy.h  外力\n");
  // Writes a count line for both cases even when the header has one case, as read_gai_xy reads two
  // counts whatever the case count is.
  for (const auto& forces : gai.forces) {
    out.printf("%d\n", static_cast<int>(forces.size()));
    for (const GaiForce& f : forces) {
      // An empty name becomes a placeholder, so a record read back holds "未定義" where the written
      // one held an empty string.
      out.printf("%s\n", f.name.empty() ? "未定義" : f.name.c_str());
      write_reals(out, f, kGaiValues);
    }
  }
}

void write_jijyu(TextWriter& out, const Jijyu& t, const char* title) {
  out.printf("$jijyu.h   %s\n", title);
  // Elements, `k` and sums of a table that is not built are left out. The reader turns this line
  // into zero elements and k = 0.0, which gives `built` false again.
  if (!t.built) {
    out.printf("0  0.0\n");
    return;
  }
  out.printf("%d  %f\n", static_cast<int>(t.elements.size()), t.k);
  for (const JijyuElement& e : t.elements) {
    std::string line = format("%d %d", e.sign, e.shape);
    for (double JijyuElement::*f : kJijyuA) line += format(" %f", e.*f);
    out.printf("%s\n", line.c_str());
    write_reals(out, e, kJijyuB);
  }
  // The totals line exists only when there are elements; read_jijyu decides by the same count
  // whether to expect it.
  if (!t.elements.empty()) write_reals(out, t, kJijyuTotals);
}

void write_zan_sui_t(TextWriter& out, const ZanSuiT& z) {
  out.printf("$zan_sui_t.h  %s\n", "     残留水圧によるモーメント");
  // The count is that of the parts. The number of points is not written, and the reader takes it
  // as parts + 1, so `points` must hold exactly one more entry: 2 parts go with 3 points.
  out.printf("%d\n", static_cast<int>(z.parts.size()));
  // Without parts the section ends here, and points held without parts are not written.
  if (z.parts.empty()) return;
  for (const ZanSuiPoint& p : z.points) write_reals(out, p, kZanPoint);
  for (const ZanSuiPart& p : z.parts) write_reals(out, p, kZanPart);
  write_reals(out, z, kZanTotals);
}

void write_dosui(TextWriter& out, const Dosui& d) {
  out.printf("$dosui.h  %s\n", "動水圧");
  // This section has no count: it is three lines even when the pressure does not act.
  out.printf("%d %d %f\n", d.acts, d.above_removed, d.ground_top_level);
  write_reals(out, d.whole, kDosuiPart);
  write_reals(out, d.above, kDosuiPart);
}

void write_doatsu(TextWriter& out, const Doatsu& d, const char* title, int c) {
  out.printf("$ doatsu.h   %s%s\n", title, case_word(c));
  // The head line carries the row count, the start row and the split count, which read_doatsu
  // checks against the rows. Rows marked split = 1 must therefore stand in adjacent pairs, with
  // `split_count` equal to the number of pairs.
  out.printf("%d %d %f %f %d\n", static_cast<int>(d.rows.size()), d.start_row, d.delta, d.beta,
             d.split_count);
  for (const DoatsuRow& r : d.rows) {
    std::string line = format("%d", r.soil_kind);
    for (double DoatsuRow::*f : kRow1) line += format(" %f", r.*f);
    out.printf("%s\n", line.c_str());
    // Each list becomes a line of its own, so a layer takes eight lines: the one with the soil
    // kind, these six, and the one with the split mark.
    for (const Reals<DoatsuRow>* fields : {&kRow2, &kRow3, &kRow4, &kRow5, &kRow6, &kRow7}) {
      write_reals(out, r, *fields);
    }
    out.printf("%d %lf\n", r.split, r.positive_level);
  }
}

void write_doahvm(TextWriter& out, const Doahvm& d, const char* title, int c) {
  out.printf("$doahvm.h  %s土圧のpa,ph,pv,phy,pvx%s\n", title, case_word(c));
  out.printf("%d\n", static_cast<int>(d.rows.size()));
  // No rows, no totals line; read_doahvm skips it on the same condition.
  if (d.rows.empty()) return;
  for (const DoahvmRow& r : d.rows) {
    write_reals(out, r, kHvmA);
    write_reals(out, r, kHvmB);
  }
  write_reals(out, d, kHvmTotals);
}

void write_syrkn_gki(TextWriter& out, const SyrknGki& t, int c) {
  out.printf("$syrkn_gki.h   %s%s\n", "作用力の合計", case_word(c));
  out.printf("%d\n", static_cast<int>(t.rows.size()));
  if (t.rows.empty()) return;
  for (const SyrknRow& r : t.rows) {
    // The name shares its line with the numbers. An empty one would leave the line a token short,
    // and the reader would take `v` for the name, hence the placeholder. A column set to
    // kNotApplicable is printed as the plain number -10000.000000.
    out.printf("%s %f %f %f %f\n", r.name.empty() ? "未定義" : r.name.c_str(), r.v, r.h, r.mr,
               r.md);
  }
  write_reals(out, t, kSyrknTotals);
}

void write_katu_tn(TextWriter& out, const KatuTn& k, int c) {
  out.printf("$katu_tn.h  %s%s\n", "滑動と転倒の安全率", case_word(c));
  // The flag comes last on its line, after the five values that read_katu_tn takes through kSlide.
  out.printf("%f %f %f %f %f %d\n", k.mu, k.slide_v, k.slide_h, k.slide_fs, k.slide_required,
             k.slide_ok);
  out.printf("%f %f %f %f %d\n", k.sum_mr, k.sum_md, k.turn_fs, k.turn_required, k.turn_ok);
}

void write_p_ksktm(TextWriter& out, const p_ksktm& p, int c) {
  out.printf("$p_ksktm.h   %s%s\n", "主動，受動土圧の釣り合い深さ", case_word(c));
  out.printf("%d %f\n", p.ksktm_flag, p.bottom_level);
  out.printf("%f %f %f %f %f %f\n", p.level_a, p.level_b, p.value_3, p.value_4, p.value_5,
             p.value_6);
}

void write_kui_mov_vh(TextWriter& out, const KuiMovVh& k) {
  out.printf("$kui_mov_vh.h  杭に受け渡す荷重\n");
  write_reals(out, k, kKui1);
  write_reals(out, k, kKui2);
}

void write_bnkt_zhy(TextWriter& out, const BnktZhy& lines, const char* title) {
  out.printf("$bnkt_zhy.h  %s\n", title);
  out.printf("%d\n", static_cast<int>(lines.size()));
  for (const BnktLine& l : lines) write_reals(out, l, kBnkt);
}

// The order of the calls is the file format and has to match read_check_point. `whole` chooses the
// titles and also which sections a case gets.
void write_check_point(TextWriter& out, const GoganCheckPoint& p, bool whole) {
  write_gai_xy(out, p.gai);
  write_jijyu(out, p.self_weight, whole ? "棚全体の自重v,h,vx,hy" : "上部構造の自重v,h,vx,hy");
  write_jijyu(out, p.buoyancy, whole ? "棚全体の浮力v,vx" : "浮力v,vx");
  write_zan_sui_t(out, p.zan_sui);
  write_dosui(out, p.dosui);
  // `c` is both the index of the case and the argument that picks its word in the titles.
  for (int c = 0; c < static_cast<int>(p.cases.size()); ++c) {
    const GoganCase& g = p.cases[static_cast<std::size_t>(c)];
    // The whole platform gets the passive side, the balance depth and the pile loads but no safety
    // factors. An intermediate point gets the factors and none of those three, so whatever its
    // record holds there does not reach the file.
    if (whole) {
      write_doatsu(out, g.active, "棚全体の主動土圧", c);
      write_doatsu(out, g.passive, "棚全体の受動土圧", c);
      write_p_ksktm(out, g.balance, c);
      write_doahvm(out, g.doahvm, "棚全体の土圧", c);
      write_syrkn_gki(out, g.acting, c);
      write_kui_mov_vh(out, g.pile_loads);
    } else {
      write_doatsu(out, g.active, "上部構造の土圧", c);
      write_doahvm(out, g.doahvm, "上部構造の土圧", c);
      write_syrkn_gki(out, g.acting, c);
      write_katu_tn(out, g.factors, c);
    }
  }
  write_bnkt_zhy(out, p.block_lines, "関連ﾌﾞﾛｯｸ分割線");
  write_bnkt_zhy(out, p.buoyancy_lines, "浮力部分分割線");
}

}  // namespace

void write_gogan_sik_header(TextWriter& out, const GoganSikHeader& h) {
  // The fifth value is a literal in the format string, not a member of the header. The reader has
  // to consume a token for it to keep the later columns in place.
  out.printf("%d %d %d %d 15.0 %lf %lf %d %d %d %d %d\n", h.rounding_rule, h.case_count,
             h.seismic_method, h.seismic_clay_rule, h.kc, h.gamma_water, h.pile_method,
             h.hydro_switch, h.normal_clay_rule, h.clay_rule_a, h.clay_rule_b);
  out.printf("%lf %lf %lf %lf %lf %lf %lf\n", h.kh, h.kd_given, h.ground_top_level, h.hwl, h.lwl,
             h.rwl, h.water_bottom_level);
  out.printf("%d %lf %lf %lf\n", h.rwl_top_code, h.clay_bound_level, h.clay_angle_normal,
             h.clay_angle_fallback);
  const auto& x = h.check_x;
  const auto& l = h.check_level;
  // All five slots are written however many check points there are; with one intermediate point,
  // slots 0 and 1 are in use and the others are filler.
  out.printf("%lf %lf %lf %lf %lf\n", x[0], x[1], x[2], x[3], x[4]);
  out.printf("%lf %lf %lf %lf %lf %d\n", l[0], l[1], l[2], l[3], l[4], h.intermediate_count);
}

void write_gogan_sik(TextWriter& out, const GoganSik& sik) {
  const Superstructure& s = sik.superstructure;
  out.printf("$ 上部工構成座標数・構成ﾌﾞﾛｯｸ数\n");
  // Both counts stand ahead of the coordinates, which lets the reader check vertex numbers against
  // the number of points.
  out.printf("%d %d\n", static_cast<int>(s.zhy.size()), static_cast<int>(s.blocks.size()));
  out.printf("$zhy.h\t上部工構成座標\n");
  for (const ZhyPoint& p : s.zhy) write_reals(out, p, kPoint);
  out.printf("$brknaw.h\t上部工構成ﾌﾞﾛｯｸ\n");
  for (const Brknaw& b : s.blocks) {
    out.printf("%d\n", static_cast<int>(b.outline.size()));
    std::string line;
    // The vertex numbers of a block go on one line, 0-based into `zhy`; the count on the line
    // before tells how many to take.
    for (int v : b.outline) line += format("%d ", v);
    out.printf("%s\n", line.c_str());
    out.printf("%lf %lf\n", b.label_x, b.label_level);
  }
  for (std::size_t i = 0; i < sik.points.size(); ++i) {
    // The last element is written as the whole platform. The header's intermediate_count therefore
    // has to be points.size() - 1: with 2 points, index 0 is an intermediate point, index 1 the
    // platform, and the count is 1.
    write_check_point(out, sik.points[i], i + 1 == sik.points.size());
  }
}

// ---- reading ----

void read_gogan_sik_header(TextReader& in, GoganSikHeader& h) {
  const std::string item = "ヘッダー";
  std::string line = require_line(in, item);
  h.rounding_rule = token_int(line, in, item);
  // This sets the shared variable, not only the field of `h`, so reading a header changes state
  // outside the record.
  rounding_rule = h.rounding_rule;
  h.case_count = token_int(line, in, item);
  // The count sizes `cases` in every check point, and case_word has just two words, so anything
  // but 1 or 2 is refused.
  if (h.case_count != 1 && h.case_count != 2) bad_input(in, "ケース数が 1 でも 2 でもありません");
  h.seismic_method = token_int(line, in, item);
  h.seismic_clay_rule = token_int(line, in, item);
  // Read to move past the column, and the value is dropped; without it `kc` would receive the
  // 15.0.
  sik_real(line, in, item);  // δ, always 15.0
  h.kc = sik_real(line, in, item);
  h.gamma_water = sik_real(line, in, item);
  h.pile_method = token_int(line, in, item);
  h.hydro_switch = token_int(line, in, item);
  h.normal_clay_rule = token_int(line, in, item);
  h.clay_rule_a = token_int(line, in, item);
  h.clay_rule_b = token_int(line, in, item);
  read_reals(in, h,
             {&GoganSikHeader::kh, &GoganSikHeader::kd_given, &GoganSikHeader::ground_top_level,
              &GoganSikHeader::hwl, &GoganSikHeader::lwl, &GoganSikHeader::rwl,
              &GoganSikHeader::water_bottom_level},
             item);
  // Replacing `line` drops whatever was left of it, so surplus tokens at the end of one line
  // cannot slip into the next.
  line = require_line(in, item);
  h.rwl_top_code = token_int(line, in, item);
  h.clay_bound_level = sik_real(line, in, item);
  h.clay_angle_normal = sik_real(line, in, item);
  h.clay_angle_fallback = sik_real(line, in, item);
  line = require_line(in, item);
  for (double& x : h.check_x) x = sik_real(line, in, item);
  line = require_line(in, item);
  for (double& l : h.check_level) l = sik_real(line, in, item);
  // A negative count must not get through: read_gogan_sik_body counts up from 0 until it equals
  // this number and would never meet it.
  h.intermediate_count = read_count(line, in, item + " 検討点数");
}

void read_superstructure(TextReader& in, Superstructure& s) {
  const std::string item = "上部工構成";
  std::string line = require_line(in, item);
  // Both counts are taken before the tables because they share the first line; `points` is also
  // the limit for the vertex numbers below.
  const int points = read_count(line, in, item + " 座標数");
  const int blocks = read_count(line, in, item + " ブロック数");
  s.zhy.clear();
  for (int i = 0; i < points; ++i) {
    ZhyPoint p;
    read_reals(in, p, kPoint, item + " 座標");
    s.zhy.push_back(p);
  }
  s.blocks.clear();
  for (int b = 0; b < blocks; ++b) {
    Brknaw block;
    const int vertices = read_count_line(in, item + " ブロックの頂点数");
    // All vertices of a block stand on one line, so a single line is fetched before the loop
    // rather than one per vertex.
    line = require_line(in, item + " ブロックの頂点");
    for (int v = 0; v < vertices; ++v) {
      const int point = token_int(line, in, item + " ブロックの頂点");
      // With 4 points the numbers 0 to 3 pass and 4 is refused. With no points, a block that has
      // any vertex is refused.
      if (point < 0 || point >= points) bad_input(in, item + " の頂点番号が座標の外です");
      block.outline.push_back(point);
    }
    line = require_line(in, item + " ブロックの名称位置");
    block.label_x = sik_real(line, in, item + " ブロックの名称位置");
    block.label_level = sik_real(line, in, item + " ブロックの名称位置");
    s.blocks.push_back(block);
  }
}

void read_gai_xy(TextReader& in, GaiXy& gai, const std::string& where) {
  const std::string item = where + " 外力";
  // Runs over both cases regardless of the header's case count, as the writer does.
  for (auto& forces : gai.forces) {
    const int n = read_count_line(in, item + "の数");
    forces.clear();
    for (int i = 0; i < n; ++i) {
      GaiForce f;
      // The name line is taken as it stands: a name may begin with '$'.
      std::string name;
      if (!in.read_line(name)) bad_input(in, item + " の名称がありません");
      // The line break has to go before the length check, or it would count as one of the 19
      // bytes. The last line of a file may have none, hence the test.
      if (!name.empty() && name.back() == '\n') name.pop_back();
      f.name = checked_name(name, in, item + " の名称");
      read_reals(in, f, kGaiValues, item);
      forces.push_back(f);
    }
  }
}

void read_jijyu(TextReader& in, Jijyu& t, const std::string& where) {
  const std::string item = where + " 自重・浮力";
  std::string line = require_line(in, item);
  // The count and `k` share the first line, so the count is taken from `line` with read_count
  // rather than read_count_line.
  const int n = read_count(line, in, item + " 要素数");
  t.k = sik_real(line, in, item);
  t.built = n > 0 || t.k != 0.0;  // an empty table and "0  0.0" mean the same to the report
  t.elements.clear();
  for (int i = 0; i < n; ++i) {
    JijyuElement e;
    line = require_line(in, item);
    e.sign = token_int(line, in, item);
    e.shape = token_int(line, in, item);
    for (double JijyuElement::*f : kJijyuA) e.*f = sik_real(line, in, item);
    read_reals(in, e, kJijyuB, item);
    t.elements.push_back(e);
  }
  // With no elements there is no totals line, and the sums of `t` are left as they were, which is
  // zero in a fresh record.
  if (n > 0) read_reals(in, t, kJijyuTotals, item + " 合計");
}

void read_zan_sui_t(TextReader& in, ZanSuiT& z, const std::string& where) {
  const std::string item = where + " 残留水圧";
  const int n = read_count_line(in, item + " の数");
  // The points bound the parts from both ends, so there is one more of them: 2 parts mean 3 point
  // lines, then 2 part lines. An empty section has no points at all, not one.
  read_rows(z.points, n > 0 ? n + 1 : 0,
            [&](ZanSuiPoint& p) { read_reals(in, p, kZanPoint, item); });
  read_rows(z.parts, n, [&](ZanSuiPart& p) { read_reals(in, p, kZanPart, item); });
  if (n > 0) read_reals(in, z, kZanTotals, item + " 合計");
}

void read_dosui(TextReader& in, Dosui& d, const std::string& where) {
  const std::string item = where + " 動水圧";
  std::string line = require_line(in, item);
  d.acts = token_int(line, in, item);
  d.above_removed = token_int(line, in, item);
  d.ground_top_level = sik_real(line, in, item);
  read_reals(in, d.whole, kDosuiPart, item);
  read_reals(in, d.above, kDosuiPart, item);
}

void read_doatsu(TextReader& in, Doatsu& d, const std::string& where) {
  const std::string item = where + " 土圧";
  std::string line = require_line(in, item);
  const int n = read_count(line, in, item + " 層数");
  d.start_row = token_int(line, in, item);
  // With 3 rows the start row may be 0 to 2. An empty table has no row to point at, and there only
  // 0 is accepted.
  if (d.start_row < 0 || (n > 0 && d.start_row >= n) || (n == 0 && d.start_row != 0)) {
    bad_input(in, item + " の開始行が層の外です");
  }
  d.delta = sik_real(line, in, item);
  d.beta = sik_real(line, in, item);
  d.split_count = read_count(line, in, item + " 分割数");
  read_rows(d.rows, n, [&](DoatsuRow& r) {
    // The lambda reuses the `line` of the head, which is possible because the head's last value
    // was taken before the first row is read.
    line = require_line(in, item);
    r.soil_kind = token_int(line, in, item);
    for (double DoatsuRow::*f : kRow1) r.*f = sik_real(line, in, item);
    for (const Reals<DoatsuRow>* fields : {&kRow2, &kRow3, &kRow4, &kRow5, &kRow6, &kRow7}) {
      read_reals(in, r, *fields, item);
    }
    line = require_line(in, item);
    r.split = token_int(line, in, item);
    r.positive_level = sik_real(line, in, item);
  });
  // The halves of a split layer follow each other, one pair per split the head counts.
  int halves = 0;
  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    if (d.rows[i].split != 1) continue;
    ++halves;
    // Runs at every second split row, which must directly follow another. Marks 1, 1, 0 pass; 1,
    // 0, 1 fail at the third row, since the row before it is not split. An even count means a
    // split row came earlier, so i - 1 is never below 0.
    if (halves % 2 == 0 && d.rows[i - 1].split != 1)
      bad_input(in, item + " の分割層が対になっていません");
  }
  // One pair has two halves, so a split_count of 1 needs exactly 2 marked rows. This also catches
  // a single half left over at the end, which the check in the loop does not see.
  if (halves != 2 * d.split_count) bad_input(in, item + " の分割層の数が見出しと合いません");
}

void read_doahvm(TextReader& in, Doahvm& d, const std::string& where) {
  const std::string item = where + " 土圧の合力";
  const int n = read_count_line(in, item + " 行数");
  // A row spans two lines, and the count is of rows, not lines: 3 rows take 6 lines before the
  // totals.
  read_rows(d.rows, n, [&](DoahvmRow& r) {
    read_reals(in, r, kHvmA, item);
    read_reals(in, r, kHvmB, item);
  });
  if (n > 0) read_reals(in, d, kHvmTotals, item + " 合計");
}

void read_syrkn_gki(TextReader& in, SyrknGki& t, const std::string& where) {
  const std::string item = where + " 作用力の合計";
  const int n = read_count_line(in, item + " 行数");
  read_rows(t.rows, n, [&](SyrknRow& r) {
    std::string line = require_line(in, item);
    // Here the name is a token cut from the front of the line, unlike in read_gai_xy, where it has
    // a line to itself. It has to be taken before the numbers.
    r.name = checked_name(token_text(line, in, item), in, item + " の名称");
    for (double SyrknRow::*f : kSyrknValues) r.*f = sik_real(line, in, item);
  });
  if (n > 0) read_reals(in, t, kSyrknTotals, item + " 合計");
}

void read_katu_tn(TextReader& in, KatuTn& k, const std::string& where) {
  const std::string item = where + " 安全率";
  std::string line = require_line(in, item);
  // The flag follows on the same line, so the values are taken in a loop that keeps `line`;
  // read_reals would discard the rest of it.
  for (double KatuTn::*f : kSlide) k.*f = sik_real(line, in, item);
  k.slide_ok = token_int(line, in, item);
  line = require_line(in, item);
  for (double KatuTn::*f : kTurn) k.*f = sik_real(line, in, item);
  k.turn_ok = token_int(line, in, item);
}

void read_kui_mov_vh(TextReader& in, KuiMovVh& k, const std::string& where) {
  const std::string item = where + " 杭に受け渡す荷重";
  read_reals(in, k, kKui1, item);
  read_reals(in, k, kKui2, item);
}

void read_bnkt_zhy(TextReader& in, BnktZhy& lines, const std::string& where) {
  const std::string item = where + " 分割線";
  const int n = read_count_line(in, item + " の数");
  // No totals follow, so a count of 0 ends the section at once.
  read_rows(lines, n, [&](BnktLine& l) { read_reals(in, l, kBnkt, item); });
}

// Mirrors write_check_point call for call. `whole` must be what the point was written with,
// because the sections of a case depend on it and the reader does not work it out from the text.
void read_check_point(TextReader& in, GoganCheckPoint& p, int case_count, bool whole,
                      const std::string& where) {
  read_gai_xy(in, p.gai, where);
  read_jijyu(in, p.self_weight, where);
  read_jijyu(in, p.buoyancy, where);
  read_zan_sui_t(in, p.zan_sui, where);
  read_dosui(in, p.dosui, where);
  // Starts with fresh cases, so the sections that do not belong to this kind of point keep their
  // defaults.
  p.cases.assign(static_cast<std::size_t>(case_count), {});
  for (int c = 0; c < case_count; ++c) {
    GoganCase& g = p.cases[static_cast<std::size_t>(c)];
    // Puts the case into the messages, for example "検討点1 地震時".
    const std::string at = where + " " + case_word(c);
    read_doatsu(in, g.active, at);
    if (whole) {
      read_doatsu(in, g.passive, at + " 受働側");
      read_p_ksktm(in, g.balance, at + " 釣り合い深さ");
    }
    read_doahvm(in, g.doahvm, at);
    read_syrkn_gki(in, g.acting, at);
    if (whole) {
      read_kui_mov_vh(in, g.pile_loads, at);
    } else {
      read_katu_tn(in, g.factors, at);
    }
  }
  read_bnkt_zhy(in, p.block_lines, where + " 関連ブロック");
  read_bnkt_zhy(in, p.buoyancy_lines, where + " 浮力部分");
}

void read_gogan_sik_body(TextReader& in, GoganSik& sik) {
  read_superstructure(in, sik.superstructure);
  // Relies on a header already read into `sik`: this count and the case count come from there.
  const int n = sik.header.intermediate_count;
  sik.points.clear();
  // Reads n + 1 points. With n = 1, i = 0 is "検討点1" and i = 1 is "棚全体"; with n = 0 the platform is
  // the only point. The exit test comes after push_back so that the platform is kept too.
  for (int i = 0;; ++i) {
    GoganCheckPoint p;
    read_check_point(in, p, sik.header.case_count, i == n,
                     i == n ? std::string("棚全体") : format("検討点%d", i + 1));
    sik.points.push_back(p);
    if (i == n) break;
  }
}
