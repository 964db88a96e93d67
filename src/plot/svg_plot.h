// A scatter plot of a partition on two features, as SVG: the numbered objects in the colour
// and the marker shape of their class, the prototypes or centroids, how the prototypes moved
// (K-means) or were added (maximin), a legend with the class sizes, axes with ticks, and a
// title with the algorithm and the criteria. It shows the final partition, or the pass that
// one page of the run shows: its partition as far as that page goes, objects not yet in a
// class grey, its prototypes and their moves from the pass before.
#pragma once

#include <string>
#include <vector>

#include "algorithms/algorithm_table.h"
#include "algorithms/pages.h"
#include "measures/types.h"
#include "quality/quality_criterion.h"
#include "texts/texts.h"

namespace ct {

// A classification as the plot draws it: the task, the algorithm's passes, the final
// partition and its quality.
struct PlottedRun {
  Language language = Language::kRussian;  // of every text written
  int algorithm = 1;                       // 1..kAlgorithmCount
  int N = 0;
  int M = 0;
  FeatureTable table{};
  AlgorithmResult passes;
  Partition partition;
  QualityAssessment quality;
};

// One axis: the range of the values with a twentieth of it added on either side, and round
// tick values inside: 1, 2 or 5 times a power of ten apart, about six of them. A range of
// one value is widened around it, and so is a range too narrow to draw apart (finer than
// about 1E-12 of the values, or than 1E-300). For any finite min <= max the ends, the step
// and the ticks are finite, low < high, and the ticks are distinct.
struct AxisScale {
  Real low = 0;
  Real high = 1;
  Real step = 1;
  std::vector<Real> ticks;
};
AxisScale ScaleFor(Real min, Real max);
// Where a value between the ends lies on the axis: 0 at low, 1 at high.
Real PlaceOn(const AxisScale& axis, Real value);
// A tick value with as many decimals as its step needs.
std::string TickLabel(Real value, Real step);
// The labels of the axis's ticks: TickLabel's, or where two of those read alike, the values
// in as few significant digits as tell every two apart.
std::vector<std::string> TickLabels(const AxisScale& axis);

// The colour of class c as #rrggbb; class 0 (none) is grey. The first eight are told apart
// by the three common colour blindnesses as well (a palette made for them), and each class
// has a marker shape of its own too.
std::string ClassColour(int cls);
// The marker of class c: kMarkerShapes shapes in turn, from 0; class 0 (none) a small circle.
constexpr int kMarkerShapes = 7;
int MarkerShape(int cls);

// What the plot shows of its run: the final partition, or the pass of one page.
struct PlotStage {
  bool final = true;
  PageShows page;  // when not final
};

// The box the picture is laid out for: 0 x 0 the report's picture (800 x 600 and taller for a
// long legend), otherwise a box of the page in CSS pixels, filled, with no text below 12 px.
struct PlotBox {
  int width = 0;
  int height = 0;
};

// Where the plot area lies in the picture, in pixels.
constexpr int kPlotLeft = 80;
constexpr int kPlotTop = 70;
constexpr int kPlotWidth = 500;
constexpr int kPlotHeight = 460;

// axis_x and axis_y are features 1..M.
std::string PlotSvg(const PlottedRun& run, int axis_x, int axis_y, const PlotStage& stage = {},
                    const PlotBox& box = {});

}  // namespace ct
