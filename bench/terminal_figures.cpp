#include "terminal_figures.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "algorithms/algorithm_table.h"
#include "console/utf8.h"
#include "model_screens.h"

namespace ct::bench {

namespace {

using e2e::Key;

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Text and background of every cell as the model has them; the text colour wherever a
// character stands (a blank shows no text colour).
bool Shows(const e2e::VtermTerminal& term, const Screen& screen) {
  for (int row = 1; row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= Screen::kWidth; ++col) {
      const Cell& cell = screen.CellAt(col, row);
      std::string text;
      AppendUtf8(text, cell.ch);
      if (term.Text(col, row, 1) != text) return false;
      if (term.Background(col, row) != cell.bg % 8) return false;
      if (cell.ch != U' ' && term.Foreground(col, row) != cell.fg) return false;
    }
  }
  return true;
}

// A program in a fresh 80 x 25 pseudo-terminal, timed from its start.
class Session {
 public:
  explicit Session(const std::string& program, const std::string& argument = "") {
    start_ms_ = NowMs();
    term_.Start(program, argument);
  }

  void Press(const bench::Press& press) {
    if (press.encoded) {
      term_.Press(press.key);
    } else {
      term_.Send(press.text);
    }
  }

  void WaitUntilShown(const Screen& screen) {
    if (!term_.WaitFor([&] {
          NoteOutput();
          return Shows(term_, screen);
        }))
      throw std::runtime_error("the terminal does not show the model's screen:" + term_.Dump());
  }

  // Until nothing more has come for a while: the bytes of one change are all in.
  void WaitQuiet() {
    constexpr double kQuietMs = 150;
    const double since = NowMs();
    term_.WaitFor([&] {
      NoteOutput();
      return NowMs() - std::max(last_output_ms_, since) >= kQuietMs;
    });
  }

  // Each press in turn, each time waiting for the screen that the model shows after it.
  void Drive(const Script& script) {
    Script prefix;
    for (const bench::Press& press : script) {
      prefix.push_back(press);
      Press(press);
      WaitUntilShown(ModelScreen(prefix));
    }
  }

  // One press, the screen it leads to and the quiet after it: how long from the press to
  // the last byte, in ms.
  double TimePress(const bench::Press& press, const Screen& after) {
    WaitQuiet();
    const double sent = NowMs();
    Press(press);
    WaitUntilShown(after);
    WaitQuiet();
    return last_output_ms_ - sent;
  }

  // What an encoder starts from: the terminal's cursor and pen as they are now.
  TerminalStart State() const {
    TerminalStart start;
    start.cursor_col = term_.CursorColumn();
    start.cursor_row = term_.CursorRow();
    start.cursor_visible = term_.CursorVisible();
    start.pen_fg = term_.PenForeground();
    start.pen_bg = term_.PenBackground();
    start.pen_reverse = term_.PenReverse();
    return start;
  }

  std::size_t BytesSoFar() const { return term_.Output().size(); }
  // When the last output arrived, counted from the start.
  double LastOutputMs() const { return last_output_ms_ - start_ms_; }
  e2e::VtermTerminal& Terminal() { return term_; }

 private:
  // Called right after every read of the terminal, so that the time is the arrival's.
  void NoteOutput() {
    if (term_.Output().size() == seen_) return;
    seen_ = term_.Output().size();
    last_output_ms_ = NowMs();
  }

