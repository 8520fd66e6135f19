# The content secrets, checked and scrambled into a generated header for the configuration unit.
# The content key and the first piece of the pass phrase. The program and the content compiler read
# them from the same generated header; neither is ever printed.
set(GLOSSARY_CONTENT_KEY_HEX "4B7A2F913CE05D68A1F3" CACHE STRING "Content key: 20 hexadecimal digits")
set(GLOSSARY_PASSPHRASE_PREFIX "kT4qZ8mWb2" CACHE STRING "First piece of the content pass phrase: 10 characters")
if(NOT GLOSSARY_CONTENT_KEY_HEX MATCHES "^([0-9A-Fa-f][0-9A-Fa-f])*$")
  message(FATAL_ERROR "GLOSSARY_CONTENT_KEY_HEX must be pairs of hexadecimal digits")
endif()
if(NOT GLOSSARY_PASSPHRASE_PREFIX MATCHES "^[A-Za-z0-9!#%&()*+,./:;<=>@^_{|}~-]*$")
  message(FATAL_ERROR "GLOSSARY_PASSPHRASE_PREFIX may hold letters, digits and punctuation other than quotes and backslash")
endif()

# The key and the prefix go into the program scrambled with a mask, so that neither stands in the
# binary as a plain string. The mask only hides: it stands in the program beside what it scrambles. It
# is the SHA-256 of the product's application id (cmake/Product.cmake), so that it differs from product
# to product and is the same in every build of one product, from whatever folder: the package is
# reproducible.
string(SHA256 GLOSSARY_SECRET_MASK "${GLOSSARY_APP_ID}")
function(glossary_scramble text out_bytes out_mask)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" hex_length)
  set(bytes "")
  set(masks "")
  if(hex_length GREATER 0)
    math(EXPR last "${hex_length} - 2")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR m "${i} % 64")
      string(SUBSTRING "${hex}" ${i} 2 byte)
      string(SUBSTRING "${GLOSSARY_SECRET_MASK}" ${m} 2 mask_byte)
      math(EXPR scrambled "0x${byte} ^ 0x${mask_byte}" OUTPUT_FORMAT HEXADECIMAL)
      string(APPEND bytes "${scrambled}, ")
      string(APPEND masks "0x${mask_byte}, ")
    endforeach()
  endif()
  set(${out_bytes} "${bytes}0" PARENT_SCOPE)
  set(${out_mask} "${masks}0" PARENT_SCOPE)
endfunction()
glossary_scramble("${GLOSSARY_CONTENT_KEY_HEX}" GLOSSARY_KEY_BYTES GLOSSARY_KEY_MASK)
glossary_scramble("${GLOSSARY_PASSPHRASE_PREFIX}" GLOSSARY_PREFIX_BYTES GLOSSARY_PREFIX_MASK)
configure_file(${PROJECT_SOURCE_DIR}/src/product/ContentSecrets.h.in ${CMAKE_BINARY_DIR}/generated/product/ContentSecrets.h
  @ONLY)
