/*
 * Replays finished pages in order, one key read per page, then puts up the run's closing screen.
 */
#include "algorithms/page_driver.h"

namespace ct {

void ShowPages(Console& con, const PageList& list) {
  for (const Page& page : list.pages) {
    con.ShowScreen(page.screen);
    con.PageStands(static_cast<int>(page.shows.kind), page.shows.pass);
    con.PauseStands(page.prompt);
    con.ReadKey();
  }
  con.ShowScreen(list.after);
}

}  // namespace ct
