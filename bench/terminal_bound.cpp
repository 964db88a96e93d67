#include "terminal_bound.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

#include "console/utf8.h"

namespace ct::bench {

namespace {

constexpr int kWidth = Screen::kWidth;
constexpr int kCells = Screen::kWidth * Screen::kHeight;
constexpr std::size_t kMissing = TerminalStrings::kMissing;

std::size_t Utf8Length(char32_t ch) {
  std::string text;
  AppendUtf8(text, ch);
  return text.size();
}

// A pen: the colours the terminal draws with (PC colours, -1 for the default) and whether it
// draws them reversed.
struct Pen {
  int fg = -1;
  int bg = -1;
  bool reverse = false;
  int ShownFg() const { return reverse ? bg : fg; }
  int ShownBg() const { return reverse ? fg : bg; }
};

// A cell shows as the screen after has it: the same character in the same colours. The text
// colour of a blank counts too: the terminal keeps it, and the screens are checked with it.
bool ShowsAlike(const Cell& shown, const Cell& after) {
  return shown.ch == after.ch && shown.fg == after.fg && shown.bg % 8 == after.bg % 8;
}

// The colours an erase leaves in the cells it blanks: the pen's, as shown.
struct Colours {
  int fg = 0;
  int bg = 0;
  friend bool operator==(const Colours&, const Colours&) = default;
};

bool IsBlankIn(const Cell& after, const Colours& colours) {
  return after.ch == U' ' && after.fg == colours.fg && after.bg % 8 == colours.bg;
}

class Painter {
 public:
  Painter(const TerminalStrings& strings, const std::optional<Screen>& before,
          const ScreenView& after, const TerminalStart& start)
      : t_(strings), before_(before), after_(after), start_(start) {
    CollectPens();
    CostPenChanges();
    FindNeeds();
  }

  std::size_t Least();

 private:
  // What the cells from the cursor on already hold: the screen before, or blanks in one
  // colour from an erase to the end of the row or of the screen.
  enum class Erased { kNone, kRow, kScreen };
  struct Fill {
    Erased kind = Erased::kNone;
    int colour = 0;  // index into blanks_
  };
  int FillCount() const { return 1 + 2 * static_cast<int>(blanks_.size()); }
  int FillIndex(const Fill& fill) const {
    if (fill.kind == Erased::kNone) return 0;
    return 1 + fill.colour + (fill.kind == Erased::kScreen ? static_cast<int>(blanks_.size()) : 0);
  }
  Fill FillOf(int index) const {
    if (index == 0) return {};
    const int n = static_cast<int>(blanks_.size());
    return index <= n ? Fill{Erased::kRow, index - 1} : Fill{Erased::kScreen, index - 1 - n};
  }

  void CollectPens();
  void CostPenChanges();
  void FindNeeds();
  const Cell& After(int p) const { return after_.screen.CellAt(p % kWidth + 1, p / kWidth + 1); }
  // The first cell from p on that must still be painted, kCells for none. An erase to the
  // end of a row counts only in its own row, `fill_row` (from 0).
  int NextNeed(int p, const Fill& fill, int fill_row) const;
  std::size_t Motion(int from_col, int from_row, int to_col, int to_row) const {
    return t_.Motion(from_col, from_row, to_col, to_row);
  }
  std::size_t Finish(int col, int row) const;
  bool Fits(int pen, const Cell& cell) const {
    const Pen& p = pens_[pen];
    return p.ShownBg() == cell.bg % 8 && p.ShownFg() == cell.fg;
  }
  // Which of blanks_ an erase with this pen leaves, if any.
  std::vector<int> EraseColours(int pen) const;
  // How the cursor came to a cell: by writing the cell before (on the cell, or just past the
  // end of the row before), or by a motion, after which moving on again at once is never
  // cheaper than having moved there directly.
  enum Arrival { kWritten = 0, kWrappedPast = 1, kMoved = 2 };
  static constexpr int kArrivals = 3;
  std::size_t& Cost(int p, int fill, int wrapped, int pen) {
    return cost_[((static_cast<std::size_t>(p) * FillCount() + fill) * kArrivals + wrapped) *
                     pens_.size() +
                 pen];
  }
  void Relax(int p, int fill, int wrapped, int pen, std::size_t cost) {
    std::size_t& slot = Cost(p, fill, wrapped, pen);
    slot = std::min(slot, cost);
  }
  // From the cursor at (col, row), with every cell before `next` done: on to each cell
  // where painting may go on, or to the end.
  void MoveOn(int col, int row, int next, const Fill& fill, int fill_row, int pen,
              std::size_t cost);

