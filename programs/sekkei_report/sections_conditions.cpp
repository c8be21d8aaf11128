/*
 * Writes seven short listing pages, from the structure's levels to the seismic coefficient. Each
 * writer prints its marker, then values from fixed fields of the CalFile records, then an empty
 * line, and returns 0. They share nothing but the stream and the CalFile, so the page order is the
 * caller's. Only the surcharge and seismic pages depend on the case count.
 */
#include "sections.h"

namespace {

// Shared by the two pages that consist of one unlabelled level.
const char kLevelRow[] = "                                                     %7.2lf m\n";

}  // namespace

int write_sec_shape(TextWriter& out, const CalFile& cal) {
  out.write("@-01\n");
  // The rows follow the order of the page and not of the record: fields 1, 4, 5, 6 and then 2 of
  // record 4.
  out.printf("    地表面の天端高                                   %7.2lf m\n", cal.r(4).real(1));
  out.printf("    棚天端高                                         %7.2lf m\n", cal.r(4).real(4));
  out.printf("    棚版の底面高                                     %7.2lf m\n", cal.r(4).real(5));
  out.printf("    棚版の底面幅                                     %7.2lf m\n", cal.r(4).real(6));
  out.printf("    矢板の天端高                                     %7.2lf m\n", cal.r(4).real(2));
  out.printf("    矢板前面の海底面の高さ                           %7.2lf m\n", cal.r(5).real(1));
  out.printf("    矢板前面の海底面の傾き                           %6.1lf  度\n", cal.r(5).real(2));
  out.write("\n");
  return 0;
}

int write_sec_tide(TextWriter& out, const CalFile& cal) {
  out.write("@-02\n");
  // Record 6 feeds three pages: fields 2 and 3 here, field 4 in write_sec_rwl and field 1 in
  // write_sec_water_weight.
  out.printf("    H. W. L         (H. W. O. S. T)                  %7.2lf m\n", cal.r(6).real(2));
  out.printf("    L. W. L         (L. W. O. S. T)                  %7.2lf m\n", cal.r(6).real(3));
  out.write("\n");
  return 0;
}

int write_sec_rwl(TextWriter& out, const CalFile& cal) {
  out.write("@-03\n");
  out.printf(kLevelRow, cal.r(6).real(4));
  out.write("\n");
  return 0;
}

int write_sec_cdl(TextWriter& out, const CalFile& cal) {
  out.write("@-04\n");
  out.printf(kLevelRow, cal.r(7).real(1));
  out.write("\n");
  return 0;
}

int write_sec_surcharge(TextWriter& out, const CalFile& cal) {
  out.write("@-05\n");
  out.printf("                                            常  時   %7.3lf kN/m$U2$Z\n",
             cal.r(9).real(1));
  // The seismic surcharge comes from a record of its own, 10, and not from another field of record
  // 9.
  if (cal.case_count() == 2) {
    out.printf("                                            地震時   %7.3lf kN/m$U2$Z\n",
               cal.r(10).real(1));
  }
  out.write("\n");
  return 0;
}

int write_sec_water_weight(TextWriter& out, const CalFile& cal) {
  out.write("@-06\n");
  out.printf("                                                     %7.2lf kN/m$U3$Z\n",
             cal.r(6).real(1));
  out.write("\n");
  return 0;
}

int write_sec_seismic(TextWriter& out, const CalFile& cal) {
  // Returning before the marker leaves the page out altogether in a one-case run, and still
  // returns 0.
  if (cal.case_count() != 2) return 0;
  out.write("@-07\n");
  const CalRecord& k = cal.r(11);
  // The factors are shown only when both codes are 1; otherwise the final coefficient stands
  // alone.
  if (cal.r(3).integer(1) == 1 && k.integer(1) == 1) {
    // The product is worked out here for display, but the last figure is field 5 as stored.
    // Factors 0.15, 1.00 and 1.20 print 0.180, followed by whatever field 5 holds.
    out.printf("                     %5.2lf x %5.2lf x %5.2lf = %6.3lf = %5.2lf\n", k.real(2),
               k.real(3), k.real(4), k.real(2) * k.real(3) * k.real(4), k.real(5));
  } else {
    out.printf("                                                       %5.2lf\n", k.real(5));
  }
  out.write("\n");
  return 0;
}
