/*
 * Reads the calculation file KUIHAN.CAL and the load file KAJYUU.DAT into KuihanState and ends the
 * run on values the later stages could not use. Each ItemLine takes one line and hands out its
 * tokens in order, so the sequence of calls is itself the file format. Later items lean on earlier
 * ones: point numbers are checked against the outline, layer levels are turned into depths from
 * the reference level, and the pile count sets how many soil, pile and tip entries follow.
 * read_kuihan_cal must run before read_kajyuu_dat, which uses its joint_method.
 */
#include "input.h"

#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "formats/t_progsw.h"
#include "numeric/levels.h"
#include "pile_tables.h"
#include "soil_column.h"
#include "tip_check.h"

namespace {

const char kCalMissing[] = "(ERROR)-杭反力計算用ファイル(KUIHAN.CAL)がオープンできません.";
const char kChwriteText[] = "(ERROR)-チェック用ファイル(CHWRITE)がオープンできません.";
const char kKajyuuMissing[] = "(ERROR)-荷重ファイル(KAJYUU.DAT)がオープンできません.";
const char kDrivingText[] = "(ERROR)-該当する杭の打ち込み方法SWが検索できません.";
const char kTipCodeText[] = "(ERROR)-杭先端条件が正しくありません.";
const char kNoPileText[] = "(ERROR)-鋼管杭データが未設定です.";
const char kKhGivenText[] = "(ERROR)-k値の計算法が０か４でＥまたはＫのインプットがありません.";
const char kNoSoilValueText[] =
    "(ERROR)-k値の計算法が０または４以外でＮ値のインプットもなく粘性土でもありません.";
const char kNkbrSriText[] = "(ERROR)-中堀工法のSWの種類がどれにも該当しません.";

// What the quantities can physically be.
constexpr double kMaxYoung = 1000.0;  // kN/mm², above any pile material
constexpr double kConcreteLow = 1.0;  // N/mm², the concrete of the footing
constexpr double kConcreteHigh = 200.0;
constexpr double kEfficiencyLow = 1.0;  // %, of a welded joint
constexpr double kEfficiencyHigh = 100.0;
constexpr double kMinLength = 0.001;  // m: 1 mm, the least embedment or slab thickness
constexpr double kFactorLow = 0.1;    // partial factors of the limit-state joint checks
constexpr double kFactorHigh = 10.0;

std::string item_label(int number, const std::string& name) {
  return "項目" + std::to_string(number) + "(" + name + ")";
}

// One data line of an item; its tokens are taken in order, each named in a fault.
class ItemLine {
 public:
  // Constructing an ItemLine already reads the next line, so moving a declaration changes which
  // line it gets. The reader is held by reference and must outlive the object.
  ItemLine(TextReader& in, std::string label)
      : in_(in), label_(std::move(label)), line_(require_line(in, label_)) {}
  // Takes one token off the line, converts it and then applies the general size limit; a fault at
  // any of these steps names the item and the value.
  double real(const std::string& what) {
    const std::string label = label_ + " " + what;
    std::string token = next(label);
    return bounded_real(token_double(token, in_, label), in_, label);
  }
  // A quantity that a check divides by or takes a root of, bounded by what it can be.
  double real_in(const std::string& what, double low, double high) {
    return real_in_range(real(what), low, high, in_, label_ + " " + what);
  }
  int integer(const std::string& what) {
    const std::string label = label_ + " " + what;
    std::string token = next(label);
    return token_int(token, in_, label);
  }
  // The line's last value, copied along unused: a writer may leave it off (it is then 0).
  int optional_integer(const std::string& what) {
    return token_int_or_zero(line_, in_, label_ + " " + what, kUnmatchedQuoteKuihan);
  }
  std::string text(const std::string& what) { return next(label_ + " " + what); }
  // For checks made after a token has been taken, so that their message can still name the item
  // and value.
  InputPlace place(const std::string& what) const { return place_in(in_, label_ + " " + what); }

