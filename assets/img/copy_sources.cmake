# Copies a folder of vector sources to where the game's renderer reads them:
# every SVG gzip-compressed under its own name (librsvg and the renderer read
# it either way, in a quarter of the room), anything else as it is.
#   cmake -DFROM=<folder> -DTO=<folder> -DGZIP=<gzip> -P copy_sources.cmake
file(GLOB_RECURSE _files RELATIVE ${FROM} ${FROM}/*)
foreach(_file IN LISTS _files)
  get_filename_component(_folder ${TO}/${_file} DIRECTORY)
  file(MAKE_DIRECTORY ${_folder})
  if(_file MATCHES "\\.svg$")
    execute_process(COMMAND ${GZIP} -9 -n -c ${FROM}/${_file} OUTPUT_FILE ${TO}/${_file} RESULT_VARIABLE _status)
    if(NOT _status EQUAL 0)
      message(FATAL_ERROR "${FROM}/${_file}: gzip failed")
    endif()
  else()
    file(COPY_FILE ${FROM}/${_file} ${TO}/${_file})
  endif()
endforeach()
