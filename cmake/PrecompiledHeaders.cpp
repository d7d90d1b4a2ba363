// Compiles nothing: the target exists to make the shared precompiled header.
