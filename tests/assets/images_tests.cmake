# Checks on the rendered pictures (every file the game loads, as the
# generator renders it) and on the picture generator itself.
add_executable(vantrel_images_tests
  ${CMAKE_CURRENT_LIST_DIR}/images_files_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/battle_frame_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gallery_captions_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/composition_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/images_generator_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_words_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/images_support.cpp)
target_link_libraries(vantrel_images_tests PRIVATE
  vantrel_assetgen_core vantrel_battle vantrel_bonus_pages Qt6::Gui GTest::gtest_main vantrel_warnings)
target_compile_definitions(vantrel_images_tests PRIVATE
  VANTREL_RENDERED_DIR="${VANTREL_RENDERED_DIR}"
  VANTREL_IMG_SOURCE_DIR="${PROJECT_SOURCE_DIR}/assets/img"
  VANTREL_ASSETGEN="$<TARGET_FILE:vantrel-assetgen>")
# The file checks look at the pictures of this build: render them first.
add_dependencies(vantrel_images_tests vantrel_images vantrel-assetgen)
gtest_discover_tests(vantrel_images_tests)

# Every window over the rendered pictures: each picture at the size its
# control shows it.
add_executable(shown_pictures_tests ${CMAKE_CURRENT_LIST_DIR}/shown_pictures_tests.cpp)
target_link_libraries(shown_pictures_tests PRIVATE vantrel_window_fixture vantrel_warnings)
target_compile_definitions(shown_pictures_tests PRIVATE VANTREL_RUNTIME_DIR="${VANTREL_RUNTIME_DIR}")
add_dependencies(shown_pictures_tests vantrel_images)
gtest_discover_tests(shown_pictures_tests DISCOVERY_TIMEOUT 60)

# The pictures as shipped (the picture store and the files of their own in
# img/) against the renderings: every picture the game loads, pixel for pixel.
add_executable(picture_store_tests ${CMAKE_CURRENT_LIST_DIR}/picture_store_tests.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/images_support.cpp)
target_link_libraries(picture_store_tests PRIVATE vantrel_window_fixture vantrel_assetgen_core vantrel_warnings)
target_compile_definitions(picture_store_tests PRIVATE
  VANTREL_RUNTIME_DIR="${VANTREL_RUNTIME_DIR}"
  VANTREL_RENDERED_DIR="${VANTREL_RENDERED_DIR}"
  VANTREL_ASSETGEN="$<TARGET_FILE:vantrel-assetgen>")
add_dependencies(picture_store_tests vantrel_images)
gtest_discover_tests(picture_store_tests DISCOVERY_TIMEOUT 60)
