#include "web/web_console.h"

#include <emscripten.h>
#include <wchar.h>

#include "console/pc_key_codes.h"

namespace ct {

namespace {

// A key event as the page packs it into one number: the value (a character's code point, or
// the curses number of a key without one) in bits 0..20, the modifiers (console/
// pc_key_codes.h) in bits 21..24, and bit 25 set for a character.
constexpr int kValueBits = 21;
constexpr int kCharacterBit = 1 << 25;
constexpr int kNoKey = -1;
constexpr double kTurnEveryMs = 100;

// A cell as the page reads it: the code point in bits 0..20, the text colour in 21..24, the
// background in 25..27. A character that takes other than one column (wide, combining,
// zero-width) is shown as "?", as the terminal shows it: the page's rows keep their 80 cells.
std::uint32_t PackedCell(const Cell& cell) {
  const char32_t ch = wcwidth(static_cast<wchar_t>(cell.ch)) == 1 ? cell.ch : U'?';
  return static_cast<std::uint32_t>(ch) | static_cast<std::uint32_t>(cell.fg & 0x0F) << 21 |
         static_cast<std::uint32_t>(cell.bg & 0x07) << 25;
}

// The page's side, in web/page.js: Module.ctPage.
EM_JS(void, PagePresent, (const std::uint32_t* cells, int count, int col, int row, int visible), {
  Module.ctPage.present(HEAPU32.subarray(cells >> 2, (cells >> 2) + count), col, row, visible);
});

// Suspends the program until the page's next key event; its promise is resolved by the
// page's keydown handler, so no time passes between the key and the program going on.
EM_ASYNC_JS(int, PageNextKey, (), { return await Module.ctPage.nextKey(); });

// What the program waits for: its kind (Awaiting::Kind's number), and for a menu its items'
// places as column, row and length, three numbers an item, and the lit item.
EM_JS(void, PageAwaits, (int kind, int count, int lit, const int* places), {
  Module.ctPage.awaits(kind, count, lit, HEAP32.slice(places >> 2, (places >> 2) + 3 * count));
});

EM_JS(int, PageTakeKey, (), { return Module.ctPage.takeKey(); });
EM_JS(void, PageKeyRead, (int code), { Module.ctPage.keyRead(code); });
EM_JS(void, PageSound, (int hertz), { Module.ctPage.sound(hertz); });
EM_JS(void, PageNoSound, (), { Module.ctPage.noSound(); });
EM_JS(void, PageEnd, (int status, const char* message),
      { Module.ctPage.end(status, UTF8ToString(message)); });
// The page learns of a picture and asks for it through ct_draw_picture with `console`.
EM_JS(void, PageShowPicture, (void* console, int features, int passes),
      { Module.ctPage.showPicture(console, features, passes); });
EM_JS(void, PagePageStands, (int kind, int pass), { Module.ctPage.pageStands(kind, pass); });
EM_JS(void, PageTaskTaken, (int n, int m, const char* values),
      { Module.ctPage.taskTaken(n, m, UTF8ToString(values)); });
// A run to save, under `name` (without its ending), or none when `name` is empty.
EM_JS(void, PageOfferRun, (void* console, const char* name),
      { Module.ctPage.offerRun(console, UTF8ToString(name)); });
EM_JS(void, PageSavedRun, (const char* text, const char* json, const char* svg),
      { Module.ctPage.savedRun(UTF8ToString(text), UTF8ToString(json), UTF8ToString(svg)); });
EM_JS(void, PageHidePicture, (), { Module.ctPage.hidePicture(); });
EM_JS(void, PageDrawPicture, (const char* svg), { Module.ctPage.drawPicture(UTF8ToString(svg)); });

}  // namespace

void WebConsole::PauseStands(const PromptPlace& /*prompt*/) {
  Awaits(Awaiting{});
}

void WebConsole::Awaits(const Awaiting& what) {
  std::array<int, 3 * 5> places{};
  for (std::size_t i = 0; i < what.items.size(); ++i) {
    places[3 * i] = what.items[i].col;
    places[3 * i + 1] = what.items[i].row;
    places[3 * i + 2] = what.items[i].length;
  }
  PageAwaits(static_cast<int>(what.kind), what.count, what.lit, places.data());
}

void WebConsole::PageStands(int kind, int pass) {
  PagePageStands(kind, pass);
}

void WebConsole::ShowPicture(PictureOfAxes draw, int features, bool passes) {
  picture_ = std::move(draw);
  picture_features_ = features;
  PageShowPicture(this, features, passes ? 1 : 0);
}

void WebConsole::TaskTaken(int N, int M, const std::string& values) {
  PageTaskTaken(N, M, values.c_str());
}

void WebConsole::OfferRun(RunWriter write, const std::string& name, int features) {
  run_writer_ = std::move(write);
  run_features_ = features;
  PageOfferRun(this, run_writer_ ? name.c_str() : "");
}

void WebConsole::SaveRun(int axis_x, int axis_y) {
  if (!run_writer_ || axis_x < 1 || axis_x > run_features_ || axis_y < 1 || axis_y > run_features_)
    return;
  const std::vector<std::string> files = run_writer_(axis_x, axis_y);
  PageSavedRun(files[0].c_str(), files[1].c_str(), files[2].c_str());
}

void WebConsole::HidePicture() {
  picture_ = nullptr;
  picture_features_ = 0;
  PageHidePicture();
}

void WebConsole::DrawPicture(const PictureRequest& request) {
  if (!picture_ || request.axis_x < 1 || request.axis_x > picture_features_ || request.axis_y < 1 ||
      request.axis_y > picture_features_)
    return;
  PageDrawPicture(picture_(request).c_str());
}

void WebConsole::Present() {
  const int col = ScreenCursorColumn();
  const int row = ScreenCursorRow();
  const bool visible = CursorVisible();
  if (Revision() == shown_revision_ && col == shown_col_ && row == shown_row_ &&
      visible == shown_visible_)
    return;
  for (int r = 1; r <= kHeight; ++r)
    for (int c = 1; c <= kWidth; ++c)
      packed_cells_[static_cast<std::size_t>((r - 1) * kWidth + (c - 1))] =
          PackedCell(CellAt(c, r));
  PagePresent(packed_cells_.data(), static_cast<int>(packed_cells_.size()), col, row,
              visible ? 1 : 0);
  shown_revision_ = Revision();
  shown_col_ = col;
  shown_row_ = row;
  shown_visible_ = visible;
}

void WebConsole::AddCodesOf(int packed_key) {
  const bool character = (packed_key & kCharacterBit) != 0;
  const int value = packed_key & ((1 << kValueBits) - 1);
  const int modifiers = (packed_key >> kValueBits) & 0x0F;
  for (int code : PcKeyCodes(character, value, modifiers)) codes_.push_back(code);
}

bool WebConsole::TakeWaitingKey() {
  const int packed = PageTakeKey();
  if (packed == kNoKey) return false;
  AddCodesOf(packed);
  return true;
}

int WebConsole::ReadKey() {
  while (codes_.empty() && TakeWaitingKey()) {
  }
  while (codes_.empty()) {
    Present();
    AddCodesOf(PageNextKey());
  }
  const int code = codes_.front();
  codes_.pop_front();
  PageKeyRead(code);
  return code;
}

bool WebConsole::KeyWaiting() {
  while (codes_.empty() && TakeWaitingKey()) {
  }
  return !codes_.empty();
}

void WebConsole::Sound(int hertz) {
  Present();
  PageSound(hertz);
}

void WebConsole::NoSound() {
  PageNoSound();
}

void WebConsole::Delay(int milliseconds) {
  Present();
  emscripten_sleep(static_cast<unsigned>(milliseconds > 0 ? milliseconds : 0));
}

void WebConsole::End(int status, const std::string& message) {
  Present();
  PageNoSound();
  PageEnd(status, message.c_str());
}

void WebConsole::KeepResponsive() {
  Present();
  // A long read gives the page a turn every tenth of a second, so that it paints what was
  // presented ("the file is open") and answers the student while the read goes on.
  const double now = emscripten_get_now();
  if (now - last_turn_ms_ < kTurnEveryMs) return;
  emscripten_sleep(0);
  last_turn_ms_ = emscripten_get_now();
}

}  // namespace ct

// The page's way into the program: it may call while the program waits for a key, since
// drawing the picture never waits.
extern "C" EMSCRIPTEN_KEEPALIVE void ct_draw_picture(ct::WebConsole* console, int axis_x,
                                                     int axis_y, int kind, int pass, int width,
                                                     int height) {
  console->DrawPicture({axis_x, axis_y, kind, pass, width, height});
}

// The page's "save": the run's files handed back through Module.ctPage.savedRun.
extern "C" EMSCRIPTEN_KEEPALIVE void ct_save_run(ct::WebConsole* console, int axis_x, int axis_y) {
  console->SaveRun(axis_x, axis_y);
}
