/*
 * Writes small NEIRE.TRL and HIKAE.TRL texts into a temporary job directory, runs both readers on
 * one cleared TrialRecord and checks what they leave in it. Most of the work passes through
 * read_both, which reads NEIRE.TRL first because its TRLSW decides how the trials of HIKAE.TRL are
 * counted. One table of cases covers the counts and the adopted trial, and another the inputs that
 * must end in a FatalError. Single tests cover repeated lines, the slot fields and absent files.
 */
#include "trial_files.h"

#include <gtest/gtest.h>

#include "common/allocate.h"
#include "common/frame.h"
#include "tests/job_dir.h"

namespace {

struct Counting {
  const char* name;
  const char* neire_trl;
  const char* hikae_trl;
  int front, tie, wale;
  double last_front_sigma;  // value 2 of the adopted front trial, normal case
};

// Needs a TempJobDir alive in the caller, since both files are written by bare name. The record
// starts cleared, so a count of 0 means that no trial was completed.
std::unique_ptr<TrialRecord> read_both(const std::string& neire, const std::string& hikae) {
  write_job_file("NEIRE.TRL", neire);
  write_job_file("HIKAE.TRL", hikae);
  auto rec = allocate_cleared<TrialRecord>(kTrialRecordText);
  read_neire_trl(*rec);
  read_hikae_trl(*rec);
  return rec;
}

// The two σ values of the normal case differ (186.6, then 110.1), so a test can tell which trial
// was adopted.
const char kTwoFrontTrials[] =
    "TNYSW,1\nTRLSW,2\n"
    "ZDNMN,1,1340.0,\"SP-III\"\nZSGM1,250.0,186.6,180.0\nZSGM2,300.0,223.9,270.0\n"
    "ZDNMN,1,2270.0,\"SP-IV\"\nZSGM1,250.0,110.1,180.0\nZSGM2,300.0,132.2,270.0\n";
// Two rods, then one wale. The numbers after T_TA1 go to value1, value2, value3, allowable4 and
// allowable5 of case 0, those after T_TA2 to case 1. The first rod exceeds its limit (109 against
// 94) and is counted all the same.
const char kRodTwoCases[] =
    "TIZAI,1,1,\"SS400\"\n"
    "T_ELM,36,732.62\nT_TA1,80.000,109,94,94,0\nT_TA2,120.000,164,141,141,0\n"
    "T_ELM,38,855.30\nT_TA1,80.000,94,94,94,0\nT_TA2,120.000,140,141,141,0\n"
    "HROKS,310.0,\"2[ 200 x 80 x 7.5 x 11.0\"\nRSGM1,40.000,129.0,140.0\n"
    "RSGM2,60.000,193.5,210.0\n";

class TrialCounting : public ::testing::TestWithParam<Counting> {};

TEST_P(TrialCounting, CountsAndAdoptedTrial) {
  const Counting& t = GetParam();
  TempJobDir dir;
  const auto rec = read_both(t.neire_trl, t.hikae_trl);
  EXPECT_EQ(rec->front_trials.trial_count, t.front);
  EXPECT_EQ(rec->tie_trials.trial_count, t.tie);
  EXPECT_EQ(rec->wale_trials.trial_count, t.wale);
  // last_trial returns null when nothing was counted, so the adopted trial is looked at only after
  // a positive count.
  if (t.front > 0) {
    EXPECT_EQ(last_trial(rec->front_trials)->value2[0], t.last_front_sigma);
  }
}

// A trial counts once the line of its last case is read: ZSGM1 or T_TA1 with TRLSW 1, ZSGM2 or
// T_TA2 with TRLSW 2. In LastSeismicLineMissing the second ZDNMN gets no ZSGM2, so the front count
// stays 1 and the adopted σ is 186.6, not 110.1; its lone tie trial lacks T_TA2 and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Files, TrialCounting,
    ::testing::Values(
        Counting{"TwoCases", kTwoFrontTrials, kRodTwoCases, 2, 2, 1, 110.1},
        Counting{"OneCase",
                 "TRLSW,1\nZDNMN,1,1340.0,\"SP-III\"\nZSGM1,250.0,186.6,180.0\n"
                 "ZDNMN,1,2270.0,\"SP-IV\"\nZSGM1,250.0,110.1,180.0\n",
                 "TIZAI,2,0,\"タイブル\"\nT_ELM,\"TB-1\"\nT_TA1,80.000,0.0,60.000,0.0,0.0\n"
                 "T_ELM,\"TB-2\"\nT_TA1,80.000,0.0,100.000,0.0,0.0\n",
                 2, 2, 0, 110.1},
        // The last trial's seismic line is missing: it is not counted.
        Counting{"LastSeismicLineMissing",
                 "TRLSW,2\nZDNMN,1,1340.0,\"SP-III\"\nZSGM1,250.0,186.6,180.0\n"
                 "ZSGM2,300.0,223.9,270.0\nZDNMN,1,2270.0,\"SP-IV\"\nZSGM1,250.0,110.1,180.0\n",
                 "TIZAI,1,1,\"SS400\"\nT_ELM,36,732.62\nT_TA1,80.000,109,94,94,0\n", 1, 0, 0,
                 186.6},
        // Keys in any case; comments skipped; unknown keys ignored whatever they carry.
        Counting{"LowerCaseKeysAndComments",
                 "# embedment trials\ntrlsw,1\nOTHER,1,2,3,4,5,6,7,8,9,10,11,12,\"x\",\"y\"\n"
                 "zdnmn,1,1340.0,\"SP-III\"\n#ZSGM1,1,2,3\nZsgm1,250.0,186.6,180.0\n",
                 "tizai,1,3,\"高張力鋼490\"\nt_elm,36,732.62\nt_ta1,80.000,109,130,0,0\n", 1, 1, 0,
                 186.6},
        // No TRLSW line: only the case-2 keys count, in HIKAE.TRL too.
        Counting{"NoTrlsw",
                 "ZDNMN,1,1340.0,\"SP-III\"\nZSGM1,250.0,186.6,180.0\nZSGM2,300.0,223.9,270.0\n",
                 kRodTwoCases, 1, 2, 1, 186.6}),
    [](const auto& info) { return info.param.name; });

