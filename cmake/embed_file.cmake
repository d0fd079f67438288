# Writes INPUT as a byte array named SYMBOL into the C++ source OUTPUT (see app/embedded_file.h).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "#include \"app/embedded_file.h\"\n\n"
  "static const unsigned char bytes[${size}] = {\n${bytes}};\n\n"
  "const EmbeddedFile ${SYMBOL} = {bytes, ${size}};\n")
