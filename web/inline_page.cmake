# The self-contained page: index.html with its two scripts written into it, and its font as a
# data: URL inside its CSS with the font's licence in a comment beside it. Run as
# cmake -DPAGE=index.html -DSCRIPT=page.js -DPROGRAM=cluster-tutor.js
#   -DFONT_URL=<file holding the font's data: URL> -DFONT_LICENCE=<the licence> -DOUT=... -P this file.
file(READ ${PAGE} page)
foreach(part SCRIPT PROGRAM)
  file(READ ${${part}} text)
  # A script's text ends at the first "</script"; neither may hold one.
  string(FIND "${text}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${${part}} holds \"</script\" and cannot stand inside the page")
  endif()
  get_filename_component(name ${${part}} NAME)
  set(tag "<script src=\"${name}\"></script>")
  string(FIND "${page}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no ${tag}")
  endif()
  string(REPLACE "${tag}" "<script>\n${text}</script>" page "${page}")
endforeach()

# The font's file name in the CSS becomes the font itself.
set(font_source "url(\"DejaVuSansMono-subset.woff2\")")
string(FIND "${page}" "${font_source}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${font_source}")
endif()
file(READ ${FONT_URL} font_url)
string(REPLACE "${font_source}" "url(\"${font_url}\")" page "${page}")
# The licence asks for its notice with every copy of the font: in a comment, which a
# "-->" would end early.
file(READ ${FONT_LICENCE} licence)
string(FIND "${licence}" "--" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "${FONT_LICENCE} holds \"--\" and cannot stand in an HTML comment")
endif()
set(style "<style>")
string(FIND "${page}" "${style}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${style}")
endif()
string(REPLACE "${style}"
  "<!-- The font in the style below is a subset of DejaVu Sans Mono, under this licence:\n\n${licence}-->\n${style}"
  page "${page}")
file(WRITE ${OUT} "${page}")
