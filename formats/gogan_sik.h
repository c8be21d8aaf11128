#pragma once

// Records of GOGAN.SIK, the platform-stability report data, in the file's own layout.
// gogan_calc fills them from its calculation and writes them; gogan_report reads them back
// section by section, in file order, as it writes its pages. Every table grows with the file.

#include <array>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "t_progsw.h"

// The five header lines.
struct GoganSikHeader {
  // line 1 (the fifth token, δ, is always the literal 15.0)
  int rounding_rule = 0;
  int case_count = 0;
  int seismic_method = 0;  // 0 given k', 1 二建, 2 γ/(γ-10)·k, 3 荒井・横井
  int seismic_clay_rule = 0;
  double kc = 0.0;
  double gamma_water = 0.0;
  int pile_method = 0;
  int hydro_switch = 0;
  int normal_clay_rule = 0;
  int clay_rule_a = 0;
  int clay_rule_b = 0;
  // line 2
  double kh = 0.0;
  double kd_given = 0.0;
  double ground_top_level = 0.0;
  double hwl = 0.0;
  double lwl = 0.0;
  double rwl = 0.0;
  double water_bottom_level = 0.0;
  // line 3
  int rwl_top_code = 0;  // 2: no k' at the top of a layer that begins at R.W.L.
  double clay_bound_level = 0.0;
  double clay_angle_normal = 0.0;
  double clay_angle_fallback = 0.0;
  // lines 4 and 5: the first five check points (intermediate ones, then the whole platform)
  std::array<double, 5> check_x{};
  std::array<double, 5> check_level{};
  int intermediate_count = 0;
};

// The superstructure: its points and the blocks outlined by them.
struct ZhyPoint {
  double x = 0.0;
  double level = 0.0;
};
struct Brknaw {
  std::vector<int> outline;  // 0-based point numbers
  double label_x = 0.0;
  double label_level = 0.0;
};
struct Superstructure {
  std::vector<ZhyPoint> zhy;
  std::vector<Brknaw> blocks;
};

// Other external forces of a check point, per case.
struct GaiForce {
  std::string name;  // "未定義" when the input gave none
  double v = 0.0;
  double h = 0.0;
  double x = 0.0;
  double level = 0.0;
  double arm_x = 0.0;
  double arm_y = 0.0;
  double vx = 0.0;
  double hy = 0.0;
};
struct GaiXy {
  std::array<std::vector<GaiForce>, 2> forces;  // both cases are always written
};

// Element table of self-weight or buoyancy.
struct JijyuElement {
  int sign = 1;   // 2: taken off, W negated
  int shape = 1;  // 1 triangle, else rectangle
  double b = 0.0;
  double h = 0.0;
  double gamma = 0.0;
  double w = 0.0;
  double arm_x = 0.0;
  double wx = 0.0;
  double kw = 0.0;
  double arm_y = 0.0;
  double kwy = 0.0;
};
struct Jijyu {
  bool built = false;  // false: written as the single line "0  0.0"
  double k = 0.0;
  std::vector<JijyuElement> elements;
  double sum_v = 0.0;
  double sum_h = 0.0;
  double sum_vx = 0.0;
  double sum_hy = 0.0;
};

// Residual water pressure.
struct ZanSuiPart {
  double length_1 = 0.0;
  double length_2 = 0.0;
  double pw = 0.0;
  double y = 0.0;
  double m = 0.0;
};
struct ZanSuiPoint {
  double level = 0.0;
  double p = 0.0;
};
struct ZanSuiT {
  std::vector<ZanSuiPoint> points;  // the diagram's boundary points from the top: parts + 1
  std::vector<ZanSuiPart> parts;
  double sum_pw = 0.0;
  double sum_m = 0.0;
};

// Hydrodynamic pressure.
struct DosuiPart {
  double pdw = 0.0;
  double hdw = 0.0;
  double m = 0.0;
  double p = 0.0;
};
struct Dosui {
  int acts = 0;
  int above_removed = 0;
  double ground_top_level = 0.0;
  DosuiPart whole;
  DosuiPart above;
};

// Earth pressure on a face: one row of the layer table.
struct DoatsuRow {
  // line 1
  int soil_kind = 1;  // 1 sandy, else cohesive
  double k_top = 0.0;
  double k_bottom = 0.0;
  double level_top = 0.0;
  double level_bottom = 0.0;
  // line 2
  double h = 0.0;
  double w_top = 0.0;
  double w_bottom = 0.0;
  double gwhw_top = 0.0;
  double gwhw_bottom = 0.0;
  // line 3
  double sum_gh_top = 0.0;
  double sum_gh_bottom = 0.0;
  double gamma_t = 0.0;
  double gamma_2 = 0.0;
  double gamma_3 = 0.0;
  double gamma = 0.0;
  // line 4
  double phi = 0.0;
  double psi = 0.0;
  double c0 = 0.0;
  double c1 = 0.0;
  double c_top = 0.0;
  double c_bottom = 0.0;
  // line 5
  double kcos_top = 0.0;
  double kcos_bottom = 0.0;
  double theta_top = 0.0;
  double theta_bottom = 0.0;
  double p1_top = 0.0;
  double p1_bottom = 0.0;
  // line 6
  double p2_top = 0.0;
  double p2_bottom = 0.0;
  double p_top = 0.0;
  double p_bottom = 0.0;
  double water_top = 0.0;
  double water_bottom = 0.0;
  double zeta_top = 0.0;
  double zeta_bottom = 0.0;
  // line 7: the sums of the 荒井・横井 formula
  double ay_sum_gh = 0.0;
  double ay_sum_gt = 0.0;
  double ay_sum_gt10 = 0.0;
  // line 8
  int split = 0;  // 1: one half of a layer split at the zero-pressure level
  double positive_level = 0.0;
};
struct Doatsu {
  int start_row = 0;  // first row of the γ/(γ-10)·k table
  double delta = 0.0;
  double beta = 0.0;
  int split_count = 0;
  std::vector<DoatsuRow> rows;
};

