# velkcalc_build_step(OUTPUT COMMAND command... DEPENDS files...): a custom command that writes
# OUTPUT, making its folder first: Ninja makes an output's folder by itself, Make and the IDE
# generators do not.
function(velkcalc_build_step output)
  cmake_parse_arguments(PARSE_ARGV 1 step "" "" "COMMAND;DEPENDS")
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${step_COMMAND}
    DEPENDS ${step_DEPENDS}
    VERBATIM)
endfunction()
