#include "input.h"

#include <cmath>
#include <variant>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"

namespace {

constexpr std::size_t kNameLineBuf = 256;

// A value item of the file: where it goes, or nowhere for the items the calculation skips.
struct Unused {};
struct IntAsReal {
  double DoatsuCal::*field;
};
using Target = std::variant<int DoatsuCal::*, double DoatsuCal::*, IntAsReal, Unused>;
// An integer item may only take the codes (or the angles) that it has a meaning for. The
// calculation mode and the ground form name only some of their codes (the others all act
// alike), so any one-digit code passes there.
// A real item is bounded by what its quantity can be (by default only by size).
struct Item {
  const char* name;
  Target target;
  int low = 0;
  int high = 0;
  double real_low = -kLargestValue;
  double real_high = kLargestValue;
};

const Item kHeadItems[] = {
    {"構造形式", &DoatsuCal::structure_type, 0, 2},
    {"丸め方法", &DoatsuCal::rounding_rule, 0, 1},
    {"計算モード", &DoatsuCal::calc_mode, 0, 9},
    {"計算ケース", &DoatsuCal::case_switch, 1, 3},
    {"地盤形状", &DoatsuCal::ground_form, 0, 9},
    {"地盤形状フラグ", &DoatsuCal::ground_form_flag, 0, 1},
    {"主働側水位位置の震度", &DoatsuCal::water_level_rule_active, 0, 2},
    {"受働側水位位置の震度", &DoatsuCal::water_level_rule_passive, 0, 2},
    {"地震時粘性土土圧の採用", &DoatsuCal::seismic_mode, 0, 3},
    {"地震時粘性土崩壊角の置換", &DoatsuCal::clay_angle_fallback, 0, 3},
    {"海底面下10mの扱い", &DoatsuCal::band_option, 1, 4},
    {"低減なしフラグ", &DoatsuCal::no_decrease, 0, 1},
    {"帯下の低減なしフラグ", &DoatsuCal::no_decrease_below, 0, 1},
    {"仮想海底面の扱い", &DoatsuCal::sea_bottom_rule, 0, 2},
    {"常時粘性土土圧の採用", &DoatsuCal::normal_mode, 0, 2},
    {"前面水位", &DoatsuCal::front_water_level},
    {"残留水位", &DoatsuCal::residual_water_level},
    {"地表面天端", &DoatsuCal::ground_level},
    {"上部工天端", &DoatsuCal::super_top_level},
    {"タイ材位置", &DoatsuCal::tie_level},
    {"棚版底面位置", &DoatsuCal::slab_bottom_level},
    {"棚版寸法A", &DoatsuCal::platform_a},
    {"棚版寸法B", &DoatsuCal::platform_b},
    {"設計海底面", &DoatsuCal::sea_bottom_level},
    {"粘着力基準位置", &DoatsuCal::c_ref_level},
    {"計算下端", &DoatsuCal::calc_bottom_level},
    {"陸側地表面勾配", &DoatsuCal::slope_land_deg},
    {"海側地表面勾配", &DoatsuCal::slope_sea_deg},
    {"水の単位体積重量", &DoatsuCal::gamma_water, 0, 0, kGammaWaterLow, kGammaWaterHigh},
    {"予備項目", Unused{}},
    {"常時上載荷重", &DoatsuCal::surcharge_normal},
    {"地震時上載荷重", &DoatsuCal::surcharge_seismic},
    {"棚版の計算方法", &DoatsuCal::platform_method, 1, 3},
    {"設計震度", &DoatsuCal::kh},
    {"見かけの震度の算出方法", &DoatsuCal::shindo_method, 0, 3},
    {"見かけの震度", &DoatsuCal::kd_input},
    {"動水圧", &DoatsuCal::hydro_switch, 0, 1},
    {"仮想海底面の指定", &DoatsuCal::vsb_given, 0, 1},
    {"常時仮想海底面", &DoatsuCal::vsb_level_normal},
    {"地震時仮想海底面", &DoatsuCal::vsb_level_seismic},
};

const Item kTailItems[] = {
    {"壁面摩擦角", &DoatsuCal::delta_deg},
    {"壁背面の傾斜角", &DoatsuCal::psi_deg},
    {"常時粘性土崩壊角", &DoatsuCal::clay_angle_normal_deg},
    {"地震時粘性土崩壊角", &DoatsuCal::clay_angle_seismic_deg},
    {"二建法の上端の扱い", &DoatsuCal::niken_top_rule, 0, 1},
    {"主働側水深の基準", &DoatsuCal::hw_from_top_active, 0, 1},
    {"受働側水深の基準", &DoatsuCal::hw_from_top_passive, 0, 1},
    {"予備項目", Unused{}},
    {"圧密平衡係数Kc", &DoatsuCal::clay_k},
    {"見かけの震度の丸め", &DoatsuCal::kd_round_005, 0, 1},
    {"予備項目", Unused{}},
    {"常時粘性土自然崩壊角", IntAsReal{&DoatsuCal::clay_natural_angle_normal_deg}, 0, 90},
    {"地震時粘性土自然崩壊角", IntAsReal{&DoatsuCal::clay_natural_angle_seismic_deg}, 0, 90},
};

// Items 1 to 40 and 45 to 57 are numbered by their place in the file.
constexpr int kFirstTailItem = 45;

double read_real(TextReader& in, const std::string& item) {
  return bounded_real(read_double_item(in, item), in, item);
}

std::string item_label(int number, const std::string& name) {
  return "項目" + std::to_string(number) + "(" + name + ")";
}

void read_item(TextReader& in, const Item& item, int number, DoatsuCal& cal) {
  const std::string label = item_label(number, item.name);
  std::string line = require_line(in, label);
  cal.item_line[static_cast<std::size_t>(number)] = in.line_number();
  if (const auto* f = std::get_if<int DoatsuCal::*>(&item.target)) {
    cal.*(*f) = int_in_range(token_int(line, in, label), item.low, item.high, in, label);
  } else if (const auto* d = std::get_if<double DoatsuCal::*>(&item.target)) {
    const double v = bounded_real(token_double(line, in, label), in, label);
    cal.*(*d) = real_in_range(v, item.real_low, item.real_high, in, label);
  } else if (const auto* r = std::get_if<IntAsReal>(&item.target)) {
    cal.*(r->field) = int_in_range(token_int(line, in, label), item.low, item.high, in, label);
  }
}

int read_count(TextReader& in, int number, const char* name, int low, int high) {
  const std::string label = item_label(number, name);
  return int_in_range(read_int_item(in, label), low, high, in, label);
}

SoilLayerInput read_layer(TextReader& in, const std::string& side, int index) {
  const std::string layer = side + "の土層" + std::to_string(index + 1) + "の";
  SoilLayerInput l;
  l.top = read_real(in, layer + "上端標高");
  l.top_line = in.line_number();
  l.gamma_wet = read_real(in, layer + "湿潤単位体積重量");
  l.gamma_sub = read_real(in, layer + "水中単位体積重量");
  l.gamma_sat = read_real(in, layer + "飽和単位体積重量");
  // 0 sandy, 1 cohesive, 2 with cohesion and friction (the modified Okabe formula).
  l.soil_kind = int_in_range(read_int_item(in, layer + "土質区分"), 0, 2, in, layer + "土質区分");
  l.phi_deg = read_real(in, layer + "内部摩擦角");
  l.c0 = read_real(in, layer + "粘着力");
  l.c_grad = read_real(in, layer + "粘着力の増加率");
  // Lines 9 to 13 carry values the calculation never uses; they need only be there.
  for (int k = 9; k <= 13; ++k) require_line(in, layer + std::to_string(k) + "行目");
  return l;
}

std::vector<SoilLayerInput> read_layers(TextReader& in, int number, const char* side) {
  const int n =
      read_count(in, number, (std::string(side) + "の土層数").c_str(), 1, kMaxInputLayers);
  std::vector<SoilLayerInput> layers;
  for (int i = 0; i < n; ++i) layers.push_back(read_layer(in, side, i));
  return layers;
}

std::vector<ExternalForceInput> read_forces(TextReader& in, int number, const char* case_name) {
  const int m =
      read_count(in, number, (std::string(case_name) + "のその他外力の数").c_str(), 0, kMaxForces);
  std::vector<ExternalForceInput> forces;
  for (int i = 0; i < m; ++i) {
    const std::string force =
        std::string(case_name) + "のその他外力" + std::to_string(i + 1) + "の";
    ExternalForceInput f;
    f.name = require_line(in, force + "名称");
    strip_newline(f.name, kNameLineBuf);
    cut_at_last_blank(f.name);
    // A longer name would not fit the result files' field; cutting it could split a character.
    if (f.name.size() > kForceNameBytes) {
      bad_input(in, force + "名称が " + std::to_string(kForceNameBytes) + " バイトを超えています");
    }
    f.force_value = read_real(in, force + "外力");
    f.force_level = read_real(in, force + "作用位置");
    forces.push_back(f);
  }
  return forces;
}

// Levels that must not lie above another one (they may lie on it): water or a sea bottom above
// the ground would load the wall from above its top, a slab bottom above the ground carries no
// soil, and a tie above the wall top (structure type 2) has no wall to hold.
void check_levels_below(const DoatsuCal& cal) {
  struct Pair {
    int item;
    int limit_item;
    int only_structure_type;  // -1: every type
  };
  static const Pair kPairs[] = {{16, 18, -1}, {17, 18, -1}, {24, 18, -1}, {21, 18, 1}, {20, 19, 2}};
  auto level = [&](int item) {
    return cal.*std::get<double DoatsuCal::*>(kHeadItems[item - 1].target);
  };
  auto label = [](int item) { return item_label(item, kHeadItems[item - 1].name); };
  for (const Pair& p : kPairs) {
    if (p.only_structure_type >= 0 && cal.structure_type != p.only_structure_type) continue;
    if (level(p.item) > level(p.limit_item)) {
      fatal(format("(ERROR)-DOATSU.CAL: %s %.3f m が%s %.3f m より上にあります.",
                   label(p.item).c_str(), level(p.item), label(p.limit_item).c_str(),
                   level(p.limit_item)));
    }
  }
}

}  // namespace

