#include "algorithms/pages.h"

#include <utility>

#include "console/pause_prompt.h"

namespace ct {

namespace {

constexpr std::size_t kPagesReserved = 32;

}  // namespace

void PageWriter::Pause() {
  const PromptPlace prompt = WritePausePrompt(*this);
  // Room for the pages most runs make, found once: a page holds a whole screen, and the
  // list moves all of them whenever it grows.
  if (pages_.empty()) pages_.reserve(kPagesReserved);
  pages_.emplace_back(*this, prompt, shows_);
  ShowCursor();
}

PageList PageWriter::Finish() {
  return PageList{std::move(pages_), *this};
}

}  // namespace ct
