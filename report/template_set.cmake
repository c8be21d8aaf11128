# Template sets: data files in the catalogue's layout (families.txt naming family directories,
# each with its ORDER) embedded into a library as raw-string literals, which the compiler stores in
# Shift-JIS like every other text of the suite.
set(QW_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_catalogue.cmake)
set(QW_WRITER_SOURCE ${CMAKE_CURRENT_LIST_DIR}/write_template_set.cpp.in)
# The outside templates as a job receives them (CP932, CR LF); scripts/run_job copies from here.
set(QW_TEMPLATE_DIR ${CMAKE_BINARY_DIR}/templates)

# Generates `source`, which defines `std::span<const TemplateEntry> function()` over `dir`.
function(qw_embed_templates source function dir)
  file(GLOB data CONFIGURE_DEPENDS ${dir}/families.txt ${dir}/*/*)
  # The list of data files is a dependency too, so that a removed file regenerates the source.
  string(JOIN "\n" listing ${data})
  file(CONFIGURE OUTPUT ${source}.files CONTENT "${listing}")
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${dir} -DOUTPUT=${source} -DFUNCTION=${function}
            -P ${QW_EMBED_SCRIPT}
    DEPENDS ${data} ${source}.files ${QW_EMBED_SCRIPT}
    COMMENT "Embedding the templates of ${dir}"
    VERBATIM)
endfunction()

# A set of templates from outside the catalogue that a report program names: the library `name`
# (declare `function` in a header of the program), and the build writes the set into
# QW_TEMPLATE_DIR, where scripts/run_job finds it.
function(qw_template_set name function dir)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}_data.cpp)
  qw_embed_templates(${source} ${function} ${dir})
  add_library(${name} STATIC ${source})
  target_link_libraries(${name} PUBLIC template_catalogue)

  set(TEMPLATE_FUNCTION ${function})
  configure_file(${QW_WRITER_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/${name}_writer.cpp @ONLY)
  add_executable(${name}_writer ${CMAKE_CURRENT_BINARY_DIR}/${name}_writer.cpp)
  set_target_properties(${name}_writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(${name}_writer PRIVATE ${name})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.delivered)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QW_TEMPLATE_DIR}
    COMMAND ${CMAKE_COMMAND} -E chdir ${QW_TEMPLATE_DIR} $<TARGET_FILE:${name}_writer>
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${name}_writer
    COMMENT "Writing the templates of ${name} into ${QW_TEMPLATE_DIR}"
    VERBATIM)
  add_custom_target(${name}_delivery ALL DEPENDS ${stamp})
  set_property(GLOBAL APPEND PROPERTY QW_SUITE_TARGETS ${name}_delivery)
endfunction()
