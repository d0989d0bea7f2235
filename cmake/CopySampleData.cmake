# Copies SRC to DST unless something named DST already exists.
if(EXISTS "${DST}" OR IS_SYMLINK "${DST}")
  return()
endif()
# A tree without bundled data still builds; the program then reports the
# missing folder at start.
if(NOT IS_DIRECTORY "${SRC}")
  return()
endif()
file(COPY "${SRC}/" DESTINATION "${DST}")
