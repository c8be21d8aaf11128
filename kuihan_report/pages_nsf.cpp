/*
 * Reads one negative friction record per pile and, if at least one is flagged, writes a chapter in
 * one of three page forms chosen by the driving method. Each form opens with general pages, then
 * takes every flagged pile through its layer table, bearing layer, negative friction force, tip
 * capacity and stability check. The results are already in the records; this code picks templates,
 * formats and pass marks. Fields go into the template placed last, so placements and fields must
 * keep their order.
 */
#include "pages_nsf.h"

#include "allocate.h"
#include "check_pages.h"
#include "kuihan_sik_readers.h"
#include "page_data.h"

namespace {

const char kNsfText[] = "(ERROR)-負の周面摩擦用のメモリーが確保できません.";

// The record's switches and values by their meaning.
int row_number(const NsfPileRecord& r) {
  return r.head[0];
}
// Only 0 means a sandy bearing layer; other values take the clay templates and the clay term.
bool sandy(const NsfPileRecord& r) {
  return r.head[1] == 0;
}
int tip_method(const NsfPileRecord& r) {
  return r.head[2];
}  // `nkbr_sri`
bool slip(const NsfPileRecord& r) {
  return r.head[3] != 0;
}
// Piles without this flag are still read and still count for the opening page's slip test, but get
// no pages of their own.
bool flagged(const NsfPileRecord& r) {
  return r.head[5] != 0;
}
double width(const NsfPileRecord& r) {
  return r.geometry[0];
}
double perimeter(const NsfPileRecord& r) {
  return r.geometry[2];
}
double tip_area(const NsfPileRecord& r) {
  return r.geometry[3];
}
// Tip value 1 … 4; one that the method's line does not carry is 0.
double tip(const NsfPileRecord& r, std::size_t k) {
  // k counts from 1 and must not be 0, because k - 1 would wrap round. With three stored values, k
  // = 3 reads the last one and k = 4 gives 0.0.
  return k <= r.tip_values.size() ? r.tip_values[k - 1] : 0.0;
}
double rnf_max(const NsfPileRecord& r) {
  return r.neg_f1[0];
}
double rp(const NsfPileRecord& r) {
  return r.neg_f1[1];
}
// The bearing layer's sand term (sandy bearing layer) or clay term.
double bearing_term(const NsfPileRecord& r) {
  // Slots 2 and 4 are the same columns that the row writer prints as fields 3 and 5, so the tip
  // formula repeats the figure seen in the table.
  return sandy(r) ? r.tip_segment[2] : r.tip_segment[4];
}

// The formats of a layer row's N and strength columns.
struct RowFormat {
  // Holds only what differs between the page forms; the widths of the thickness and of the two
  // product columns are fixed in the row writer.
  int n_width;
  int n_places;
  int strength_width;
  int strength_places;
  const char* strength_dash;
};

// The fields 00-05 of a row, into the template placed last.
void row_fields(TextWriter& out, int number, const std::array<double, 5>& row, const RowFormat& f) {
  field_line(out, 0, format("%3d", number));
  field_number(out, 1, 7, 3, row[0]);
  // Values under 0.0001 count as absent. A row with N = 0 shows dashes for both N and the sand
  // product, and one without strength shows dashes for both strength columns.
  const bool no_sand = row[1] < 0.0001;
  field_number_or_dash(out, 2, no_sand, 3, f.n_width, f.n_places, row[1]);
  field_number_or_dash(out, 3, no_sand, 4, 8, 1, row[2]);
  if (row[3] < 0.0001) {
    // The strength dash comes from the format because its text differs by page form, so it is
    // written as plain text.
    field_line(out, 4, f.strength_dash);
    field_dash(out, 5, 4);
  } else {
    field_number(out, 4, f.strength_width, f.strength_places, row[3]);
    field_number(out, 5, 8, 1, row[4]);
  }
}

// The row template is placed anew for each layer, which is why the same field numbers can be used
// again.
void layer_row(TextWriter& out, int number, const std::array<double, 5>& row, const RowFormat& f) {
  placement_line(out, kSamePage, "CW_SYM08.PFM");
  row_fields(out, number, row, f);
}

// Slip piles show N with two decimals and strength with two, where the others have one and three.
RowFormat layer_format(const NsfPileRecord& r) {
  return slip(r) ? RowFormat{6, 2, 7, 2, "───"} : RowFormat{6, 1, 7, 3, "───"};
}
// Cast piles show N as a whole number, and strength with three decimals only in the U form. Their
// dash text has a leading space.
RowFormat cast_format(bool u) {
  return RowFormat{6, 0, 7, u ? 3 : 0, " ───"};
}

// Layers are numbered from 1 in record order. The totals are the stored sums and are not added up
// here, so they need not equal the sum of the rounded rows.
void layers_and_totals(TextWriter& out, const NsfPileRecord& r, const RowFormat& f) {
  for (std::size_t j = 0; j < r.segments.size(); ++j) {
    layer_row(out, static_cast<int>(j) + 1, r.segments[j], f);
  }
  placement_line(out, kSamePage, "CW_SYM09.PFM");
  field_number(out, 0, 8, 1, r.sums[0]);
  field_number(out, 1, 8, 1, r.sums[1]);
}

// The bearing layer's row, into the template of its table placed before it.
void bearing_row(TextWriter& out, const NsfPileRecord& r, const RowFormat& f) {
  // The bearing layer continues the numbering of the table above: after four layers it is row 5.
  row_fields(out, static_cast<int>(r.segments.size()) + 1, r.tip_segment, f);
}

// Numbering starts at 6 because the cast form writes these fields into the same template as the
// bearing row, which has used 0 to 5. The driven and bored forms place a separate template first,
// but keep the same numbers.
void rnf_fields(TextWriter& out, const NsfPileRecord& r, int sum_width, int rnf_width) {
  field_number(out, 6, 6, 3, width(r));
  field_number(out, 7, 7, 3, perimeter(r));
  field_number(out, 8, sum_width, 1, r.sums[0]);
  field_number(out, 9, sum_width, 1, r.sums[1]);
  field_number(out, 10, rnf_width, 1, rnf_max(r));
}

void opening_heading(TextWriter& out) {
  heading_line(out, 0, "負の周面摩擦の検討");
  placement_line(out, kNewPage, "BLANK00.PFM");
}

// Looks at all piles, so a single slip pile changes the opening page for the whole chapter.
bool any_slip(const std::vector<NsfPileRecord>& piles) {
  for (const NsfPileRecord& r : piles) {
    if (slip(r)) return true;
  }
  return false;
}

// Puts the factor 2 in front of the given text, so that the page shows it as part of the sand
// formula.
std::string coefficient_text(const char* rest) {
  return fixed(4, 0, 2.0) + rest;
}

// Closes each pile's pages in all three forms. Pile type selects both the template and the section
// sizes: type 1 shows two values, type 3 only the width, and the rest show the four section
// dimensions in fields 99 to 95.
void write_nsf_stability(TextWriter& out, const KuihanReport& state, const NsfPileRecord& r) {
  const int pile_type = state.header.pile_type;
  placement_line(out, kSamePage,
                 pile_type == 1   ? "CW_SYM24.PFM"
                 : pile_type == 2 ? "CH_SYM24.PFM"
                                  : "CC_SYM24.PFM");
  const double ra = r.neg_f1[2];
  field_number(out, 0, 6, 1, ra);
  field_number(out, 1, 6, 1, rp(r));
  field_number(out, 2, 6, 1, rnf_max(r));
  field_number(out, 3, 7, 1, r.neg_f3[0]);
  field_number(out, 4, 4, 0, r.neg_f2[0]);
  field_number(out, 5, 4, 0, r.neg_f2[1]);
  field_number(out, 6, 7, 0, r.neg_f2[2]);
  if (pile_type == 1 || pile_type == 3) {
    field_number(out, 7, 6, 3, width(r));
    if (pile_type == 1) field_number(out, 8, 6, 3, r.geometry[1]);
  } else {
    field_number(out, 99, 6, 3, r.dims[2]);
    field_number(out, 98, 6, 3, r.dims[0]);
    field_number(out, 97, 6, 3, r.dims[3]);
    field_number(out, 96, 6, 3, r.dims[1]);
    // The same dimension as in field 97 is needed a second time by the template, so both must be
    // changed together.
    field_number(out, 95, 6, 3, r.dims[3]);
  }
  field_number(out, 9, 7, 3, r.neg_f2[3]);
  field_number(out, 10, 7, 1, r.neg_f3[1]);
  // The load is tested against two separate limits, and equality passes. With a load of 500 and
  // limits of 500 and 480, the first mark is good and the second is not.
  upper_check_fields(out, 11, ra <= r.neg_f3[0]);
  upper_check_fields(out, 13, ra <= r.neg_f3[1]);
}

void write_nsf_driven(TextWriter& out, const KuihanReport& state,
                      const std::vector<NsfPileRecord>& piles, const std::string& symbol) {
  opening_heading(out);
  if (any_slip(piles)) {
    placement_line(out, kNewPage, "CW_SYM50.PFM");
  } else if (state.header.pile_type == 2) {
    placement_line(out, kSamePage, "CH_SYM00.PFM");
  } else {
    placement_line(out, kSamePage, "CW_SYM00.PFM", "CW_SYM00.PZK");
  }
  // These constants go into whichever opening template was chosen above, so all three must have
  // fields 98, 97 and 0.
  field_number(out, 98, 3, 0, 300.0);
  field_number(out, 97, 4, 0, 2.0);
  field_line(out, 0, symbol);
  placement_line(out, kSamePage, "CW_SYM01.PFM");
  for (const NsfPileRecord& r : piles) {
    if (!flagged(r)) continue;
    if (slip(r)) {
      placement_line(out, kNewPage, "CW_SYM5N.PFM");
    } else {
      placement_line(out, kNewPage, "CW_SYM5M.PFM", "CW_SYM5M.PZK");
    }
    field_line(out, 97, coefficient_text("・Nsi・Li"));
    field_line(out, 0, symbol);
    field_line(out, 1, format("第%2d列目", row_number(r)));
    if (slip(r)) {
      placement_line(out, kSamePage, "CW_SYM55.PFM");
    } else {
      placement_line(out, kSamePage, "CW_SYM05.PFM");
      // The formula text is repeated because a new template has been placed since it was last
      // written; the slip table does not take it.
      field_line(out, 97, coefficient_text("・Nsi・Li"));
    }
    layers_and_totals(out, r, layer_format(r));
    placement_line(out, kSamePage, "CW_SYM10.PFM");
    field_line(out, 97, coefficient_text("・Ns・L"));
    // The bearing row has a fixed format in this form, so a slip pile's row here keeps one decimal
    // for N although its layers above show two.
    bearing_row(out, r, RowFormat{6, 1, 7, 3, "───"});
    placement_line(out, kSamePage, "CW_SYM1U.PFM");
    rnf_fields(out, r, 6, 6);
    field_line(out, 11, symbol);
    // Sand prints tip values 1 to 3 and clay only value 4, so the two branches number their fields
    // differently and cannot share them.
    if (sandy(r)) {
      placement_line(out, kSamePage, "CW_SYM13.PFM");
      field_number(out, 98, 3, 0, 300.0);
      field_number(out, 97, 4, 0, 2.0);
      field_line(out, 0, symbol);
      for (std::size_t k = 1; k <= 3; ++k) field_number(out, static_cast<int>(k), 4, 1, tip(r, k));
      field_number(out, 4, 6, 3, width(r));
      field_number(out, 5, 7, 3, tip_area(r));
      field_number(out, 6, 6, 1, r.tip_segment[2]);
      field_number(out, 7, 7, 3, perimeter(r));
      field_number(out, 8, 6, 1, rp(r));
    } else {
      placement_line(out, kSamePage, "CW_SYM14.PFM");
      field_line(out, 0, symbol);
      field_number(out, 1, 6, 3, width(r));
      field_number(out, 2, 7, 3, tip_area(r));
      field_number(out, 3, 7, 3, tip(r, 4));
      field_number(out, 4, 6, 1, r.tip_segment[4]);
      field_number(out, 5, 7, 3, perimeter(r));
      field_number(out, 6, 6, 1, rp(r));
    }
    write_nsf_stability(out, state, r);
  }
}

// The tip treatment of an inner-excavation pile (driving method 2 or 6).
void inner_tip(TextWriter& out, const NsfPileRecord& r, bool friction_rule) {
  if (sandy(r)) {
    placement_line(out, kSamePage, friction_rule ? "CW_SYM64.PFM" : "CW_SYM15.PFM");
  } else {
    placement_line(out, kSamePage, friction_rule ? "CW_SYM65.PFM" : "CW_SYM21.PFM");
  }
  // In each branch tip value 1 is the result and is written last, after the inputs the method
  // needs. A method outside 1 to 5 shows only the result.
  switch (tip_method(r)) {
    case 1:
      placement_line(out, kSamePage, "CW_SYM16.PFM");
      field_number(out, 0, 4, 1, tip(r, 2));
      field_number(out, 1, 6, 2, tip(r, 3));
      field_number(out, 2, 7, 1, tip(r, 1));
      break;
    case 2:
    case 3:
      placement_line(out, kSamePage, "CW_SYM17.PFM");
      // Methods 2 and 3 share a template and differ in the layer name and the coefficient: 150 for
      // sand, 200 for gravel.
      field_line(out, 0, tip_method(r) == 2 ? "（先端砂層）" : "（先端砂礫層）");
      field_line(out, 1, tip_method(r) == 2 ? "150" : "200");
      field_number(out, 2, 4, 1, tip(r, 2));
      field_number(out, 3, 7, 1, tip(r, 1));
      break;
    case 4:
      placement_line(out, kSamePage, "CW_SYM18.PFM");
      field_number(out, 0, 7, 1, tip(r, 1));
      break;
    case 5:
      placement_line(out, kSamePage, "CW_SYM19.PFM");
      field_number(out, 0, 6, 1, tip(r, 2));
      field_number(out, 1, 7, 1, tip(r, 1));
      break;
    default:
      placement_line(out, kSamePage, "CW_SYM63.PFM");
      field_number(out, 0, 7, 1, tip(r, 1));
  }
  placement_line(out, kSamePage, "CW_SYM20.PFM");
  field_number(out, 0, 6, 3, width(r));
  field_number(out, 1, 7, 3, tip_area(r));
  // Tip value 1 appears again here, now as an input to the capacity formula, so both places must
  // print the same value.
  field_number(out, 2, 7, 1, tip(r, 1));
  field_number(out, 3, 6, 1, bearing_term(r));
  field_number(out, 4, 7, 3, perimeter(r));
  field_number(out, 5, 7, 1, rp(r));
}

void write_nsf_bored(TextWriter& out, const KuihanReport& state,
                     const std::vector<NsfPileRecord>& piles) {
  const int method = state.header.driving_method;
  // Methods 2 and 6 are the inner-excavation ones; the dispatcher sends 3 and 7 here as well, and
  // they take the other templates.
  const bool inner = method == 2 || method == 6;
  const bool friction_rule = state.header.friction_rule != 0;
  opening_heading(out);
  if (inner) {
    // Slip takes priority over the friction rule in the choice of opening page, and the friction
    // rule matters only for inner excavation.
    placement_line(out, kSamePage,
                   any_slip(piles) ? "CW_SYM53.PFM"
                   : friction_rule ? "CW_SYM60.PFM"
                                   : "CW_SYM03.PFM");
  } else {
    placement_line(out, kSamePage, any_slip(piles) ? "CW_SYM54.PFM" : "CW_SYM04.PFM");
  }
  placement_line(out, kSamePage, "CW_SYM01.PFM");
  for (const NsfPileRecord& r : piles) {
    if (!flagged(r)) continue;
    const std::string row = format("第%2d列目", row_number(r));
    // The slip table depends on the pile, not on the chapter, so slip and ordinary piles can
    // follow each other. From the bearing layer on, the templates no longer depend on slip.
    if (slip(r)) {
      placement_line(out, kNewPage, "CW_SYM5N.PFM");
      field_line(out, 0, inner ? "Ｕ" : "ψ");
      field_line(out, 1, row);
      placement_line(out, kSamePage, "CW_SYM55.PFM");
    } else {
      const char* heading = !inner          ? "CW_SYM7M.PFM"
                            : friction_rule ? "CW_SYM6N.PFM"
                                            : "CW_SYM6M.PFM";
      const char* head = !inner ? "CW_SYM07.PFM" : friction_rule ? "CW_SYM61.PFM" : "CW_SYM06.PFM";
      placement_line(out, kNewPage, heading);
      field_line(out, 0, row);
      placement_line(out, kSamePage, head);
    }
    layers_and_totals(out, r, layer_format(r));
    placement_line(out, kSamePage,
                   !inner          ? "CW_SYM12.PFM"
                   : friction_rule ? "CW_SYM62.PFM"
                                   : "CW_SYM11.PFM");
    bearing_row(out, r, RowFormat{6, 1, 7, 3, "───"});
    placement_line(out, kSamePage, inner ? "CW_SYM1N.PFM" : "CW_SYM1G.PFM");
    rnf_fields(out, r, 6, 6);
    if (inner) {
      inner_tip(out, r, friction_rule);
    } else {
      // Both templates use the same field numbers, so only the bearing term has to follow the soil
      // type.
      placement_line(out, kSamePage, sandy(r) ? "CW_SYM22.PFM" : "CW_SYM23.PFM");
      field_number(out, 0, 6, 3, width(r));
      field_number(out, 1, 7, 3, tip_area(r));
      field_number(out, 2, 5, 3, tip(r, 1));
      field_number(out, 3, 5, 1, tip(r, 2));
      field_number(out, 4, 5, 1, bearing_term(r));
      field_number(out, 5, 7, 3, perimeter(r));
      field_number(out, 6, 6, 1, rp(r));
    }
    write_nsf_stability(out, state, r);
  }
}

void write_nsf_cast(TextWriter& out, const KuihanReport& state,
                    const std::vector<NsfPileRecord>& piles) {
  // Switch value 1 selects the U form, and its templates, decimals and tip fields must be changed
  // as a set.
  const bool u = state.header.standard_switch == 1;
  if (u) {
    placement_line(out, kNewPage, "CW_SYM30.PFM");
  } else {
    placement_line(out, kNewPage, "CW_SYM40.PFM", "CW_SYM40.PZK");
  }
  // The chapter number is written out as text here, so the counter must already have been raised;
  // at 5 the heading starts with "5.".
  field_line(out, 99, format("%d.負の周面摩擦の検討", state.chapter_counter));
  placement_line(out, kSamePage, u ? "CW_SYM01.PFM" : "CW_SYM02.PFM");
  const RowFormat f = cast_format(u);
  for (const NsfPileRecord& r : piles) {
    if (!flagged(r)) continue;
    if (u) {
      placement_line(out, kNewPage, "CW_SYM31.PFM");
    } else {
      placement_line(out, kNewPage, "CW_SYM41.PFM", "CW_SYM41.PZK");
    }
    field_line(out, 0, format("第%2d列目", row_number(r)));
    layers_and_totals(out, r, f);
    if (u) {
      placement_line(out, kSamePage, "CW_SYM32.PFM");
    } else {
      placement_line(out, kSamePage, "CW_SYM42.PFM", "CW_SYM10.PZK");
    }
    // Layers and bearing row share one format here, and the next call fills the remaining fields
    // of this same template.
    bearing_row(out, r, f);
    rnf_fields(out, r, 7, 5);
    if (u) {
      // Sand needs only the resulting tip value, while clay shows value 2 first and then the
      // result from value 1.
      if (sandy(r)) {
        placement_line(out, kSamePage, "CW_SYM33.PFM");
        placement_line(out, kSamePage, "CW_SYM35.PFM");
        field_number(out, 0, 5, 1, tip(r, 1));
      } else {
        placement_line(out, kSamePage, "CW_SYM34.PFM");
        placement_line(out, kSamePage, "CW_SYM36.PFM");
        field_number(out, 0, 5, 1, tip(r, 2));
        field_number(out, 1, 5, 1, tip(r, 1));
      }
      // The inner-excavation pages use this template too, with wider columns for the tip value and
      // capacity, so a change to it affects both forms.
      placement_line(out, kSamePage, "CW_SYM20.PFM");
      field_number(out, 0, 6, 3, width(r));
      field_number(out, 1, 7, 3, tip_area(r));
      field_number(out, 2, 5, 1, tip(r, 1));
      field_number(out, 3, 5, 1, bearing_term(r));
      field_number(out, 4, 7, 3, perimeter(r));
      field_number(out, 5, 5, 1, rp(r));
    } else {
      if (sandy(r)) {
        placement_line(out, kSamePage, "CW_SYM43.PFM", "CW_SYM43.PZK");
      } else {
        placement_line(out, kSamePage, "CW_SYM44.PFM", "CW_SYM44.PZK");
      }
      field_number(out, 0, 6, 3, width(r));
      field_number(out, 1, 7, 3, tip_area(r));
      field_number(out, 3, 5, 1, tip(r, 2));
      field_number(out, 4, 8, 1, bearing_term(r));
      field_number(out, 5, 7, 3, perimeter(r));
      field_number(out, 6, 5, 1, rp(r));
    }
    write_nsf_stability(out, state, r);
  }
}

}  // namespace

