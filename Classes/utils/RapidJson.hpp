#pragma once

// The one way the game includes RapidJSON. Its checks are made to throw instead of aborting (or,
// without assertions, running into undefined behaviour): the game reads files from the writable
// folder, and a wrong kind there must never end the program. Callers test kinds before reading;
// this is the backstop.

#include <stdexcept>

#ifndef RAPIDJSON_ASSERT
#define RAPIDJSON_ASSERT(x) \
  do {                      \
    if (!(x)) throw std::logic_error("RapidJSON assertion failed: " #x); \
  } while (false)
#endif

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