void cut_at_last_blank(std::string& line) {
  tabs_as_blanks(line);
  const std::size_t blank = line.rfind(' ');
  if (blank != std::string::npos) line.resize(blank);
}

void read_doatsu_cal(const std::string& file_name, DoatsuCal& cal) {
  TextReader in;
  if (!in.open(file_name)) {
    message_box("データファイル(" + file_name + ")が見つかりません.", "ERROR", Buttons::ok,
                Icon::none);
    end_run();
  }
  int number = 1;
  for (const Item& item : kHeadItems) read_item(in, item, number++, cal);
  rounding_rule = cal.rounding_rule;
  // Only the normal case, or both, can be laid out in DOATSU.SIK and read back by the report.
  if (cal.case_switch != 1 && cal.case_switch != 3) {
    bad_input(in, item_label(4, "計算ケース") + " " + std::to_string(cal.case_switch) +
                      " は扱えません(1:常時 または 3:常時と地震時)");
  }
  cal.land_layers = read_layers(in, number++, "陸側");
  cal.sea_layers = read_layers(in, number++, "海側");
  cal.forces[0] = read_forces(in, number++, "常時");
  cal.forces[1] = read_forces(in, number++, "地震時");
  number = kFirstTailItem;
  for (const Item& item : kTailItems) read_item(in, item, number++, cal);
  in.close();
  // The collapse plane of methods 2 and 3 starts at the rear of a relieving platform: a wall
  // without one has no such plane (and no slab row to start the walk from).
  if (cal.structure_type != 1 && (cal.platform_method == 2 || cal.platform_method == 3)) {
    fatal(
        format("(ERROR)-DOATSU.CAL: 棚版の計算方法 %d は構造形式が棚式(1)のときだけ使えます"
               "(構造形式 %d).",
               cal.platform_method, cal.structure_type));
  }
  check_levels_below(cal);
}