 private:
  // The pile calculation's own wording of an unclosed quote.
  std::string next(const std::string& label) {
    return token_text(line_, in_, label, kUnmatchedQuoteKuihan);
  }
  TextReader& in_;
  // Must stay declared before line_: members are initialised in this order, and reading line_
  // already uses label_.
  std::string label_;
  std::string line_;
};

// The count stands on a line of its own. Refusing a negative or oversized count here bounds the
// loops that follow; 0 is accepted and makes them read no entries.
int read_count(TextReader& in, const std::string& label, int high) {
  ItemLine line(in, label);
  const int n = line.integer("個数");
  if (n < 0 || n > high) {
    bad_input(in, label + " の個数 " + std::to_string(n) + " が 0 から " + std::to_string(high) +
                      " の範囲にありません");
  }
  return n;
}

// A 1-based outline point number that must name one of the item-2 points.
int outline_point(ItemLine& line, TextReader& in, const std::string& what, std::size_t points) {
  const int p = line.integer(what);
  // With three outline points 1 to 3 pass; with none, every number is refused. The result stays
  // 1-based, so code that indexes the outline subtracts 1, as group_centre does.
  if (p < 1 || static_cast<std::size_t>(p) > points) {
    bad_input(in, what + " " + std::to_string(p) + " が外形点の番号(1 から " +
                      std::to_string(points) + ")ではありません");
  }
  return p;
}

// Has to run before the blocks and check points, whose point numbers are checked against the size
// of this list.
void read_outline(TextReader& in, KuihanCal& cal) {
  const std::string label = item_label(2, "上部工外形点");
  // Outline points are the superstructure's corners: a count no job comes near is refused.
  const int n = read_count(in, label, 1000);
  for (int i = 0; i < n; ++i) {
    ItemLine line(in, label + " " + std::to_string(i + 1));
    OutlinePoint p;
    p.x = line.real("x");
    p.y = line.real("y");
    cal.outline.push_back(p);
  }
}

void read_blocks(TextReader& in, KuihanCal& cal) {
  const std::string label = item_label(3, "ブロック");
  ItemLine count_line(in, label);
  const int nb = count_line.integer("個数");
  // Unlike the other counts, 0 is a fault here and has its own message, so read_count is not used.
  if (nb < 1) {
    fatal_input(format("(ERROR)-計算するブロックの個数が０以下です.  n = %d", nb),
                count_line.place("個数"));
  }
  if (nb > kMaxBlocks) {
    bad_input(in, label + " の個数 " + std::to_string(nb) + " が " + std::to_string(kMaxBlocks) +
                      " を超えています");
  }
  for (int b = 0; b < nb; ++b) {
    const std::string block = label + " " + std::to_string(b + 1);
    ItemLine line(in, block);
    OutlineBlock blk;
    blk.name = line.text("名称");
    // The limit counts bytes, so a name in Japanese reaches it with fewer characters than a Latin
    // one.
    if (blk.name.size() > kBlockNameBytes) {
      bad_input(in,
                block + " の名称が " + std::to_string(kBlockNameBytes) + " バイトを超えています");
    }
    for (int k = 0; k < 5; ++k) blk.values[k] = line.real("値" + std::to_string(k + 1));
    const int vertices = line.integer("頂点数");
    if (vertices < 0 || vertices > 1000) {
      bad_input(in, block + " の頂点数 " + std::to_string(vertices) + " が不正です");
    }
    // Read even when the vertex count is 0, so the file needs this line in any case; without it
    // the next block would start on the wrong line.
    ItemLine vertex_line(in, block + " 頂点番号");
    for (int v = 0; v < vertices; ++v) {
      blk.vertices.push_back(outline_point(vertex_line, in, block + " 頂点" + std::to_string(v + 1),
                                           cal.outline.size()));
    }
    cal.blocks.push_back(blk);
  }
}

void read_check_points(TextReader& in, KuihanCal& cal) {
  const std::string label = item_label(4, "照査点");
  const int nc = read_count(in, label, kMaxCheckPoints);
  for (int c = 0; c < nc; ++c) {
    const std::string point = label + " " + std::to_string(c + 1);
    OutlineCheckPoint cp;
    ItemLine head(in, point);
    cp.point = outline_point(head, in, point + " 点番号", cal.outline.size());
    cp.related_count = head.integer("関連ブロック数");
    if (cp.related_count < 0 || cp.related_count > kMaxBlocks) {
      bad_input(in, point + " の関連ブロック数 " + std::to_string(cp.related_count) +
                        " が 0 から " + std::to_string(kMaxBlocks) + " の範囲にありません");
    }
    // A count of 0 means that all blocks of item 3 belong to the point, and no line of names
    // follows. related_count then stays 0 while blocks holds every name, so loops should go by the
    // list.
    if (cp.related_count > 0) {
      ItemLine names(in, point + " 関連ブロック名");
      for (int m = 0; m < cp.related_count; ++m) {
        cp.blocks.push_back(names.text(std::to_string(m + 1)));
      }
    } else {
      for (const OutlineBlock& b : cal.blocks) cp.blocks.push_back(b.name);
    }
    const int f = read_count(in, point + " 照査面の点数", 1000);
    // As with the block vertices, the line of point numbers is taken even if the count is 0.
    ItemLine face(in, point + " 照査面の点番号");
    for (int k = 0; k < f; ++k) {
      cp.face_points.push_back(outline_point(
          face, in, point + " 照査面の点" + std::to_string(k + 1), cal.outline.size()));
    }
    ItemLine friction(in, point + " 静止摩擦係数");
    cp.friction = friction.real("値");
    // The order matters beyond this list: group_centre takes its reference point from the last
    // entry.
    cal.check_points.push_back(cp);
  }
}

// Reads six lines, one per item. The order within a line counts too, as some values are converted
// or checked with one taken just before, and item 10 fixes the number of piles for everything
// after it.
void read_items_5_to_10(TextReader& in, KuihanCal& cal) {
  ItemLine i5(in, item_label(5, "ヤング係数"));
  cal.e_mantissa = i5.real("仮数");
  cal.e_exponent = i5.real("指数");
  // A steel pile's E is about 200 kN/mm²; 0 stands for it. Beyond kMaxYoung no pile is made.
  const double young = cal.e_mantissa * std::pow(10.0, cal.e_exponent);
  // Written as a negated comparison so that NaN is refused as well. Mantissa 0 with an exponent
  // that overflows pow would give 0·∞, which is NaN and fails every comparison.
  if (!(young <= kMaxYoung)) {
    bad_input(in, format("%s E = %g kN/mm2 が %g kN/mm2 を超えています",
                         item_label(5, "ヤング係数").c_str(), young, kMaxYoung));
  }
  cal.moment_rule = i5.integer("設計モーメントの扱い");
  cal.bearing_real = i5.real("4番目の値");

  ItemLine i6(in, item_label(6, "qu=N/X"));
  cal.qu_x = i6.real("X");
  cal.buckling_rule = i6.integer("座屈長の扱い");

  ItemLine i7(in, item_label(7, "標高"));
  cal.sik_reals[0] = i7.real("値1");
  cal.sik_reals[1] = i7.real("値2");
  cal.reference_level = i7.real("杭頭標高");
  cal.row_end = i7.real("杭列の端");
  cal.offset = i7.real("水平距離");
  // Both levels become depths below the pile-head level, which therefore has to be read earlier on
  // the same line.
  cal.water_depth = level_to_depth(cal.reference_level, i7.real("水位"));
  cal.c_ref_depth = level_to_depth(cal.reference_level, i7.real("粘着力基準位置"));

  ItemLine i8(in, item_label(8, "照査方法"));
  cal.case_count = i8.integer("ケース数");
  // The result files lay out the normal case, or both.
  if (cal.case_count != 1 && cal.case_count != 2) {
    bad_input(in, item_label(8, "ケース数") + " " + std::to_string(cal.case_count) +
                      " は扱えません(1:常時 または 2:常時と地震時)");
  }
  cal.standard_switch = i8.integer("基準の扱い");
  cal.joint_method = i8.integer("杭頭結合部の照査方法");
  cal.corrosion_rate = i8.real("腐食速度");
  cal.service_life = i8.integer("耐用年数");
  cal.protrusion_rule = i8.integer("突出長の扱い");
  cal.joint_real = i8.real_in("コンクリート設計基準強度", kConcreteLow, kConcreteHigh);

  ItemLine i9(in, item_label(9, "杭の計算方法"));
  cal.method_code = i9.integer("計算方法");
  cal.sik_header_integer = i9.integer("値2");
  cal.driving_method = i9.integer("打ち込み方法");
  // Code 4 passes this test because it is a known method; it gets its own message just below
  // instead of the one for an unknown code.
  if (cal.driving_method < 1 || cal.driving_method > 4) {
    fatal_input(kDrivingText, i9.place("打ち込み方法"));
  }
  // Method 4 has no bearing rule; the bearing stage could only fail on it later.
  if (cal.driving_method == 4) {
    fatal(
        "(ERROR)-KUIHAN.CAL: 杭の打ち込み方法SW 4 には支持力の算定方法がありません(1 から 3 を"
        "指定してください).");
  }
  cal.tip_code = i9.integer("杭先端条件");
  if (cal.tip_code != 1 && cal.tip_code != 2) fatal_input(kTipCodeText, i9.place("杭先端条件"));
  cal.slope_deg = i9.real("支持層の傾斜角");
  cal.friction_value = i9.real("周面摩擦の値");
  cal.welded_switch = i9.integer("溶接継手SW");
  // The token is taken in both cases, since the axial rule follows it on the line. The range
  // applies only with welded joints, so a file without them may leave 0 here.
  cal.joint_efficiency = cal.welded_switch != 0
                             ? i9.real_in("継手効率", kEfficiencyLow, kEfficiencyHigh)
                             : i9.real("継手効率");
  cal.axial_rule = i9.integer("軸方向ばねの扱い");

  ItemLine i10(in, item_label(10, "杭種"));
  cal.pile_type = i10.integer("杭種");
  // Other types would leave the run without piles; this program computes steel pipe piles.
  if (cal.pile_type != 1) {
    fatal(format("(ERROR)-KUIHAN.CAL: 杭種 %d は計算できません(鋼管杭 1 のみ).", cal.pile_type));
  }
  const int n = i10.integer("杭本数");
  // Zero piles means that no data was set and has its own message; a negative or too large count
  // is reported as out of range.
  if (n == 0) fatal_input(kNoPileText, i10.place("杭本数"));
  if (n < 0 || n > kMaxPiles) {
    bad_input(in, item_label(10, "杭本数") + " " + std::to_string(n) + " が 1 から " +
                      std::to_string(kMaxPiles) + " の範囲にありません");
  }
  // From here on the size of tip_values is the pile count. The values themselves come only with
  // item 15.
  cal.tip_values.resize(n);
}

SoilLayer read_layer(TextReader& in, const std::string& label, double reference_level) {
  ItemLine line(in, label);
  SoilLayer l;
  l.soil_kind = line.integer("層番号");
  l.top = level_to_depth(reference_level, line.real("上端標高"));
  l.c0 = line.real("粘着力");
  l.c_grad = line.real("粘着力の増加率");
  // The flag and the method below are numbered from 1 in the file and from 0 in memory: an input
  // of 5 is stored as 4, the number that the error texts use.
  l.layer_flag = line.integer("土層フラグ") - 1;
  const int kh_input = line.integer("Ｋ値の計算法");
  l.kh_method = kh_input - 1;
  l.n_value = line.real("Ｎ値");
  l.e0_kh = line.real("Ｋ値またはＥ０");
  l.spare_int = line.optional_integer("値9");
  // Taken right after the layer's line was read, while the reader still stands on it.
  l.line = in.line_number();
  // Inputs 1 and 5 work from a given K or E, so 0 is refused. The other methods need at least one
  // of N, K or E0, and cohesion: a layer with N 0, no E0 and cohesion 20 passes as clay, one with
  // all three at 0 does not.
  if (kh_input == 1 || kh_input == 5) {
    if (l.e0_kh == 0.0) fatal_input(kKhGivenText, line.place("Ｋ値またはＥ０"));
  } else if (l.n_value == 0.0 && l.e0_kh == 0.0 && l.c0 == 0.0) {
    fatal_input(kNoSoilValueText, place_in(in, label));
  }
  return l;
}

PileSoil read_soil(TextReader& in, const KuihanCal& cal, int pile) {
  const std::string label = item_label(11, "杭" + std::to_string(pile + 1) + "の土層");
  const int n = read_count(in, label, kMaxLayers);
  SoilColumn column;
  for (int k = 0; k < n; ++k) {
    column.layers.push_back(
        read_layer(in, label + " " + std::to_string(k + 1), cal.reference_level));
    // Depths grow downwards, so a smaller value than the layer above means a higher top. Equal
    // tops are accepted.
    if (k > 0 && column.layers[k].top < column.layers[k - 1].top) {
      bad_input(in,
                label + " " + std::to_string(k + 1) + " の上端が上の層の上端より高くなっています");
    }
  }
  // This line follows the layers even when there are none; only the comparison with the last layer
  // is then left out.
  ItemLine bottom(in, label + " 最下層の下端");
  column.bottom = level_to_depth(cal.reference_level, bottom.real("標高"));
  if (n > 0 && column.bottom < column.layers.back().top) {
    bad_input(in, label + " の最下層の下端が最下層の上端より高くなっています");
  }
  // Done last, as it needs all layers and the bottom, and also the values that derive_cal_values
  // has already put into cal.
  return derive_soil_column(column, cal);
}

PileInput read_pile_line(TextReader& in, int pile) {
  ItemLine line(in, item_label(13, "杭" + std::to_string(pile + 1)));
  PileInput p;
  p.spacing = line.real("間隔");
  p.length = line.real("杭長");
  p.d_mm = line.real("外径");
  p.t_mm = line.real("上杭の肉厚");
  p.t2_mm = line.real("下杭の肉厚");
  p.grade = line.integer("上杭の材質");
  p.grade2 = line.integer("下杭の材質");
  p.batter = line.real("傾斜角");
  p.lu = line.real("上杭長");
  const char* const joint[] = {"埋め込み長", "押込みのｈ", "押込みのpw", "引抜きのｈ",
                               "引抜きのpw"};
  // The joint checks divide by the embedded length and by h (and by their squares).
  for (int k = 0; k < 5; ++k) {
    // Indices 0, 1 and 3 are the embedded length and the two h, which need at least 1 mm. The two
    // pw at 2 and 4 have only the general limit.
    const bool divides = k == 0 || k == 1 || k == 3;
    p.joint[k] = divides ? line.real_in(joint[k], kMinLength, kLargestValue) : line.real(joint[k]);
  }
  p.edge_flag = line.integer("へりあきフラグ");
  p.neg_rule = line.integer("負の周面摩擦の扱い");
  return p;
}

// Takes ten lines: switches, member factors, material and structure factors, then seven pairs of
// load factors. The structure factors have no range of their own, unlike the member and material
// factors.
void read_limit_state(TextReader& in, LimitStateData& lsd) {
  const std::string label = item_label(13, "限界状態設計法");
  ItemLine switches(in, label + " 照査SW");
  for (int k = 0; k < 4; ++k) lsd.switches[k] = switches.integer("SW" + std::to_string(k + 1));
  ItemLine members(in, label + " 部材係数");
  // Member and material factors divide the resistances.
  for (int k = 0; k < 4; ++k) {
    lsd.member_factors[k] =
        members.real_in("係数" + std::to_string(k + 1), kFactorLow, kFactorHigh);
  }
  ItemLine factors(in, label + " 材料係数と構造物係数");
  lsd.material_factor = factors.real_in("材料係数", kFactorLow, kFactorHigh);
  lsd.structure_factor[0] = factors.real("構造物係数(常時)");
  lsd.structure_factor[1] = factors.real("構造物係数(地震時)");
  for (int k = 0; k < 7; ++k) {
    ItemLine load(in, label + " 荷重係数" + std::to_string(k + 1));
    lsd.load_factors[k][0] = load.real("値1");
    lsd.load_factors[k][1] = load.real("値2");
  }
}

void read_tip_values(TextReader& in, KuihanCal& cal) {
  const std::string label = item_label(15, "杭先端");
  // Only driving method 2 has this extra line. Reading it for another method would use up the
  // first pile's line.
  if (cal.driving_method == 2) {
    ItemLine head(in, label + " 中堀工法SW");
    cal.nkbr_sri = head.integer("先端処理SW");
    if (cal.nkbr_sri < 1 || cal.nkbr_sri > 6) fatal_input(kNkbrSriText, head.place("先端処理SW"));
    cal.nkbr_integer = head.integer("値2");
  }
  for (std::size_t i = 0; i < cal.tip_values.size(); ++i) {
    ItemLine line(in, label + " 杭" + std::to_string(i + 1));
    cal.tip_values[i][0] = line.real("値1");
    cal.tip_values[i][1] = line.real("値2");
    // With method 2 a second value of 0 or less stands for 100, while a positive one such as 35 is
    // kept. Other methods keep the value as it is.
    if (cal.driving_method == 2 && cal.tip_values[i][1] <= 0.0) cal.tip_values[i][1] = 100.0;
  }
}

}  // namespace

