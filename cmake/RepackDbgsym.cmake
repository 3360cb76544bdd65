# Runs after cpack has made the packages. CMake's dbgsym package lists its files in md5sums by their
# paths in cpack's staging folder (so debsums and dpkg --verify find none of them), and it has no
# copyright file. It is repacked with the installed paths in md5sums and, as Debian's own dbgsym
# packages have, /usr/share/doc/arbor7-dbgsym linked to the folder of arbor7, which it depends on.
set(ddebs ${CPACK_PACKAGE_FILES})
list(FILTER ddebs INCLUDE REGEX "-dbgsym[^/]*\\.ddeb$")
foreach(ddeb IN LISTS ddebs)
  set(root "${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-repack")
  file(REMOVE_RECURSE "${root}")
  execute_process(COMMAND dpkg-deb -R "${ddeb}" "${root}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-deb -f "${ddeb}" Package Depends OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "Package: ([^\n]+)" _ "${fields}")
  set(package "${CMAKE_MATCH_1}")
  string(REGEX MATCH "Depends: ([^ \n]+)" _ "${fields}")
  set(main_package "${CMAKE_MATCH_1}")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/usr/*")
  list(SORT files)
  set(md5sums "")
  foreach(f IN LISTS files)
    file(MD5 "${root}/${f}" sum)
    string(APPEND md5sums "${sum}  ${f}\n")
  endforeach()
  file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")
  file(MAKE_DIRECTORY "${root}/usr/share/doc")
  file(CREATE_LINK "${main_package}" "${root}/usr/share/doc/${package}" SYMBOLIC)
  # gzip, as cpack compressed it.
  execute_process(COMMAND dpkg-deb -Zgzip --root-owner-group --build "${root}" "${ddeb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${root}")
endforeach()
