
# A virtual machine cannot load a library that was built with a sanitizer.
if(NOT ZORVANELLE_SANITIZERS)
  find_program(JAVA java REQUIRED)
  foreach(host TestHost BareHost)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${host})
    configure_file(jni/${host}.java.in ${host}.java @ONLY)
    add_custom_command(
      OUTPUT ${classes}/compiled
      COMMAND ${JAVAC} -d ${classes} ${host}.java
      COMMAND ${CMAKE_COMMAND} -E touch ${classes}/compiled
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${host}.java)
    add_custom_target(${host} ALL DEPENDS ${classes}/compiled)
    add_test(NAME Java.${host} COMMAND ${JAVA} -Xcheck:jni -Djava.library.path=${PROJECT_BINARY_DIR}
      -cp ${classes} ${ZORVANELLE_HOST_PACKAGE}.${host} ${ASSET_DIR})
    set_tests_properties(Java.${host} PROPERTIES
      FAIL_REGULAR_EXPRESSION "WARNING;Warning;FATAL" ENVIRONMENT SDL_AUDIODRIVER=dummy TIMEOUT 300)
  endforeach()
endif()

target_link_libraries(game_tests PRIVATE desktop)
add_executable(thread_tests shell/Threads.cpp)
target_compile_definitions(thread_tests PRIVATE ZORVANELLE_ASSET_DIR="${ASSET_DIR}")
target_link_libraries(thread_tests PRIVATE shell GTest::gtest_main)
add_test(NAME Threads COMMAND thread_tests)