  e2e::VtermTerminal term_;
  double start_ms_ = 0;
  double last_output_ms_ = 0;
  std::size_t seen_ = 0;
};

// The main menu stands: its last item on row 2 and its hint on row 24, as the book has them.
bool ShowsMainMenu(const Screen& screen) {
  return screen.RowText(2).find(screen.Texts()[Text::kMenuExit]) != std::string::npos &&
         screen.RowText(24).find(screen.Texts()[Text::kMenuHintAfter]) != std::string::npos;
}

void Append(Script& script, const Script& more) {
  script.insert(script.end(), more.begin(), more.end());
}

Script Joined(const Script& first, const Script& second) {
  Script script = first;
  Append(script, second);
  return script;
}

// Any key at each pause until the main menu is back.
void ThroughPausesToMenu(Script& script) {
  constexpr int kMostPauses = 1000;
  for (int pauses = 0; !ShowsMainMenu(ModelScreen(script)); ++pauses) {
    if (pauses == kMostPauses) throw std::logic_error("the main menu does not come back");
    script.push_back(KeyPress(Key::kEnter));
  }
}

// Past the title, then a new task of 50 x 25 read from the file; ends in the main menu.
Script LoadTask(const std::string& task_file) {
  Script script = {KeyPress(Key::kEnter), KeyPress(Key::kEnter)};
  Append(script, TypedLines({"50", "25"}));
  Append(script, {Typed("Y"), Typed("Y")});
  Append(script, TypedLines({task_file}));
  ThroughPausesToMenu(script);
  return script;
}

// From the main menu on its Solution item, the algorithm `item` (1..) of the window menu, in the
// order of the algorithm table.
Script ChooseAlgorithm(int item) {
  Script script = {KeyPress(Key::kEnter)};
  for (int i = 1; i < item; ++i) script.push_back(KeyPress(Key::kDown));
  script.push_back(KeyPress(Key::kEnter));
  return script;
}

// The task loaded and the main menu on its Solution item.
Script AtSolution(const std::string& task_file) {
  return Joined(LoadTask(task_file), {KeyPress(Key::kRight), KeyPress(Key::kRight)});
}

// Past the title, a task of 3 x 2 to be typed in: the editor's table waits for its first
// value.
Script InTheEditor() {
  Script script = {KeyPress(Key::kEnter), KeyPress(Key::kEnter)};
  Append(script, TypedLines({"3", "2"}));
  script.push_back(Typed("N"));
  return script;
}

ByteFigure BytesOfLastPress(const Programs& programs, const Script& script) {
  const Script before(script.begin(), script.end() - 1);
  Session session(programs.program);
  session.Drive(before);
  session.WaitQuiet();
  const TerminalStart start = session.State();
  const std::size_t from = session.BytesSoFar();
  session.Press(script.back());
  const ScreenView was = ModelView(before);
  const ScreenView after = ModelView(script);
  session.WaitUntilShown(after.screen);
  session.WaitQuiet();
  ByteFigure figure;
  figure.sent = session.BytesSoFar() - from;
  figure.bound = LeastBytes(*programs.strings, was.screen, after, start, after.tones - was.tones);
  return figure;
}

// The peak resident set of the one child process of this one, read while it runs.
long ChildPeakKiB() {
  const std::string parent = std::to_string(getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream status(entry.path() / "status");
    std::string line;
    bool child = false;
    long peak = -1;
    while (std::getline(status, line)) {
      std::istringstream fields(line);
      std::string key, value;
      fields >> key >> value;
      if (key == "PPid:") child = value == parent;
      if (key == "VmHWM:") peak = std::stol(value);
    }
    if (child && peak >= 0) return peak;
  }
  throw std::runtime_error("the program's process is not found");
}

// The screens a cycle of presses shows, each after its press, worked out once: the cycle
// is repeated and shows the same screens every time.
std::vector<Screen> ScreensOf(const Script& prefix, const Script& cycle) {
  std::vector<Screen> screens;
  Script script = prefix;
  for (const Press& press : cycle) {
    script.push_back(press);
    screens.push_back(ModelScreen(script));
  }
  return screens;
}

// The cycle again and again, timing the presses marked in `timed`, until there are `runs`
// times.
std::vector<double> TimeInCycles(Session& session, const Script& prefix, const Script& cycle,
                                 const std::vector<bool>& timed, int runs) {
  const std::vector<Screen> screens = ScreensOf(prefix, cycle);
  std::vector<double> ms;
  while (static_cast<int>(ms.size()) < runs) {
    for (std::size_t i = 0; i < cycle.size(); ++i) {
      if (timed[i] && static_cast<int>(ms.size()) < runs) {
        ms.push_back(session.TimePress(cycle[i], screens[i]));
      } else {
        session.Press(cycle[i]);
        session.WaitUntilShown(screens[i]);
      }
    }
  }
  return ms;
}

}  // namespace