// Earth-pressure resultants, two rows per layer.
struct DoahvmRow {
  double p = 0.0;
  double h = 0.0;
  double pa = 0.0;
  double cos_dp = 0.0;
  double ph = 0.0;
  double arm_h = 0.0;
  double phy = 0.0;
  double sin_dp = 0.0;
  double pv = 0.0;
  double arm_v = 0.0;
  double pvx = 0.0;
  double tan_dp = 0.0;
};
struct Doahvm {
  std::vector<DoahvmRow> rows;
  double sum_ph = 0.0;
  double sum_phy = 0.0;
  double sum_pv = 0.0;
  double sum_pvx = 0.0;
};

// Table of acting forces; -10000 marks a column that does not apply.
inline constexpr double kNotApplicable = -10000.0;
struct SyrknRow {
  std::string name;
  double v = 0.0;
  double h = 0.0;
  double mr = 0.0;
  double md = 0.0;
};
struct SyrknGki {
  std::vector<SyrknRow> rows;
  double sum_v = 0.0;
  double sum_h = 0.0;
  double sum_mr = 0.0;
  double sum_md = 0.0;
};

// Safety factors against sliding and overturning; `ok` 1 when met, else 2.
struct KatuTn {
  double mu = 0.0;
  double slide_v = 0.0;
  double slide_h = 0.0;
  double slide_fs = 0.0;
  double slide_required = 0.0;
  int slide_ok = 0;
  double sum_mr = 0.0;
  double sum_md = 0.0;
  double turn_fs = 0.0;
  double turn_required = 0.0;
  int turn_ok = 0;
};

// Loads handed to the piles.
struct KuiMovVh {
  double b = 0.0;
  double v = 0.0;
  double vb = 0.0;
  double h = 0.0;
  double hb = 0.0;
  double vx = 0.0;
  double vxb = 0.0;
  double hy = 0.0;
  double hyb = 0.0;
};

struct BnktLine {
  double x1 = 0.0;
  double level1 = 0.0;
  double x2 = 0.0;
  double level2 = 0.0;
};
using BnktZhy = std::vector<BnktLine>;

// What one case of one check point writes. The passive side, the balance depth and the pile
// loads belong to the whole platform, the safety factors to the intermediate check points.
struct GoganCase {
  Doatsu active;
  Doatsu passive;
  p_ksktm balance;
  Doahvm doahvm;
  SyrknGki acting;
  KatuTn factors;
  KuiMovVh pile_loads;
};

struct GoganCheckPoint {
  GaiXy gai;
  Jijyu self_weight;
  Jijyu buoyancy;
  ZanSuiT zan_sui;
  Dosui dosui;
  std::vector<GoganCase> cases;  // header's case count
  BnktZhy block_lines;
  BnktZhy buoyancy_lines;
};

// The whole file: the intermediate check points, then the whole platform last.
struct GoganSik {
  GoganSikHeader header;
  Superstructure superstructure;
  std::vector<GoganCheckPoint> points;
};

// Writing (gogan_calc).
void write_gogan_sik_header(TextWriter& out, const GoganSikHeader& header);
void write_gogan_sik(TextWriter& out, const GoganSik& sik);

// Reading (gogan_report), one call per section in file order; each reads exactly its lines.
// `where` names the check point (and case) in messages.
void read_gogan_sik_header(TextReader& in, GoganSikHeader& header);
void read_superstructure(TextReader& in, Superstructure& s);
void read_gai_xy(TextReader& in, GaiXy& gai, const std::string& where);
void read_jijyu(TextReader& in, Jijyu& table, const std::string& where);
void read_zan_sui_t(TextReader& in, ZanSuiT& zan, const std::string& where);
void read_dosui(TextReader& in, Dosui& dosui, const std::string& where);
void read_doatsu(TextReader& in, Doatsu& face, const std::string& where);
void read_doahvm(TextReader& in, Doahvm& table, const std::string& where);
void read_syrkn_gki(TextReader& in, SyrknGki& table, const std::string& where);
void read_katu_tn(TextReader& in, KatuTn& factors, const std::string& where);
void read_kui_mov_vh(TextReader& in, KuiMovVh& loads, const std::string& where);
void read_bnkt_zhy(TextReader& in, BnktZhy& lines, const std::string& where);
// The sections of one check point in file order.
void read_check_point(TextReader& in, GoganCheckPoint& point, int case_count, bool whole_platform,
                      const std::string& where);
// Everything after the header (already in `sik.header`), to the end of the whole platform.
void read_gogan_sik_body(TextReader& in, GoganSik& sik);