void read_mode_switches(KuihanState& state) {
  const TProgsw sw = read_t_progsw(TProgswUse::reals_used);
  // The sense is reversed: flag 0 switches the centroid mode on, and any other number switches it
  // off.
  state.modes.centroid_mode = sw.mode_flag == 0 ? 1 : 0;
  state.modes.embed_target = sw.embed_target;
  state.modes.joint_target = sw.joint_target;
}

// Expects a fresh state, because points, blocks, check points and soils are appended and a second
// call would double them. It also creates CHWRITE, which stays open for the caller.
void read_kuihan_cal(KuihanState& state, TextWriter& chwrite) {
  KuihanCal& cal = state.cal;
  TextReader in;
  in.open_or_fatal("KUIHAN.CAL", kCalMissing);
  chwrite.create_or_fatal("CHWRITE", kChwriteText);

  ItemLine i1(in, item_label(1, "丸め方法"));
  cal.rounding_rule = i1.integer("丸め方法");
  // Sets the shared rule as soon as it is known, before any derived value is computed.
  rounding_rule = cal.rounding_rule;
  read_outline(in, cal);
  read_blocks(in, cal);
  read_check_points(in, cal);
  read_items_5_to_10(in, cal);
  // Needs items 5 to 10 complete and must come before the soil, since read_soil passes cal on to
  // derive_soil_column.
  derive_cal_values(cal);

  const int piles = static_cast<int>(cal.tip_values.size());
  ItemLine i11(in, item_label(11, "土層"));
  cal.item11_integer = i11.integer("値1");
  for (int i = 0; i < piles; ++i) state.soil.push_back(read_soil(in, cal, i));

  ItemLine i12(in, item_label(12, "地盤反力係数の推定"));
  cal.alpha[0] = i12.real("α(常時)");
  cal.alpha[1] = i12.real("α(地震時)");

  std::vector<PileInput> inputs;
  for (int i = 0; i < piles; ++i) inputs.push_back(read_pile_line(in, i));
  // The lines of all piles are collected first because the tables are filled from the whole list
  // at once.
  fill_pile_tables(cal, inputs, state.table, state.corroded);
  // Compares tips with soil, so it can run only now that both the pile tables and the soil columns
  // exist.
  check_pile_tips(state.corroded, state.soil, cal.slope_deg);
  // The limit-state block stands in the file only for joint methods other than 1. It has to be
  // taken before item 14, or its lines would be read as the following items.
  if (cal.joint_method != 1) read_limit_state(in, state.limit_state);

  ItemLine i14(in, item_label(14, "杭重量の断面"));
  cal.weight_section[0] = i14.integer("押込み");
  cal.weight_section[1] = i14.integer("引抜き");
  read_tip_values(in, cal);
  in.close();
}

