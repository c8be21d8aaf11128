/*
 * Pins the exact bytes of the tie member and wale blocks, using results filled in by hand so that
 * no check has to run first.
 */
#include "hikae_sik_writer.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"

TEST(HikaeSikBlocks, TieMemberAndWaleLinesByteForByte) {
  TempJobDir dir;
  // The empty braces zero the fields left unset, such as R2 and T2, which the expected text shows
  // as 0.000000.
  TieMemberResult m{};
  m.R1 = 100.0;
  m.spacing = 2.0;
  m.T1 = 200.0;
  m.fixed_values = {0.0, 3.8, 2.5};
  m.Ta1 = 292.8;
  m.Ta2 = 439.2;
  // The quotes and the inner space must reach the file unchanged.
  std::snprintf(m.member_name.data(), m.member_name.size(), "%s", "'3S15.2 PE'");
  WaleResult w{};
  w.years = 50;
  w.spacing = 2.0;
  w.rate = 0.03;
  w.corrosion = 3.0;
  w.T1 = 200.0;
  w.M1 = w.M_gov = 40.0;
  w.sa1 = w.sa_gov = 140.0;
  w.sa2 = 210.0;
  w.H = 300;
  w.B = 90;
  w.t1 = 9;
  w.t2 = 13;
  w.Z = 429;
  w.Z_eff = 424.3;
  w.sigma1 = 47.1;
  {
    TextWriter out;
    out.create("HIKAE.SIK");
    write_sik_tie_member(out, m, "$ タイロッド以外許容応力データ");
    write_sik_wale(out, w, "$ 腹起こし許容応力データ");
    // Closed before the file is read back, so that all output is on disk.
    out.close();
  }
  // The writer's \n is expected as \r\n.
  EXPECT_EQ(read_bytes("HIKAE.SIK"),
            "$ タイロッド以外許容応力データ\r\n"
            "100.000000 0.000000 2.000000 0.000000 200.000000 0.000000\r\n"
            "0.000000  3.800000  2.500000  292.800000  439.200000  '3S15.2 PE'\r\n"
            "$ 腹起こし許容応力データ\r\n"
            "50 2.000000 0.030000 3.000000 200.000000 0.000000\r\n"
            "40.000000 0.000000 40.000000 140.000000 210.000000 140.000000\r\n"
            "300.000000 90.000000 9.000000 13.000000 429.000000 424.300000 47.100000 "
            "0.000000\r\n");
}