  const TerminalStrings& t_;
  const std::optional<Screen>& before_;
  const ScreenView& after_;
  const TerminalStart& start_;
  std::vector<int> colours_;     // PC colours the pens are made of; -1 the default
  std::vector<Colours> blanks_;  // the colours of the blanks of the screen after
  std::vector<Pen> pens_;
  // The pens that can write some cell of the screen after or erase to one of its colours:
  // the only ones worth changing to.
  std::vector<int> useful_pens_;
  std::vector<std::vector<std::size_t>> pen_change_;
  std::vector<int> next_changed_;               // from the screen before
  std::vector<std::vector<int>> next_unblank_;  // from blanks of each colour
  std::vector<std::size_t> cost_;
  std::size_t best_ = std::numeric_limits<std::size_t>::max();
};

void Painter::CollectPens() {
  colours_ = {-1};
  const auto add = [&](int colour) {
    if (std::find(colours_.begin(), colours_.end(), colour) == colours_.end())
      colours_.push_back(colour);
  };
  for (int p = 0; p < kCells; ++p) {
    add(After(p).fg);
    add(After(p).bg % 8);
    const Colours blank{After(p).fg, After(p).bg % 8};
    if (After(p).ch == U' ' && std::find(blanks_.begin(), blanks_.end(), blank) == blanks_.end())
      blanks_.push_back(blank);
  }
  add(start_.pen_fg);
  add(start_.pen_bg);
  for (int fg : colours_)
    for (int bg : colours_)
      for (bool reverse : {false, true}) pens_.push_back({fg, bg, reverse});
  for (std::size_t pen = 0; pen < pens_.size(); ++pen) {
    bool useful = false;
    for (int p = 0; p < kCells && !useful; ++p) {
      useful = Fits(static_cast<int>(pen), After(p));
      for (int colour : EraseColours(static_cast<int>(pen)))
        useful = useful || IsBlankIn(After(p), blanks_[static_cast<std::size_t>(colour)]);
    }
    if (useful) useful_pens_.push_back(static_cast<int>(pen));
  }
}

// The cheapest string of colour changes from every pen to every other: shortest paths over
// the single strings, each of which sets one colour, both, or the reversal.
void Painter::CostPenChanges() {
  const std::size_t n = pens_.size();
  const auto index = [&](const Pen& pen) {
    for (std::size_t i = 0; i < n; ++i)
      if (pens_[i].fg == pen.fg && pens_[i].bg == pen.bg && pens_[i].reverse == pen.reverse)
        return i;
    throw std::logic_error("a pen outside the colours");
  };
  std::vector<std::vector<std::size_t>> step(n, std::vector<std::size_t>(n, kMissing));
  for (std::size_t i = 0; i < n; ++i) {
    const Pen pen = pens_[i];
    const auto take = [&](Pen to, std::size_t bytes) {
      std::size_t& slot = step[i][index(to)];
      slot = std::min(slot, bytes);
    };
    for (int colour : colours_) {
      if (colour < 0) continue;
      take({colour, pen.bg, pen.reverse}, t_.Setaf(colour));
      take({pen.fg, colour, pen.reverse}, t_.Setab(colour));
    }
    take({-1, -1, pen.reverse}, t_.op);
    take({-1, -1, false}, t_.sgr0);
    take({pen.fg, pen.bg, true}, std::min(t_.rev, t_.smso));
    take({pen.fg, pen.bg, false}, t_.rmso);
  }
  pen_change_.assign(n, std::vector<std::size_t>(n, kMissing));
  for (std::size_t from = 0; from < n; ++from) {
    std::vector<std::size_t>& dist = pen_change_[from];
    std::vector<bool> done(n, false);
    dist[from] = 0;
    for (std::size_t round = 0; round < n; ++round) {
      std::size_t u = n;
      for (std::size_t i = 0; i < n; ++i)
        if (!done[i] && (u == n || dist[i] < dist[u])) u = i;
      if (u == n || dist[u] >= kMissing) break;
      done[u] = true;
      for (std::size_t v = 0; v < n; ++v)
        if (step[u][v] < kMissing) dist[v] = std::min(dist[v], dist[u] + step[u][v]);
    }
  }
}

void Painter::FindNeeds() {
  next_changed_.assign(kCells + 1, kCells);
  for (int p = kCells - 1; p >= 0; --p) {
    const bool alike =
        before_ && ShowsAlike(before_->CellAt(p % kWidth + 1, p / kWidth + 1), After(p));
    next_changed_[p] = alike ? next_changed_[p + 1] : p;
  }
  next_unblank_.assign(blanks_.size(), std::vector<int>(kCells + 1, kCells));
  for (std::size_t c = 0; c < blanks_.size(); ++c)
    for (int p = kCells - 1; p >= 0; --p)
      next_unblank_[c][p] = IsBlankIn(After(p), blanks_[c]) ? next_unblank_[c][p + 1] : p;
}

int Painter::NextNeed(int p, const Fill& fill, int fill_row) const {
  if (p >= kCells) return kCells;
  if (fill.kind == Erased::kRow && p / kWidth != fill_row) return next_changed_[p];
  switch (fill.kind) {
    case Erased::kNone:
      return next_changed_[p];
    case Erased::kScreen:
      return next_unblank_[fill.colour][p];
    case Erased::kRow: {
      const int row_end = (p / kWidth + 1) * kWidth;
      const int in_row = next_unblank_[fill.colour][p];
      return in_row < row_end ? in_row : next_changed_[row_end];
    }
  }
  return p;
}

std::size_t Painter::Finish(int col, int row) const {
  std::size_t bytes = 0;
  if (after_.screen.CursorVisible() != start_.cursor_visible)
    bytes += after_.screen.CursorVisible() ? t_.cnorm : t_.civis;
  if (after_.screen.CursorVisible())
    bytes += Motion(col, row, after_.screen.ScreenCursorColumn(), after_.screen.ScreenCursorRow());
  return bytes;
}

std::vector<int> Painter::EraseColours(int pen) const {
  std::vector<int> found;
  const Colours shown{pens_[pen].ShownFg(), pens_[pen].ShownBg()};
  for (std::size_t c = 0; c < blanks_.size(); ++c)
    if (blanks_[c] == shown) found.push_back(static_cast<int>(c));
  return found;
}

void Painter::MoveOn(int col, int row, int next, const Fill& fill, int fill_row, int pen,
                     std::size_t cost) {
  const int need = NextNeed(next, fill, fill_row);
  if (need == kCells) {
    best_ = std::min(best_, cost + Finish(col, row));
    return;
  }
  // Landing on an earlier cell pays only where the motion there is cheaper than to the cell
  // that needs painting: whatever is written or erased from there on, the same or less can
  // be done from that cell itself.
  const std::size_t direct = Motion(col, row, need % kWidth + 1, need / kWidth + 1);
  for (int s = next; s <= need; ++s) {
    const std::size_t motion =
        s == need ? direct : Motion(col, row, s % kWidth + 1, s / kWidth + 1);
    if (s < need && motion >= direct) continue;
    const Fill kept = fill.kind == Erased::kRow && s / kWidth != fill_row ? Fill{} : fill;
    Relax(s, FillIndex(kept), kMoved, pen, cost + motion);
  }
}

std::size_t Painter::Least() {
  const std::size_t pen_count = pens_.size();
  cost_.assign(static_cast<std::size_t>(kCells + 1) * FillCount() * kArrivals * pen_count,
               std::numeric_limits<std::size_t>::max());
  int start_pen = 0;
  for (std::size_t i = 0; i < pen_count; ++i)
    if (pens_[i].fg == start_.pen_fg && pens_[i].bg == start_.pen_bg &&
        pens_[i].reverse == start_.pen_reverse)
      start_pen = static_cast<int>(i);

  // From where the cursor stands; from anywhere when that is not known.
  if (start_.cursor_col && start_.cursor_row) {
    MoveOn(*start_.cursor_col, *start_.cursor_row, 0, {}, 0, start_pen, 0);
  } else {
    const int need = NextNeed(0, {}, 0);
    if (need == kCells)
      best_ = std::min(best_,
                       Finish(after_.screen.ScreenCursorColumn(), after_.screen.ScreenCursorRow()));
    for (int s = 0; s <= std::min(need, kCells - 1); ++s) Relax(s, 0, kMoved, start_pen, 0);
  }
  // Or the whole screen cleared first, in the background of some pen.
  for (std::size_t pen = 0; pen < pen_count; ++pen) {
    const std::size_t cost = pen_change_[start_pen][pen];
    if (cost >= kMissing || t_.clear >= kMissing) continue;
    for (int colour : EraseColours(static_cast<int>(pen)))
      MoveOn(1, 1, 0, {Erased::kScreen, colour}, 0, static_cast<int>(pen), cost + t_.clear);
  }

  for (int p = 0; p <= kCells; ++p) {
    for (int f = 0; f < FillCount(); ++f) {
      const Fill fill = FillOf(f);
      for (int arrival = 0; arrival < kArrivals; ++arrival) {
        const bool wrapped = arrival == kWrappedPast;
        // Where the cursor stands: on cell p, or just past the end of the row before.
        const int col = wrapped ? kWidth : p % kWidth + 1;
        const int row = wrapped ? p / kWidth : p / kWidth + 1;
        std::vector<int> reached;
        for (std::size_t pen = 0; pen < pen_count; ++pen)
          if (Cost(p, f, arrival, static_cast<int>(pen)) < best_)
            reached.push_back(static_cast<int>(pen));
        for (const int pen : reached) {
          const std::size_t pen_index = static_cast<std::size_t>(pen);
          const std::size_t cost = Cost(p, f, arrival, pen);
          // A pen that another pen of this place reaches more cheaply than it was reached
          // itself leads nowhere the other does not.
          bool beaten = false;
          for (const int other : reached) {
            if (other == pen) continue;
            const std::size_t via = Cost(p, f, arrival, other) +
                                    pen_change_[static_cast<std::size_t>(other)][pen_index];
            beaten = beaten || via < cost || (via == cost && other < pen);
          }
          if (beaten) continue;

          // Past the cells that need nothing: on to the next that does, or the end.
          const int fill_row = p / kWidth;
          if (p == kCells) {
            MoveOn(col, row, p, fill, fill_row, pen, cost);
            continue;
          }
          if (arrival != kMoved && NextNeed(p, fill, fill_row) > p)
            MoveOn(col, row, p + 1, fill, fill_row, pen, cost);

          const Cell& cell = After(p);
          // A cell that needs nothing is written again only on the way to one that does, or
          // to the cursor's last place, when that is nearer than the longest motion: writing
          // more cells than that costs more than moving.
          const int need_here = NextNeed(p, fill, fill_row);
          const bool needs = need_here == p;
          const int cursor_at = after_.screen.CursorVisible()
                                    ? (after_.screen.ScreenCursorRow() - 1) * kWidth +
                                          after_.screen.ScreenCursorColumn() - 1
                                    : -1;
          const bool bridge =
              static_cast<std::size_t>(need_here - p) <= t_.motion_most ||
              (cursor_at >= p && static_cast<std::size_t>(cursor_at - p) <= t_.motion_most);
          const int in_row = p % kWidth;
          for (const int to_pen : useful_pens_) {
            const std::size_t to = static_cast<std::size_t>(to_pen);
            const std::size_t change = pen_change_[pen_index][to];
            if (change >= kMissing) continue;
            if (Fits(to_pen, cell) && (needs || bridge)) {
              // The cell written, then perhaps repeated along the row.
              const std::size_t written = cost + change + Utf8Length(cell.ch);
              const auto past = [&](int q) {
                const Fill kept =
                    fill.kind == Erased::kRow && q / kWidth != p / kWidth ? Fill{} : fill;
                return FillIndex(kept);
              };
              Relax(p + 1, past(p + 1), in_row == kWidth - 1, to_pen, written);
              for (int n = 2; in_row + n <= kWidth; ++n) {
                const Cell& more = After(p + n - 1);
                const bool same = more.ch == cell.ch && Fits(to_pen, more);
                // rep takes its character as one byte (%c): a character of more bytes
                // cannot be repeated through the description.
                if (!same || cell.ch >= 0x80 || t_.RepeatTail(n) >= kMissing) break;
                Relax(p + n, past(p + n), in_row + n == kWidth, to_pen, written + t_.RepeatTail(n));
              }
            }
            if (wrapped) continue;  // an erase would act on the row before
            for (int colour : EraseColours(to_pen)) {
              const std::size_t base = cost + change;
              if (fill.kind == Erased::kNone) {
                Relax(p, FillIndex({Erased::kRow, colour}), 0, to_pen, base + t_.el);
                Relax(p, FillIndex({Erased::kScreen, colour}), 0, to_pen, base + t_.ed);
              }
              // ech leaves the cursor where it is: then on from past the erased cells. Of the
              // counts written with as many digits, the largest erases the most for the same
              // bytes, so only it is tried.
              int run = 0;
              while (in_row + run < kWidth && IsBlankIn(After(p + run), blanks_[colour])) ++run;
              for (int n = 1; n <= run; ++n) {
                if (n < run && t_.Ech(n + 1) == t_.Ech(n)) continue;
                if (t_.Ech(n) >= kMissing) break;
                MoveOn(col, row, p + n, fill, fill_row, to_pen, base + t_.Ech(n));
              }
            }
          }
        }
      }
    }
  }
  return best_;
}

}  // namespace

std::size_t LeastBytes(const TerminalStrings& strings, const std::optional<Screen>& before,
                       const ScreenView& after, const TerminalStart& start, int bells) {
  Painter painter(strings, before, after, start);
  return painter.Least() + static_cast<std::size_t>(bells) * strings.bel;
}

}  // namespace ct::bench
