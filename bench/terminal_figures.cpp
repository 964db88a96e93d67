#include "terminal_figures.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "console/utf8.h"
#include "model_screens.h"

namespace ct::bench {

namespace {

using e2e::Key;

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Text and background of every cell as the model has them; the text colour wherever a
// character stands (a blank shows no text colour).
bool Shows(const e2e::VtermTerminal& term, const Screen& screen) {
  for (int row = 1; row <= Console::kHeight; ++row) {
    for (int col = 1; col <= Console::kWidth; ++col) {
      const Cell& cell = screen[row - 1][col - 1];
      std::string text;
      AppendUtf8(text, cell.ch);
      if (term.Text(col, row, 1) != text) return false;
      if (term.Background(col, row) != cell.bg % 8) return false;
      if (cell.ch != U' ' && term.Foreground(col, row) != cell.fg) return false;
    }
  }
  return true;
}

// The real program in a fresh 80 x 25 pseudo-terminal, timed from its start.
class Session {
 public:
  explicit Session(const std::string& program) {
    start_ms_ = NowMs();
    term_.Start(program);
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

bool ShowsMainMenu(const Screen& screen) {
  return RowText(screen, 2).find("Выход в DOS") != std::string::npos &&
         RowText(screen, 24).find("укажите режим") != std::string::npos;
}

void Append(Script& script, const Script& more) {
  script.insert(script.end(), more.begin(), more.end());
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

// From the main menu on "Решение", the algorithm `item` (1..4) of the window menu.
Script ChooseAlgorithm(int item) {
  Script script = {KeyPress(Key::kEnter)};
  for (int i = 1; i < item; ++i) script.push_back(KeyPress(Key::kDown));
  script.push_back(KeyPress(Key::kEnter));
  return script;
}

ByteFigure BytesOfLastPress(const Programs& programs, const Script& script) {
  const Script before(script.begin(), script.end() - 1);
  Session session(programs.program);
  session.Drive(before);
  session.WaitQuiet();
  const std::size_t start = session.BytesSoFar();
  session.Press(script.back());
  const Screen after = ModelScreen(script);
  session.WaitUntilShown(after);
  session.WaitQuiet();
  ByteFigure figure;
  figure.sent = session.BytesSoFar() - start;
  figure.minimal = MinimalBytes(ModelScreen(before), after);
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

}  // namespace

ByteFigure ArrowBytes(const Programs& programs) {
  return BytesOfLastPress(programs, {KeyPress(Key::kEnter), KeyPress(Key::kRight)});
}

ByteFigure ThresholdScreenBytes(const Programs& programs, int page) {
  Script script = LoadTask(programs.task_file);
  Append(script, {KeyPress(Key::kRight), KeyPress(Key::kRight)});
  Append(script, ChooseAlgorithm(1));
  for (int next = 2; next <= page; ++next) script.push_back(KeyPress(Key::kEnter));
  return BytesOfLastPress(programs, script);
}

StartUpFigure StartUp(const Programs& programs, int runs) {
  const Screen title = ModelScreen({});
  std::vector<double> program_ms, minimal_ms;
  // The two programs take turns, so that a change in the machine's load meets both alike.
  for (int run = 0; run < runs; ++run) {
    {
      Session session(programs.program);
      session.WaitUntilShown(title);
      program_ms.push_back(session.LastOutputMs());
    }
    e2e::VtermTerminal term;
    const double start = NowMs();
    term.Start(programs.minimal_curses);
    const e2e::Exit end = term.WaitExit();
    if (!end.exited || end.code != 0)
      throw std::runtime_error("the minimal curses program failed:" + term.Dump());
    minimal_ms.push_back(NowMs() - start);
  }
  return {Median(program_ms), Median(minimal_ms), runs};
}

long SessionPeakKiB(const Programs& programs) {
  Script script = LoadTask(programs.task_file);
  Append(script, {KeyPress(Key::kRight), KeyPress(Key::kRight)});
  // Threshold, maximin, K-means with five classes from objects 1..5, Spectrum.
  for (int item = 1; item <= 4; ++item) {
    Append(script, ChooseAlgorithm(item));
    if (item == 3) Append(script, TypedLines({"5", "1", "2", "3", "4", "5"}));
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