void check_surcharge(DoatsuState& state) {
  DoatsuCal& cal = state.cal;
  if (cal.calc_mode == 7) cal.sea_bottom_rule = 2;
  state.cohesive_across_sea_bottom = 0;
  if (cal.band_option == 2) return;
  const auto& land = cal.land_layers;
  for (std::size_t i = 0; i + 1 < land.size(); ++i) {
    if (land[i].soil_kind == 1 && land[i].top > cal.sea_bottom_level &&
        land[i + 1].top < cal.sea_bottom_level) {
      state.cohesive_across_sea_bottom = 1;
    }
  }
}

namespace {

InputPlace layer_top_place(const std::vector<SoilLayerInput>& layers, std::size_t i,
                           const char* side) {
  return {kDoatsuCal, layers[i].top_line,
          std::string(side) + "の土層" + std::to_string(i + 1) + "の上端標高"};
}

}  // namespace

InputPlace doatsu_item_place(const DoatsuCal& cal, int number) {
  const Item& item =
      number < kFirstTailItem ? kHeadItems[number - 1] : kTailItems[number - kFirstTailItem];
  return {kDoatsuCal, cal.item_line[static_cast<std::size_t>(number)],
          item_label(number, item.name)};
}

void check_layer_levels(const DoatsuCal& cal) {
  // The first layer whose top is not below the one above it.
  auto rising = [](const std::vector<SoilLayerInput>& layers) {
    std::size_t i = 1;
    while (i < layers.size() && layers[i].top < layers[i - 1].top) ++i;
    return i;
  };
  const std::size_t land = rising(cal.land_layers);
  if (land < cal.land_layers.size()) {
    fatal_input("(ERROR)-陸側の土層の標高が逆転しています.",
                layer_top_place(cal.land_layers, land, "陸側"));
  }
  const std::size_t sea = rising(cal.sea_layers);
  if (sea < cal.sea_layers.size()) {
    fatal_input("(ERROR)-海側の土層の標高が逆転しています.",
                layer_top_place(cal.sea_layers, sea, "海側"));
  }
  if (cal.land_layers.front().top > cal.super_top_level) {
    fatal_input("(ERROR)-陸側土層の開始位置が上部工天端位置より上になっています.",
                layer_top_place(cal.land_layers, 0, "陸側"));
  }
  if (cal.sea_layers.front().top < cal.sea_bottom_level) {
    fatal_input("(ERROR)-海側土層の開始位置が設計海底面位置より下になっています.",
                layer_top_place(cal.sea_layers, 0, "海側"));
  }
}

