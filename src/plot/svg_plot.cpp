#include "plot/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <variant>

#include "console/decimal_text.h"
#include "console/number_forms.h"
#include "measures/distance.h"

namespace ct {

namespace {

constexpr int kPictureWidth = 800;
constexpr int kMinPictureHeight = 600;
constexpr int kLegendLeft = 600;
constexpr int kLegendTop = 80;
constexpr int kLegendRow = 20;

std::string Fixed(Real value, int decimals) {
  return FixedForm(value, 0, decimals);
}

std::string Px(Real value) {
  return Fixed(value, 2);
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

// The figures of the quality screen in its own forms (7:5 and 5:3).
std::string Criteria(const TextBook& texts, const QualityAssessment& q) {
  std::string text = "J1=" + Fixed(q.J1, 5);
  if (!q.J2) return text + std::string(texts[Text::kPlotCriteriaUndefined]);
  // The quality screen's own labels, after a comma each.
  return text + "," + std::string(texts[Text::kJ2Label]) + Fixed(*q.J2, 5) + ", " +
         std::string(texts[Text::kDifferenceLabel]) + Fixed(*q.difference, 3) + ", " +
         std::string(texts[Text::kRatioLabel]) + Fixed(*q.ratio, 3);
}

struct Point {
  Real x, y;
};

// A prototype or centroid marked in the plot, in the colour of its class.
struct Mark {
  FeatureVector at;
  int cls;
};

// A step from one prototype to the next: moved (K-means) or added (maximin).
struct Arrow {
  FeatureVector from, to;
  int cls;
  std::string label;
};

struct Drawing {
  std::vector<Mark> marks;
  bool centroids = false;  // the marks are class centroids rather than objects
  std::vector<Arrow> arrows;
  std::optional<Text> arrow_meaning;
};

// What each algorithm's run adds to the objects.
Drawing DrawingOf(const ThresholdRun& run, const FeatureTable&, int) {
  Drawing d;
  for (int c = 1; c <= run.partition.ClassCount; ++c) d.marks.push_back({run.prototypes[c], c});
  return d;
}

// Prototype 2 is added at the start, each later one in the pass whose listing found it.
Drawing DrawingOf(const MaximinRun& run, const FeatureTable& table, int) {
  Drawing d;
  d.arrow_meaning = Text::kPlotNewPrototype;
  const MaximinPass& first = run.passes.front();
  if (first.ClassCount >= 2) d.arrows.push_back({first.prototypes[1], first.prototypes[2], 2, "0"});
  int number = 0;
  for (const MaximinPass& pass : run.passes) {
    ++number;
    int added = pass.ClassCount;
    for (int k = 1; k <= pass.ClassCount; ++k) {
      const MaximinClass& cls = pass.classes[k];
      if (cls.beyond)
        d.arrows.push_back(
            {pass.prototypes[k], table[cls.farthest], ++added, std::to_string(number)});
    }
  }
  const MaximinPass& last = run.passes.back();
  for (int k = 1; k <= last.ClassCount; ++k) d.marks.push_back({last.prototypes[k], k});
  return d;
}

// Each named prototype followed through the passes: the classes that keep members move
// down in order, and a dropped class's path ends where it was dropped.
Drawing DrawingOf(const KMeansRun& run, const FeatureTable&, int) {
  Drawing d;
  d.centroids = true;
  d.arrow_meaning = Text::kPlotPrototypeMove;
  std::vector<std::vector<FeatureVector>> paths;
  std::vector<int> path_of;  // class k of the current numbering follows path_of[k - 1]
  for (int k = 1; k <= run.answers.ClassCount; ++k) {
    paths.push_back({run.initial[k]});
    path_of.push_back(k - 1);
  }
  for (const KMeansPass& pass : run.passes) {
    std::vector<int> kept;
    for (int k = 1; k <= pass.ClassCount; ++k) {
      if (std::find(pass.dropped.begin(), pass.dropped.end(), k) != pass.dropped.end()) continue;
      kept.push_back(path_of[static_cast<std::size_t>(k - 1)]);
      paths[static_cast<std::size_t>(kept.back())].push_back(
          pass.prototypes[static_cast<int>(kept.size())]);
    }
    path_of = kept;
  }
  // A path keeps the colour of the class it ends in; a dropped one has none.
  std::vector<int> final_class(paths.size(), 0);
  for (std::size_t k = 0; k < path_of.size(); ++k)
    final_class[static_cast<std::size_t>(path_of[k])] = static_cast<int>(k) + 1;
  for (std::size_t p = 0; p < paths.size(); ++p)
    for (std::size_t s = 1; s < paths[p].size(); ++s)
      if (!(paths[p][s] == paths[p][s - 1]))
        d.arrows.push_back({paths[p][s - 1], paths[p][s], final_class[p], ""});
  const KMeansPass& last = run.passes.back();
  for (int k = 1; k <= last.KeptClassCount(); ++k) d.marks.push_back({last.prototypes[k], k});
  return d;
}

Drawing DrawingOf(const SpectrumRun& run, const FeatureTable& table, int M) {
  Drawing d;
  d.centroids = true;
  const Partition& p = run.partition;
  for (int c = 1; c <= p.ClassCount; ++c) {
    int members = 0;
    for (int i = 1; i <= run.N; ++i) members += p.ClassOf[i] == c;
    if (members > 0) d.marks.push_back({ClassCentroid(table, p.ClassOf, c, members, run.N, M), c});
  }
  return d;
}

class Canvas {
 public:
  Canvas(const AxisScale& x, const AxisScale& y, int ax, int ay) : x_(x), y_(y), ax_(ax), ay_(ay) {}
  Point At(const FeatureVector& v) const { return {X(v[ax_]), Y(v[ay_])}; }
  Real X(Real value) const { return kPlotLeft + PlaceOn(x_, value) * kPlotWidth; }
  Real Y(Real value) const { return kPlotTop + kPlotHeight - PlaceOn(y_, value) * kPlotHeight; }

 private:
  AxisScale x_, y_;
  int ax_, ay_;
};

std::string TextElement(Real x, Real y, const std::string& text,
                        const std::string& attributes = "") {
  return "<text x=\"" + Px(x) + "\" y=\"" + Px(y) + "\"" + attributes + ">" + Escaped(text) +
         "</text>\n";
}

std::string Line(Point a, Point b, const std::string& attributes) {
  return "<line x1=\"" + Px(a.x) + "\" y1=\"" + Px(a.y) + "\" x2=\"" + Px(b.x) + "\" y2=\"" +
         Px(b.y) + "\" " + attributes + "/>\n";
}

std::string Axes(const TextBook& texts, const AxisScale& xs, const AxisScale& ys,
                 const Canvas& canvas, int ax, int ay) {
  std::string out;
  const Real bottom = kPlotTop + kPlotHeight;
  const Real right = kPlotLeft + kPlotWidth;
  const std::vector<std::string> x_labels = TickLabels(xs), y_labels = TickLabels(ys);
  for (std::size_t k = 0; k < xs.ticks.size(); ++k) {
    const Real x = canvas.X(xs.ticks[k]);
    out += Line({x, kPlotTop}, {x, bottom}, "stroke=\"#e4e4e4\"");
    out += Line({x, bottom}, {x, bottom + 5}, "stroke=\"#000\"");
    out += TextElement(x, bottom + 18, x_labels[k], " font-size=\"11\" text-anchor=\"middle\"");
  }
  for (std::size_t k = 0; k < ys.ticks.size(); ++k) {
    const Real y = canvas.Y(ys.ticks[k]);
    out += Line({kPlotLeft, y}, {right, y}, "stroke=\"#e4e4e4\"");
    out += Line({kPlotLeft - 5, y}, {kPlotLeft, y}, "stroke=\"#000\"");
    out += TextElement(kPlotLeft - 8, y + 4, y_labels[k], " font-size=\"11\" text-anchor=\"end\"");
  }
  out += "<rect x=\"" + std::to_string(kPlotLeft) + "\" y=\"" + std::to_string(kPlotTop) +
         "\" width=\"" + std::to_string(kPlotWidth) + "\" height=\"" + std::to_string(kPlotHeight) +
         "\" fill=\"none\" stroke=\"#000\"/>\n";
  out += TextElement(kPlotLeft + kPlotWidth / 2.0, bottom + 40,
                     std::string(texts[Text::kPlotFeatureAxis]) + std::to_string(ax),
                     " font-size=\"13\" text-anchor=\"middle\"");
  const Real mid = kPlotTop + kPlotHeight / 2.0;
  out += TextElement(
      22, mid, std::string(texts[Text::kPlotFeatureAxis]) + std::to_string(ay),
      " font-size=\"13\" text-anchor=\"middle\" transform=\"rotate(-90 22 " + Px(mid) + ")\"");
  return out;
}

std::string ArrowShape(Point a, Point b, const std::string& colour, const std::string& label) {
  const Real dx = b.x - a.x, dy = b.y - a.y;
  const Real length = std::hypot(dx, dy);
  if (length < 1) return "";
  const Real ux = dx / length, uy = dy / length;
  // The head ends short of the mark it points at, so that the mark stays visible.
  const Point tip{b.x - ux * 9, b.y - uy * 9};
  const Point base{tip.x - ux * 10, tip.y - uy * 10};
  std::string out =
      Line(a, base, "stroke=\"" + colour + "\" stroke-width=\"1.6\" stroke-dasharray=\"5 3\"");
  out += "<polygon points=\"" + Px(tip.x) + "," + Px(tip.y) + " " + Px(base.x - uy * 4) + "," +
         Px(base.y + ux * 4) + " " + Px(base.x + uy * 4) + "," + Px(base.y - ux * 4) +
         "\" fill=\"" + colour + "\"/>\n";
  if (!label.empty())
    out += TextElement((a.x + b.x) / 2 + 6, (a.y + b.y) / 2 - 6, label,
                       " font-size=\"11\" fill=\"" + colour + "\" font-style=\"italic\"");
  return out;
}

std::string MarkShape(Point p, const std::string& colour, bool centroid) {
  if (!centroid)
    return "<rect x=\"" + Px(p.x - 10) + "\" y=\"" + Px(p.y - 10) +
           "\" width=\"20\" height=\"20\" fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"2.5\"/>\n";
  // A cross in the class's colour over a wider black one, so that it shows on any point.
  std::string out;
  for (const std::string& stroke : {std::string("stroke=\"#000\" stroke-width=\"5\""),
                                    "stroke=\"" + colour + "\" stroke-width=\"3\""}) {
    out += Line({p.x - 9, p.y}, {p.x + 9, p.y}, stroke);
    out += Line({p.x, p.y - 9}, {p.x, p.y + 9}, stroke);
  }
  return out;
}

std::string PointShape(Point p, const std::string& colour) {
  return "<circle cx=\"" + Px(p.x) + "\" cy=\"" + Px(p.y) + "\" r=\"6\" fill=\"" + colour +
         "\" stroke=\"#000\" stroke-width=\"1\"/>\n";
}

// Values closer than this share of their size cannot be drawn apart on 500 pixels, nor
// told apart by labels of a readable length; the ticks of such a range would fall on one
// Real, or on a few Reals unevenly apart.
constexpr Real kFinestShare = 0x1p-40;
// Below this the sixths of the range and the ticks would leave the normal Reals, whose
// precision runs out towards zero (the span of 0 and 5E-324 has no sixth at all).
constexpr Real kFinestSpan = 1e-300;

// An end of an axis a twentieth beyond the largest Real stays at the largest Real.
Real WithinReals(Real value) {
  return std::clamp(value, std::numeric_limits<Real>::lowest(), std::numeric_limits<Real>::max());
}

// Half the difference: values of opposite signs near the ends of the range of a Real lie
// further apart than the largest Real, their halves do not.
Real HalfSpan(Real low, Real high) {
  return high / 2 - low / 2;
}

}  // namespace

AxisScale ScaleFor(Real min, Real max) {
  AxisScale s;
  const Real half = HalfSpan(min, max);
  const Real largest = std::max(std::fabs(min), std::fabs(max));
  if (2 * half < std::max(largest * kFinestShare, kFinestSpan)) {
    // One value, or as good as one: widened by a twentieth of itself, or by 1 each side
    // where it is as good as zero.
    const Real middle = min + half;
    const Real pad = std::fabs(middle) >= 10 * kFinestSpan ? std::fabs(middle) / 20 : 1;
    s.low = WithinReals(middle - pad);
    s.high = WithinReals(middle + pad);
  } else {
    s.low = WithinReals(min - half / 10);
    s.high = WithinReals(max + half / 10);
  }
  const Real raw = HalfSpan(s.low, s.high) / 3;
  const Real magnitude = std::pow(10, std::floor(std::log10(raw)));
  const Real r = raw / magnitude;
  s.step = (r < 1.5 ? 1 : r < 3.5 ? 2 : r < 7.5 ? 5 : 10) * magnitude;
  const Real first = std::ceil(s.low / s.step);
  for (int k = 0; k < 20; ++k) {
    const Real t = (first + k) * s.step;
    if (t > s.high) break;
    s.ticks.push_back(std::fabs(t) < s.step * 1e-9 ? 0 : t);
  }
  return s;
}

Real PlaceOn(const AxisScale& axis, Real value) {
  if (std::isfinite(axis.high - axis.low)) return (value - axis.low) / (axis.high - axis.low);
  return HalfSpan(axis.low, value) / HalfSpan(axis.low, axis.high);
}

std::string TickLabel(Real value, Real step) {
  if (step >= 1e-4 && std::fabs(value) < 1e7) {
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return Fixed(value, decimals);
  }
  return SignificantDigits(value, 3);
}

std::vector<std::string> TickLabels(const AxisScale& axis) {
  std::vector<std::string> labels;
  for (Real t : axis.ticks) labels.push_back(TickLabel(t, axis.step));
  // Seventeen significant digits tell any two Reals apart.
  for (int digits = 4; digits <= 17; ++digits) {
    const std::set<std::string> distinct(labels.begin(), labels.end());
    if (distinct.size() == labels.size()) break;
    for (std::size_t k = 0; k < labels.size(); ++k)
      labels[k] = SignificantDigits(axis.ticks[k], digits);
  }
  return labels;
}

std::string ClassColour(int cls) {
  static const char* const kPalette[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                                         "#8c564b", "#e377c2", "#17becf", "#bcbd22", "#7f7f7f"};
  constexpr int kCount = sizeof kPalette / sizeof kPalette[0];
  if (cls < 1) return "#b0b0b0";
  if (cls <= kCount) return kPalette[cls - 1];
  // Beyond the palette, hues a golden angle apart keep neighbouring classes distinct.
  const Real hue = std::fmod((cls - kCount) * 137.508, 360.0) / 60;
  const Real chroma = 0.6, lightness = 0.45;
  const Real x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
  Real rgb[3] = {0, 0, 0};
  const int sector = static_cast<int>(hue);
  const int big[] = {0, 1, 1, 2, 2, 0}, small[] = {1, 0, 2, 1, 0, 2};
  rgb[big[sector]] = chroma;
  rgb[small[sector]] = x;
  char buffer[8];
  const Real m = lightness - chroma / 2;
  // The channels lie in 0..255, never below 0, where adding 0.5 and cutting rounds as lround.
  // NOLINTBEGIN(bugprone-incorrect-roundings)
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", static_cast<int>((rgb[0] + m) * 255 + 0.5),
                static_cast<int>((rgb[1] + m) * 255 + 0.5),
                static_cast<int>((rgb[2] + m) * 255 + 0.5));
  // NOLINTEND(bugprone-incorrect-roundings)
  return buffer;
}

std::string PlotSvg(const PlottedRun& run, int axis_x, int axis_y) {
  const TextBook& texts = TextsOf(run.language);
  const int N = run.N;
  const Drawing d = std::visit(
      [&run](const auto& result) { return DrawingOf(result, run.table, run.M); }, run.passes);

  // The axes take in the objects, the marks and every step of the paths.
  Real min_x = run.table[1][axis_x], max_x = min_x, min_y = run.table[1][axis_y], max_y = min_y;
  auto take = [&](const FeatureVector& v) {
    min_x = std::min(min_x, v[axis_x]);
    max_x = std::max(max_x, v[axis_x]);
    min_y = std::min(min_y, v[axis_y]);
    max_y = std::max(max_y, v[axis_y]);
  };
  for (int i = 1; i <= N; ++i) take(run.table[i]);
  for (const Mark& m : d.marks) take(m.at);
  for (const Arrow& a : d.arrows) take(a.from);
  const AxisScale xs = ScaleFor(min_x, max_x);
  const AxisScale ys = ScaleFor(min_y, max_y);
  const Canvas canvas(xs, ys, axis_x, axis_y);

  const int ClassCount = run.partition.ClassCount;
  const int legend_rows = ClassCount + 3;
  const int height = std::max(kMinPictureHeight, kLegendTop + kLegendRow * legend_rows + 20);
  const std::string w = std::to_string(kPictureWidth), h = std::to_string(height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  out += TextElement(kPlotLeft, 26,
                     std::string(AlgorithmTitle(texts, AlgorithmAt(run.algorithm))) +
                         ": N=" + std::to_string(N) + ", M=" + std::to_string(run.M) +
                         std::string(texts[Text::kPlotFeaturesBefore]) + std::to_string(axis_x) +
                         std::string(texts[Text::kPlotFeaturesBetween]) + std::to_string(axis_y),
                     " font-size=\"16\" font-weight=\"bold\"");
  out += TextElement(kPlotLeft, 48, Criteria(texts, run.quality), " font-size=\"12\"");
  out += Axes(texts, xs, ys, canvas, axis_x, axis_y);

  for (const Arrow& a : d.arrows)
    out += ArrowShape(canvas.At(a.from), canvas.At(a.to), ClassColour(a.cls), a.label);
  // Numbers first and points over them: where objects crowd, no number hides a point.
  for (int i = 1; i <= N; ++i) {
    const Point p = canvas.At(run.table[i]);
    out += TextElement(p.x + 7, p.y - 7, std::to_string(i), " font-size=\"11\"");
  }
  for (int i = 1; i <= N; ++i)
    out += PointShape(canvas.At(run.table[i]), ClassColour(run.partition.ClassOf[i]));
  // The marks go over the points: a centroid or prototype often stands on an object.
  for (const Mark& m : d.marks) out += MarkShape(canvas.At(m.at), ClassColour(m.cls), d.centroids);

  Real y = kLegendTop;
  for (int c = 1; c <= ClassCount; ++c, y += kLegendRow) {
    int size = 0;
    for (int i = 1; i <= N; ++i) size += run.partition.ClassOf[i] == c;
    out += PointShape({kLegendLeft + 8, y}, ClassColour(c));
    out += TextElement(kLegendLeft + 22, y + 4,
                       std::string(texts[Text::kPlotClassBefore]) + std::to_string(c) +
                           std::string(texts[Text::kPlotClassSizeBefore]) + std::to_string(size) +
                           std::string(texts[Text::kPlotClassSizeAfter]),
                       " font-size=\"12\"");
  }
  y += kLegendRow / 2;  // NOLINT(bugprone-integer-division): half of an even row height
  out += MarkShape({kLegendLeft + 8, y}, "#555555", d.centroids);
  out += TextElement(kLegendLeft + 22, y + 4,
                     std::string(texts[d.centroids ? Text::kPlotCentroid : Text::kPlotPrototype]),
                     " font-size=\"12\"");
  if (d.arrow_meaning) {
    y += kLegendRow;
    out += ArrowShape({kLegendLeft - 12, y}, {kLegendLeft + 28, y}, "#555555", "");
    out += TextElement(kLegendLeft + 22, y + 4, std::string(texts[*d.arrow_meaning]),
                       " font-size=\"12\"");
  }
  out += "</svg>\n";
  return out;
}

}  // namespace ct
