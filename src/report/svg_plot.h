// A scatter plot of the final partition on two features, as SVG: the numbered objects
// coloured by class, the final prototypes or centroids, how the prototypes moved (K-means)
// or were added (maximin) from pass to pass, a legend with the class sizes, axes with
// ticks, and a title with the algorithm and the criteria.
#pragma once

#include <string>
#include <vector>

#include "report/report_run.h"

namespace ct {

// One axis: the range of the values with a twentieth of it added on either side (a range
// of one value is widened around it), and round tick values inside: 1, 2 or 5 times a
// power of ten apart, about six of them.
struct AxisScale {
  Real low = 0;
  Real high = 1;
  Real step = 1;
  std::vector<Real> ticks;
};
AxisScale ScaleFor(Real min, Real max);
// A tick value with as many decimals as its step needs.
std::string TickLabel(Real value, Real step);

// The colour of class c as #rrggbb; class 0 (none) is grey.
std::string ClassColour(int cls);

// Where the plot area lies in the picture, in pixels.
constexpr int kPlotLeft = 80;
constexpr int kPlotTop = 70;
constexpr int kPlotWidth = 500;
constexpr int kPlotHeight = 460;

// axis_x and axis_y are features 1..M.
std::string PlotSvg(const ReportRun& run, int axis_x, int axis_y);

}  // namespace ct
