# How the project's shared libraries are built and installed.
include(CheckLinkerFlag)
# Relative relocations packed into a bitmap (binutils 2.38, glibc 2.36): a fraction of the size.
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" VOREK_LINKER_PACKS_RELOCS)

# vorek_library_objects(TARGET): how a shared library's own code is compiled (also for object
# libraries whose code ends up in one). Each function and datum in a section of its own, so that
# --gc-sections can drop what nothing uses; inline member functions stay inside the library (every
# user compiles its own copy); calls inside the library go straight to their target instead of
# through the symbol table, since nothing interposes on them.
function(vorek_library_objects target)
  target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections -fvisibility-inlines-hidden
    -fno-semantic-interposition)
endfunction()

# vorek_link_options(TARGET MAP): the shared library exports only what the version script MAP
# lists (everything else is hidden) and drops what nothing references at link time.
function(vorek_link_options target map)
  target_link_options(${target} PRIVATE -Wl,--version-script=${map} -Wl,--gc-sections -Wl,-O1 -Wl,--as-needed)
  if(VOREK_LINKER_PACKS_RELOCS)
    target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# vorek_install_library(TARGET): installs the library stripped; with VOREK_INSTALL_DEBUG_INFO its
# debug information goes beside it, in a separate file under lib/.debug that debuggers find through
# the library's debug link (some twenty times the stripped libraries' size, so only when asked).
# The file carries the project's version (libX.so.0.1.0) and the shared-object name a program
# records is libX.so.MAJOR.MINOR: until 1.0 a minor version may change the interface, so a host
# built against 0.1 never loads 0.2.
option(VOREK_INSTALL_DEBUG_INFO "Install the libraries' debug information under lib/.debug" OFF)
function(vorek_install_library target)
  set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  install(TARGETS ${target} EXPORT VorekTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  set(lib "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${target}>")
  if(VOREK_INSTALL_DEBUG_INFO)
    install(CODE "
      set(lib \"${lib}\")
      set(dbg \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/.debug/$<TARGET_FILE_NAME:${target}>.debug\")
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/.debug\")
      execute_process(COMMAND ${CMAKE_OBJCOPY} --only-keep-debug \"\${lib}\" \"\${dbg}\" COMMAND_ERROR_IS_FATAL ANY)
      execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \"\${lib}\" COMMAND_ERROR_IS_FATAL ANY)
      execute_process(COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=\${dbg} \"\${lib}\" COMMAND_ERROR_IS_FATAL ANY)
    ")
  else()
    install(CODE "
      execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \"${lib}\" COMMAND_ERROR_IS_FATAL ANY)
    ")
  endif()
endfunction()

# vorek_shared_library(TARGET MAP): a shared library compiled, linked and installed as above.
function(vorek_shared_library target map)
  vorek_library_objects(${target})
  vorek_link_options(${target} ${map})
  vorek_install_library(${target})
endfunction()

# Unity build: sources are compiled in batches, so the headers and template code they share are
# compiled once per batch instead of once per file; a clean build costs far less CPU time. On by
# default (CI builds clean every time); -DVOREK_UNITY_BUILD=OFF compiles file by file, which suits
# editing one file and rebuilding. In a batch, sources share one translation unit: helpers in
# anonymous namespaces need names of their own across a folder. A source whose file-local names
# clash with a neighbour's can leave the batches with
# set_source_files_properties(... PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON).
option(VOREK_UNITY_BUILD "Compile the library and the tests in batches" ON)
set(VOREK_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch")
function(vorek_unity target)
  if(VOREK_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VOREK_UNITY_BATCH_SIZE})
  endif()
endfunction()
