# cmake -DIN=<text file> -DOUT=<source file> -P embed_text.cmake
# Writes a source file that defines ProgramHelpText() as the text of IN.
file(READ "${IN}" text)
string(FIND "${text}" ")fla_help\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the end mark of the embedded text")
endif()
file(WRITE "${OUT}.tmp"
  "// Made from ${IN} at build time; do not edit.\n"
  "#include \"platform/help/help_text.h\"\n\n"
  "std::string_view ProgramHelpText() {\n"
  "  static constexpr char kText[] = R\"fla_help(${text})fla_help\";\n"
  "  return {kText, sizeof(kText) - 1};\n"
  "}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
