# Copies SRC to DST unless something named DST already exists.
if(EXISTS "${DST}" OR IS_SYMLINK "${DST}")
  return()
endif()
file(COPY "${SRC}/" DESTINATION "${DST}")
