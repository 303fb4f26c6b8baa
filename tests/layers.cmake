# The include check itself: it passes on the project, and fails on an include against the layers,
# on a folder of code that no layer owns, on the planted ways around it, and on configuring a tree
# with a source file that no layer would compile.
set(kvq_layer_check ${CMAKE_SOURCE_DIR}/scripts/check-layers.py)
set(kvq_layer_fixtures ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/layers)
add_test(NAME layers.project COMMAND Python3::Interpreter ${kvq_layer_check} ${CMAKE_BINARY_DIR}/layers.json ${CMAKE_SOURCE_DIR})
add_test(NAME layers.clean COMMAND Python3::Interpreter ${kvq_layer_check} ${kvq_layer_fixtures}/clean/layers.json ${kvq_layer_fixtures}/clean)
add_test(NAME layers.upward_include COMMAND Python3::Interpreter ${kvq_layer_check} ${kvq_layer_fixtures}/upward/layers.json ${kvq_layer_fixtures}/upward)
add_test(NAME layers.unowned_folder COMMAND Python3::Interpreter ${kvq_layer_check} ${kvq_layer_fixtures}/unlisted/layers.json ${kvq_layer_fixtures}/unlisted)
set_tests_properties(layers.upward_include PROPERTIES WILL_FAIL TRUE)
set_tests_properties(layers.unowned_folder PROPERTIES WILL_FAIL TRUE)
add_test(NAME layers.upward_include_named COMMAND Python3::Interpreter ${kvq_layer_check} ${kvq_layer_fixtures}/upward/layers.json ${kvq_layer_fixtures}/upward)
set_tests_properties(layers.upward_include_named PROPERTIES
  PASS_REGULAR_EXPRESSION "low/Low.h:2: #include \"high/High.h\": layer low does not use layer high")
add_test(NAME layers.unowned_folder_named COMMAND Python3::Interpreter ${kvq_layer_check} ${kvq_layer_fixtures}/unlisted/layers.json ${kvq_layer_fixtures}/unlisted)
set_tests_properties(layers.unowned_folder_named PROPERTIES PASS_REGULAR_EXPRESSION "stray: a source folder that no layer owns")
# Every planted way around the layers is named, and nothing else is.
add_test(NAME layers.planted
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/layercheck/planted.py ${kvq_layer_check}
                 ${kvq_layer_fixtures}/planted)
add_test(NAME layers.uncompiled_source_refused_at_configure
         COMMAND ${CMAKE_COMMAND} -S ${kvq_layer_fixtures}/planted-configure -B ${CMAKE_BINARY_DIR}/layers-planted-configure
                 -DKVQ_LAYERS_CMAKE=${CMAKE_SOURCE_DIR}/cmake/KvqLayers.cmake)
set_tests_properties(layers.uncompiled_source_refused_at_configure PROPERTIES
  PASS_REGULAR_EXPRESSION "source files that no layer compiles: owned/Forgotten.cc")