ByteFigure ArrowBytes(const Programs& programs) {
  return BytesOfLastPress(programs, {KeyPress(Key::kEnter), KeyPress(Key::kRight)});
}

ByteFigure ThresholdScreenBytes(const Programs& programs, int page) {
  Script script = Joined(AtSolution(programs.task_file), ChooseAlgorithm(1));
  for (int next = 2; next <= page; ++next) script.push_back(KeyPress(Key::kEnter));
  return BytesOfLastPress(programs, script);
}

ByteFigure ResizeBytes(const Programs& programs) {
  const Script to_menu = {KeyPress(Key::kEnter)};
  Session session(programs.program);
  session.Drive(to_menu);
  session.WaitQuiet();
  TerminalStart start = session.State();
  // What the terminal shows and where its cursor stands after a resize is its own affair.
  start.cursor_col.reset();
  start.cursor_row.reset();
  const std::size_t from = session.BytesSoFar();
  session.Terminal().Resize(100, 30);
  const ScreenView menu = ModelView(to_menu);
  session.WaitUntilShown(menu.screen);
  session.WaitQuiet();
  ByteFigure figure;
  figure.sent = session.BytesSoFar() - from;
  figure.bound = LeastBytes(*programs.strings, std::nullopt, menu, start, 0);
  return figure;
}

ByteFigure DigitBytes(const Programs& programs) {
  return BytesOfLastPress(programs, Joined(InTheEditor(), {Typed("5")}));
}

TimedRuns StartUp(const Programs& programs, int runs) {
  const Screen title = ModelScreen({});
  std::string rows;
  for (int row = 1; row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= Screen::kWidth; ++col)
      if (title.CellAt(col, row).fg != 15 || title.CellAt(col, row).bg != 0)
        throw std::logic_error("the title is no longer white on black all over");
    rows += title.RowText(row) + (row < Screen::kHeight ? "\n" : "");
  }
  TimedRuns times;
  // The two programs take turns, so that a change in the machine's load meets both alike.
  for (int run = 0; run < runs; ++run) {
    for (const bool program : {true, false}) {
      Session session(program ? programs.program : programs.bare_screen, program ? "" : rows);
      session.WaitUntilShown(title);
      session.WaitQuiet();
      (program ? times.program_ms : times.yardstick_ms).push_back(session.LastOutputMs());
    }
  }
  return times;
}

KeyTimes KeyLatencies(const Programs& programs, int runs) {
  KeyTimes times;
  {
    const Script prefix = {KeyPress(Key::kEnter)};
    Session session(programs.program);
    session.Drive(prefix);
    // Five arrows go round the menu's five items; each is timed.
    const Script cycle(5, KeyPress(Key::kRight));
    times.arrow_ms = TimeInCycles(session, prefix, cycle, std::vector<bool>(5, true), runs);
  }
  {
    const Script prefix = AtSolution(programs.task_file);
    Session session(programs.program);
    session.Drive(prefix);
    // The threshold algorithm from the menu, its first page, then Enter at each pause until
    // the menu is back; the Enter at the first page's pause is timed.
    Script cycle = ChooseAlgorithm(1);
    const std::size_t timed_at = cycle.size();  // the press after these: Enter at page 1
    Script to_menu = Joined(prefix, cycle);
    to_menu.push_back(KeyPress(Key::kEnter));
    ThroughPausesToMenu(to_menu);
    cycle.assign(to_menu.begin() + static_cast<long>(prefix.size()), to_menu.end());
    std::vector<bool> timed(cycle.size(), false);
    timed[timed_at] = true;
    times.enter_ms = TimeInCycles(session, prefix, cycle, timed, runs);
  }
  {
    const Script prefix = InTheEditor();
    Session session(programs.program);
    session.Drive(prefix);
    times.digit_ms =
        TimeInCycles(session, prefix, {Typed("5"), KeyPress(Key::kBackspace)}, {true, false}, runs);
  }
  return times;
}

