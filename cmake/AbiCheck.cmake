# The host interface is a vtable contract: the test "abi" compares the module's exports and the
# types of include/qorvexa/ with the baselines in abi/ (scripts/update-abi-baseline.sh renews them
# when a change is deliberate).
if(QORVEXA_TESTS)
  # A small library whose one export reaches every public type, so that its dump holds their
  # layouts and the order of their virtual functions (the module's exports take untyped pointers).
  add_library(qorvexa_interface_types SHARED ${PROJECT_SOURCE_DIR}/abi/InterfaceTypes.cpp)
  target_include_directories(qorvexa_interface_types PRIVATE ${PROJECT_SOURCE_DIR}/include)
  target_compile_options(qorvexa_interface_types PRIVATE -g -fvisibility=hidden -femit-class-debug-always)
  set_target_properties(qorvexa_interface_types PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/abi)
  add_test(NAME abi COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-abi.sh
    $<TARGET_FILE:QorVexaSceneCenter> $<TARGET_FILE:qorvexa_interface_types>)
  # Skipped, not passed, when the module was built without debug information.
  set_tests_properties(abi PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  # The check itself: incompatible header changes are reported, harmless ones pass.
  add_test(NAME abi_guard COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/test-abi-guard.sh)
  set_tests_properties(abi_guard PROPERTIES TIMEOUT 300)
endif()