// Expects an open writer with its title lines done and leaves it open. The counter goes up first
// because the page headings depend on it.
void write_nsf_pages(TextWriter& out, KuihanReport& state,
                     const std::vector<NsfPileRecord>& piles) {
  ++state.chapter_counter;
  switch (state.header.driving_method) {
    case 1:
    case 5:
      write_nsf_driven(out, state, piles, state.header.standard_switch == 1 ? " U " : " ψ");
      break;
    case 2:
    case 3:
    case 6:
    case 7:
      write_nsf_bored(out, state, piles);
      break;
    // Methods not listed above, including 4, get the cast-in-place pages.
    default:
      write_nsf_cast(out, state, piles);
  }
}

void write_nsf_chapter(TextReader& in, KuihanReport& state) {
  auto piles = allocate_record<std::vector<NsfPileRecord>>(kNsfText);
  piles->resize(static_cast<std::size_t>(state.counts.piles));
  const bool driven = state.header.driving_method == 1;
  // All records are read before the decision to write, so the reader has passed them even when the
  // chapter is left out.
  for (NsfPileRecord& r : *piles) read_nsf_data(in, driven, r);
  bool some = false;
  for (const NsfPileRecord& r : *piles) some = some || flagged(r);
  // Returning before the file is created leaves no empty chapter file and keeps the chapter number
  // free for the next chapter.
  if (!some) return;
  TextWriter out;
  out.create_or_fatal("KUIH5000.PDT");
  title_line(out, "負の周面摩擦の検討");
  run_line(out, state.run_info);
  write_nsf_pages(out, state, *piles);
  out.close();
}
