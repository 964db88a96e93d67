#include "plot/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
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

// The pieces one after another: one call, where a chain of + would make a string at each
// step (and the page would carry the code of every step).
std::string Cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out += piece;
  return out;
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
  ClassList classes{};  // the class of each object, 0 for none yet
  int ClassCount = 0;   // the classes of the legend
  std::vector<Mark> marks;
  bool centroids = false;  // the marks are class centroids rather than objects
  std::vector<Arrow> arrows;
  std::optional<Text> arrow_meaning;
  int passes = 1;  // the run's passes, for the title of one of them
};

void TakePartition(Drawing& d, const Partition& p) {
  d.classes = p.ClassOf;
  d.ClassCount = p.ClassCount;
}

// What each algorithm's run adds to the objects, at its end and at the page of a pass.
// The threshold's one pass places every object before its first page shows.
Drawing DrawingOf(const ThresholdRun& run, const FeatureTable&, int, const PlotStage&) {
  Drawing d;
  TakePartition(d, run.partition);
  for (int c = 1; c <= run.partition.ClassCount; ++c) d.marks.push_back({run.prototypes[c], c});
  return d;
}

// Prototype 2 is added at the start, each later one in the pass whose listing found it. A
// pass's pages show its prototypes and the classes of its distance table; its listing the
// prototypes it adds.
Drawing DrawingOf(const MaximinRun& run, const FeatureTable& table, int, const PlotStage& stage) {
  Drawing d;
  d.passes = static_cast<int>(run.passes.size());
  d.arrow_meaning = Text::kPlotNewPrototype;
  if (!stage.final) {
    const MaximinPass& pass = run.passes[static_cast<std::size_t>(stage.page.pass - 1)];
    for (int i = 1; i <= run.N; ++i) d.classes[i] = pass.table.nearest[i];
    d.ClassCount = pass.ClassCount;
    for (int k = 1; k <= pass.ClassCount; ++k) d.marks.push_back({pass.prototypes[k], k});
    int added = pass.ClassCount;
    if (stage.page.kind == PageKind::kListing)
      for (int k = 1; k <= pass.ClassCount; ++k)
        if (pass.classes[k].beyond)
          d.arrows.push_back({pass.prototypes[k], table[pass.classes[k].farthest], ++added,
                              std::to_string(stage.page.pass)});
    return d;
  }
  TakePartition(d, run.partition);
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

// The prototypes that K-means' pass `number` (from 1) starts from.
const PrototypeRows& PrototypesBefore(const KMeansRun& run, int number) {
  return number == 1 ? run.initial : run.passes[static_cast<std::size_t>(number - 2)].prototypes;
}

// The first prototypes, no object in a class yet; a pass's distance table, its classes as the
// table places the objects, at the prototypes it starts from; its listing, the classes kept,
// the prototypes moved to their centroids and the moves as arrows.
Drawing KMeansPassDrawing(const KMeansRun& run, const PageShows& page) {
  Drawing d;
  d.centroids = true;
  d.passes = static_cast<int>(run.passes.size());
  if (page.kind == PageKind::kInitialPrototypes) {
    d.ClassCount = run.answers.ClassCount;
    for (int k = 1; k <= d.ClassCount; ++k) d.marks.push_back({run.initial[k], k});
    return d;
  }
  const KMeansPass& pass = run.passes[static_cast<std::size_t>(page.pass - 1)];
  const PrototypeRows& before = PrototypesBefore(run, page.pass);
  if (page.kind != PageKind::kListing) {
    for (int i = 1; i <= run.N; ++i) d.classes[i] = pass.table.nearest[i];
    d.ClassCount = pass.ClassCount;
    for (int k = 1; k <= pass.ClassCount; ++k) d.marks.push_back({before[k], k});
    return d;
  }
  d.arrow_meaning = Text::kPlotPrototypeMove;
  d.ClassCount = pass.KeptClassCount();
  int kept = 0;
  for (int k = 1; k <= pass.ClassCount; ++k) {
    if (std::find(pass.dropped.begin(), pass.dropped.end(), k) != pass.dropped.end()) continue;
    ++kept;
    for (int i : pass.members.Of(kept)) d.classes[i] = kept;
    d.marks.push_back({pass.prototypes[kept], kept});
    if (!(before[k] == pass.prototypes[kept]))
      d.arrows.push_back({before[k], pass.prototypes[kept], kept, ""});
  }
  return d;
}

// Each named prototype followed through the passes: the classes that keep members move
// down in order, and a dropped class's path ends where it was dropped.
Drawing DrawingOf(const KMeansRun& run, const FeatureTable&, int, const PlotStage& stage) {
  if (!stage.final) return KMeansPassDrawing(run, stage.page);
  Drawing d;
  TakePartition(d, run.partition);
  d.passes = static_cast<int>(run.passes.size());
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

// The one page of Spectrum shows its classes whole.
Drawing DrawingOf(const SpectrumRun& run, const FeatureTable& table, int M, const PlotStage&) {
  Drawing d;
  TakePartition(d, run.partition);
  d.centroids = true;
  const Partition& p = run.partition;
  for (int c = 1; c <= p.ClassCount; ++c) {
    int members = 0;
    for (int i = 1; i <= run.N; ++i) members += p.ClassOf[i] == c;
    if (members > 0) d.marks.push_back({ClassCentroid(table, p.ClassOf, c, members, run.N, M), c});
  }
  return d;
}

// Where everything stands in the picture, in its pixels, and the sizes of its texts.
struct Layout {
  int width = kPictureWidth, height = kMinPictureHeight;
  int left = kPlotLeft, top = kPlotTop, plot_width = kPlotWidth, plot_height = kPlotHeight;
  int legend_left = kLegendLeft, legend_top = kLegendTop;
  int legend_columns = 1, legend_column_width = 0;
  int tick_font = 11, label_font = 11, axis_font = 13, legend_font = 12;
  int title_font = 16, line_font = 12;
  std::vector<int> title_rows = {26, 48};  // the baselines of the title's lines
  int title_width = 0;                     // 0: lines are not wrapped
  Real point_radius = 6;
};

// The width a text takes, estimated from the widths of the sans fonts' letters (DejaVu Sans,
// Arial): generous, so that what is kept apart by it stays apart.
Real TextWidth(const std::string& text, int font, bool bold = false) {
  int characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return characters * font * (bold ? 0.72 : 0.64);
}

class Canvas {
 public:
  Canvas(const AxisScale& x, const AxisScale& y, int ax, int ay, const Layout& layout)
      : x_(x), y_(y), ax_(ax), ay_(ay), l_(layout) {}
  Point At(const FeatureVector& v) const { return {X(v[ax_]), Y(v[ay_])}; }
  Real X(Real value) const { return l_.left + PlaceOn(x_, value) * l_.plot_width; }
  Real Y(Real value) const { return l_.top + l_.plot_height - PlaceOn(y_, value) * l_.plot_height; }

 private:
  AxisScale x_, y_;
  int ax_, ay_;
  Layout l_;
};

std::string TextElement(Real x, Real y, const std::string& text,
                        const std::string& attributes = "") {
  return Cat(
      {"<text x=\"", Px(x), "\" y=\"", Px(y), "\"", attributes, ">", Escaped(text), "</text>\n"});
}

// A text broken at its blanks into lines no wider than `width` (0: one line); each blank
// stays at the end of its line, so that the lines read as the text when joined.
std::vector<std::string> Wrapped(const std::string& text, int font, bool bold, int width) {
  std::vector<std::string> lines(1);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = text.find(' ', at);
    next = next == std::string::npos ? text.size() : next + 1;
    const std::string word = text.substr(at, next - at);
    if (width > 0 && !lines.back().empty() && TextWidth(lines.back() + word, font, bold) > width)
      lines.emplace_back();
    lines.back() += word;
    at = next;
  }
  return lines;
}

// The title's lines from `row` on: a wrapped line as one text element of several lines.
std::string TitleLines(const Layout& l, std::size_t& row, const std::string& text, int font,
                       bool bold) {
  const std::string look =
      " font-size=\"" + std::to_string(font) + "\"" + (bold ? " font-weight=\"bold\"" : "");
  const std::vector<std::string> lines = Wrapped(text, font, bold, l.title_width);
  const int first = l.title_rows[std::min(row, l.title_rows.size() - 1)];
  row += lines.size();
  if (lines.size() == 1) return TextElement(l.left, first, text, look);
  std::string out = "<text x=\"" + Px(l.left) + "\" y=\"" + Px(first) + "\"" + look + ">";
  for (std::size_t k = 0; k < lines.size(); ++k)
    out += "<tspan x=\"" + Px(l.left) + "\" dy=\"" + (k == 0 ? "0" : Px(font * 1.3)) + "\">" +
           Escaped(lines[k]) + "</tspan>";
  return out + "</text>\n";
}

std::string Line(Point a, Point b, const std::string& attributes) {
  return Cat({"<line x1=\"", Px(a.x), "\" y1=\"", Px(a.y), "\" x2=\"", Px(b.x), "\" y2=\"", Px(b.y),
              "\" ", attributes, "/>\n"});
}

std::string Axes(const TextBook& texts, const Layout& l, const AxisScale& xs, const AxisScale& ys,
                 const Canvas& canvas, int ax, int ay) {
  std::string out;
  const Real bottom = l.top + l.plot_height;
  const Real right = l.left + l.plot_width;
  const std::string tick = " font-size=\"" + std::to_string(l.tick_font) + "\"";
  const std::vector<std::string> x_labels = TickLabels(xs), y_labels = TickLabels(ys);
  for (std::size_t k = 0; k < xs.ticks.size(); ++k) {
    const Real x = canvas.X(xs.ticks[k]);
    out += Line({x, static_cast<Real>(l.top)}, {x, bottom}, "stroke=\"#e4e4e4\"");
    out += Line({x, bottom}, {x, bottom + 5}, "stroke=\"#000\"");
    out += TextElement(x, bottom + 7 + l.tick_font, x_labels[k], tick + " text-anchor=\"middle\"");
  }
  for (std::size_t k = 0; k < ys.ticks.size(); ++k) {
    const Real y = canvas.Y(ys.ticks[k]);
    out += Line({static_cast<Real>(l.left), y}, {right, y}, "stroke=\"#e4e4e4\"");
    out += Line({l.left - 5.0, y}, {static_cast<Real>(l.left), y}, "stroke=\"#000\"");
    out += TextElement(l.left - 8, y + 4, y_labels[k], tick + " text-anchor=\"end\"");
  }
  out += "<rect x=\"" + std::to_string(l.left) + "\" y=\"" + std::to_string(l.top) + "\" width=\"" +
         std::to_string(l.plot_width) + "\" height=\"" + std::to_string(l.plot_height) +
         "\" fill=\"none\" stroke=\"#000\"/>\n";
  const std::string axis = " font-size=\"" + std::to_string(l.axis_font) + "\"";
  out += TextElement(l.left + l.plot_width / 2.0, bottom + 2 * l.tick_font + 18,
                     std::string(texts[Text::kPlotFeatureAxis]) + std::to_string(ax),
                     axis + " text-anchor=\"middle\"");
  const Real mid = l.top + l.plot_height / 2.0;
  const Real across = l.axis_font + 9.0;
  out += TextElement(across, mid, std::string(texts[Text::kPlotFeatureAxis]) + std::to_string(ay),
                     axis + " text-anchor=\"middle\" transform=\"rotate(-90 " + Px(across) + " " +
                         Px(mid) + ")\"");
  return out;
}

std::string ArrowShape(Point a, Point b, const std::string& colour, const std::string& label,
                       int font) {
  const Real dx = b.x - a.x, dy = b.y - a.y;
  const Real length = std::hypot(dx, dy);
  if (length < 1) return "";
  const Real ux = dx / length, uy = dy / length;
  // The head ends short of the mark it points at, so that the mark stays visible.
  const Point tip{b.x - ux * 9, b.y - uy * 9};
  const Point base{tip.x - ux * 10, tip.y - uy * 10};
  std::string out =
      Line(a, base, Cat({"stroke=\"", colour, "\" stroke-width=\"1.6\" stroke-dasharray=\"5 3\""}));
  out += Cat({"<polygon points=\"", Px(tip.x), ",", Px(tip.y), " ", Px(base.x - uy * 4), ",",
              Px(base.y + ux * 4), " ", Px(base.x + uy * 4), ",", Px(base.y - ux * 4), "\" fill=\"",
              colour, "\"/>\n"});
  if (!label.empty())
    out += TextElement((a.x + b.x) / 2 + 6, (a.y + b.y) / 2 - 6, label,
                       Cat({" font-size=\"", std::to_string(font), "\" fill=\"", colour,
                            "\" font-style=\"italic\""}));
  return out;
}

// A mark carries the feature values it stands at, on both axes, for a reader of the picture.
std::string MarkShape(Point p, const std::string& colour, bool centroid,
                      const std::string& data = "") {
  if (!centroid)
    return Cat({"<rect x=\"", Px(p.x - 10), "\" y=\"", Px(p.y - 10),
                "\" width=\"20\" height=\"20\" fill=\"none\" stroke=\"", colour,
                "\" stroke-width=\"2.5\"", data, "/>\n"});
  // A cross in the class's colour over a wider black one, so that it shows on any point.
  std::string out = Cat({"<g", data, ">"});
  for (const std::string& stroke : {std::string("stroke=\"#000\" stroke-width=\"5\""),
                                    Cat({"stroke=\"", colour, "\" stroke-width=\"3\""})}) {
    out += Line({p.x - 9, p.y}, {p.x + 9, p.y}, stroke);
    out += Line({p.x, p.y - 9}, {p.x, p.y + 9}, stroke);
  }
  return out + "</g>\n";
}

// The corners of each polygon marker on a circle of radius 1 about its centre, x right and
// y down (the sines and cosines of their angles): a triangle up, a diamond, a triangle down,
// a five-pointed star and a hexagon; shapes 0 and 1 are a circle and a square.
const std::vector<Point>& PolygonOf(int shape) {
  static const std::vector<std::vector<Point>> kPolygons = {
      {{0, -1.0}, {0.866, 0.5}, {-0.866, 0.5}},
      {{0, -1.0}, {1.0, 0}, {0, 1.0}, {-1.0, 0}},
      {{0, 1.0}, {-0.866, -0.5}, {0.866, -0.5}},
      {{0, -1.0},
       {0.2645, -0.3641},
       {0.9511, -0.309},
       {0.428, 0.1391},
       {0.5878, 0.809},
       {0, 0.45},
       {-0.5878, 0.809},
       {-0.428, 0.1391},
       {-0.9511, -0.309},
       {-0.2645, -0.3641}},
      {{0.5, -0.866}, {1.0, 0}, {0.5, 0.866}, {-0.5, 0.866}, {-1.0, 0}, {-0.5, -0.866}}};
  return kPolygons[static_cast<std::size_t>(shape - 2)];
}

// An object's point in the marker of its class, a little larger for a polygon of the same
// look; it names the object and its class for a reader of the picture, and where no number
// could stand beside it, its title gives the number on pointing.
std::string PointShape(Point p, const std::string& colour, int shape, Real radius,
                       const std::string& data = "", const std::string& title = "") {
  const std::string paint =
      Cat({" fill=\"", colour, "\" stroke=\"#000\" stroke-width=\"1\"", data});
  // The element's end: closed at once, or after the title that names the object.
  auto end = [&title](std::string_view tag) {
    return title.empty() ? std::string("/>\n") : Cat({"><title>", title, "</title></", tag, ">\n"});
  };
  if (shape < 0 || shape == 0) {
    const Real r = shape < 0 ? radius * 0.75 : radius;
    return Cat({"<circle cx=\"", Px(p.x), "\" cy=\"", Px(p.y), "\" r=\"", Px(r), "\"", paint,
                end("circle")});
  }
  if (shape == 1) {
    const Real half = radius * 0.89;
    return Cat({"<rect x=\"", Px(p.x - half), "\" y=\"", Px(p.y - half), "\" width=\"",
                Px(2 * half), "\" height=\"", Px(2 * half), "\"", paint, end("rect")});
  }
  const Real size = radius * (shape == 3 ? 1.25 : 1.35);
  std::string out = "<polygon points=\"";
  const std::vector<Point>& corners = PolygonOf(shape);
  for (std::size_t k = 0; k < corners.size(); ++k)
    out += Cat({k ? " " : "", Px(p.x + corners[k].x * size), ",", Px(p.y + corners[k].y * size)});
  return Cat({out, "\"", paint, end("polygon")});
}

struct Box {
  Real x0, y0, x1, y1;
  bool Meets(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

// The objects' numbers, each beside its point where it meets no other number and no point,
// else a little farther with a leader line, else not written (the point's title gives it):
// crowded numbers never stand on one another.
std::string Numbers(const std::vector<Point>& points, const Layout& l,
                    std::vector<bool>& unwritten) {
  const Real font = l.label_font;
  const Real height = font * 1.17, ascent = font * 0.93;
  std::vector<Box> taken;
  const Real r = l.point_radius + 1.5;
  for (const Point& p : points) taken.push_back({p.x - r, p.y - r, p.x + r, p.y + r});
  const Box picture{0, 0, static_cast<Real>(l.width), static_cast<Real>(l.height)};
  std::string leaders, out;
  unwritten.assign(points.size(), false);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    const Real width = TextWidth(number, l.label_font);
    const Point p = points[i];
    std::optional<Box> place;
    bool leader = false;
    for (const Real gap : {l.point_radius, l.point_radius + 14}) {
      // Up right first, as the numbers always stood, then round the point.
      const Real g = gap, c = gap * 0.7;
      const Box candidates[] = {
          {p.x + c, p.y - c - height, p.x + c + width, p.y - c},
          {p.x + g + 1, p.y - height / 2, p.x + g + 1 + width, p.y + height / 2},
          {p.x + c, p.y + c, p.x + c + width, p.y + c + height},
          {p.x - width / 2, p.y - g - 1 - height, p.x + width / 2, p.y - g - 1},
          {p.x - width / 2, p.y + g + 1, p.x + width / 2, p.y + g + 1 + height},
          {p.x - c - width, p.y - c - height, p.x - c, p.y - c},
          {p.x - g - 1 - width, p.y - height / 2, p.x - g - 1, p.y + height / 2},
          {p.x - c - width, p.y + c, p.x - c, p.y + c + height},
      };
      for (const Box& b : candidates) {
        if (b.x0 < picture.x0 || b.y0 < picture.y0 || b.x1 > picture.x1 || b.y1 > picture.y1)
          continue;
        if (std::none_of(taken.begin(), taken.end(), [&b](const Box& t) { return t.Meets(b); })) {
          place = b;
          break;
        }
      }
      if (place) break;
      leader = true;
    }
    if (!place) {
      unwritten[i] = true;
      continue;
    }
    taken.push_back(*place);
    if (leader) {
      const Point to{std::clamp(p.x, place->x0, place->x1), std::clamp(p.y, place->y0, place->y1)};
      leaders += Line(p, to, "stroke=\"#777\" stroke-width=\"0.8\"");
    }
    out += TextElement(place->x0, place->y0 + ascent, number,
                       " font-size=\"" + std::to_string(l.label_font) + "\" class=\"number\"");
  }
  return leaders + out;
}

// The report's picture, as it always was laid out.
Layout ReportLayout(int legend_rows) {
  Layout l;
  l.height = std::max(kMinPictureHeight, kLegendTop + kLegendRow * legend_rows + 20);
  return l;
}

// A box of the page: every text 12 px or more; the legend right of the plot area where the
// box is wide enough, else under it in as many columns as fit.
Layout BoxLayout(const PlotBox& box, int title_lines, int legend_rows, Real legend_width,
                 Real y_label_width) {
  Layout l;
  l.width = std::max(box.width, 240);
  l.height = std::max(box.height, 240);
  l.tick_font = l.label_font = l.legend_font = l.line_font = 12;
  l.axis_font = 13;
  l.title_font = 15;
  l.point_radius = 6.5;
  l.title_width = l.width - 16;
  l.left = static_cast<int>(l.axis_font + 14 + y_label_width + 10);
  l.title_rows.clear();
  for (int k = 0; k < title_lines; ++k) l.title_rows.push_back(20 + 19 * k);
  l.top = 20 + 19 * title_lines;
  const int legend = static_cast<int>(legend_width) + 30;
  const int under_plot = 2 * l.tick_font + 26;
  if (l.width >= 3 * legend) {
    l.legend_left = l.width - legend + 8;
    l.plot_width = l.legend_left - 24 - l.left;
    l.legend_top = l.top + 10;
    l.plot_height = std::max(120, l.height - l.top - under_plot);
  } else {
    l.legend_columns = std::max(1, (l.width - 28) / legend);
    l.legend_column_width = legend;
    const int rows = (legend_rows + l.legend_columns - 1) / l.legend_columns;
    l.plot_width = l.width - l.left - 12;
    l.plot_height = std::max(80, l.height - l.top - under_plot - rows * kLegendRow - 8);
    l.legend_left = 20;
    l.legend_top = l.top + l.plot_height + under_plot + 4;
  }
  // Only a box too small for a plot of 80 pixels and the legend makes the picture taller
  // (and so drawn smaller).
  const int legend_end =
      l.legend_columns > 1 || l.legend_left < l.left
          ? l.legend_top +
                ((legend_rows + l.legend_columns - 1) / l.legend_columns - 1) * kLegendRow + 22
          : l.legend_top + legend_rows * kLegendRow + 12;
  l.height = std::max(l.height, legend_end);
  return l;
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
  // Okabe and Ito's colours for readers of every colour vision, in an order that sets the
  // most different first, black last; objects in no class light grey, apart from all of them.
  static const char* const kPalette[] = {"#0072b2", "#e69f00", "#009e73", "#cc79a7",
                                         "#56b4e9", "#d55e00", "#f0e442", "#000000"};
  constexpr int kCount = sizeof kPalette / sizeof kPalette[0];
  if (cls < 1) return "#d9d9d9";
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

int MarkerShape(int cls) {
  return cls < 1 ? -1 : (cls - 1) % kMarkerShapes;
}

std::string PlotSvg(const PlottedRun& run, int axis_x, int axis_y, const PlotStage& stage,
                    const PlotBox& box) {
  const TextBook& texts = TextsOf(run.language);
  const int N = run.N;
  const Drawing d = std::visit(
      [&](const auto& result) { return DrawingOf(result, run.table, run.M, stage); }, run.passes);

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

  // The title: the algorithm and the features with the criteria of the final partition, or
  // the algorithm, the pass and the features of a page.
  const std::string algorithm(AlgorithmTitle(texts, AlgorithmAt(run.algorithm)));
  const std::string task = "N=" + std::to_string(N) + ", M=" + std::to_string(run.M) +
                           std::string(texts[Text::kPlotFeaturesBefore]) + std::to_string(axis_x) +
                           std::string(texts[Text::kPlotFeaturesBetween]) + std::to_string(axis_y);
  std::vector<std::pair<std::string, bool>> title;  // the lines, and whether each is bold
  if (stage.final) {
    title = {{algorithm + ": " + task, true}, {Criteria(texts, run.quality), false}};
  } else {
    const std::string pass =
        stage.page.kind == PageKind::kInitialPrototypes
            ? std::string(texts[Text::kInitialPrototypes])
            : std::string(texts[Text::kPlotPassBefore]) + std::to_string(stage.page.pass) +
                  std::string(texts[Text::kPlotPassOf]) + std::to_string(d.passes);
    title = {{algorithm, true}, {pass, true}, {task, false}};
  }

  // The legend: each class with its size, the objects in no class yet, the mark, the arrow.
  OneBased<int, kMaxClasses> sizes{};
  int unplaced = 0;
  for (int i = 1; i <= N; ++i) {
    if (d.classes[i] >= 1 && d.classes[i] <= d.ClassCount) {
      ++sizes[d.classes[i]];
    } else {
      ++unplaced;
    }
  }
  std::vector<std::pair<std::string, int>> legend;  // a row's text and its class (0: none)
  for (int c = 1; c <= d.ClassCount; ++c)
    legend.push_back({std::string(texts[Text::kPlotClassBefore]) + std::to_string(c) +
                          std::string(texts[Text::kPlotClassSizeBefore]) +
                          std::to_string(sizes[c]) + std::string(texts[Text::kPlotClassSizeAfter]),
                      c});
  if (unplaced > 0 && !stage.final)
    legend.push_back({std::string(texts[Text::kPlotUnclassified]), 0});
  const int legend_rows = static_cast<int>(legend.size()) + 1 + (d.arrow_meaning ? 1 : 0);

  Layout l;
  if (box.width <= 0 || box.height <= 0) {
    l = ReportLayout(d.ClassCount + 3);
  } else {
    Real legend_width = TextWidth(std::string(texts[Text::kPlotPrototype]), 12);
    for (const auto& row : legend) legend_width = std::max(legend_width, TextWidth(row.first, 12));
    for (Text t : {Text::kPlotCentroid, Text::kPlotNewPrototype, Text::kPlotPrototypeMove})
      legend_width = std::max(legend_width, TextWidth(std::string(texts[t]), 12));
    Real y_label_width = 0;
    for (const std::string& label : TickLabels(ys))
      y_label_width = std::max(y_label_width, TextWidth(label, 12));
    int lines = 0;
    for (const auto& [text, bold] : title)
      lines += static_cast<int>(
          Wrapped(text, bold ? 15 : 12, bold, std::max(box.width, 240) - 16).size());
    l = BoxLayout(box, lines, legend_rows, legend_width + 14, y_label_width);
  }
  const Canvas canvas(xs, ys, axis_x, axis_y, l);

  const std::string w = std::to_string(l.width), h = std::to_string(l.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  std::size_t row = 0;
  for (std::size_t k = 0; k < title.size(); ++k) {
    const bool first = k == 0 || (!stage.final && k == 1);
    out += TitleLines(l, row, title[k].first, first ? l.title_font : l.line_font, title[k].second);
  }
  out += Axes(texts, l, xs, ys, canvas, axis_x, axis_y);

  for (const Arrow& a : d.arrows)
    out += ArrowShape(canvas.At(a.from), canvas.At(a.to), ClassColour(a.cls), a.label, l.tick_font);
  // Numbers first and points over them: where objects crowd, no number hides a point.
  std::vector<Point> points;
  for (int i = 1; i <= N; ++i) points.push_back(canvas.At(run.table[i]));
  std::vector<bool> unwritten;
  out += Numbers(points, l, unwritten);
  for (int i = 1; i <= N; ++i) {
    const int cls = d.classes[i];
    out += PointShape(
        points[static_cast<std::size_t>(i - 1)], ClassColour(cls), MarkerShape(cls), l.point_radius,
        " data-object=\"" + std::to_string(i) + "\" data-class=\"" + std::to_string(cls) + "\"",
        unwritten[static_cast<std::size_t>(i - 1)] ? std::to_string(i) : "");
  }
  // The marks go over the points: a centroid or prototype often stands on an object.
  for (const Mark& m : d.marks)
    out += MarkShape(canvas.At(m.at), ClassColour(m.cls), d.centroids,
                     " data-mark=\"" + std::to_string(m.cls) + "\" data-at=\"" +
                         SignificantDigits(m.at[axis_x], 17) + " " +
                         SignificantDigits(m.at[axis_y], 17) + "\"");

  const std::string look = " font-size=\"" + std::to_string(l.legend_font) + "\"";
  int entry = 0;
  // The legend's rows in its columns, each row kLegendRow high.
  auto place = [&](int k) {
    const int column = l.legend_columns > 1 ? k % l.legend_columns : 0;
    const int down = l.legend_columns > 1 ? k / l.legend_columns : k;
    return Point{static_cast<Real>(l.legend_left + column * l.legend_column_width),
                 static_cast<Real>(l.legend_top + down * kLegendRow)};
  };
  for (const auto& [text, cls] : legend) {
    const Point at = place(entry++);
    out += PointShape({at.x + 8, at.y}, ClassColour(cls), MarkerShape(cls), l.point_radius,
                      " data-legend=\"" + std::to_string(cls) + "\"");
    out += TextElement(at.x + 22, at.y + 4, text, look);
  }
  Point at = place(entry++);
  if (l.legend_columns == 1) at.y += kLegendRow / 2;  // NOLINT(bugprone-integer-division)
  out += MarkShape({at.x + 8, at.y}, "#555555", d.centroids);
  out += TextElement(at.x + 22, at.y + 4,
                     std::string(texts[d.centroids ? Text::kPlotCentroid : Text::kPlotPrototype]),
                     look);
  if (d.arrow_meaning) {
    at = place(entry++);
    if (l.legend_columns == 1) at.y += kLegendRow / 2;  // NOLINT(bugprone-integer-division)
    out += ArrowShape({at.x - 12, at.y}, {at.x + 28, at.y}, "#555555", "", l.tick_font);
    out += TextElement(at.x + 22, at.y + 4, std::string(texts[*d.arrow_meaning]), look);
  }
  out += "</svg>\n";
  return out;
}

}  // namespace ct
