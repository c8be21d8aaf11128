/*
 * Draws the sketch twice in a temporary job directory and holds the result against a full literal
 * copy of the file. Any change to a coordinate, a pen, a text or the order of the records
 * therefore fails here and needs the literal changed with it.
 */
#include "fre_nei.h"

#include <gtest/gtest.h>

#include "tests/job_dir.h"

TEST(FreNei, TheFixedSketchByteForByteAndTheSameEveryTime) {
  TempJobDir dir;
  draw_fre_nei();
  // The bytes are kept before the second draw, which writes to the same file name.
  const std::string first = read_bytes("FRE_NEI.PZK");
  draw_fre_nei();
  EXPECT_EQ(read_bytes("FRE_NEI.PZK"), first);
  const std::string expected =
      "FRE_NEI.PZK  説明図\n46 23\n"
      "L 2000  300 2000 2200 0 3\nL 2000  300 2600  300 0 3\n"
      "K 2000  300   60   60    0 2\n棚底面位置\n"
      "L 1500 1200 2700 1200 0 3\n"
      "K 1690 1170   60   60    0 2\nＰp1\nK 2290 1170   60   60    0 2\nＰa1\n"
      "L 2700 1200 3000 2200 0 3\nL 3000 2200  700 2200 0 3\n"
      "K 1290 2170   60   60    0 2\nＰp2\nK 2440 2170   60   60    0 2\nＰa2\n"
      "L  700 2200 1500 1200 0 3\nL  700 1600 3150 1600 3 3\n"
      "K  700 1570   60   60    0 2\nつり合い位置\nK  700 1660   60   60    0 2\nMp = F・Ma\n"
      "L 1500 1200 2000 1600 2 3\nL 2700 1200 2000 1600 2 3\n"
      "L 2750 1200 3450 1200 0 2\nL 3050 2200 3450 2200 0 2\n"
      "Y 3100 1200 3100 1600 30 20 2\nK 3100 1430   60   60    0 2\nＸ\n"
      "Y 3400 1200 3400 2200 30 20 2\nK 3400 1730   60   60    0 2\nｈ\n"
      "L 1400  300 1950  300 0 2\n"
      "Y 1450  300 1450 1450 30 20 2\nK 1450  905   60   60    0 2\nＬp2\n"
      "Y 1350 1450 1550 1450 30 20 1\nK 1390 1510   60   60    0 2\nＳp2\n"
      "Y 1850  300 1850 1350 30 20 2\nK 1850  855   60   60    0 2\nＬp1\n"
      "Y 1750 1350 1950 1350 30 20 1\nK 1790 1410   60   60    0 2\nＳp1\n"
      "Y 2250  300 2250 1350 30 20 2\nK 2250  855   60   60    0 2\nＬa1\n"
      "Y 2350 1350 2150 1350 30 20 1\nK 2190 1410   60   60    0 2\nＳa1\n"
      "Y 2550  300 2550 1450 30 20 2\nK 2550  905   60   60    0 2\nＬa2\n"
      "Y 2650 1450 2450 1450 30 20 1\nK 2490 1510   60   60    0 2\nＳa2\n";
  EXPECT_EQ(read_job_file("FRE_NEI.PZK"), expected);
  // Only the first line end is checked on the raw bytes. A file with no line end fails too, since
  // `npos` differs from `npos` + 1.
  EXPECT_EQ(first.find('\n'), first.find("\r\n") + 1);  // CR LF
}
