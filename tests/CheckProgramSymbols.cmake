# Runs `nm -C` on PROGRAM and fails when any function of the content build (term-list reader, content
# writer, store check, enciphering) is linked in, or when the deciphering it does need is missing (a
# stripped or renamed program would otherwise pass unseen).
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}")
endif()
if(NOT symbols MATCHES "[ \n]DecryptThis\\(")
  message(FATAL_ERROR "DecryptThis is not among the symbols of ${PROGRAM}: is it stripped?")
endif()
foreach(name EncryptThis parseTermList buildContent makeContentModule checkStore writeContentModule
             deriveKey echoText)
  if(symbols MATCHES "[ \n:]${name}\\(")
    message(FATAL_ERROR "${name} of the content build is linked into ${PROGRAM}")
  endif()
endforeach()
message(STATUS "no content-build code in ${PROGRAM}")