// A repeated ZNEIR or T_LEN line overwrites all three values of the one before it.
TEST(TrialFiles, LastEmbedmentAndTieLengthLinesWin) {
  TempJobDir dir;
  const auto rec =
      read_both(std::string(kTwoFrontTrials) + "ZNEIR,9.0,9.5,10.0\nZNEIR,8.1,8.6,9.2\n",
                "T_LEN,20.0,21.0,22.0\nT_LEN,18.5,19.5,20.5\nHNEIR,1,2,3\n");
  EXPECT_EQ(rec->zneir[0], 8.1);
  EXPECT_EQ(rec->zneir[1], 8.6);
  EXPECT_EQ(rec->zneir[2], 9.2);
  EXPECT_EQ(rec->t_len[2], 20.5);
  EXPECT_EQ(rec->hneir[1], 2.0);
}

TEST(TrialFiles, StoresEveryFieldOfTheSlot) {
  TempJobDir dir;
  const auto rec = read_both(kTwoFrontTrials, kRodTwoCases);
  EXPECT_STREQ(rec->tie_title, "SS400");
  EXPECT_EQ(rec->tie_type, 1);
  EXPECT_EQ(rec->tie_material, 1);
  // The adopted rod is the second one, so its diameter 38 and area 855.30 come from the second
  // T_ELM line. Index 1 of a value array is the seismic case, taken from T_TA2.
  const TrialSlot& rod = *last_trial(rec->tie_trials);
  EXPECT_EQ(rod.section_value, 38.0);
  EXPECT_EQ(rod.area, 855.30);
  EXPECT_EQ(rod.value1[1], 120.0);
  EXPECT_EQ(rod.value2[1], 140.0);
  EXPECT_EQ(rod.value3[1], 141.0);
  EXPECT_EQ(rod.allowable4[0], 94.0);
  const TrialSlot& front = *last_trial(rec->front_trials);
  EXPECT_STREQ(front.name, "SP-IV");
  EXPECT_EQ(front.section_kind, 1);
  EXPECT_EQ(front.section_value, 2270.0);
  EXPECT_STREQ(last_trial(rec->wale_trials)->name, "2[ 200 x 80 x 7.5 x 11.0");
}

