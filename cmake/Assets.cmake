# Assembles the complete asset folder in ${CMAKE_BINARY_DIR}/assets:
#  - generated images and sounds (tools/assetgen), rebuilt only when the generator changes;
#  - our text content from assets/ (missions, characters, shaders, tables, about page);
#  - the fonts, copied from their Debian packages.
# A build configured with FARWATCH_ASSETS_FROM links to an existing asset folder instead.
set(FARWATCH_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

if(FARWATCH_ASSETS_FROM)
  # The licence texts lie beside the asset folder they came with.
  get_filename_component(FARWATCH_ASSETS_FROM_PARENT ${FARWATCH_ASSETS_FROM} DIRECTORY)
  add_custom_target(farwatch_assets
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${FARWATCH_ASSETS_FROM} ${FARWATCH_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${FARWATCH_ASSETS_FROM_PARENT}/licenses ${CMAKE_BINARY_DIR}/licenses
    COMMENT "Linking the asset folder of ${FARWATCH_ASSETS_FROM}")
  return()
endif()

add_subdirectory(${CMAKE_SOURCE_DIR}/tools/assetgen ${CMAKE_BINARY_DIR}/tools/assetgen)

set(FARWATCH_ASSET_STAMP ${CMAKE_BINARY_DIR}/assetgen.stamp)
add_custom_command(
  OUTPUT ${FARWATCH_ASSET_STAMP}
  COMMAND assetgen ${FARWATCH_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${FARWATCH_ASSET_STAMP}
  DEPENDS assetgen
  COMMENT "Generating images and sounds into ${FARWATCH_ASSET_DIR}"
  VERBATIM)

# Fonts: the UI font, the credits font and further readable fonts for the font setting.
set(FARWATCH_FONT_COPIES
  "/usr/share/fonts/truetype/monofur/monof55.ttf=monofur.ttf"
  "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf=gtfo.ttf"
  "/usr/share/fonts/truetype/hack/Hack-Regular.ttf=hack.ttf"
  "/usr/share/fonts/truetype/inconsolata/Inconsolata.otf=inconsolata.ttf")
set(FARWATCH_FONT_COMMANDS "")
foreach(pair IN LISTS FARWATCH_FONT_COPIES)
  string(REPLACE "=" ";" parts "${pair}")
  list(GET parts 0 from)
  list(GET parts 1 to)
  if(NOT EXISTS ${from})
    message(FATAL_ERROR "Font ${from} is missing: run scripts/install-deps.sh")
  endif()
  list(APPEND FARWATCH_FONT_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy_if_different ${from} ${FARWATCH_ASSET_DIR}/fonts/${to})
endforeach()

# Full licence texts of the fonts and libraries we ship or link, as their Debian packages carry them,
# beside the asset folder (never inside fonts/, where every file becomes a font entry).
set(FARWATCH_LICENSE_DIR ${CMAKE_BINARY_DIR}/licenses)
set(FARWATCH_LICENSE_COPIES
  "/usr/share/doc/fonts-monofur/copyright=monofur.txt"
  "/usr/share/doc/fonts-bebas-neue/copyright=bebas-neue.txt"
  "/usr/share/doc/fonts-hack/copyright=hack.txt"
  "/usr/share/doc/fonts-inconsolata/copyright=inconsolata.txt"
  "/usr/share/doc/liblua5.1-0/copyright=lua.txt"
  "/usr/share/doc/libjsoncpp25/copyright=jsoncpp.txt")
set(FARWATCH_LICENSE_COMMANDS "")
foreach(pair IN LISTS FARWATCH_LICENSE_COPIES)
  string(REPLACE "=" ";" parts "${pair}")
  list(GET parts 0 from)
  list(GET parts 1 to)
  if(EXISTS ${from})
    list(APPEND FARWATCH_LICENSE_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy_if_different ${from} ${FARWATCH_LICENSE_DIR}/${to})
  else()
    message(WARNING "Licence text ${from} is missing: run scripts/install-deps.sh")
  endif()
endforeach()

add_custom_target(farwatch_assets ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FARWATCH_ASSET_DIR}/fonts
  ${FARWATCH_FONT_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FARWATCH_LICENSE_DIR}
  ${FARWATCH_LICENSE_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_SOURCE_DIR}/assets -DTO=${FARWATCH_ASSET_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyTextAssets.cmake
  DEPENDS ${FARWATCH_ASSET_STAMP}
  COMMENT "Assembling the asset folder"
  VERBATIM)
