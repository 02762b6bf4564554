#pragma once

// The one way the game includes RapidJSON. Its checks are made to throw instead of aborting (or,
// without assertions, running into undefined behaviour): the game reads files from the writable
// folder, and a wrong kind there must never end the program. Callers test kinds before reading;
// this is the backstop.
//
// Every document, reader, writer and string buffer of this version (1.1.0) adds an offset to a
// null pointer on its first push (its stack is allocated by that push); no capacity or allocator
// given to a document avoids it. The sum is only compared. clang's UBSan reports it, and
// cmake/ubsan-ignorelist.txt leaves that one header out of the check.

#include <stdexcept>

#ifndef RAPIDJSON_ASSERT
#define RAPIDJSON_ASSERT(x)                                              \
  do {                                                                   \
    if (!(x)) throw std::logic_error("RapidJSON assertion failed: " #x); \
  } while (false)
#endif

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
