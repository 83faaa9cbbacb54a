// A process that holds a file open, for tests of what another process's handle does to the
// settings file.
//   hold_file <path> <ready event> <release event> [<access> <sharing>]
// Opens the file, signals the ready event, waits for the release event (a minute at most),
// closes the file and ends. Access is "r", "w" or "rw" (reading and writing unless given);
// sharing is made of the letters r, w and d (others may read, write, delete), or "-" for none
// (the default). Exit code 1 for wrong arguments, 2 when the file cannot be opened, 3 when an
// event cannot be opened.

#include <windows.h>

#include <cstring>

namespace {

bool ParseAccess(const char* text, DWORD& access) {
  access = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == 'r') {
      access |= GENERIC_READ;
    } else if (*c == 'w') {
      access |= GENERIC_WRITE;
    } else {
      return false;
    }
  }
  return access != 0;
}

bool ParseSharing(const char* text, DWORD& sharing) {
  sharing = 0;
  if (std::strcmp(text, "-") == 0) {
    return true;
  }
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == 'r') {
      sharing |= FILE_SHARE_READ;
    } else if (*c == 'w') {
      sharing |= FILE_SHARE_WRITE;
    } else if (*c == 'd') {
      sharing |= FILE_SHARE_DELETE;
    } else {
      return false;
    }
  }
  return sharing != 0;
}

}  // namespace

int main(int argc, char** argv) {
  DWORD access = GENERIC_READ | GENERIC_WRITE;
  DWORD sharing = 0;
  if (argc != 4 && argc != 6) {
    return 1;
  }
  if (argc == 6 && (!ParseAccess(argv[4], access) || !ParseSharing(argv[5], sharing))) {
    return 1;
  }
  HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
  HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[3]);
  if (ready == nullptr || release == nullptr) {
    return 3;
  }
  HANDLE file =
      CreateFileA(argv[1], access, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return 2;
  }
  SetEvent(ready);
  WaitForSingleObject(release, 60000);
  CloseHandle(file);
  CloseHandle(ready);
  CloseHandle(release);
  return 0;
}
