# Renders the game's pictures: every assets/img/<group>/manifest.txt lists the
# files of one group, made by tools/assetgen from the SVGs beside it into
# img/ (and icons/) of the renderings' folder, <build>/rendered. A group is
# re-rendered when its manifest, any SVG of its folder or the generator
# changes; editing a manifest also re-runs CMake, so added or renamed outputs
# are known to the build. Every picture but the icons also gets
# "<base>@2x.<ext>" beside it: the same SVG at twice the size, which the
# program reads on high-density screens.
#
# A manifest line marked "words" is a picture with words in it: for every
# language with a word table, translations/pictures_<language>.txt, it is
# also rendered with that language's words into img/<language>/ (and its @2x
# file), from the sources with those words, which the generator writes into
# svg/<language>/<group>/ (copied beside the executable for the game's own
# renderer, as the common sources are, each SVG gzip-compressed). A picture
# without words has one rendering for every language.
#
# The game reads the renderings from img/ beside the executable: the pictures
# it names as files of its own (VANTREL_LOOSE_PICTURES, below) as BMP files
# there, every other one from the picture store img/pictures.rcc, which
# tools/picture_store lists and Qt's rcc packs, each picture compressed with
# zstd (docs/architecture.md, "Where a picture comes from").

find_program(VANTREL_GZIP gzip REQUIRED)

file(GLOB _vantrel_manifests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/manifest.txt)
list(SORT _vantrel_manifests)

file(GLOB _vantrel_word_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/pictures_*.txt)
list(SORT _vantrel_word_tables)
set(_vantrel_languages)
set(_vantrel_words_args)
foreach(_table IN LISTS _vantrel_word_tables)
  string(REGEX REPLACE ".*/pictures_([A-Za-z_]+)\\.txt$" "\\1" _language "${_table}")
  list(APPEND _vantrel_languages ${_language})
  list(APPEND _vantrel_words_args --words ${_language} ${_table})
endforeach()