namespace {

struct TimedRun {
  double ms = 0;
  double kib = 0;
};

// One run of `program` with `arguments` through peak_of, its standard output thrown away:
// its time from the fork to the end and its peak resident set.
TimedRun RunThroughPeakOf(const Programs& programs, const std::string& program,
                          const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {programs.peak_of.c_str(), program.c_str()};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  int figures[2];
  if (pipe(figures) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(figures[1], STDERR_FILENO);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  close(figures[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = read(figures[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  close(figures[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + " failed: " + text);
  std::istringstream in(text);
  TimedRun run;
  if (!(in >> run.ms >> run.kib))
    throw std::runtime_error("no figures from " + program + ": " + text);
  return run;
}

}  // namespace

ReportRuns ReportProgram(const Programs& programs, int runs) {
  ReportRuns report;
  for (int run = 0; run < runs; ++run) {
    const TimedRun timed =
        RunThroughPeakOf(programs, programs.report,
                         {programs.task_file, "--objects", "50", "--features", "25", "--algorithm",
                          "kmeans", "--prototypes", "1,2,3,4,5"});
    report.ms.push_back(timed.ms);
    report.peak_kib.push_back(timed.kib);
  }
  return report;
}

IrisRuns ReportOnIris(const Programs& programs, int runs) {
  IrisRuns iris;
  const std::vector<std::pair<std::string, std::vector<std::string>>> algorithms = {
      {"kmeans", {"--prototypes", "1,16,31"}},
      {"threshold", {}},
      {"maximin", {}},
      {"spectrum", {}}};
  iris.ms.resize(algorithms.size());
  for (const auto& [name, extra] : algorithms) iris.algorithms.push_back(name);
  for (int run = 0; run < runs; ++run) {
    iris.true_ms.push_back(RunThroughPeakOf(programs, "/bin/true", {}).ms);
    for (std::size_t a = 0; a < algorithms.size(); ++a) {
      std::vector<std::string> arguments = {programs.iris_file, "--objects", "45",
                                            "--features",       "4",         "--algorithm",
                                            algorithms[a].first};
      arguments.insert(arguments.end(), algorithms[a].second.begin(), algorithms[a].second.end());
      iris.ms[a].push_back(RunThroughPeakOf(programs, programs.report, arguments).ms);
    }
  }
  return iris;
}

long SessionPeakKiB(const Programs& programs) {
  Script script = AtSolution(programs.task_file);
  // Every algorithm of the table in turn; one that asks for prototypes gets five classes from
  // objects 1..5.
  for (std::size_t k = 0; k < kAlgorithms.size(); ++k) {
    Append(script, ChooseAlgorithm(static_cast<int>(k) + 1));
    if (kAlgorithms[k].prompts != nullptr)
      Append(script, TypedLines({"5", "1", "2", "3", "4", "5"}));
    ThroughPausesToMenu(script);
  }
  Append(script, {KeyPress(Key::kRight), KeyPress(Key::kEnter)});
  ThroughPausesToMenu(script);
  Append(script, {KeyPress(Key::kRight), KeyPress(Key::kEnter)});

  Session session(programs.program);
  session.Drive(script);
  const long peak = ChildPeakKiB();
  session.Press(Typed("Y"));
  const e2e::Exit end = session.Terminal().WaitExit();
  if (!end.exited || end.code != 0)
    throw std::runtime_error("the session did not end through its exit question:" +
                             session.Terminal().Dump());
  return peak;
}

}  // namespace ct::bench
