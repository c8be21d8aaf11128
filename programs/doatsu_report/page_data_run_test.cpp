// Whole runs of doatsu_calc and doatsu_report over jobs that between them reach every page group
// of the earth-pressure report: the page data names only templates and fields that exist, and
// every "$R" keeps exactly the lines that the templates of its block place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/textfile.h"
#include "report/page_data_check.h"
#include "tests/doatsu_test_cal.h"
#include "tests/job_dir.h"

namespace {

struct Job {
  const char* name;
  void (*change)(TestCal&);
};

// Sand, then clay from -4 m through the band down to -24 m, then sand: the band rows, the notes
// of the relieving platform and the seismic pages all have rows to print.
TestCal layered_two_case_cal() {
  TestCal cal = relieving_platform_cal();
  cal.items[4] = "3";
  cal.items[37] = "1";  // hydrodynamic pressure
  cal.land = {TestLayer{.top = 3.0}, soft_clay(-4.0),
              TestLayer{.top = -24.0, .gamma_wet = 19.0, .phi_deg = 35.0}};
  cal.forces[0] = {{"Bollard (kN/m)", 15.0, 2.0}, {"Crane", 5.0, 1.0}};
  cal.forces[1] = {{"Bollard (kN/m)", 15.0, 2.0}};
  return cal;
}

const Job kJobs[] = {
    {"one case, sand", [](TestCal& t) { t = relieving_platform_cal(); }},
    {"band 1", [](TestCal&) {}},
    {"band 2, platform method 3",
     [](TestCal& t) {
       t.items[11] = "2";
       t.items[33] = "3";
     }},
    {"band 3", [](TestCal& t) { t.items[11] = "3"; }},
    {"band 3 without decrease",
     [](TestCal& t) {
       t.items[11] = "3";
       t.items[12] = "1";
     }},
    {"band 4", [](TestCal& t) { t.items[11] = "4"; }},
    {"band 4, Niken",
     [](TestCal& t) {
       t.items[11] = "4";
       t.items[35] = "2";
     }},
    {"band 4, Arai-Yokoi",
     [](TestCal& t) {
       t.items[11] = "4";
       t.items[35] = "3";
     }},
    {"Niken, platform method 3",
     [](TestCal& t) {
       t.items[35] = "2";
       t.items[33] = "3";
     }},
    {"Arai-Yokoi", [](TestCal& t) { t.items[35] = "3"; }},
    {"Arai-Yokoi, residual water below the slab",
     [](TestCal& t) {
       t.items[35] = "3";
       t.items[16] = "0.0";
       t.items[17] = "0.2";
     }},
    {"given k', platform method 1",
     [](TestCal& t) {
       t.items[35] = "0";
       t.items[36] = "0.2";
       t.items[33] = "1";
     }},
    // Clay right under the slab, its formula value alone adopted in both cases: negative at the
    // top, positive further down.
    {"negative earth pressure",
     [](TestCal& t) {
       t.items[9] = "2";
       t.items[15] = "1";
       t.items[33] = "1";
       t.land[1].top = 0.0;
       t.land[1].c_grad = 0.0;
     }},
};

TEST(DoatsuReportRun, KeepCountsAgreeWithThePlacedTemplatesInEveryPageGroup) {
  std::set<std::string> placed;
  for (const Job& job : kJobs) {
    SCOPED_TRACE(job.name);
    TempJobDir dir;
    TestCal cal = layered_two_case_cal();
    job.change(cal);
    write_cal_data_inf_file("QUAY");
    write_job_file("DOATSU.CAL", cal.text());
    const RunResult calc = run_built("doatsu_calc");
    ASSERT_EQ(calc.exit_code, 0) << calc.err;
    const RunResult report = run_built("doatsu_report");
    ASSERT_EQ(report.exit_code, 0) << report.err;
    const PageDataCounts counts = check_page_data(TemplateSource::job_and_suite);
    EXPECT_GT(counts.keep_blocks, 3);
    for (const char* file : {"WBRM1001.PDT", "WBRM2001.PDT", "WBRM1002.PDT", "WBRM2002.PDT"}) {
      if (!exists(file)) continue;
      for (const std::string& line : lines_of(read_job_file(file))) {
        if (line.starts_with("$0  ") || line.starts_with("$1  ")) placed.insert(line.substr(4, 8));
      }
    }
  }
  // The templates whose lines the counts depend on, each reached by some job.
  for (const char* name :
       {"ARAYOKO4", "ARAYOKO5", "SND_MSG.", "HOKAN01.", "HOKAN11.", "HOKAN21.", "HOKAN31.",
        "JS_10MSG", "JS_HKMSG", "JS_TOK1.", "JS_TOK4.", "JS_DLMSG", "ALF_MSG.", "DAT_MSG.",
        "FU_DAT1.", "GAI_MTM1", "DOSUI_B1", "NIKEN1.P", "HYOJN1.P", "ARAYOKO1"}) {
    EXPECT_EQ(placed.count(name), 1u) << name;
  }
}

}  // namespace
