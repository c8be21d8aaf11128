// Whole runs of kekka_report in a temporary job directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/textfile.h"
#include "formats/kuihan_kek.h"
#include "kek_fixtures.h"
#include "report/page_data_check.h"
#include "tests/example_run.h"
#include "tests/job_dir.h"
#include "tests/page_lines.h"
#include "tests/test_kuihan_cal.h"

namespace {

namespace fs = std::filesystem;

// The text of T_PROGSW.DAT, the same for every run that writes its own mode file here.
const char kMode[] = "$ mode\nSTD\n$ embedment target\n3.0\n$ joint target\n1.5\n";

// Two front trials in two cases. SP-III fails with 186.6 over 180.0, SP-IV holds with 110.1 and
// 132.2, and as the last trial it is the one that the results name.
const char kNeireTrlPlatform[] =
    "# trials of the front sheet pile\nTNYSW,1\nTRLSW,2\n"
    "ZDNMN,1,1340.0,\"SP-III\"\nZSGM1,250.0,186.6,180.0\nZSGM2,300.0,223.9,270.0\n"
    "ZDNMN,1,2270.0,\"SP-IV\"\nZSGM1,250.0,110.1,180.0\nZSGM2,300.0,132.2,270.0\n"
    "ZNEIR,8.1,8.6,9.2\n";
// Two rod diameters and one wale. The 36 mm rod fails with 109 over 94; the 38 mm rod sits exactly
// on its normal limit, 94 against 94.
const char kHikaeTrlRod[] =
    "TIZAI,1,1,\"SS400\"\n"
    "T_ELM,36,732.62\nT_TA1,80.000,109,94,94,0\nT_TA2,120.000,164,141,141,0\n"
    "T_ELM,38,855.30\nT_TA1,80.000,94,94,94,0\nT_TA2,120.000,140,141,141,0\n"
    "HROKS,310.0,\"2[ 200 x 80 x 7.5 x 11.0\"\nRSGM1,40.000,129.0,140.0\n"
    "RSGM2,60.000,193.5,210.0\n";

// Writes every input except KUIHAN.KEK, which each test adds or leaves out for itself. A
// TempJobDir has to exist first, because the program works in the current directory.
void write_job(const char* neire_trl, const char* hikae_trl) {
  write_job_file("T_PROGSW.DAT", kMode);
  write_cal_data_inf_file();
  write_job_file("NEIRE.TRL", neire_trl);
  write_job_file("HIKAE.TRL", hikae_trl);
}

std::vector<std::string> page_lines(const char* name) {
  return lines_of(read_job_file(name));
}

// Templates, fields and "$R" counts of every page-data file of the job.
void expect_pages_hold(int pages) {
  const PageDataCounts counts = check_page_data(TemplateSource::job_and_suite);
  EXPECT_EQ(counts.pages, pages);
  // Without this the check could pass on pages that hold no block for it to count.
  EXPECT_GT(counts.keep_blocks, 0);
}

TEST(KekkaReportRun, RelievingPlatformWithPiles) {
  TempJobDir dir;
  write_job(kNeireTrlPlatform, kHikaeTrlRod);
  write_job_file("KUIHAN.KEK", kPipeAllowable);
  const RunResult r = run_built("kekka_report");
  // A failed run must end the test here, since the steps below read files that it may not have
  // written.
  ASSERT_EQ(r.exit_code, 0) << r.err;
  expect_pages_hold(2);
  const auto results = page_lines("WBRM0000.PDT");
  EXPECT_EQ(results[0], "計算結果");
  EXPECT_NE(std::find(results.begin(), results.end(), "99  前面矢板 : SP-IV"), results.end());
  EXPECT_NE(std::find(results.begin(), results.end(), "$0  TKEKKA12.PFM"), results.end());
  EXPECT_NE(std::find(results.begin(), results.end(), "99    杭    材 : 鋼管杭"), results.end());
  EXPECT_EQ(results.back(), "$0  BLANK00.PFM");
  const auto trials = page_lines("WBRM0001.PDT");
  // Front sheet pile and wale share this template: two ZDNMN trials and one HROKS make three. The
  // next count has one table for each of the two T_ELM rods.
  EXPECT_EQ(std::count(trials.begin(), trials.end(), "$0  ZTRIAL10.PFM"), 3);
  EXPECT_EQ(std::count(trials.begin(), trials.end(), "$0  TTRIAL10.PFM"), 2);
}

// Structure type 2: the anchor sheet pile closes both files and KUIHAN.KEK is not read, whatever
// it holds.
TEST(KekkaReportRun, AnchorSheetPileStructure) {
  TempJobDir dir;
  write_job(
      "TNYSW,2\nTRLSW,2\nZDNMN,1,1340.0,\"SP-III\"\nZSGM1,250.0,186.6,180.0\n"
      "ZSGM2,300.0,223.9,270.0\nZNEIR,8.1,8.6,9.2\n",
      "TIZAI,2,0,\"タイブル\"\nT_ELM,\"TB-2\"\nT_TA1,80.000,0.0,100.000,0.0,0.0\n"
      "T_TA2,120.000,0.0,130.000,0.0,0.0\nT_LEN,18.5,19.5,20.5\n"
      "HROKS,310.0,\"2[ 200 x 80 x 7.5 x 11.0\"\nRSGM1,40.000,129.0,140.0\n"
      "RSGM2,60.000,193.5,210.0\n"
      "HDNMN,1,1340.0,\"SP-III\"\nHSGM1,150.0,112.0,180.0\nHSGM2,200.0,149.0,270.0\n"
      "HNEIR,4.1,4.6,5.0\n");
  write_job_file("KUIHAN.KEK", "not a check-result file\n");
  const RunResult r = run_built("kekka_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  expect_pages_hold(2);
  const auto results = page_lines("WBRM0000.PDT");
  EXPECT_NE(std::find(results.begin(), results.end(), "$0  TKEKKA20.PFM"), results.end());
  // The last of the three HNEIR lengths, 5.0, is the closing field of the anchor table. Pile pages
  // would have followed it, so this line also shows that none were written.
  EXPECT_EQ(results.back(), "40     5.000");
  const auto trials = page_lines("WBRM0001.PDT");
  EXPECT_NE(std::find(trials.begin(), trials.end(), "$M1 控え矢板計算トライアル結果表"),
            trials.end());
}

// The pile part of WBRM0000.PDT carries KUIHAN.KEK's numbers: one table per pile and check, the
// head displacement, and each pile's checked forces and embedment levels.
void expect_pile_pages_carry_kuihan_kek(const std::vector<std::string>& results, int cases) {
  const kuihan_kek kek = read_kuihan_kek("KUIHAN.KEK is missing");
  const auto n = static_cast<std::ptrdiff_t>(kek.stresses.size());
  // The first digit of the pile templates tells the number of cases: KKEKKA13 for two cases,
  // KKEKKA23 for one.
  const std::string digit = cases == 2 ? "1" : "2";
  EXPECT_EQ(count_line(results, "$0  KKEKKA" + digit + "3.PFM"), n);
  EXPECT_EQ(
      count_line(results, "$0  KKEKKA" + digit + (kek.joint_method == 1 ? "6" : "7") + ".PFM"), n);
  // The table numbered 4 is expected only for piles whose third bearing flag is set, so its count
  // can be lower than the number of piles.
  const auto flagged = std::count_if(kek.bearing.begin(), kek.bearing.end(),
                                     [](const KekBearing& b) { return b.flags[2]; });
  EXPECT_EQ(count_line(results, "$0  KKEKKA" + digit + "4.PFM"), flagged);
  // The head displacement belongs to the whole structure here: it must appear once, however many
  // piles there are.
  EXPECT_EQ(count_line(results, format("00  %8.3f", kek.head_displacement[0])), 1);
  const std::string text = read_job_file("WBRM0000.PDT");
  for (std::size_t i = 0; i < kek.stresses.size(); ++i) {
    const KekBearing& b = kek.bearing[i];
    for (int c = 0; c < cases; ++c) {
      // The forces of case c sit at index 2 * c, so the two cases use 0 and 2. A flag of 0 picks
      // the push force, any other value the pull force.
      const double force = b.flags[c] == 0 ? b.push[2 * c] : b.pull[2 * c];
      // The blanks on both sides keep the number from matching inside a longer one. The search
      // runs over the whole text, so it proves that the force is there but not under which pile.
      EXPECT_NE(text.find(format(" %8.3f ", force)), std::string::npos) << "pile " << i + 1;
      if (kek.pile_type == 1 || kek.pile_type == 2) {
        const KekStress& s = kek.stresses[i];
        // The field number and the index move together: case 0 looks for field 06 with ground[2],
        // case 1 for field 07 with ground[3]. Other pile types are left out of this check.
        EXPECT_NE(text.find(format("%02d  %8.3f\n", 6 + c, s.ground[2 + c])), std::string::npos)
            << "pile " << i + 1;
      }
    }
  }
}

// The example job in job order: kekka_report's pages from hikae_calc's HIKAE.TRL, the job's
// NEIRE.TRL and kuihan_calc's KUIHAN.KEK.
TEST(KekkaReportRun, ExampleJob) {
  const RunResult& job = example_run().result;
  ASSERT_EQ(job.exit_code, 0) << job.err;
  // kekka_report's pages and the files they come from, apart from the other reports' pages.
  TempJobDir dir;
  for (const char* name : {"WBRM0000.PDT", "WBRM0001.PDT", "HIKAE.TRL", "KUIHAN.KEK"}) {
    fs::copy_file(example_run().job + "/" + name, name);
  }
  expect_pages_hold(2);
  const auto results = page_lines("WBRM0000.PDT");
  // NEIRE.TRL's adopted pile and its stresses 338.414/6302 and 1256.607/6302 (README), the
  // embedment 5.002 / 6.721 m and the construction embedment -7.50 - (-14.50) = 7.000 m; the
  // tie rod of 80 mm with 217502/4656.63 = 47 and 592034/4656.63 = 127 N/mm².
  for (const char* line :
       {"99  前面矢板 : 鋼管矢板 φ1100×14", "00   σ =     53.7", "10   σ'=    199.4",
        "02     5.002", "12     6.721", "40     7.000", "99  タイロッド : SS400 径：80 mm",
        "10   σ'=      127", "$0  TKEKKA12.PFM"}) {
    EXPECT_NE(std::find(results.begin(), results.end(), line), results.end()) << line;
  }
  expect_pile_pages_carry_kuihan_kek(results, 2);
  // One table for every row that hikae_calc tried, and the three sections of NEIRE.TRL.
  const auto trials = page_lines("WBRM0001.PDT");
  const auto trial_file = page_lines("HIKAE.TRL");
  // Counts the lines of HIKAE.TRL that begin with a key. The expected table counts come from the
  // file itself, so they follow hikae_calc when it tries more or fewer sections.
  const auto rows = [&trial_file](const char* key) {
    return std::count_if(trial_file.begin(), trial_file.end(),
                         [key](const std::string& l) { return l.rfind(key, 0) == 0; });
  };
  // Keeps the next comparison from passing as zero tables against zero rows.
  EXPECT_GT(rows("T_ELM,"), 0);
  EXPECT_EQ(std::count(trials.begin(), trials.end(), "$0  TTRIAL10.PFM"), rows("T_ELM,"));
  EXPECT_EQ(std::count(trials.begin(), trials.end(), "$0  ZTRIAL10.PFM"), 3 + rows("HROKS,"));
}

struct PileRun {
  const char* name;
  const char* item;  // a line of KUIHAN.CAL to change, by its key
  const char* line;
  // Sets the trial files as well as the expected pages, so it has to agree with the number of
  // cases that the changed KUIHAN.CAL line gives.
  int cases;
};

class KuihanCalcFile : public ::testing::TestWithParam<PileRun> {};

// The reader on the file that kuihan_calc writes: a pile run, then kekka_report on its KUIHAN.KEK.
TEST_P(KuihanCalcFile, GivesPagesOfItsNumbers) {
  const PileRun& run = GetParam();
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  // An empty key leaves the small input as it is, which is the TwoCases run.
  if (run.item[0] != '\0') cal.at(run.item) = run.line;
  write_pile_job(cal);
  const RunResult pile_run = run_built("kuihan_calc");
  ASSERT_EQ(pile_run.exit_code, 0) << pile_run.err;
  // kekka_report takes the number of cases for the pile pages from TRLSW of this file, not from
  // KUIHAN.KEK. A one-case pile run therefore needs a list with TRLSW 1 and no ZSGM2 line.
  write_job_file("NEIRE.TRL", run.cases == 2 ? kNeireTrlPlatform
                                             : "TNYSW,1\nTRLSW,1\nZDNMN,1,1340.0,\"SP-III\"\n"
                                               "ZSGM1,250.0,186.6,180.0\nZNEIR,8.1,8.6,9.2\n");
  // The one-case list holds only its TIZAI line, so the run also covers a tie and a wale without
  // trials.
  write_job_file("HIKAE.TRL", run.cases == 2 ? kHikaeTrlRod : "TIZAI,1,1,\"SS400\"\n");
  const RunResult r = run_built("kekka_report");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  expect_pages_hold(2);
  expect_pile_pages_carry_kuihan_kek(page_lines("WBRM0000.PDT"), run.cases);
}

// The last argument names each run after its first member. GoogleTest needs these names to be
// unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Runs, KuihanCalcFile,
                         ::testing::Values(PileRun{"TwoCases", "", "", 2},
                                           PileRun{"OneCase", "8", "1 0 1 0.0 50 0 24.0", 1},
                                           PileRun{"DesignStandardMethod", "9",
                                                   "1 0 1 2 0.0 0.0 0 100.0 1", 2}),
                         [](const auto& info) { return info.param.name; });

// The results chapter stops before its pile part: the page data is left as it was, never cut.
TEST(KekkaReportRun, MissingCheckResultsLeaveTheResultsAsTheyWere) {
  TempJobDir dir;
  write_job(kNeireTrlPlatform, kHikaeTrlRod);
  // Stands for the results of an earlier run, so that any write to the file would show.
  write_bytes("WBRM0000.PDT", "before");
  const RunResult r = run_built("kekka_report");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-杭反力検討結果ﾌｧｲﾙ(KUIHAN.KEK)がｵｰﾌﾟﾝできません.")),
            std::string::npos)
      << r.err;
  // The member results have already gone to the writer when the read of KUIHAN.KEK fails. The old
  // bytes survive only as long as the writer leaves the target alone until it is closed.
  EXPECT_EQ(read_bytes("WBRM0000.PDT"), "before");
  EXPECT_TRUE(exists("WBRM0001.PDT"));
}

TEST(KekkaReportRun, MissingTrialFiles) {
  TempJobDir dir;
  write_job_file("T_PROGSW.DAT", kMode);
  write_cal_data_inf_file();
  // Both lists are missing here, and the message must name NEIRE.TRL, which is read first. With
  // that file added, the second run in the same directory gets as far as HIKAE.TRL.
  RunResult r = run_built("kekka_report");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(NEIRE.TRL)がｵｰﾌﾟﾝできません.")),
            std::string::npos)
      << r.err;
  write_job_file("NEIRE.TRL", kNeireTrlPlatform);
  r = run_built("kekka_report");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8("(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(HIKAE.TRL)がｵｰﾌﾟﾝできません.")),
            std::string::npos)
      << r.err;
  // Both lists are read before the first output is created, so neither failed run may leave trial
  // tables.
  EXPECT_FALSE(exists("WBRM0001.PDT"));
}

}  // namespace