void append_bottom_level(DoatsuCal& cal) {
  // A bottom at or above the last layer top would give rows of negative thickness.
  constexpr int kCalcBottomItem = 26;
  if (cal.calc_bottom_level >= cal.land_layers.back().top) {
    fatal_input("(ERROR)-計算下端位置が陸側の最下層の上端より下にありません.",
                doatsu_item_place(cal, kCalcBottomItem));
  }
  if (cal.calc_bottom_level >= cal.sea_layers.back().top) {
    fatal_input("(ERROR)-計算下端位置が海側の最下層の上端より下にありません.",
                doatsu_item_place(cal, kCalcBottomItem));
  }
  SoilLayerInput bottom;
  bottom.top = cal.calc_bottom_level;
  cal.land_layers.push_back(bottom);
  cal.sea_layers.push_back(bottom);
}

void cohesion_at_bounds(DoatsuCal& cal) {
  for (auto* layers : {&cal.land_layers, &cal.sea_layers}) {
    for (std::size_t i = 0; i + 1 < layers->size(); ++i) {
      SoilLayerInput& l = (*layers)[i];
      if (l.soil_kind == 0) continue;
      l.c_top = cohesion_at_level(l.c0, l.c_grad, cal.c_ref_level, l.top);
      l.c_bottom = cohesion_at_level(l.c0, l.c_grad, cal.c_ref_level, (*layers)[i + 1].top);
    }
  }
}

void merge_embankment(DoatsuCal& cal) {
  cal.land_layers.front().top = 999.99;
}

void case_range(int case_switch, int& first_case, int& end_case) {
  first_case = case_switch == 2 ? 1 : 0;
  end_case = case_switch == 1 ? 1 : 2;
}