std::string trials(int n) {
  std::string text = "TRLSW,1\n";
  for (int i = 0; i < n; ++i) text += "ZDNMN,1,1340.0,\"SP-III\"\nZSGM1,250.0,186.6,180.0\n";
  return text;
}

// neire_trl is a std::string because some rows build it with trials().
struct Refusal {
  const char* name;
  std::string neire_trl;
  const char* hikae_trl;
  const char* message;  // part of the error text
};

class TrialRefusal : public ::testing::TestWithParam<Refusal> {};

// Either reader may throw; the file name within the expected message tells which one did. Reaching
// FAIL means that both accepted the input.
TEST_P(TrialRefusal, EndsTheRunNamingFileAndLine) {
  const Refusal& t = GetParam();
  TempJobDir dir;
  try {
    read_both(t.neire_trl, t.hikae_trl);
    FAIL() << "accepted";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find(t.message), std::string::npos) << utf8(e.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TrialRefusal,
    ::testing::Values(
        Refusal{"ThirtyOneTrials", trials(31), "",
                "NEIRE.TRL の 62 行目: 前面矢板のトライアルが 30"},
        // A one-case NEIRE.TRL with a two-case HIKAE.TRL would count every tie trial twice.
        Refusal{"CaseCountsDiffer", trials(1), kRodTwoCases,
                "HIKAE.TRL の 4 行目: T_TA2 は地震時の行ですが"},
        // A one-case HIKAE.TRL after a two-case NEIRE.TRL would count no tie trial at all.
        Refusal{"SeismicLineMissingBeforeTheNextTrial", kTwoFrontTrials,
                "TIZAI,1,1,\"SS400\"\nT_ELM,36,732.62\nT_TA1,80.000,109,94,94,0\n"
                "T_ELM,38,855.30\nT_TA1,80.000,94,94,94,0\n",
                "HIKAE.TRL の 5 行目: T_TA1 の前のトライアルに地震時の行がありません"},
        Refusal{"ShortTieLine", trials(1),
                "TIZAI,1,1,\"SS400\"\nT_ELM,36,732.62\nT_TA1,80,109,94,94\n",
                "HIKAE.TRL の 3 行目: T_TA1 の項目 5 がありません"},
        Refusal{"ShortRodSection", trials(1), "TIZAI,1,1,\"SS400\"\nT_ELM,36\n",
                "HIKAE.TRL の 2 行目: T_ELM の項目 2 がありません"},
        Refusal{"NonNumber", "TRLSW,1\nZDNMN,1,1340.0,\"SP-III\"\nZSGM1,250.0,abc,180.0\n", "",
                "NEIRE.TRL の 3 行目: ZSGM1 の項目 2 が数値ではありません"},
        // Printed whole, it ran across its page as a number of 309 digits.
        Refusal{"BeyondAnyValue", "TRLSW,1\nZDNMN,1,1340.0,\"SP-III\"\nZSGM1,1e308,186.6,180.0\n",
                "", "NEIRE.TRL の 3 行目: ZSGM1 の項目 1 1e+308 が大きすぎます"},
        Refusal{"ShortEmbedment", trials(1) + "ZNEIR,8.1,8.6\n", "",
                "NEIRE.TRL の 4 行目: ZNEIR の項目 3 がありません"},
        Refusal{"TrlswAboveTwo", "TRLSW,3\n", "", "NEIRE.TRL の 1 行目: TRLSW"},
        Refusal{"TrlswNegative", "TRLSW,-1\n", "", "NEIRE.TRL の 1 行目: TRLSW"}),
    [](const auto& info) { return info.param.name; });

// Nothing is written to the directory, so each reader must fail on its own file. The whole message
// is compared here, not a part of it.
TEST(TrialFiles, MissingFilesHaveTheirTexts) {
  TempJobDir dir;
  auto rec = allocate_cleared<TrialRecord>(kTrialRecordText);
  try {
    read_neire_trl(*rec);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, kNeireTrlMissing);
  }
  try {
    read_hikae_trl(*rec);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message, kHikaeTrlMissing);
  }
}

}  // namespace
