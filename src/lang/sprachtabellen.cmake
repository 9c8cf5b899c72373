# The language lookups and the tables compiled from resources/lang at build time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(UMBRIX_SPRACHTABELLEN
  dateititel erklaerungstexte farblegenden meldungen meldungstitel menuetexte monate monatskoepfe
  ressourcen tabellentexte texttabelle titeltabelle uhrdatentexte hollandertexte)
list(TRANSFORM UMBRIX_SPRACHTABELLEN PREPEND ${PROJECT_SOURCE_DIR}/resources/lang/)
list(TRANSFORM UMBRIX_SPRACHTABELLEN APPEND .tsv)
set(UMBRIX_SPRACHDATEN ${CMAKE_CURRENT_BINARY_DIR}/sprachdaten.cpp)
# The named rows as constants: lang/sprachnamen.h below the generated folder.
set(UMBRIX_SPRACHNAMEN ${CMAKE_CURRENT_BINARY_DIR}/generiert/lang/sprachnamen.h)

add_custom_command(
  OUTPUT ${UMBRIX_SPRACHDATEN} ${UMBRIX_SPRACHNAMEN}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/sprachtabellen.py ${UMBRIX_SPRACHDATEN}
          ${UMBRIX_SPRACHNAMEN} ${UMBRIX_SPRACHTABELLEN}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/sprachtabellen.py ${UMBRIX_SPRACHTABELLEN}
  COMMENT "Compiling the language tables"
  VERBATIM)

target_sources(umbrix_core PRIVATE
  lang/monate.cpp
  lang/ressourcen.cpp
  lang/texttabellen.cpp
  ${UMBRIX_SPRACHDATEN}
  ${UMBRIX_SPRACHNAMEN}
)
target_include_directories(umbrix_core PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generiert)

# The world map: compiled into the program, and as the two map files beside the executables (the
# program folder) and in the installed data folder.
set(UMBRIX_WELTKARTE ${PROJECT_SOURCE_DIR}/resources/weltkarte.txt)
set(UMBRIX_WELTKARTE_DATEN ${CMAKE_CURRENT_BINARY_DIR}/weltkarte_daten.cpp)
set(UMBRIX_KARTENORDNER ${PROJECT_BINARY_DIR}/karte)
add_custom_command(
  OUTPUT ${UMBRIX_WELTKARTE_DATEN} ${UMBRIX_KARTENORDNER}/coastUmx.dat ${UMBRIX_KARTENORDNER}/GrenzenUmx.dat
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/weltkarte_daten.py ${UMBRIX_WELTKARTE}
          ${UMBRIX_WELTKARTE_DATEN} ${UMBRIX_KARTENORDNER}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/weltkarte_daten.py ${UMBRIX_WELTKARTE}
  COMMENT "Compiling the world map"
  VERBATIM)
target_sources(umbrix_core PRIVATE ${UMBRIX_WELTKARTE_DATEN})
