#pragma once

// File, path and text helpers of the game.
//
// Names handed to the writable-folder helpers must be relative and free of ".." parts; any other
// name is refused (logged, and answered with "" or false), so a name can never reach outside the
// writable folder.

#include <cstddef>
#include <string>
#include <vector>

class GUtils {
 public:
  /// The engine's full path of a resource file (search paths applied).
  static std::string getResourcePath(const std::string& name);
  /// The writable folder, "/", then name; "" for a refused name.
  static std::string getDocumentPath(const std::string& name);
  /// Makes writable folder + "/" + name with mode 0700; false when it exists, cannot be made or
  /// the name is refused.
  static bool createDirectory(const std::string& name);
  static bool isFileExist(const std::string& path);
  /// Writes `length` bytes to `path` (emptying an existing file); false when the file cannot be
  /// opened or the write or close fails.
  static bool createFile(const unsigned char* bytes, std::size_t length, const std::string& path);
  static bool createFile(const char* text, const std::string& path);

  /// The pieces between separators, empty pieces kept: "" gives one empty piece, a trailing
  /// separator a trailing empty piece.
  static std::vector<std::string> split(const std::string& text, char separator);
  /// The integer at the start of the text as a formatted stream reads it (leading blanks skipped,
  /// optional sign); 0 when there is none or it does not fit an int.
  static int convertToInt(const std::string& text);

  /// The host activity's screen density; 0 when the host has no such method.
  static float getScreenDpi();

  /// Whether `name` may be joined to the writable folder: not empty, not absolute, no ".." part.
  static bool isSafeRelativeName(const std::string& name);
};
