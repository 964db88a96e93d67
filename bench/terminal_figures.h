// The figures of the real program in a pseudo-terminal (TERM=xterm-256color, 80 x 25): the
// bytes it sends for one change of the screen beside the fewest that change needs, how long
// it takes to show its title, and how much memory a whole session holds at its peak.
#pragma once

#include <cstddef>
#include <string>

namespace ct::bench {

struct ByteFigure {
  std::size_t sent = 0;     // written by the program for the change
  std::size_t minimal = 0;  // the least any terminal output for it could be
};

struct StartUpFigure {
  double program_ms = 0;  // from the start to the title screen drawn, median
  double minimal_ms = 0;  // a program that only starts curses and ends it, median
  int runs = 0;
};

struct Programs {
  std::string program;         // the real program
  std::string minimal_curses;  // initialises curses and ends
  std::string task_file;       // the 50 x 25 task as a data file, its full name
};

// One Right arrow in the main menu.
ByteFigure ArrowBytes(const Programs& programs);
// A step screen of the threshold algorithm on the task: page 1 is drawn over the algorithm
// menu it was chosen from, each later page over the one before.
ByteFigure ThresholdScreenBytes(const Programs& programs, int page);
StartUpFigure StartUp(const Programs& programs, int runs);
// The task loaded, all four algorithms and the quality criterion run on it, the program
// left through its exit question: the peak resident set (VmHWM), in KiB.
long SessionPeakKiB(const Programs& programs);

}  // namespace ct::bench
