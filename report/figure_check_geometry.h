// Plane geometry of the figure checker, in page figure units (y down).
#pragma once

#include <array>
#include <optional>
#include <vector>

struct Pt {
  double x, y;
  bool operator==(const Pt&) const = default;
};

// A segment from (s[0], s[1]) to (s[2], s[3]).
using Seg = std::array<double, 4>;

struct Box {
  double x_lo, y_lo, x_hi, y_hi;
};

bool inside(const Box& b, const Box& frame);
bool overlap(const Box& a, const Box& b);
// A segment through the inside of a box (touching its edge is not).
bool strikes(const Seg& s, const Box& b);

// An arc about c from a counterclockwise on the page (y down) to the ray from c through b, as
// chords no longer than `chord`.
std::vector<Seg> arc_chords(Pt a, Pt c, Pt b, double chord);

// Distances of a box from shapes: 0 where they meet.
double distance(const Box& b, Pt p);
double distance(const Box& b, const Seg& s);
double line_distance(const Box& b, const Seg& through);  // the line through both ends, unbounded
double area_distance(const Box& b, const std::vector<Pt>& polygon);

// How far along `a` from its start it meets `b`; nothing where they do not meet or run parallel.
std::optional<double> meeting(const Seg& a, const Seg& b);
// The length of `a` that `b` runs alongside, nearer than `gap`, where the two are parallel within
// `degrees`; 0 where they are not.
double alongside(const Seg& a, const Seg& b, double gap, double degrees);
