# The dependency rule of the layers, read by the include check and the must-fail compiles: each
# layer's name, its folder in the repository, its target ("-" for a program's own sources), a
# header of it that a forbidden include names ("-" for none), then the layers it uses directly
# (each must be linked: its header compiles as a control). Everything a layer may use, it may use
# through them too. A row whose target is not built (the renderer without libharu, a program not
# yet there) is left out of the compiles.
#   features -> shell -> core -> tables -> text; shell and features -> platform;
#   core and the renderer's paper -> geometry, which uses no other layer;
#   app -> features, shell; the terminal main -> app, terminal; terminal -> platform;
#   tables_cli -> core, tables, text; the web page -> app, tables_cli, the renderer's paper, text;
#   the renderer -> its paper and pdf, text; the renderer's pdf -> paper;
#   features never include each other.
# A new folder of sources under src/ needs its row here: the include check fails until it has one.
# `root` is the repository (or a test's copy of part of it); the features are its folders.
macro(ico_layer_rule name folder target header)
  list(APPEND ICO_LAYERS ${name})
  set(ICO_LAYER_${name}_FOLDER ${folder})
  set(ICO_LAYER_${name}_TARGET ${target})
  set(ICO_LAYER_${name}_HEADER ${header})
  set(ICO_LAYER_${name}_USES ${ARGN})
endmacro()

macro(ico_layer_rules root)
  set(ICO_LAYERS)
  file(GLOB ico_feature_folders LIST_DIRECTORIES true RELATIVE ${root}/src/features
       ${root}/src/features/*)
  set(ico_rule_features)
  foreach(feature ${ico_feature_folders})
    if(IS_DIRECTORY ${root}/src/features/${feature})
      ico_layer_rule(features/${feature} src/features/${feature} ico_feature_${feature}
                     features/${feature}/${feature}.h shell)
      list(APPEND ico_rule_features features/${feature})
    endif()
  endforeach()
  ico_layer_rule(text      src/text        ico_text        text/escaped.h)
  ico_layer_rule(tables    src/tables      ico_tables      tables/startup_error.h   text)
  ico_layer_rule(geometry  src/geometry    ico_geometry    geometry/icosahedron.h)
  ico_layer_rule(core      src/core        ico_core        core/cosets.h            tables
                 geometry)
  ico_layer_rule(platform  src/platform    ico_platform    platform/key.h)
  ico_layer_rule(terminal  src/terminal    ico_terminal    terminal/terminal.h      platform)
  ico_layer_rule(shell     src/shell       ico_shell       shell/dialogs.h          core platform)
  ico_layer_rule(tables_cli src/tables_cli ico_tables_cli tables_cli/command_line.h
                 core tables text)
  ico_layer_rule(app       src/app         ico_app         app/run.h                shell
                 ${ico_rule_features})
  ico_layer_rule(main      src/main.cpp    -               -                        app terminal)
  ico_layer_rule(paper     src/print/paper ico_print_paper print/paper/page.h       geometry)
  ico_layer_rule(pdf       src/print/pdf   ico_print_pdf   print/pdf/pdf_document.h paper)
  ico_layer_rule(renderer  src/print       ico_print       print/command_line.h     paper pdf
                 text)
  ico_layer_rule(web       web/src         -               -                        app paper
                 tables_cli text)
endmacro()

# The layers `name` may use, itself included, directly or through others.
function(ico_layer_reach name out)
  set(reach ${name})
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo layer)
    foreach(used ${ICO_LAYER_${layer}_USES})
      if(NOT used IN_LIST reach)
        list(APPEND reach ${used})
        list(APPEND todo ${used})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The prefix that a layer's headers are included by ("core/", "print/paper/"); empty for a
# folder outside src/.
function(ico_layer_include_prefix name out)
  set(folder ${ICO_LAYER_${name}_FOLDER})
  if(NOT folder MATCHES "\\.cpp$" AND folder MATCHES "^src/(.+)$")
    set(${out} "${CMAKE_MATCH_1}/" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
