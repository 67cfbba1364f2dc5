# Copies SOURCE to DESTINATION unless DESTINATION exists: a program folder that has been played
# in keeps its records across rebuilds.
if(NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
