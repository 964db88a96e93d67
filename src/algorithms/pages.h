// The pages of a run: each screen an algorithm (or the quality criterion) shows up to a
// pause, as plain values, written on a screen that no key reaches. The driver
// (page_driver.h) shows them on the console; the report program writes them down.
#pragma once

#include <vector>

#include "console/screen.h"

namespace ct {

// What a page shows of its run.
enum class PageKind {
  kInitialPrototypes,  // K-means: the prototypes named at the prompts, before the first pass
  kDistanceTable,      // a pass's distances to the prototypes (the threshold's step list)
  kListing,            // a pass's classes with their members
  kSequence,           // Spectrum: the sequence, its potential values, drops and classes
  kQuality,            // the quality criterion of a partition
};

struct PageShows {
  PageKind kind = PageKind::kDistanceTable;
  // The pass shown, from 1 (the threshold and Spectrum make one); 0 for a page of no pass.
  int pass = 0;
  friend bool operator==(const PageShows&, const PageShows&) = default;
};

struct Page {
  Page() = default;
  // So that a list of pages can make one in its place: a page is a whole screen.
  Page(const Screen& screen, PromptPlace prompt, PageShows shows)
      : screen(screen), prompt(prompt), shows(shows) {}
  Screen screen;       // as the console shows it at the pause: prompt written, cursor hidden
  PromptPlace prompt;  // where the prompt stands
  PageShows shows;
};

// A run's pages in order, and the screen as the run leaves it once the last page's key has
// been read.
struct PageList {
  std::vector<Page> pages;
  Screen after;
};

// The screen that a run's pages are drawn on: a copy of the screen the run starts from (its
// language, colours and window included). Each pause keeps the screen as a page instead of
// waiting for a key, and then goes on as the console does after the key.
class PageWriter : public Screen {
 public:
  explicit PageWriter(const Screen& start) : Screen(start) {}

  // What the pages from here on show.
  void Shows(PageKind kind, int pass) { shows_ = {kind, pass}; }
  // The pause prompt as the console's pause writes it; the screen becomes a page, and the
  // cursor is shown again.
  void Pause();
  // The pages written, and this screen as the run leaves it; the writer keeps no page.
  PageList Finish();

 private:
  PageShows shows_;
  std::vector<Page> pages_;
};

}  // namespace ct
