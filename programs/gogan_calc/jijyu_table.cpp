/*
 * Turns the block parts of a check point into triangles and rectangles, weighs them and finds the
 * lines that divide them. make_jijyu_table decomposes each related block, collects its elements
 * with arms measured from the check point, and takes the division lines from make_division_lines.
 * Only when all blocks are in does it round the rows and sum them. The shared point list may grow
 * on the way, so points are held by index across these calls.
 */
#include "jijyu_table.h"

#include <cmath>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "decomposition.h"
#include "numeric/geometry.h"

namespace {

struct Edge {
  int from = 0;
  int to = 0;
};

// The point lies on the segment within 0.0001, along and across; its distance along is `t`.
bool on_segment(const std::vector<ZhyPoint>& points, int from, int to, const ZhyPoint& q,
                double& t) {
  const ZhyPoint& p = point_at(points, from);
  const ZhyPoint& e = point_at(points, to);
  double length = 0.0, theta = 0.0;
  dist_angle(p.x, p.level, e.x, e.level, length, theta);
  const auto [along, across] = relative_position(p.x, p.level, theta, q.x, q.level);
  t = along;
  return -0.0001 < along && along < length + 0.0001 && std::fabs(across) < 0.0001;
}

// Both points must lie on the same edge. A piece that covers just part of a longer edge therefore
// counts as present, whatever its direction.
bool on_one_edge(const std::vector<ZhyPoint>& points, const std::vector<Edge>& edges, int s,
                 int t) {
  double along = 0.0;
  for (const Edge& e : edges) {
    if (on_segment(points, e.from, e.to, point_at(points, s), along) &&
        on_segment(points, e.from, e.to, point_at(points, t), along)) {
      return true;
    }
  }
  return false;
}

}  // namespace

BnktZhy make_division_lines(std::vector<ZhyPoint>& points, const std::vector<Element>& elements,
                            const VertexList& part) {
  // The outline goes in first and accepted pieces join it, so this one list rejects both outline
  // edges and lines already found.
  std::vector<Edge> edges;
  for (std::size_t k = 0; k < part.size(); ++k) {
    edges.push_back(Edge{part[k], part[(k + 1) % part.size()]});
  }
  BnktZhy lines;
  for (const Element& element : elements) {
    const std::size_t corners = element.shape == 1 ? 3 : 4;
    for (std::size_t k = 0; k < corners; ++k) {
      const int p = element.v[k];
      const int q = element.v[(k + 1) % corners];
      std::vector<double> keys;
      std::vector<int> on_pq;
      for (const Edge& e : edges) {
        double t = 0.0;
        // This is a copy because find_or_add_point may add to the vector, which could leave a
        // reference dangling.
        const ZhyPoint start = point_at(points, e.from);
        if (on_segment(points, p, q, start, t)) {
          keys.push_back(t);
          on_pq.push_back(find_or_add_point(points, start.x, start.level));
        }
      }
      std::vector<Edge> pieces;
      if (on_pq.size() >= 2) {
        comb_sort_by_key(keys, on_pq);
        if (on_pq.front() != p) pieces.push_back(Edge{p, on_pq.front()});
        for (std::size_t j = 0; j + 1 < on_pq.size(); ++j) {
          pieces.push_back(Edge{on_pq[j], on_pq[j + 1]});
        }
        if (on_pq.back() != q) pieces.push_back(Edge{on_pq.back(), q});
      } else {
        pieces.push_back(Edge{p, q});
      }
      // An edge from (0,1) to (4,1) that passes the outline vertex (2,1) arrives as two pieces.
      // The one along the outline up to (2,1) is dropped and the one from (2,1) to (4,1) is kept.
      // The neighbouring element's side there is then found in edges and not listed again.
      for (const Edge& piece : pieces) {
        if (on_one_edge(points, edges, piece.from, piece.to)) continue;
        edges.push_back(piece);
        const ZhyPoint& s = point_at(points, piece.from);
        const ZhyPoint& t = point_at(points, piece.to);
        lines.push_back(BnktLine{s.x, s.level, t.x, t.level});
      }
    }
  }
  return lines;
}

void make_jijyu_table(std::vector<ZhyPoint>& points, const CheckPoint& cp, double k,
                      const std::vector<BlockPart>& parts, Jijyu& table, int mode, BnktZhy& lines,
                      const std::string& where) {
  table = Jijyu{};
  table.built = true;
  table.k = k;
  lines.clear();
  for (const std::string& name : cp.related_blocks) {
    // An empty parts list stops the run even in mode 1, so the caller has to skip such a table.
    if (parts.empty()) {
      fatal_input(format("(ERROR)-ﾌﾞﾛｯｸ%sには要素がありません.", name.c_str()), {"GOGAN.CAL"});
    }
    const BlockPart* part = nullptr;
    for (const BlockPart& candidate : parts) {
      if (candidate.name == name) part = &candidate;
    }
    if (part == nullptr) {
      if (mode == 1) continue;
      fatal_input(format("(ERROR)-該当するﾌﾞﾛｯｸ名称がありません %s", name.c_str()), {"GOGAN.CAL"});
    }
    const std::string block = where + "のブロック" + name;
    const std::vector<Element> elements = decompose_block(points, part->vertices, block);
    element_geometry(point_at(points, cp.point), points, part->gamma, elements, table.elements,
                     block);
    const BnktZhy part_lines = make_division_lines(points, elements, part->vertices);
    lines.insert(lines.end(), part_lines.begin(), part_lines.end());
  }
  for (JijyuElement& e : table.elements) {
    e.b = round_dec3(e.b);
    e.h = round_dec3(e.h);
    // The weight uses the rounded b and h, and the later columns use the rounded weight, so the
    // totals agree with the rows. With b 2.0, h 1.5, gamma 24, k 0.15 and arms 2.0 and 0.75, w is
    // 72, kw 10.8, wx 144 and kwy 8.1.
    const double w = e.shape == 1 ? e.b * e.h * e.gamma / 2.0 : e.b * e.h * e.gamma;
    e.w = round_dec3(w);
    // A sign other than 1 makes the weight negative, and through it kw and both moments, so the
    // element is subtracted from the totals.
    if (e.sign != 1) e.w = -e.w;
    e.kw = round_dec3(e.w * k);
    e.wx = round_dec3(e.w * e.arm_x);
    e.kwy = round_dec3(e.kw * e.arm_y);
    table.sum_v += round_dec3(e.w);
    table.sum_h += round_dec3(e.kw);
    table.sum_vx += e.wx;
    table.sum_hy += e.kwy;
  }
}
