# The self-contained page: index.html with its two scripts written into it. Run as
# cmake -DPAGE=index.html -DSCRIPT=page.js -DPROGRAM=cluster-tutor.js -DOUT=... -P this file.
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
file(WRITE ${OUT} "${page}")
