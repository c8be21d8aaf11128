/*
 * Writes SJOKEN.PZK as a framed figure with a title box; no value of the CalFile enters it.
 */
#include "sjoken.h"

#include "figure.h"

int draw_sjoken(const CalFile& /*cal*/) {
  page_figure fig;
  fig.create("SJOKEN.PZK");
  fig.write("SJOKEN.PZK  設計条件図\n46 65\n");
  fig.state.frame_x2 = 3900;
  fig.state.frame_y2 = 5900;
  fig.state.caption_y = 300;
  fig_title_box(fig, "（設計条件図）", 0);
  fig.close();
  return 0;
}
