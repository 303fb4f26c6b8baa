# The polygon clipper behind the kit's Boolean operations and offsets (Debian libpolyclipping-dev).
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
target_link_libraries(kvqplatform PUBLIC PkgConfig::POLYCLIPPING)

# The tolerant node index once more, built with the standard library's debug mode, which checks
# every ordered container it is given: the index must answer the same there. Defined at the end
# of the top directory, where testing is enabled.
function(kvq_add_node_index_debug_test)
  if(NOT KVQ_BUILD_TESTS)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(test_node_index_glibcxx_debug
    ${CMAKE_SOURCE_DIR}/tests/model_values/NodePointIndexTest.cpp
    ${CMAKE_SOURCE_DIR}/model/NodePointIndex.cpp)
  target_include_directories(test_node_index_glibcxx_debug PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(test_node_index_glibcxx_debug PRIVATE _GLIBCXX_DEBUG _GLIBCXX_DEBUG_PEDANTIC)
  target_link_libraries(test_node_index_glibcxx_debug PRIVATE GTest::gtest GTest::gtest_main)
  add_test(NAME node_index.glibcxx_debug COMMAND test_node_index_glibcxx_debug)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kvq_add_node_index_debug_test)
