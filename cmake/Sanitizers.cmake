if(KV_SANITIZE)
  # float-cast-overflow is not part of "undefined" in GCC: a value that does
  # not fit the integer it is converted to (a register word, say) stops the run.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