// Needs joint_method from KUIHAN.CAL, which decides both how many load lines are required and
// which of them count as full cases.
void read_kajyuu_dat(KuihanState& state) {
  TextReader in;
  in.open_or_fatal("KAJYUU.DAT", kKajyuuMissing, WrittenBy::suite);
  // The stress, joint and result stages use exactly the two ki cases gogan_calc writes.
  const int ki_count = read_int_item(in, "構造状態の数");
  if (ki_count != 2) {
    bad_input(in, "構造状態の数 " + std::to_string(ki_count) + " が 2(常時と地震時)ではありません");
  }
  for (int k = 0; k < ki_count; ++k) {
    ItemLine line(in, "構造状態" + std::to_string(k + 1));
    KiCase ki;
    ki.seismic = line.integer("状態番号");
    ki.direction = line.integer("荷重方向");
    // The state number must equal its position, 0 then 1, so that one number serves as state and
    // as index into the ki cases.
    if (ki.seismic != k) {
      bad_input(in, "構造状態" + std::to_string(k + 1) + " の状態番号 " +
                        std::to_string(ki.seismic) + " が " + std::to_string(k) +
                        " ではありません");
    }
    state.ki_cases.push_back(ki);
  }
  const int loads = read_int_item(in, "荷重行の数");
  // The first lines are the totals of each ki case, which the stress stage takes by index.
  if (loads < ki_count) {
    bad_input(in, "荷重行の数 " + std::to_string(loads) + " が不正です(合計の " +
                      std::to_string(ki_count) + " 行以上)");
  }
  const int joint_method = state.cal.joint_method;
  if (joint_method != 1 && loads < 22) {
    fatal(
        format("(ERROR)-KAJYUU.DAT の荷重行は %d 行です. 限界状態設計法の杭頭結合部照査には荷重"
               "成分を含む22行が必要です(GOGAN.CAL 2行目の3番目の値を1以外にして計算し直して"
               "ください).",
               loads));
  }
  for (int j = 0; j < loads; ++j) {
    const std::string label = "荷重行" + std::to_string(j + 1);
    ItemLine line(in, label);
    LoadCase lc;
    lc.ki = line.integer("状態番号");
    // kei_kuihan uses this number directly as an index into the models, so it is held to 0 or 1
    // here.
    if (lc.ki < 0 || lc.ki >= ki_count) {
      bad_input(in,
                label + " の状態番号 " + std::to_string(lc.ki) + " に当たる構造状態がありません");
    }
    if (j < ki_count && lc.ki != j) {
      bad_input(in, label + " は構造状態" + std::to_string(j + 1) +
                        "の合計のはずですが状態番号が " + std::to_string(lc.ki) + " です");
    }
    lc.v = line.real("V");
    lc.h = line.real("H");
    lc.mr = line.real("MR");
    lc.md = line.real("MD");
    // A total without load leaves the piles no distribution to report: the platform weighs
    // something in every real job, so the file (or B of GOGAN.CAL) is at fault.
    if (j < ki_count && std::fabs(lc.v) < 0.0001 && std::fabs(lc.h) < 0.0001) {
      // The limit 0.0001 is the one at which kei_kuihan returns early and leaves the piles without
      // forces.
      bad_input(in, label + " (構造状態" + std::to_string(j + 1) +
                        "の合計) の V と H がともに 0 です(杭に荷重がかかりません)");
    }
    // With joint method 1 every line gets the full distributions. Otherwise only the two totals
    // do: of 22 lines, the other 20 stop at the pile-head forces in kei_kuihan.
    lc.full_case = (joint_method == 1 || j < ki_count) ? 1 : 0;
    state.load_cases.push_back(lc);
  }
  in.close();
}
