// The figures of the real program in a pseudo-terminal (TERM=xterm-256color, 80 x 25): the
// bytes it sends for a change of the screen beside the fewest that change needs, how long it
// takes to show its title beside a bare program painting the same screen, how long a key
// takes to its screen, the report program's time and memory, and how much memory a whole
// session holds at its peak.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "terminal_bound.h"

namespace ct::bench {

struct ByteFigure {
  std::size_t sent = 0;   // written by the program for the change
  std::size_t bound = 0;  // the least any output for it could be (LeastBytes)
};

struct Programs {
  std::string program;                       // the real program
  std::string report;                        // the report program
  std::string bare_screen;                   // paints one screen and waits
  std::string peak_of;                       // runs a program, tells its time and peak memory
  std::string task_file;                     // the 50 x 25 task as a data file, its full name
  std::string iris_file;                     // the iris example, 45 x 4
  const TerminalStrings* strings = nullptr;  // of xterm-256color
};

// One Right arrow in the main menu.
ByteFigure ArrowBytes(const Programs& programs);
// A step screen of the threshold algorithm on the task: page 1 is drawn over the algorithm
// menu it was chosen from, each later page over the one before.
ByteFigure ThresholdScreenBytes(const Programs& programs, int page);
// The main menu's terminal grown to 100 x 30: beside painting the screen on a terminal whose
// contents are unknown.
ByteFigure ResizeBytes(const Programs& programs);
// One digit typed into the feature table editor.
ByteFigure DigitBytes(const Programs& programs);

struct TimedRuns {
  std::vector<double> program_ms;
  std::vector<double> yardstick_ms;
};
// From the start to the last byte of the title screen, the program and the bare screen
// program in turns, each `runs` times.
TimedRuns StartUp(const Programs& programs, int runs);

struct KeyTimes {
  std::vector<double> arrow_ms;  // a Right arrow in the main menu, its 100 ms tone included
  std::vector<double> enter_ms;  // Enter at the pause of a threshold step page
  std::vector<double> digit_ms;  // a digit typed into the feature table editor
};
// From the key sent to the last byte of the screen it leads to, `runs` keys of each kind.
KeyTimes KeyLatencies(const Programs& programs, int runs);

struct ReportRuns {
  std::vector<double> ms;
  std::vector<double> peak_kib;
};
// The report program's K-means run of the task as text, from start to end, and its peak
// resident set.
ReportRuns ReportProgram(const Programs& programs, int runs);

struct IrisRuns {
  std::vector<std::string> algorithms;  // kmeans (prototypes 1, 16, 31), threshold, ...
  std::vector<std::vector<double>> ms;  // the whole run of each, text to /dev/null
  std::vector<double> true_ms;          // /bin/true, in the same turns
};
// The report program's whole run on the iris example with each algorithm, and /bin/true,
// in turns, `runs` times each.
IrisRuns ReportOnIris(const Programs& programs, int runs);

// The task loaded, all four algorithms and the quality criterion run on it, the program
// left through its exit question: the peak resident set (VmHWM), in KiB.
long SessionPeakKiB(const Programs& programs);

}  // namespace ct::bench