set(_vantrel_all_images)
set(_vantrel_seen_outputs)
foreach(_manifest IN LISTS _vantrel_manifests)
  get_filename_component(_group_dir ${_manifest} DIRECTORY)
  get_filename_component(_group ${_group_dir} NAME)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_manifest})

  set(_outputs)
  set(_group_has_words FALSE)
  file(STRINGS ${_manifest} _lines ENCODING UTF-8)
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "#.*" "" _line "${_line}")
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "")
      continue()
    endif()
    if(NOT _line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]+[0-9]+[ \t]+[0-9]+")
      message(FATAL_ERROR "${_manifest}: cannot read the line '${_line}'")
    endif()
    set(_name ${CMAKE_MATCH_1})
    set(_source ${CMAKE_MATCH_2})
    if(_name MATCHES "^icons/")
      set(_out ${VANTREL_RENDERED_DIR}/${_name})
    else()
      set(_out ${VANTREL_RENDERED_DIR}/img/${_name})
    endif()
    if(_name IN_LIST _vantrel_seen_outputs)
      message(FATAL_ERROR "${_manifest}: '${_name}' is already made by another manifest")
    endif()
    list(APPEND _vantrel_seen_outputs ${_name})
    list(APPEND _outputs ${_out})
    # Every picture but the icons has its high-density file beside it:
    # "<base>@2x.<ext>" at twice the size, made by the same generator run.
    if(NOT _name MATCHES "^icons/")
      string(REGEX REPLACE "(\\.[^.]*)$" "@2x\\1" _twice "${_name}")
      list(APPEND _outputs ${VANTREL_RENDERED_DIR}/img/${_twice})
    endif()
    # Words: a rendering per language, from that language's sources.
    if(_line MATCHES "[ \t]words([ \t]|$)")
      set(_group_has_words TRUE)
      foreach(_language IN LISTS _vantrel_languages)
        list(APPEND _outputs ${VANTREL_RENDERED_DIR}/img/${_language}/${_name}
                             ${VANTREL_RENDERED_DIR}/img/${_language}/${_twice}
                             ${VANTREL_RUNTIME_DIR}/svg/${_language}/${_group}/${_source}
                             ${VANTREL_RUNTIME_DIR}/svg/${_language}/${_group}/manifest.txt)
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _outputs)
  if(NOT _outputs)
    continue()
  endif()
  # A language's sources (with every SVG they embed) go beside the program,
  # compressed as the common ones below.
  set(_copy_language_sources)
  if(_group_has_words)
    foreach(_language IN LISTS _vantrel_languages)
      list(APPEND _copy_language_sources
           COMMAND ${CMAKE_COMMAND} -DFROM=${VANTREL_RENDERED_DIR}/svg/${_language}/${_group}
                   -DTO=${VANTREL_RUNTIME_DIR}/svg/${_language}/${_group} -DGZIP=${VANTREL_GZIP}
                   -P ${CMAKE_CURRENT_LIST_DIR}/copy_sources.cmake)
    endforeach()
  endif()

  # Any file of the group may be embedded by another (<image href="part.svg">).
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${_group_dir}/*.svg ${_group_dir}/*.png ${_group_dir}/*.jpg)
  add_custom_command(
    OUTPUT ${_outputs}
    COMMAND vantrel-assetgen --out ${VANTREL_RENDERED_DIR} ${_vantrel_words_args} ${_manifest}
    ${_copy_language_sources}
    DEPENDS vantrel-assetgen ${_manifest} ${_sources} ${_vantrel_word_tables} ${CMAKE_CURRENT_LIST_DIR}/copy_sources.cmake
    COMMENT "Rendering pictures: ${_group}"
    VERBATIM)
  list(APPEND _vantrel_all_images ${_outputs})

  # The vector sources beside the pictures, as the game's own renderer reads
  # them for zooms above twice the designed size: svg/<group>/ with the
  # group's manifest and every file its SVGs may embed, each SVG compressed
  # with gzip under its own name (a quarter of the room; librsvg and the
  # renderer read it either way).
  set(_vector_outputs)
  foreach(_source IN LISTS _sources _manifest)
    file(RELATIVE_PATH _relative ${_group_dir} ${_source})
    set(_copy ${VANTREL_RUNTIME_DIR}/svg/${_group}/${_relative})
    get_filename_component(_copy_folder ${_copy} DIRECTORY)
    if(_source MATCHES "\\.svg$")
      add_custom_command(OUTPUT ${_copy}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${_copy_folder}
                         COMMAND ${VANTREL_GZIP} -9 -n -c ${_source} > ${_copy}
                         DEPENDS ${_source} VERBATIM)
    else()
      add_custom_command(OUTPUT ${_copy}
                         COMMAND ${CMAKE_COMMAND} -E copy ${_source} ${_copy}
                         DEPENDS ${_source} VERBATIM)
    endif()
    list(APPEND _vector_outputs ${_copy})
  endforeach()
  list(APPEND _vantrel_all_images ${_vector_outputs})
endforeach()

# The pictures the game logic names by their files (engine/vocabulary.h: the
# maps, the marker strip, the portrait strips) stay files of their own in img/,
# at the designed size, as a player may replace them; everything else goes
# into the store. rcc keeps a picture compressed wherever that saves a byte
# (--threshold 1); zstd's level 18 packs the pictures in about 15 s of one
# core (level 16: 9 s and 0.7 MB more; 19: 29 s and 0.3 MB less), and they
# unpack as fast at any level.
set(VANTREL_LOOSE_PICTURES Stage1-FG_M.bmp Stage1-FG_E.bmp ×▲爆発[指]爆発[戦].bmp Chara-0.bmp Chara-1.bmp Chara-2.bmp)
set(_vantrel_store ${VANTREL_RUNTIME_DIR}/img/pictures.rcc)
set(_vantrel_store_work ${CMAKE_BINARY_DIR}/picture-store)
set(_vantrel_loose_args)
set(_vantrel_loose_outputs)
foreach(_name IN LISTS VANTREL_LOOSE_PICTURES)
  list(APPEND _vantrel_loose_args --loose ${_name})
  list(APPEND _vantrel_loose_outputs ${VANTREL_RUNTIME_DIR}/img/${_name})
endforeach()
add_custom_command(
  OUTPUT ${_vantrel_store} ${_vantrel_loose_outputs}
  COMMAND vantrel-pack-pictures --rendered ${VANTREL_RENDERED_DIR} --out ${VANTREL_RUNTIME_DIR}/img
          --work ${_vantrel_store_work} ${_vantrel_loose_args}
  COMMAND Qt6::rcc --binary --compress-algo zstd --compress 18 --threshold 1
          ${_vantrel_store_work}/pictures.qrc -o ${_vantrel_store}.part
  COMMAND ${CMAKE_COMMAND} -E rename ${_vantrel_store}.part ${_vantrel_store}
  DEPENDS vantrel-pack-pictures ${_vantrel_all_images}
  COMMENT "Packing the pictures into img/pictures.rcc"
  VERBATIM)
list(APPEND _vantrel_all_images ${_vantrel_store} ${_vantrel_loose_outputs})

add_custom_target(vantrel_images ALL DEPENDS ${_vantrel_all_images})
