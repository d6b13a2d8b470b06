# Builds the dark icon theme from the light one: every icon gets fill white on its root
# element, so all shapes that inherit their colour turn white; the theme is renamed "dark".
# Usage: cmake -DLIGHT_DIR=<light theme> -DDARK_DIR=<dark theme> -P make_dark_theme.cmake

if(NOT IS_DIRECTORY "${LIGHT_DIR}" OR NOT DARK_DIR)
  message(FATAL_ERROR "make_dark_theme: LIGHT_DIR must name the light theme folder and DARK_DIR the output")
endif()

file(READ "${LIGHT_DIR}/index.theme" theme)
string(REPLACE "Name=light" "Name=dark" dark_theme "${theme}")
if(dark_theme STREQUAL theme)
  message(FATAL_ERROR "make_dark_theme: no \"Name=light\" in ${LIGHT_DIR}/index.theme")
endif()
file(WRITE "${DARK_DIR}/index.theme" "${dark_theme}")

file(GLOB icons "${LIGHT_DIR}/scalable/*.svg")
foreach(icon IN LISTS icons)
  file(READ "${icon}" svg)
  string(FIND "${svg}" "<svg " root)
  if(root EQUAL -1)
    message(FATAL_ERROR "make_dark_theme: no <svg> root element in ${icon}")
  endif()
  string(SUBSTRING "${svg}" 0 ${root} head)
  math(EXPR rest_start "${root} + 5")
  string(SUBSTRING "${svg}" ${rest_start} -1 rest)
  get_filename_component(name "${icon}" NAME)
  file(WRITE "${DARK_DIR}/scalable/${name}" "${head}<svg fill=\"#ffffff\" ${rest}")
endforeach()
