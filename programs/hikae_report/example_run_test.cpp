// hikae_report on the example job after hikae_calc: the tie-rod and wale pages carry what
// HIKAE.SIK holds, in the pages' formats; and hikae_calc's records come back through the readers.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/textfile.h"
#include "formats/hikae_sik_readers.h"
#include "formats/yaita_fdm.h"
#include "page_testing.h"
#include "report/page_data_check.h"
#include "tests/hikae_sik_fixture.h"
#include "tests/job_dir.h"

namespace {

TEST(HikaeReportExample, PagesCarryTheValuesOfHikaeSik) {
  TempJobDir dir;
  copy_example_job();
  for (const char* program : {"doatsu_calc", "hikae_calc", "hikae_report"}) {
    const RunResult r = run_built(program);
    ASSERT_EQ(r.exit_code, 0) << program << "\n" << r.err;
  }
  EXPECT_EQ(read_bytes("PRT_NO.DAT"), "4\r\n");
  // The values as HIKAE.SIK holds them, read here token by token.
  TextReader in;
  in.open_or_fatal("HIKAE.SIK", "");
  HikaeSikHeader h;
  read_hikae_sik_header(in, h);
  ASSERT_EQ(h.structure_type, 1);
  ASSERT_EQ(h.tie_kind, 1);
  ASSERT_EQ(h.case_count, 2);
  TieRodResult rod{};
  WaleResult wale{};
  read_sik_tie_rod(in, rod);
  read_sik_wale(in, wale);

  const std::vector<std::string> tie = lines_of(read_job_file("WBRM3010.PDT"));
  EXPECT_EQ(tie[0], "タイロッドの検討");
  EXPECT_TRUE(tie[1].ends_with("        " + lines_of(read_job_file("CAL_DATA.INF"))[0]));
  EXPECT_TRUE(has_line(tie, format("03  %6.2lf", rod.d_req1)));
  EXPECT_TRUE(has_line(tie, format("02  %8.2lf", rod.A)));
  EXPECT_TRUE(has_line(tie, format("04  %6.0lf", rod.sigma1)));
  const bool rod_ok = rod.sigma1 <= rod.sa1;
  EXPECT_TRUE(has_line(tie, rod_ok ? "05   ≦ " : "05   ＞ "));
  EXPECT_TRUE(has_line(tie, rod_ok ? "07  OK" : "07  OUT"));

  const std::vector<std::string> wale_page = lines_of(read_job_file("WBRM3020.PDT"));
  EXPECT_EQ(wale_page[0], "腹起こしの検討");
  EXPECT_TRUE(has_line(wale_page, format("02  %6.1lf", wale.Z_eff)));
  // keep: 8, or 12 with corrosion, and 18 for two cases.
  EXPECT_TRUE(has_line(wale_page, format("$R  %d", (wale.corrosion > 0 ? 12 : 8) + 18)));
  const bool wale_ok = wale.sigma1 <= wale.sa1;
  EXPECT_TRUE(has_line(wale_page, wale_ok ? "07   ≦ " : "07   ＞ "));
  EXPECT_TRUE(has_line(wale_page, wale_ok ? "08  OK" : "08  OUT"));
  check_page_data(TemplateSource::job_and_suite);
}

// hikae_calc's writers and this program's readers agree on every value the file carries.
TEST(HikaeSikRoundTrip, RecordsComeBackAsWritten) {
  TempJobDir dir;
  HikaeSikHeader h = fixture_header();
  h.tie_kind = 2;
  h.item_55 = 0.25;
  h.item_50 = 12.5;
  const TieMemberResult member = fixture_tie_member();
  const WaleResult wale = fixture_wale();
  write_hikae_sik(h, fixture_tie_rod(), member, wale);
  TextReader in;
  in.open_or_fatal("HIKAE.SIK", "");
  HikaeSikHeader h2;
  TieMemberResult m2{};
  WaleResult w2{};
  read_hikae_sik_header(in, h2);
  read_sik_tie_member(in, m2);
  read_sik_wale(in, w2);
  EXPECT_EQ(h2.tie_kind, 2);
  EXPECT_EQ(h2.case_count, h.case_count);
  EXPECT_DOUBLE_EQ(h2.item_55, 0.25);
  EXPECT_DOUBLE_EQ(h2.item_50, 12.5);
  EXPECT_EQ(h2.tie_length_angles, h.tie_length_angles);
  EXPECT_DOUBLE_EQ(h2.item_11_level, h.item_11_level);
  EXPECT_DOUBLE_EQ(m2.Ta2, member.Ta2);
  EXPECT_EQ(m2.fixed_values, member.fixed_values);
  EXPECT_STREQ(m2.member_name.data(), member.member_name.data());
  EXPECT_EQ(w2.years, wale.years);
  EXPECT_DOUBLE_EQ(w2.Z_eff, 160.27);
  EXPECT_DOUBLE_EQ(w2.sigma2, wale.sigma2);
  EXPECT_DOUBLE_EQ(w2.sa_gov, wale.sa_gov);
}

}  // namespace

namespace {

// Id, name (the quoted field) and Z (field `z_field`, from 0) of a comma-separated row.
struct SectionRow {
  int id;
  std::string name;
  double z;
};

SectionRow section_row(const std::string& line, std::size_t z_field) {
  std::vector<std::string> fields(1);
  std::string name;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
      if (quoted) name += c;
    }
  }
  return {std::stoi(fields[0]), name, z_field < fields.size() ? std::stod(fields[z_field]) : 0};
}

// One id per real section: YAITA.FDM holds every section of YAITA.D01-D04 and KOUYAITA.APD under
// its id and name, and its modulus axis spans the section's Z.
TEST(ExampleJobTables, CorrosionTableHoldsEverySection) {
  TempJobDir dir;
  copy_example_job();
  std::vector<SectionRow> sections;
  for (const char* table : {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04"})
    for (const std::string& line : lines_of(read_job_file(table)))
      if (!line.starts_with("#")) sections.push_back(section_row(line, 2));
  const std::vector<std::string> added = lines_of(read_job_file("KOUYAITA.APD"));
  for (std::size_t i = 2; i < added.size(); ++i) sections.push_back(section_row(added[i], 3));
  std::vector<SectionRow> corrosion;
  for (const std::string& line : lines_of(read_job_file("YAITA.FDM")))
    if (!line.starts_with("#")) corrosion.push_back(section_row(line, 1));
  ASSERT_EQ(corrosion.size(), sections.size());
  for (const SectionRow& s : sections) {
    const auto row = std::find_if(corrosion.begin(), corrosion.end(),
                                  [&](const SectionRow& c) { return c.id == s.id; });
    ASSERT_NE(row, corrosion.end()) << s.id;
    EXPECT_EQ(row->name, s.name) << s.id;
    const YaitaRow scales = read_yaita_row(s.id);
    EXPECT_LE(scales.scale.z_min, s.z) << s.id;
    EXPECT_GE(scales.scale.z_max, s.z) << s.id;
  }
}

}  // namespace
